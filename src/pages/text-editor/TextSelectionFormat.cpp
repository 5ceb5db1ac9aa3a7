/*
 * Condenses the formats of a selection into one SelectionFormat and turns that into the commands
 * and values the format bar shows. ReadSelectionFormat walks the text fragments and merges their
 * character formats, then takes alignment, spacing and numbering from the first paragraph alone.
 * FormatBarStateOf maps the result to commands through the shared command tables. The line spacing
 * functions are a matched pair, so a rule that was set is read back as the same rule. Nothing here
 * keeps state between calls.
 */
#include "pages/text-editor/TextSelectionFormat.h"

#include "pages/text-editor/TextCommandTables.h"
#include "platform/services/ColorRef.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

namespace {

using RichTextFormats::NumberingKind;
using RichTextFormats::NumberingStyle;
using RichTextFormats::Underline;

// Line heights in percent of the single height, as Qt's ProportionalHeight takes them.
// LineSpacingOf recognises just these two, so both directions must use the same constants.
constexpr qreal kOneAndHalfPercent = 150;
constexpr qreal kDoublePercent = 200;

int ColourOf(const QBrush& brush) { return int(Rgb(brush.color().red(), brush.color().green(), brush.color().blue())); }

int HeightTwips(const QTextCharFormat& format, const QTextDocument& document)
{
    // Text without a size of its own is drawn in the document's default font, so that size counts.
    // Whole twips make sizes comparable without rounding noise: 10.5 points give 210.
    const qreal points =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : document.defaultFont().pointSizeF();
    return int(std::lround(points * RichTextFormats::kTwipsPerPoint));
}

// The character properties of one format; Merge keeps those that a further format shares.
class CharacterValues {
public:
    // The first format is taken whole; later ones can only reset what differs. A reset value does
    // not return: heights of 200, 240 and 200 twips give 0 after the second format, and 0 still
    // differs from the third.
    void Merge(const QTextCharFormat& format, const QTextDocument& document)
    {
        SelectionFormat next;
        next.face = RichTextFormats::FontFaceOf(format);
        // An empty family in the result means that the faces differ, so a format that names no
        // family gets the default one before it is compared.
        if (next.face.family.isEmpty())
            next.face.family = document.defaultFont().family();
        next.heightTwips = HeightTwips(format, document);
        next.bold = format.fontWeight() >= QFont::DemiBold;
        next.italic = format.fontItalic();
        next.underline = RichTextFormats::UnderlineOf(format);
        next.vertical = format.verticalAlignment();
        next.textColour = ForegroundColour(format);
        next.backColour = BackgroundColour(format);
        // A flag of its own is needed, because the initial values, such as not bold, are also
        // valid results.
        if (!m_any) {
            m_values = next;
            m_any = true;
            return;
        }
        if (!(m_values.face == next.face))
            m_values.face = {};
        if (m_values.heightTwips != next.heightTwips)
            m_values.heightTwips = 0;
        m_values.bold = m_values.bold && next.bold;
        m_values.italic = m_values.italic && next.italic;
        if (m_values.underline != next.underline)
            m_values.underline = Underline::None;
        if (m_values.vertical != next.vertical)
            m_values.vertical = QTextCharFormat::AlignNormal;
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
    // A brush without a style paints nothing, so it counts as automatic just like a missing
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
    // Fixed and minimum heights, and percentages such as 120, have no rule of their own and are
    // reported as Single.
    if (format.lineHeightType() != QTextBlockFormat::ProportionalHeight)
        return LineSpacingRule::Single;
    if (qFuzzyCompare(format.lineHeight(), kOneAndHalfPercent))
        return LineSpacingRule::OneAndHalf;
    if (qFuzzyCompare(format.lineHeight(), kDoublePercent))
        return LineSpacingRule::Double;
    return LineSpacingRule::Single;
}

void SetLineSpacing(QTextBlockFormat& format, LineSpacingRule rule)
{
    switch (rule) {
    // With SingleHeight the number is not used, so 0 merely clears an earlier percentage.
    case LineSpacingRule::Single: format.setLineHeight(0, QTextBlockFormat::SingleHeight); break;
    case LineSpacingRule::OneAndHalf:
        format.setLineHeight(kOneAndHalfPercent, QTextBlockFormat::ProportionalHeight);
        break;
    case LineSpacingRule::Double: format.setLineHeight(kDoublePercent, QTextBlockFormat::ProportionalHeight); break;
    }
}

std::vector<QTextBlock> SelectedBlocks(const QTextCursor& cursor)
{
    std::vector<QTextBlock> blocks;
    const QTextDocument& document = *cursor.document();
    // The paragraph holding the selection's end counts even when the selection stops at its very
    // start, so paragraph commands change it too. An empty selection gives the caret's paragraph.
    const QTextBlock last = document.findBlock(cursor.selectionEnd());
    for (QTextBlock block = document.findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        blocks.push_back(block);
        if (block == last)
            break;
    }
    return blocks;
}

QList<QColor> TextColours(const QTextDocument& document, int most)
{
    QList<QColor> colours;
    const auto note = [&](int colour) {
        // The limit is tested here as well, because the loop below tests it only between
        // paragraphs and one paragraph may hold many colours.
        if (colour == kAutomaticColour || colours.size() >= most)
            return;
        const auto c = ColorRef(colour);
        const QColor seen(RedOf(c), GreenOf(c), BlueOf(c));
        if (!colours.contains(seen))
            colours.append(seen);
    };
    for (QTextBlock block = document.begin(); block.isValid() && colours.size() < most; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Colours are listed in the order of the text, and for each fragment the writing comes
            // before its background.
            note(ForegroundColour(format));
            note(BackgroundColour(format));
        }
    }
    return colours;
}

SelectionFormat ReadSelectionFormat(const QTextCursor& selection)
{
    const QTextDocument& document = *selection.document();
    CharacterValues characters;
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    for (QTextBlock block = document.findBlock(start); start < end && block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments that merely touch the selection are left out: with 5 to 8 selected, one
            // ending at 5 or starting at 8 has no character in it.
            if (fragment.position() >= end)
                break;
            if (fragment.position() + fragment.length() > start)
                characters.Merge(fragment.charFormat(), document);
        }
    }
    // No fragment was met when the selection is empty or holds only paragraph breaks; the cursor's
    // own format then stands in.
    if (!characters.Any())
        characters.Merge(selection.charFormat(), document);

