/*
 * Carries rich edit formatting in Qt's text formats by storing the exact values as user properties
 * beside the nearest setting Qt can lay out. Writing a format sets both; reading prefers the
 * stored values and falls back to Qt's own settings for underlines and lists made elsewhere. Tab
 * stops are stored in twips and also converted for the layout, which depends on the indents and
 * the resolution at that moment, so they must be set again when either changes. All state lives in
 * the formats and documents passed in.
 */
#include "platform/gui/rich-text/RichTextFormats.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// The numbers start above UserProperty to stay clear of Qt's own properties. They run on from each
// other, so one inserted in the middle renumbers those after it.
enum Property {
    kCharsetProperty = QTextFormat::UserProperty + 1,
    kPitchAndFamilyProperty,
    kUnderlineProperty,
    kNumberingKindProperty,
    kNumberingStyleProperty,
    kNumberingStartProperty,
    kNumberingIndentProperty,
    kNumberingBeforeProperty,
    kNumberingAfterProperty,
    kNumberingFontProperty,
    kNumberingCharsetProperty,
    kNumberingPitchAndFamilyProperty,
    kTabStopsProperty,
};

// Used when there is neither a paint device nor a screen to ask.
constexpr qreal kDefaultDotsPerInch = 96;
// Qt's layouts count tab stops in pixels of this resolution, scaled to their own vertical one.
constexpr qreal kQtTabDotsPerInch = 96;

// A length in twips as a layout of a resolution counts its tab stops.
qreal QtTabLength(qreal twips, QPointF dotsPerInch)
{
    // The layout multiplies a stop by its vertical resolution over 96, so that factor is divided
    // out here. At 300 by 600 dots per inch, 720 twips are 150 dots across, passed as 150 * 96 /
    // 600 = 24, which the layout turns back into 150. A resolution of zero gives 0 instead of a
    // division by zero.
    return dotsPerInch.y() > 0 ? twips * dotsPerInch.x() / RichTextFormats::kTwipsPerInch * kQtTabDotsPerInch
                                     / dotsPerInch.y()
                               : 0;
}
// The symbol font's bullet, as the rich edit writes it before bulleted paragraphs.
const QString kBulletFamily = QStringLiteral("Symbol");
constexpr char16_t kSymbolBullet = 0xB7;

using RichTextFormats::NumberingKind;
using RichTextFormats::NumberingStyle;
using RichTextFormats::Underline;

// Read in both directions. Several kinds share the single line, and the search by style takes the
// first row that fits, so Single must stand before Words, Double and Thick.
struct UnderlineStyle {
    Underline kind;
    QTextCharFormat::UnderlineStyle style;
};
// Kinds without a Qt style of their own show as a single line.
constexpr UnderlineStyle kUnderlineStyles[] = {
    {Underline::None, QTextCharFormat::NoUnderline},
    {Underline::Single, QTextCharFormat::SingleUnderline},
    {Underline::Words, QTextCharFormat::SingleUnderline},
    {Underline::Double, QTextCharFormat::SingleUnderline},
    {Underline::Dotted, QTextCharFormat::DotLine},
    {Underline::Dash, QTextCharFormat::DashUnderline},
    {Underline::DashDot, QTextCharFormat::DashDotLine},
    {Underline::DashDotDot, QTextCharFormat::DashDotDotLine},
    {Underline::Wave, QTextCharFormat::WaveUnderline},
    {Underline::Thick, QTextCharFormat::SingleUnderline},
};

// Each Qt style stands in one row, so a style leads back to one kind. None has no row, which is
// how NumberingOf tells that a style is not listed.
struct ListStyle {
    NumberingKind kind;
    QTextListFormat::Style style;
};
constexpr ListStyle kListStyles[] = {
    {NumberingKind::Bullet, QTextListFormat::ListDisc},
    {NumberingKind::Arabic, QTextListFormat::ListDecimal},
    {NumberingKind::LowerLetter, QTextListFormat::ListLowerAlpha},
    {NumberingKind::UpperLetter, QTextListFormat::ListUpperAlpha},
    {NumberingKind::LowerRoman, QTextListFormat::ListLowerRoman},
    {NumberingKind::UpperRoman, QTextListFormat::ListUpperRoman},
};

