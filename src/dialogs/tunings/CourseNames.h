// A course's pitch written as a note name and an octave character, as the tuning dialogs show and
// read it: "G5" is 67, "A4" 57, "C#3" 37; octave 10 is written ":" ("G:" is 127). An empty text, or
// one that cannot be read, is an absent course (0).
#pragma once

#include <QString>
#include <QtGlobal>

// The pitch (1 to 127) a course text names, or 0: an empty or unreadable text, flats, and pitches
// beyond the MIDI note range, which a stored course cannot keep.
quint8 ParseCourseName(const QString& text);
// The text of a pitch (1 to 127) that ParseCourseName reads back; empty for 0.
QString CourseName(int pitch);
// True when the text is empty (an absent course) or names a pitch and nothing else, whatever its
// case and the blanks around it: what the dialogs store as typed. "Bb4", "G55" or "C0" are not.
bool ReadsAsCourse(const QString& text);