    SelectionFormat format = characters.Values();
    const QTextBlock first = document.findBlock(start);
    const QTextBlockFormat paragraph = first.blockFormat();
    // Vertical flags are masked out, so that equal horizontal alignments compare as equal.
    format.alignment = paragraph.alignment() & Qt::AlignHorizontal_Mask;
    format.lineSpacing = LineSpacingOf(paragraph);
    // A paragraph outside any list keeps the default numbering of SelectionFormat.
    if (const QTextList* list = first.textList())
        format.numbering = RichTextFormats::NumberingOf(list->format());
    return format;
}

int UnderlineCommand(Underline kind)
{
    return TextCommandTables::CommandFor(TextCommandTables::kUnderlines, &TextCommandTables::UnderlineEntry::kind,
                                         kind);
}

int AlignmentCommand(Qt::Alignment alignment)
{
    // Left alignment is the rest: any of the others wins.
    for (const TextCommandTables::AlignmentEntry& entry : TextCommandTables::kAlignments) {
        if (entry.alignment != Qt::AlignLeft && alignment.testFlag(entry.alignment))
            return entry.command;
    }
    return ID_TEXT_ALIGN_LEFT;
}

int LineSpacingCommand(LineSpacingRule rule)
{
    return TextCommandTables::CommandFor(TextCommandTables::kLineSpacings, &TextCommandTables::LineSpacingEntry::rule,
                                         rule);
}

int ListCommand(NumberingKind kind)
{
    return TextCommandTables::CommandFor(TextCommandTables::kLists, &TextCommandTables::ListEntry::kind, kind);
}

int PunctuationCommand(NumberingStyle style)
{
    return TextCommandTables::CommandFor(TextCommandTables::kPunctuations, &TextCommandTables::PunctuationEntry::style,
                                         style);
}

FormatBarState FormatBarStateOf(const SelectionFormat& format)
{
    FormatBarState state;
    state.face = format.face;
    state.heightTwips = format.heightTwips;
    state.textColour = format.textColour;
    state.backColour = format.backColour;
    state.underlineCommand = UnderlineCommand(format.underline);
    // One button serves both positions. It shows subscript only for subscript text, and
    // superscript for normal or mixed text too.
    state.superSubCommand =
        format.vertical == QTextCharFormat::AlignSubScript ? ID_TEXT_SUBSCRIPT : ID_TEXT_SUPERSCRIPT;
    state.alignmentCommand = AlignmentCommand(format.alignment);
    state.lineSpacingCommand = LineSpacingCommand(format.lineSpacing);
    state.listCommand = ListCommand(format.numbering.kind);
    state.punctuationCommand = PunctuationCommand(format.numbering.style);
    return state;
}