// Plain and NoNumber have the same empty texts; Plain comes first, so a search by texts gives
// Plain and not NoNumber.
struct StyleTexts {
    NumberingStyle style;
    const char* before;
    const char* after;
};
constexpr StyleTexts kStyleTexts[] = {
    {NumberingStyle::RightParenthesis, "", ")"},
    {NumberingStyle::Parentheses, "(", ")"},
    {NumberingStyle::Period, "", "."},
    {NumberingStyle::Plain, "", ""},
    {NumberingStyle::NoNumber, "", ""},
};

// Qt writes a period after a number when the list format does not say otherwise.
const QString kQtDefaultSuffix = QStringLiteral(".");

} // namespace

void RichTextFormats::SetFontFace(QTextCharFormat& format, const FontFace& face)
{
    format.setFontFamilies(QStringList(face.family));
    format.setProperty(kCharsetProperty, face.charset);
    format.setProperty(kPitchAndFamilyProperty, face.pitchAndFamily);
}

// An unset property reads as 0, which for the character set is ANSI, and a missing family list
// gives an empty name.
RichTextFormats::FontFace RichTextFormats::FontFaceOf(const QTextCharFormat& format)
{
    return {format.fontFamilies().toStringList().value(0), format.intProperty(kCharsetProperty),
            format.intProperty(kPitchAndFamilyProperty)};
}

// The property keeps what the Qt style loses: Double and Words are both drawn as a single line and
// could not be told apart afterwards.
void RichTextFormats::SetUnderline(QTextCharFormat& format, Underline kind)
{
    for (const UnderlineStyle& entry : kUnderlineStyles) {
        if (entry.kind == kind)
            format.setUnderlineStyle(entry.style);
    }
    format.setProperty(kUnderlineProperty, int(kind));
}

// The stored kind counts only while it agrees with the Qt style, since other code may change the
// style and leave the property behind. With Double stored and the style later set to a wave,
// Double's row no longer fits and the result is Wave.
RichTextFormats::Underline RichTextFormats::UnderlineOf(const QTextCharFormat& format)
{
    const QTextCharFormat::UnderlineStyle style = format.underlineStyle();
    if (style == QTextCharFormat::NoUnderline)
        return Underline::None;
    if (format.hasProperty(kUnderlineProperty)) {
        const auto kind = Underline(format.intProperty(kUnderlineProperty));
        for (const UnderlineStyle& entry : kUnderlineStyles) {
            if (entry.kind == kind && entry.style == style)
                return kind;
        }
    }
    for (const UnderlineStyle& entry : kUnderlineStyles) {
        if (entry.style == style)
            return entry.kind;
    }
    // Reached for a Qt style without a row, such as the spell-check underline.
    return Underline::Single;
}

// A bullet returns early with its character as the text before and nothing after it, whatever the
// style. For numbers, Parentheses gives "(" and ")". The indent stays 0 for the caller to set.
RichTextFormats::Numbering RichTextFormats::MakeNumbering(NumberingKind kind, NumberingStyle style, int start)
{
    Numbering numbering;
    numbering.kind = kind;
    numbering.style = style;
    numbering.start = start;
    if (kind == NumberingKind::Bullet) {
        numbering.font = {kBulletFamily, kSymbolCharset, 0};
        numbering.before = QString(QChar(kSymbolBullet));
        return numbering;
    }
    for (const StyleTexts& texts : kStyleTexts) {
        if (texts.style == style) {
            numbering.before = QLatin1StringView(texts.before);
            numbering.after = QLatin1StringView(texts.after);
        }
    }
    return numbering;
}

RichTextFormats::NumberingStyle RichTextFormats::StyleOfTexts(const QString& before, const QString& after)
{
    for (const StyleTexts& texts : kStyleTexts) {
        if (before == QLatin1StringView(texts.before) && after == QLatin1StringView(texts.after))
            return texts.style;
    }
    return NumberingStyle::Plain;
}

