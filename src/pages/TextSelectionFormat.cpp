/*
 * Turns the selected text into one set of formats and that set into the state a format bar shows.
 * ReadSelectionFormat merges the character formats of the selected fragments and takes the
 * paragraph formats from the first block. FormatBarStateOf then maps each value to a menu command
 * through the tables, where a value without an entry gets the menu's fallback command. The colour
 * and line spacing helpers can also be used alone, and SetLineSpacing writes just what
 * LineSpacingOf recognises.
 */
#include "pages/TextSelectionFormat.h"

#include "pages/TextCommandIds.h"
#include "platform/ColorRef.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

namespace {

using RichTextFormats::NumberingKind;
using RichTextFormats::NumberingStyle;
using RichTextFormats::Underline;

constexpr double kTwipsPerPoint = 20.0;
// Qt gives proportional line heights in per cent, so 150 means one and a half lines.
constexpr qreal kOneAndHalfPercent = 150;
constexpr qreal kDoublePercent = 200;

template <typename Key>
struct CommandOf {
    Key key;
    int command;
};

// The tables leave out the kinds that the fallback of their Lookup call covers: here a plain
// underline and none at all both lead to the single underline.
constexpr CommandOf<Underline> kUnderlineCommands[] = {
    {Underline::Dotted, ID_TEXT_UNDERLINE_DOTTED},    {Underline::Dash, ID_TEXT_UNDERLINE_DASH},
    {Underline::DashDot, ID_TEXT_UNDERLINE_DASH_DOT}, {Underline::DashDotDot, ID_TEXT_UNDERLINE_DASH_DOT_DOT},
    {Underline::Wave, ID_TEXT_UNDERLINE_WAVE},        {Underline::Thick, ID_TEXT_UNDERLINE_THICK},
};
constexpr CommandOf<LineSpacingRule> kLineSpacingCommands[] = {
    {LineSpacingRule::OneAndHalf, ID_TEXT_LINE_ONE_AND_HALF},
    {LineSpacingRule::Double, ID_TEXT_LINE_DOUBLE},
};
constexpr CommandOf<NumberingKind> kListCommands[] = {
    {NumberingKind::Arabic, ID_TEXT_LIST_NUMBERS},
    {NumberingKind::LowerLetter, ID_TEXT_LIST_LOWER_LETTERS},
    {NumberingKind::UpperLetter, ID_TEXT_LIST_UPPER_LETTERS},
    {NumberingKind::LowerRoman, ID_TEXT_LIST_LOWER_ROMAN},
    {NumberingKind::UpperRoman, ID_TEXT_LIST_UPPER_ROMAN},
};
constexpr CommandOf<NumberingStyle> kPunctuationCommands[] = {
    {NumberingStyle::Parentheses, ID_TEXT_PUNCTUATION_ENCLOSED},
    {NumberingStyle::Period, ID_TEXT_PUNCTUATION_PERIOD},
    {NumberingStyle::Plain, ID_TEXT_PUNCTUATION_PLAIN},
    {NumberingStyle::NoNumber, ID_TEXT_PUNCTUATION_NONE},
};
// Left is missing because AlignmentCommand returns it when no entry matches.
constexpr CommandOf<Qt::AlignmentFlag> kAlignmentCommands[] = {
    {Qt::AlignRight, ID_TEXT_ALIGN_RIGHT},
    {Qt::AlignHCenter, ID_TEXT_ALIGN_CENTER},
    {Qt::AlignJustify, ID_TEXT_ALIGN_JUSTIFY},
};

// The command of a key in a table, or the fallback for a key the table has not.
template <typename Key, std::size_t N>
int Lookup(const CommandOf<Key> (&table)[N], Key key, int fallback)
{
    for (const CommandOf<Key>& entry : table) {
        if (entry.key == key)
            return entry.command;
    }
    return fallback;
}

// Drops the alpha value; only red, green and blue go into the ColorRef.
int ColourOf(const QBrush& brush) { return int(Rgb(brush.color().red(), brush.color().green(), brush.color().blue())); }

int HeightTwips(const QTextCharFormat& format, const QTextDocument& document)
{
    // Text without a size of its own is shown in the document's default font, so that font's size
    // counts.
    const qreal points =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : document.defaultFont().pointSizeF();
    // Rounded to whole twips, so that equal sizes compare equal as integers: 10.5 points give 210.
    return int(std::lround(points * kTwipsPerPoint));
}

// The character properties of one format; Merge keeps those that a further format shares.
class CharacterValues {
public:
    // The first format is taken whole; each later one resets the values in which it differs. A
    // reset value lasts, because a later format either equals it or differs and resets it again:
    // heights of 200, 240 and 200 give 200, then 0, then 0.
    void Merge(const QTextCharFormat& format, const QTextDocument& document)
    {
        SelectionFormat next;
        next.face = RichTextFormats::FontFaceOf(format);
        // Filling in the default family makes text without a family equal to text that names the
        // default one, so the two do not count as mixed.
        if (next.face.family.isEmpty())
            next.face.family = document.defaultFont().family();
        next.heightTwips = HeightTwips(format, document);
        // Weights from DemiBold up count as bold, so a semi-bold face shows as bold too.
        next.bold = format.fontWeight() >= QFont::DemiBold;
        next.italic = format.fontItalic();
        next.underline = RichTextFormats::UnderlineOf(format);
        next.vertical = format.verticalAlignment();
        next.textColour = ForegroundColour(format);
        next.backColour = BackgroundColour(format);
        // The first format has nothing to be compared with; merging it into the initial values
        // would make ordinary text look mixed.
        if (!m_any) {
            m_values = next;
            m_any = true;
            return;
        }
        // An empty family is the sign for several faces.
        if (!(m_values.face == next.face))
            m_values.face = {};
        if (m_values.heightTwips != next.heightTwips)
            m_values.heightTwips = 0;
        // Bold and italic hold only if all the merged formats have them.
        m_values.bold = m_values.bold && next.bold;
        m_values.italic = m_values.italic && next.italic;
        if (m_values.underline != next.underline)
            m_values.underline = Underline::None;
        if (m_values.vertical != next.vertical)
            m_values.vertical = QTextCharFormat::AlignNormal;
        // Mixed colours end up as the automatic colour, the same value as text without a colour.
        if (m_values.textColour != next.textColour)
            m_values.textColour = kAutomaticColour;
        if (m_values.backColour != next.backColour)
            m_values.backColour = kAutomaticColour;
    }

