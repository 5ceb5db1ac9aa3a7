// The answers velmaro-command gives the dialogs that the edit view opens through ViewDialogs: one
// row per dialog, named as on the command line (--dialog NAME=VALUE). A dialog added to
// ViewDialogs adds its row to the table in DialogAnswers.cpp.
#pragma once

#include <QString>

#include <optional>

class ScriptedViewDialogs;

// Queues the answer that "NAME=VALUE" gives the next opening of dialog NAME ("NAME=cancel": the
// dialog is cancelled); an error text when the dialog is unknown or VALUE does not fit it.
std::optional<QString> QueueDialogAnswer(ScriptedViewDialogs& dialogs, const QString& nameValue);

// One line per dialog: its name and what its VALUE holds.
QString DialogAnswersHelp();