// For None the format carries no numbering properties and no list style, so NumberingOf reads it
// back as None.
QTextListFormat RichTextFormats::ListFormat(const Numbering& numbering)
{
    QTextListFormat format;
    if (numbering.kind == NumberingKind::None)
        return format;
    for (const ListStyle& entry : kListStyles) {
        if (entry.kind == numbering.kind)
            format.setStyle(entry.style);
    }
    // The paragraph's own indents place the text; Qt adds none for the list.
    format.setIndent(0);
    // NoNumber must override the style chosen above. The list stays a list and its properties
    // still hold the kind, so nothing is lost when it is read back.
    const bool shown = numbering.style != NumberingStyle::NoNumber;
    if (!shown)
        format.setStyle(QTextListFormat::ListStyleUndefined);
    // Qt draws a bullet itself; the bullet character kept in the text before would otherwise be
    // passed on as a prefix.
    format.setNumberPrefix(shown && numbering.kind != NumberingKind::Bullet ? numbering.before : QString());
    format.setNumberSuffix(shown && numbering.kind != NumberingKind::Bullet ? numbering.after : QString());
    format.setProperty(kNumberingKindProperty, int(numbering.kind));
    format.setProperty(kNumberingStyleProperty, int(numbering.style));
    format.setProperty(kNumberingStartProperty, numbering.start);
    format.setProperty(kNumberingIndentProperty, numbering.indent);
    format.setProperty(kNumberingBeforeProperty, numbering.before);
    format.setProperty(kNumberingAfterProperty, numbering.after);
    format.setProperty(kNumberingFontProperty, numbering.font.family);
    format.setProperty(kNumberingCharsetProperty, numbering.font.charset);
    format.setProperty(kNumberingPitchAndFamilyProperty, numbering.font.pitchAndFamily);
    return format;
}

RichTextFormats::Numbering RichTextFormats::NumberingOf(const QTextListFormat& format)
{
    // The kind property marks a format made by ListFormat, whose values are then taken as stored
    // without looking at Qt's settings.
    if (format.hasProperty(kNumberingKindProperty)) {
        Numbering numbering;
        numbering.kind = NumberingKind(format.intProperty(kNumberingKindProperty));
        numbering.style = NumberingStyle(format.intProperty(kNumberingStyleProperty));
        numbering.start = format.intProperty(kNumberingStartProperty);
        numbering.indent = format.intProperty(kNumberingIndentProperty);
        numbering.before = format.stringProperty(kNumberingBeforeProperty);
        numbering.after = format.stringProperty(kNumberingAfterProperty);
        numbering.font = {format.stringProperty(kNumberingFontProperty), format.intProperty(kNumberingCharsetProperty),
                          format.intProperty(kNumberingPitchAndFamilyProperty)};
        return numbering;
    }
    // A list made by Qt: its style and its texts as Qt shows them.
    const QTextListFormat::Style style = format.style();
    // Disc, circle and square all become the one symbol bullet.
    if (style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListSquare)
        return MakeNumbering(NumberingKind::Bullet, NumberingStyle::RightParenthesis, 1);
    NumberingKind kind = NumberingKind::None;
    for (const ListStyle& entry : kListStyles) {
        if (entry.style == style)
            kind = entry.kind;
    }
    if (kind == NumberingKind::None)
        return {};
    // A suffix set to empty differs from one not set: the first shows nothing after the number,
    // the second shows Qt's period.
    const QString after = format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : kQtDefaultSuffix;
    Numbering numbering = MakeNumbering(kind, StyleOfTexts(format.numberPrefix(), after), 1);
    // Texts that fit no style come back from MakeNumbering as Plain with empty texts, so the real
    // ones are put back: "[" and "]" stay although the style is Plain.
    numbering.before = format.numberPrefix();
    numbering.after = after;
    return numbering;
}

// The two directions are kept apart because a printer's can differ.
QPointF RichTextFormats::TextResolution(const QTextDocument& document)
{
    if (const QPaintDevice* device = document.documentLayout()->paintDevice())
        return {qreal(device->logicalDpiX()), qreal(device->logicalDpiY())};
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
    return {kDefaultDotsPerInch, kDefaultDotsPerInch};
}