    bool Any() const { return m_any; }
    const SelectionFormat& Values() const { return m_values; }

private:
    SelectionFormat m_values;
    bool m_any = false;
};

} // namespace

int ForegroundColour(const QTextCharFormat& format)
{
    // A brush can be set and still paint nothing, so NoBrush counts as automatic, like a missing
    // property.
    return format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush
               ? ColourOf(format.foreground())
               : kAutomaticColour;
}

int BackgroundColour(const QTextCharFormat& format)
{
    return format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush
               ? ColourOf(format.background())
               : kAutomaticColour;
}

LineSpacingRule LineSpacingOf(const QTextBlockFormat& format)
{
    // Fixed, minimum and other height types have no rule of their own and read as single.
    if (format.lineHeightType() != QTextBlockFormat::ProportionalHeight)
        return LineSpacingRule::Single;
    // The height is a floating-point number, hence the fuzzy comparison. A proportional height of
    // 115 matches neither value and reads as single.
    if (qFuzzyCompare(format.lineHeight(), kOneAndHalfPercent))
        return LineSpacingRule::OneAndHalf;
    if (qFuzzyCompare(format.lineHeight(), kDoublePercent))
        return LineSpacingRule::Double;
    return LineSpacingRule::Single;
}

void SetLineSpacing(QTextBlockFormat& format, LineSpacingRule rule)
{
    switch (rule) {
    // Goes back to Qt's single height type, which also removes a proportional height set before.
    case LineSpacingRule::Single: format.setLineHeight(0, QTextBlockFormat::SingleHeight); break;
    case LineSpacingRule::OneAndHalf:
        format.setLineHeight(kOneAndHalfPercent, QTextBlockFormat::ProportionalHeight);
        break;
    case LineSpacingRule::Double: format.setLineHeight(kDoublePercent, QTextBlockFormat::ProportionalHeight); break;
    }
}

