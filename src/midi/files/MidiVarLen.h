// Variable-length quantities of Standard MIDI Files: 7-bit groups, most significant first,
// bit 7 set on every byte but the last.
#pragma once

#include <QByteArray>
#include <QtGlobal>

// Appends the value's 1 to 4 bytes; values above Midi::kMaxVarLen are written as that maximum.
void AppendVarLen(QByteArray& out, quint32 value);