qreal RichTextFormats::TwipsToLayout(int twips, qreal dotsPerInch) { return twips * dotsPerInch / qreal(kTwipsPerInch); }

// The inverse of TwipsToLayout, rounded to whole twips: 48 units at 96 dots per inch give 720. A
// resolution that is not positive gives 0.
int RichTextFormats::LayoutToTwips(qreal length, qreal dotsPerInch)
{
    return dotsPerInch > 0 ? qRound(length * qreal(kTwipsPerInch) / dotsPerInch) : 0;
}

// Writes two lists: the stops as given, for TabStops to return, and the converted ones Qt lays
// out. At 96 dots per inch with a left margin of 48 the line starts at 720 twips, so a stop at
// 1440 is laid out at 48 pixels, and one at 360 is kept but not laid out, as it lies behind the
// start.
void RichTextFormats::SetTabStops(QTextBlockFormat& format, const QList<QTextOption::Tab>& stops, QPointF dotsPerInch)
{
    QList<QVariant> kept;
    for (const QTextOption::Tab& stop : stops)
        kept.append(QVariant::fromValue(stop));
    // Sorted on a copy, so the stored list keeps the caller's order.
    QList<QTextOption::Tab> sorted = stops;
    std::sort(sorted.begin(), sorted.end(),
              [](const QTextOption::Tab& a, const QTextOption::Tab& b) { return a.position < b.position; });
    // One list serves every line of the paragraph: it is counted from the first line's start,
    // where a paragraph's tabs stand (a row of a table, a number before a hanging indent).
    const int start = LayoutToTwips(format.leftMargin() + format.textIndent(), dotsPerInch.x());
    QList<QTextOption::Tab> laidOut;
    qreal last = start;
    for (const QTextOption::Tab& stop : std::as_const(sorted)) {
        if (stop.position > start)
            laidOut.append(QTextOption::Tab(QtTabLength(stop.position - start, dotsPerInch), stop.type, stop.delimiter));
        last = std::max(last, stop.position);
    }
    // Qt's own default stops count from the line's start: a line that starts between two of the
    // paragraph's gets them laid out.
    if (start % kDefaultTabTwips != 0) {
        // Begins at the first default stop past both the start and the last stop: a start of 360
        // without stops gives 720, laid out at 24 pixels; a last stop at 1440 gives 2160, so 1440
        // is not repeated. Rounding down matters for a start left of zero: from -360 the first
        // stop is 0, which cutting off the fraction would skip.
        for (int p = int(std::floor(last / kDefaultTabTwips) + 1) * kDefaultTabTwips; p <= kMaxTwips;
             p += kDefaultTabTwips)
            laidOut.append(QTextOption::Tab(QtTabLength(p - start, dotsPerInch), QTextOption::LeftTab));
    }
    if (kept.isEmpty())
        format.clearProperty(kTabStopsProperty);
    else
        format.setProperty(kTabStopsProperty, kept);
    // With no positions of its own the paragraph falls back to the document's tab distance, which
    // UseDefaultTabStops sets.
    if (laidOut.isEmpty())
        format.clearProperty(QTextFormat::TabPositions);
    else
        format.setTabPositions(laidOut);
}

// Reads the stored list rather than Qt's tab positions, which are shifted by the line's start,
// lack the stops behind it and may include added default ones.
QList<QTextOption::Tab> RichTextFormats::TabStops(const QTextBlockFormat& format)
{
    QList<QTextOption::Tab> stops;
    for (const QVariant& stop : format.property(kTabStopsProperty).toList())
        stops.append(stop.value<QTextOption::Tab>());
    return stops;
}

// Changes the tab distance in a copy of the option, so the document's other text options stay. The
// distance uses the resolution at the time of the call, so the paint device must be set first.
void RichTextFormats::UseDefaultTabStops(QTextDocument& document)
{
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(QtTabLength(kDefaultTabTwips, TextResolution(document)));
    document.setDefaultTextOption(option);
}
