// The answers a user gives the view's dialogs, for the sweep over the view's commands: each dialog
// answered as it shows, and with a real change of each of its fields in turn.
#pragma once

#include "view/options/ScriptedViewDialogs.h"

#include "model/tablature/InstrumentTuningSheet.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The Instrument Tuning sheet, answered from a queue as the view's dialogs are: opened with the
// tunings it shows.
using TuningScript = DialogScript<std::vector<StaffTuning>, InstrumentTuningSheet::Choice>;

// Every dialog a command of the view can open, and the section the command works on.
struct AnsweredDialogs {
    ScriptedViewDialogs& view;
    TuningScript& tunings;
    const CPiece* section = nullptr;
};

// What a real change in a dialog stores: the document (one undo step), perhaps the document (the
// change may find nothing to change where it runs, e.g. a transposition of no notes), or nothing
// of the document (the program's settings, the view).
enum class Stores { Document, MaybeDocument, Nothing };

struct RealChange {
    std::string name;
    Stores stores = Stores::Document;
    // Queues the change as the dialog's next answer, before the answers queued already; false,
    // queueing nothing, where the dialog does not offer the change.
    std::function<bool(AnsweredDialogs&)> queue;
    // Whether the dialog answered again with what it showed before takes the change back.
    bool wayBack = true;
};

struct DialogAnswers {
    std::string name;
    // How often the dialog was opened so far.
    std::function<std::size_t(const AnsweredDialogs&)> opened;
    // Queues the answer of a user who takes what the dialog shows: OK on the values shown; a file
    // dialog's file; nothing changed in a dialog that changes the document itself.
    std::function<void(AnsweredDialogs&)> asShown;
    // Queues, as the next answer, the values the dialog showed when it was opened the n-th time
    // (from 0): the way back from a change. Empty for a dialog opened without values.
    std::function<void(AnsweredDialogs&, std::size_t)> shownBefore;
    std::vector<RealChange> changes;
};

// Every dialog with its answers.
const std::vector<DialogAnswers>& AllDialogAnswers();
