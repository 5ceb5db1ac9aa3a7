// What a program of the build says on standard error: each message named after the program that
// writes it ("velmaro: ...", "velmaro-render: ..."), and only its own. The notices of a window
// system that cannot do what a window asks of it (the offscreen platform, which draws without a
// display, neither raises windows nor passes their size hints on), and Qt's notice of a missing
// session folder, are left out: a program that draws offscreen cannot act on them.
#pragma once

#include <QString>

// The program's file name: as the handler below was given it, else the application's; "velmaro"
// before either is known.
QString ProgramName();

// Writes the text to standard error, each of its lines as "NAME: line".
void PrintProgramMessage(const QString& text);

// Writes Qt's messages the same way, without the notices above. Called first in main with argv[0],
// so that what Qt says while the application object starts is caught as well.
void InstallProgramMessageHandler(const char* programPath);
