// Key codes of a bar: -7..7 accidentals of a major key (negative flats, positive sharps), minor
// keys with 10 added or subtracted (11..17 sharps, -10..-17 flats), 255 = the key does not change.
#pragma once

namespace KeyCode {
constexpr int Unchanged = 255;
constexpr int MinorOffset = 10;
constexpr int MaxAccidentals = 7;
constexpr int LargestCode = MaxAccidentals + MinorOffset;

// A code read from a file may be anything: only these stand for a key.
constexpr bool IsKey(int code) { return code >= -LargestCode && code <= LargestCode; }
constexpr bool IsMinor(int code) { return IsKey(code) && (code > MaxAccidentals || code < -MaxAccidentals); }
// The accidentals -7..7 of a key code; 0 for a code that names no key (255 among them).
constexpr int Accidentals(int code)
{
    if (!IsKey(code))
        return 0;
    if (code > MaxAccidentals)
        return code - MinorOffset;
    if (code < -MaxAccidentals)
        return code + MinorOffset;
    return code;
}
// A code that names no key reads as "unchanged".
constexpr int OrUnchanged(int code) { return IsKey(code) ? code : Unchanged; }
} // namespace KeyCode
