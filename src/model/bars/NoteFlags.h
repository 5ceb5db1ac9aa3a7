// The flag word of one note of a column (24 bits for a tablature position, 32 bits for a staff
// slot), and of the rhythm word (tablature position 0, staff slot 0, which also carries the
// beam, dot, rest and placeholder bits).
#pragma once

#include <QtGlobal>

namespace NoteFlags {
// ---- Note word, tablature ----
constexpr quint32 TabWordMask = 0xFFFFFF;
// Right-hand fingering marks, drawn on the neighbouring line.
constexpr quint32 RightHandFingering = 0x1E;
// Left-hand fingering marks, whose offsets are the column's fingering bytes.
constexpr quint32 LeftHandFingering = 0x1E0;
// The note's ordinal number in its column (2 = first note); German: the screen row.
constexpr quint32 OrdinalMask = 0x70000;
constexpr int OrdinalShift = 16;
// Bass rows: the bass form, a number 0..4 cycled by '/' and '-'.
constexpr quint32 BassFormMask = 0x380000;
constexpr int BassFormShift = 19;
constexpr quint32 BassFormCourseNumber = 0x200000; // form 4: written as a course number
constexpr int LastBassForm = 4;
// Bass rows: the bass mark is drawn as a glyph (set with '/').
constexpr quint32 BassGlyph = 0x400000;
// Any tablature position: drawn in the tablature colour.
constexpr quint32 TabColour = 0x800000;
// Bits 16-23 of a tablature word: ordinal, bass form, glyph and colour.
constexpr quint32 TabHighByte = 0xFF0000;

// ---- Ornament and sign fields (note words and rhythm words) ----
constexpr quint32 OrnamentVariant = 0x200;
constexpr quint32 OrnamentMask = 0x7C00;
constexpr quint32 OrnamentBracket = 0x3400;      // tablature bracket entered with '['
constexpr quint32 OrnamentJoinLines = 0x2800;    // joins two adjacent lines...
constexpr quint32 OrnamentJoinLinesDown = 0x2C00; // ...and its second form
// Ornaments from this bit on are dropped from an empty tablature position.
constexpr quint32 OrnamentHigh = 0x4000;
constexpr quint32 SignMask = 0xF8000;
constexpr quint32 GraceSign = 0x8000;          // sign 1: grace note (staff rhythm word)
constexpr quint32 EditorialAccidental = 0xC8000; // sign 25 (staff rhythm word)

// ---- Note word, staff notation ----
constexpr quint32 CMark = 0x100;
constexpr quint32 Flat = 0x1000;
constexpr quint32 Sharp = 0x2000;
constexpr quint32 Accidentals = Flat | Sharp;
constexpr quint32 NoteBracket = 0x4000;
constexpr quint32 Hidden = 0x100000;
constexpr quint32 FirstFingeringMask = 0x7000000;
constexpr quint32 SecondFingeringMask = 0x38000000;
constexpr quint32 ExplicitAccidental = 0x80000000;

// ---- Rhythm word ----
constexpr quint32 Placeholder = 0x1;
constexpr quint32 BeamStart = 0x2;
constexpr quint32 BeamInner = 0x4;
constexpr quint32 BeamEnd = 0x8;
constexpr quint32 BeamMask = BeamStart | BeamInner | BeamEnd;
constexpr quint32 Dot = 0x10;
constexpr quint32 DoubleDot = 0x20; // staff layouts
constexpr quint32 Triplet = 0x20;   // tablature
constexpr quint32 DotMask = Dot | DoubleDot;
constexpr quint32 Rest = 0x40;
// The column is a bar line with repeat dots inside the bar, not a note column.
constexpr quint32 BarLineStart = 0x80;
constexpr quint32 BarLineEnd = 0x200;
constexpr quint32 BarLineMarks = BarLineStart | BarLineEnd;
// The bar-line marks, the fermata and the rhythm ornaments: a column carrying any of them is a mark
// column, which typing gives no rhythm sign and which, without notes, every staff carries.
constexpr quint32 ColumnMarks = 0xF80;
constexpr quint32 Fermata = 0x100;           // tablature rhythm word ('c')
constexpr quint32 RhythmBracket = 0x4000;    // tablature rhythm word ('[')
constexpr quint32 HiddenRhythmNote = 0x100000; // staff rhythm word ('h')
constexpr quint32 StemReversed = 0x800000;   // staff rhythm word ('r')
// Marks a tablature note line sets on the rhythm word ('t', 'T', Italian 'w', 'n').
constexpr quint32 RhythmMarkT = 0x1000;
constexpr quint32 RhythmMarkShiftT = 0x2000;
constexpr quint32 RhythmMarkW = 0x8000;
constexpr quint32 RhythmMarkN = 0x10000;

constexpr quint32 Ornament(quint32 word) { return word & OrnamentMask; }
constexpr quint32 Sign(quint32 word) { return word & SignMask; }
constexpr quint32 Beam(quint32 word) { return word & BeamMask; }
constexpr int Ordinal(quint32 word) { return int((word & OrdinalMask) >> OrdinalShift); }
constexpr int BassForm(quint32 word) { return int((word & BassFormMask) >> BassFormShift); }

// Beam bits of the column before one that leaves its group: an inner column now ends the group,
// a first column has no group left.
constexpr quint32 BeamWithoutNext(quint32 word)
{
    return word & BeamInner ? (word & ~BeamInner) | BeamEnd : word & ~BeamStart;
}
// Beam bits of the column after one that leaves its group: an inner column now starts the group,
// a last column has no group left.
constexpr quint32 BeamWithoutPrevious(quint32 word)
{
    return word & BeamInner ? (word & ~BeamInner) | BeamStart : word & ~BeamEnd;
}
// Beam bits of the column after one that starts or extends a group: it joins as an inner column
// when it began a group of its own, else it ends the group.
constexpr quint32 BeamJoinedFromPrevious(quint32 word)
{
    return word & BeamStart ? (word & ~BeamStart) | BeamInner : (word & ~BeamMask) | BeamEnd;
}
} // namespace NoteFlags
