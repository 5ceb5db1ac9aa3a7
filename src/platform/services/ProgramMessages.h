// What a program of the build says on standard error: each message named after the program that
// writes it ("velmaro: ...", "velmaro-render: ..."), and only its own. The notices of a window
// system that cannot do what a window asks of it (the offscreen platform, which draws without a
// display, neither raises windows nor passes their size hints on) are left out: a program that
// draws offscreen cannot act on them.
#pragma once

#include <QString>

// The program's file name; "velmaro" before the application object exists.
QString ProgramName();

// Writes "NAME: text" and a line break to standard error.
void PrintProgramMessage(const QString& text);

// Writes Qt's messages the same way, without the window system's notices.
void InstallProgramMessageHandler();
