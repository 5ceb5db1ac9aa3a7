// The General MIDI programs as the MIDI Options dialog lists them.
#pragma once

#include <QString>
#include <QStringList>

namespace MidiProgramNames {

constexpr int kCount = 128;

// The list entry of program 0 to 127: its number counted from 1, a point and the name after blanks
// that line the names up ("1.     Acoustic Grand Piano").
QString Item(int program);
// Every entry, the entry's index being the program.
QStringList Items();

} // namespace MidiProgramNames
