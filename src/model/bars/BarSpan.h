// A spanning sign of a bar (slur, tie, tuplet slur, line, fork, bracket, barré sign, arpeggio,
// chord bracket): attached to one column and position and reaching over further columns and lines.
#pragma once

#include <QtGlobal>

namespace SpanKind {
constexpr int Slur = 1;
constexpr int Arc = 2;
constexpr int Line = 3;
constexpr int AdjustableLine = 4; // four control offsets
constexpr int Tuplet = 5;
constexpr int SlurOtherSide = 6;
constexpr int Eraser = 7; // an editing tool, never stored
constexpr int TupletOtherSide = 8;
constexpr int Diminuendo = 9;
constexpr int Crescendo = 10;
constexpr int Bracket = 11;
constexpr int FirstCircledNumber = 12;
constexpr int LastCircledNumber = 18;
constexpr int FirstBarre = 19; // "C I" .. "C XIX"
constexpr int LastBarre = 37;
constexpr int FirstArpeggio = 38;
constexpr int LastArpeggio = 40;
constexpr int HandleTool = 41;    // an editing tool, never stored
constexpr int CurvatureTool = 42; // an editing tool, never stored
constexpr int ChordBracketLeft = 43;
constexpr int ChordBracketRight = 44;

// Spans of lower kinds go with the column at which they start.
constexpr int FirstKeptWithColumn = 12;

constexpr bool IsTuplet(int kind) { return kind == Tuplet || kind == TupletOtherSide; }
constexpr bool IsFork(int kind) { return kind == Diminuendo || kind == Crescendo; }
constexpr bool IsNumberedLine(int kind) { return kind >= FirstCircledNumber && kind <= LastBarre; }
constexpr bool IsArpeggio(int kind) { return kind >= FirstArpeggio && kind <= LastArpeggio; }
constexpr bool IsChordBracket(int kind) { return kind == ChordBracketLeft || kind == ChordBracketRight; }
// Kinds with two handles: the adjustable line, the forks, circled numbers and barré signs.
constexpr bool HasTwoHandles(int kind) { return kind == AdjustableLine || IsFork(kind) || IsNumberedLine(kind); }
// Kinds that may cover one column and one line.
constexpr bool MayHaveZeroExtent(int kind) { return kind >= FirstKeptWithColumn || HasTwoHandles(kind); }
// Kinds that move and grow with columns inserted before or inside them.
constexpr bool FollowsInsertedColumns(int kind)
{
    return (kind >= Slur && kind <= SlurOtherSide) || kind == TupletOtherSide || kind == Bracket || IsChordBracket(kind);
}
// Kinds that grow when columns are appended past their end.
constexpr bool GrowsWithAppendedColumns(int kind)
{
    return kind == Slur || kind == Tuplet || kind == SlurOtherSide || kind == TupletOtherSide || kind == Bracket;
}
constexpr bool GoesWithStartColumn(int kind) { return kind < FirstKeptWithColumn; }
} // namespace SpanKind

// One span: the position word, the kind and the shape word, as stored.
struct BarSpan {
    // Position word: byte 0 start column, byte 1 column count (columns reached to the right of the
    // start), byte 2 signed start position (tablature position or staff line), byte 3 signed delta.
    quint32 position = 0;
    quint8 kind = 0;
    // Shape word: control offsets biased by 128 (0x80 = no offset); see the defaults below.
    quint32 shape = 0;

    static constexpr int kMaxColumn = 255;
    static constexpr int kMaxCount = 255;
    static constexpr int kOffsetBias = 128;
    // The shape of a new span: no inset, no shift, no height adjustment.
    static constexpr quint32 kDefaultShape = 0x80800000;
    // The adjustable line's four offsets at rest.
    static constexpr quint32 kNeutralFourOffsets = 0x80808080;

    static constexpr quint32 MakePosition(int column, int count, int startPosition, int delta)
    {
        return quint32(quint8(column)) | quint32(quint8(count)) << 8 | quint32(quint8(startPosition)) << 16
               | quint32(quint8(delta)) << 24;
    }
    static constexpr quint32 DefaultShape(int kind)
    {
        return kind == SpanKind::AdjustableLine ? kNeutralFourOffsets : kDefaultShape;
    }

    int StartColumn() const { return int(position & 0xFF); }
    int ColumnCount() const { return int((position >> 8) & 0xFF); }
    int StartPosition() const { return qint8(quint8(position >> 16)); }
    int PositionDelta() const { return qint8(quint8(position >> 24)); }
    void SetStartColumn(int column) { position = MakePosition(column, ColumnCount(), StartPosition(), PositionDelta()); }
    void SetColumnCount(int count) { position = MakePosition(StartColumn(), count, StartPosition(), PositionDelta()); }
    void SetStartPosition(int start) { position = MakePosition(StartColumn(), ColumnCount(), start, PositionDelta()); }

    // Shape bytes 0..3 and the signed low 16 bits (the curvature or the fork's opening, in tenths).
    int ShapeByte(int i) const { return int((shape >> (8 * i)) & 0xFF); }
    void SetShapeByte(int i, int value)
    {
        shape = (shape & ~(quint32(0xFF) << (8 * i))) | quint32(quint8(value)) << (8 * i);
    }
    int Curvature() const { return qint16(quint16(shape)); }
    void SetCurvature(int tenths) { shape = (shape & 0xFFFF0000) | quint16(qint16(tenths)); }

    bool operator==(const BarSpan&) const = default;
};
