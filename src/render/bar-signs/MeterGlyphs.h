// Glyph codes of the meter signs: mensuration signs and the digits of numeric meters, by the kind
// of bar they stand on (staff notation by style, tablature with or without a lute-tablature font).
#pragma once

#include <QString>
#include <QtGlobal>

namespace MeterGlyphs {

// The column of the meter table a bar reads.
enum class Kind { Staff, StaffStyle3, LuteTabFrench, LuteTabOther, Tab };
Kind KindOf(bool staffBar, int staffStyle, bool luteTabFont, int tabFormat);

// The meter code whose numbers stand in the bar's numeric-meter field.
constexpr quint16 kNumeric = 6;

// The glyph of a single-glyph meter code (BarFlags & MeterMask); -1 for the numeric meter and
// for the codes that have no sign.
int Glyph(quint16 code, Kind kind);
// Codes 1 to 6 on a tablature bar with a lute-tablature font come from the tablature font; all
// other meter glyphs from the staff-notation font.
bool FromTablatureFont(quint16 code, Kind kind);
// The signs that stand half a pitch higher on a staff-notation bar.
bool RaisedOnStaff(quint16 code);
// A number of a numeric meter as the glyph codes of its decimal digits.
QString Digits(int number, Kind kind);

} // namespace MeterGlyphs