SelectionFormat ReadSelectionFormat(const QTextCursor& selection)
{
    const QTextDocument& document = *selection.document();
    CharacterValues characters;
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    // An empty selection has start equal to end and skips the loop. Otherwise the blocks are
    // walked from the one holding the start up to the last that begins before the end.
    for (QTextBlock block = document.findBlock(start); start < end && block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments come in text order, so the rest of the block lies past the selection as
            // well.
            if (fragment.position() >= end)
                break;
            // A fragment that ends right at the start is not selected: with a start of 5, one at 0
            // with length 5 is left out.
            if (fragment.position() + fragment.length() > start)
                characters.Merge(fragment.charFormat(), document);
        }
    }
    // With an empty selection, or one that holds just a paragraph break, no fragment was merged.
    // The cursor's own format is used then, so the values are always filled from a real format.
    if (!characters.Any())
        characters.Merge(selection.charFormat(), document);

    SelectionFormat format = characters.Values();
    // Alignment, spacing and numbering come from the first paragraph even when the selection
    // covers several; they are not merged.
    const QTextBlock first = document.findBlock(start);
    const QTextBlockFormat paragraph = first.blockFormat();
    // The mask removes the vertical flags, which have no command here.
    format.alignment = paragraph.alignment() & Qt::AlignHorizontal_Mask;
    format.lineSpacing = LineSpacingOf(paragraph);
    // Outside a list the numbering keeps its default value.
    if (const QTextList* list = first.textList())
        format.numbering = RichTextFormats::NumberingOf(list->format());
    return format;
}

int UnderlineCommand(Underline kind) { return Lookup(kUnderlineCommands, kind, ID_TEXT_UNDERLINE_SINGLE); }

int AlignmentCommand(Qt::Alignment alignment)
{
    for (const auto& entry : kAlignmentCommands) {
        // Tested as flags, because an alignment can carry further bits beside the direction, which
        // a plain comparison would trip over.
        if ((alignment & entry.key) == entry.key)
            return entry.command;
    }
    return ID_TEXT_ALIGN_LEFT;
}

int LineSpacingCommand(LineSpacingRule rule) { return Lookup(kLineSpacingCommands, rule, ID_TEXT_LINE_SINGLE); }

int ListCommand(NumberingKind kind) { return Lookup(kListCommands, kind, ID_TEXT_LIST_BULLET); }

int PunctuationCommand(NumberingStyle style)
{
    // Styles without an entry in the table get the single parenthesis command.
    return Lookup(kPunctuationCommands, style, ID_TEXT_PUNCTUATION_PARENTHESIS);
}

FormatBarState FormatBarStateOf(const SelectionFormat& format)
{
    FormatBarState state;
    state.face = format.face;
    state.heightTwips = format.heightTwips;
    state.textColour = format.textColour;
    state.backColour = format.backColour;
    state.underlineCommand = UnderlineCommand(format.underline);
    // The button has just two faces: normal text shows superscript, and so does a selection of
    // mixed positions, which Merge turns into normal.
    state.superSubCommand =
        format.vertical == QTextCharFormat::AlignSubScript ? ID_TEXT_SUBSCRIPT : ID_TEXT_SUPERSCRIPT;
    state.alignmentCommand = AlignmentCommand(format.alignment);
    state.lineSpacingCommand = LineSpacingCommand(format.lineSpacing);
    state.listCommand = ListCommand(format.numbering.kind);
    state.punctuationCommand = PunctuationCommand(format.numbering.style);
    return state;
}
