// Stands in for the rich edit control's character and paragraph formats (CHARFORMAT2,
// PARAFORMAT2) where QTextFormat has no property of its own: the font's character set, pitch and
// family, the underline kinds, paragraph numbering, tab stops; and the lengths of a text in twips
// against the units of its layout.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QTextFormat>
#include <QTextOption>

class QTextDocument;

namespace RichTextFormats {

// Lengths in the texts: twips, points, and the hundredths of a millimetre in which the document's
// items keep their sizes; no indent, spacing, tab stop or object reaches further than 22 inches.
inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;
inline constexpr int kHundredthsPerInch = 2540;
inline constexpr int kMaxTwips = 31680;

// The character sets of the fonts in the texts.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kSymbolCharset = 2;

// The rich edit's underline types, as the text editors apply them.
enum class Underline { None = 0, Single = 1, Words = 2, Double = 3, Dotted = 4, Dash = 5, DashDot = 6,
                       DashDotDot = 7, Wave = 8, Thick = 9 };

// The rich edit's paragraph numbering: the kind (wNumbering) and the punctuation
// (wNumberingStyle) of the numbers.
enum class NumberingKind { None = 0, Bullet = 1, Arabic = 2, LowerLetter = 3, UpperLetter = 4, LowerRoman = 5,
                           UpperRoman = 6 };
enum class NumberingStyle { RightParenthesis = 0x000, Parentheses = 0x100, Period = 0x200, Plain = 0x300,
                            NoNumber = 0x400 };

struct FontFace {
    QString family;
    int charset = kAnsiCharset;
    // As a LOGFONT has it: the pitch in the low bits, the family in the high nibble.
    int pitchAndFamily = 0;
    bool operator==(const FontFace&) const = default;
};

struct Numbering {
    NumberingKind kind = NumberingKind::None;
    NumberingStyle style = NumberingStyle::RightParenthesis;
    int start = 1;
    // Twips between the number and the text.
    int indent = 0;
    // The font of the bullet or number; an empty family takes the paragraph's font.
    FontFace font;
    // The texts before and after the number (for a bullet: the bullet character).
    QString before;
    QString after;
    bool operator==(const Numbering&) const = default;
};

// The font of a character format: its family, character set, pitch and family. A symbol-charset
// font holds its characters as music-font codes (see GlyphMapping).
void SetFontFace(QTextCharFormat& format, const FontFace& face);
// The face of a format; an unset family or character set is empty or ANSI.
FontFace FontFaceOf(const QTextCharFormat& format);

void SetUnderline(QTextCharFormat& format, Underline kind);
// The kind set with SetUnderline, or the nearest kind of the format's Qt underline style.
Underline UnderlineOf(const QTextCharFormat& format);

// A numbering as the text editors set it: the texts before and after the number follow the
// style; a bullet is the symbol font's bullet.
Numbering MakeNumbering(NumberingKind kind, NumberingStyle style, int start);
// The style whose texts these are (Plain for any other texts).
NumberingStyle StyleOfTexts(const QString& before, const QString& after);
// A list format that numbers its paragraphs as the rich edit does; kind None gives a format
// that is no list.
QTextListFormat ListFormat(const Numbering& numbering);
// The numbering of a list format, also of one made without ListFormat.
Numbering NumberingOf(const QTextListFormat& format);

// The dots per inch of a document's layout: those of its layout's paint device, else the
// screen's. Indents, tab stops, spacing and objects are kept in these units; set the paint device
// before reading a text into the document.
QPointF TextResolution(const QTextDocument& document);
qreal TwipsToLayout(int twips, qreal dotsPerInch);
int LayoutToTwips(qreal length, qreal dotsPerInch);

// Tab stops. A paragraph keeps its stops as twips from its zero, the edge its left indent is
// counted from (the text's left edge on the page, the ruler's left margin), and puts a tab after
// the last of them at the default stops, every kDefaultTabTwips from that zero. Qt counts a stop
// from where a line begins, in pixels of 96 dots per inch whatever the layout's resolution: the
// stops it lays out are made here from the kept ones, the start of the paragraph's first line and
// the layout's resolution, so that a tab reaches the same stop on the screen and on every printer.
inline constexpr int kDefaultTabTwips = 720;
// Sets a paragraph's stops (positions in twips from its zero, kept in the order given) for the
// indents the format has now: set the indents first.
void SetTabStops(QTextBlockFormat& format, const QList<QTextOption::Tab>& stops, QPointF dotsPerInch);
// The stops SetTabStops set, positions in twips from the paragraph's zero.
QList<QTextOption::Tab> TabStops(const QTextBlockFormat& format);
// The document's layout puts the tabs of a paragraph without stops of its own at the default
// stops.
void UseDefaultTabStops(QTextDocument& document);

} // namespace RichTextFormats
