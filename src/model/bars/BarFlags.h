// The 16-bit flag word of a bar: meter sign, repeats, endings and bar lines.
#pragma once

#include <QtGlobal>

namespace BarFlags {
// Meter sign code in bits 0-2 and 13-15; 0 = no meter sign.
constexpr quint16 MeterMask = 0xE007;
// The meter code whose numbers stand in the bar's numeric-meter field.
constexpr quint16 NumericMeter = 6;
// The meter code of a placeholder: it takes the room of a meter without drawing one, so that a
// staff without a meter lines up with one that has it.
constexpr quint16 MeterPlaceholder = 7;
constexpr quint16 RepeatStart = 0x8;
constexpr quint16 RepeatEnd = 0x10;
constexpr quint16 FirstEnding = 0x20;
constexpr quint16 SecondEnding = 0x40;
// Closing bar line (two-bit field).
constexpr quint16 ClosingBarLineMask = 0x180;
constexpr quint16 DoubleBarLine = 0x80;
constexpr quint16 DottedBarLine = 0x100;
constexpr quint16 ThinThickBarLine = 0x180;
// Opening bar line (two-bit field): the full line (0), dashed, thick-thin, or the short form of one
// pitch over the top line (the whole field).
constexpr quint16 OpeningBarLineMask = 0x1800;
constexpr quint16 DashedBarLine = 0x800;
constexpr quint16 ThickThinBarLine = 0x1000;
// Not counted by the bar numbering when every staff's bar at that index has it.
constexpr quint16 NotCounted = 0x200;
// Final bar mark; the previous last bar loses it when a bar is appended.
constexpr quint16 FinalBar = 0x400;
// The bit that archive versions 0 to 2 used for the final bar mark.
constexpr quint16 OldFinalBar = 0x100;
} // namespace BarFlags
