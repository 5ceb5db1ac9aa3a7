// The free texts and the footnotes of a bar.
#pragma once

#include <QString>
#include <QtGlobal>

// A free text, placed relative to the bar in tenths of a millimetre. A text that begins with the
// character 0x01 followed by the character (column + 1) is attached to that column; lines are
// separated by CR LF.
struct BarText {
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
