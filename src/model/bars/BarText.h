// The free texts and the footnotes of a bar.
#pragma once

#include <QString>
#include <QtGlobal>

// A free text, placed relative to the bar in tenths of a millimetre. A text that begins with the
// character 0x01 followed by the character (column + 1) is attached to that column; lines are
// separated by CR LF.
struct BarText {
    // The mark of an attached text, followed by the column + 1.
    static constexpr char16_t kAttachedMark = 0x01;
    static constexpr int kAttachedPrefix = 2;
    // The size word: points in the low byte, the alignment code in bits 8-11.
    static constexpr int kPointsMask = 0xFF;
    static constexpr int kAlignShift = 8;
    static constexpr int kAlignMask = 0xF;
    // The style word: italic in the low byte, then strike-out and underline bits.
    static constexpr int kItalicMask = 0xFF;
    static constexpr int kStrikeOutBit = 0x100;
    static constexpr int kUnderlineBit = 0x200;

    QString text;
    qint16 x = 0;
    qint16 y = 0;
    // Point size in the low byte, alignment in bits 8-11 (0 centre, 1 left, 2 right).
    quint16 size = 0;
    quint16 charSet = 0;
    quint16 weight = 0;
    // Italic, strike-out and underline bits.
    quint16 style = 0;
    // Empty: the default text font.
    QString face;

    bool operator==(const BarText&) const = default;
};

// A footnote: drawn at the page foot and marked in the bar at x, y (tenths of a millimetre).
struct BarFootnote {
    QString text;
    qint16 x = 0;
    qint16 y = 0;

    bool operator==(const BarFootnote&) const = default;
};
