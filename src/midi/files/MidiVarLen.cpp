/*
 * Encodes a number for a MIDI file, collecting its 7-bit groups lowest first and emitting them in
 * reverse.
 */
#include "midi/files/MidiVarLen.h"

#include "midi/files/MidiBytes.h"

#include <algorithm>

void AppendVarLen(QByteArray& out, quint32 value)
{
    value = std::min(value, Midi::kMaxVarLen);
    char groups[Midi::kMaxVarLenBytes];
    int count = 0;
    do {
        groups[count++] = char(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    // 200 has the groups 72 and 1 and becomes 0x81 0x48.
    while (count > 1)
        out.append(char(groups[--count] | Midi::kStatusBit));
    out.append(groups[0]);
}
