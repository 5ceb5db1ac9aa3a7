/*
 * Builds a QTextDocument from RTF in a single pass. RtfReader cuts the text into groups, control
 * words and text and hands them to DocumentBuilder, which keeps a stack of formatting states, one
 * per open group, and inserts runs through one cursor. Words change the state on top; text goes
 * where that state's destination points, to the body or to a table being filled. Paragraph formats
 * are applied when a paragraph ends, since the state at its mark is the one that counts. Font and
 * colour tables have to come before the text that refers to them, because numbers are looked up as
 * runs are inserted.
 */
#include "platform/gui/rich-text/RtfDocument.h"

#include "platform/strings/RtfReader.h"
#include "platform/gui/fonts/GlyphMapping.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "platform/gui/rich-text/RtfFormatTables.h"
#include "platform/gui/rich-text/TextObjects.h"

#include <QColor>
#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace RtfFormatTables;
using RichTextFormats::FontFace;
using RichTextFormats::Numbering;
using RichTextFormats::NumberingKind;
using RichTextFormats::NumberingStyle;
using RichTextFormats::Underline;

int Clamp(int value, int low, int high) { return qBound(low, value, high); }
// Indents and line spacing may be negative, so they are limited on both sides; lengths that can't
// be negative use Clamp from 0.
int ClampTwips(int twips) { return Clamp(twips, -kMaxTwips, kMaxTwips); }
// A toggle word: on without a parameter or with one other than 0.
bool IsOn(const RtfReader::ControlWord& word) { return !word.hasParameter || word.parameter != 0; }

// The font number of the default font (\deffN), until a \fN names one.
constexpr int kDefaultFontNumber = -1;

// The state a text starts with and \plain goes back to. The font is a marker rather than a table
// number, so that FaceOf looks up the current default font when a format is built.
CharacterFormat DefaultCharacters()
{
    CharacterFormat chars;
    chars.font = kDefaultFontNumber;
    return chars;
}

// Where a group's words and text go. Groups opened inside inherit it, so font table entries that
// have a group of their own still reach the table.
enum class Destination { Body, FontTable, ColorTable, Numbering, NumberingBefore, NumberingAfter };
// What a \pn group makes of its paragraph; Continue ends up as a numbering without a visible
// number (see FinishNumbering).
enum class NumberingLevel { Body, Bullet, Continue };

// The state that "{" saves and "}" restores: GroupStart copies the top one and GroupEnd drops it.
// Changes to these fields therefore end with their group, except the numbering that GroupEnd hands
// on to the enclosing one.
struct Group {
    Destination destination = Destination::Body;
    CharacterFormat chars = DefaultCharacters();
    ParagraphFormat para;
    // The kind of the next tab stop.
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    // The words of a \pn group until it ends.
    NumberingLevel level = NumberingLevel::Body;
    // Stays Arabic when the group names no kind found in kNumberingWords.
    NumberingKind numberKind = NumberingKind::Arabic;
};

// The size in twips of an \object or \pict group: the object's own size, else its picture's
// goal size, else the picture's size in pixels; each scaled by its percentages.
class ObjectSize : public RtfReader::Handler {
public:
    // Reads the kept group's RTF once more on its own. Each word lets the reader go on, so a
    // picture nested in an object is looked at too.
    static QSize Of(QStringView group)
    {
        ObjectSize size;
        RtfReader::Read(group, size);
        return size.Result();
    }

    void GroupStart() override {}
    void GroupEnd() override {}
    void Text(QStringView) override {}

    RtfReader::Next Control(const RtfReader::ControlWord& word) override
    {
        // A size word without a number must not take the place of a later one that has a value.
        if (!word.hasParameter)
            return RtfReader::Next::Read;
        // The first value wins: an object's own words come before those of the groups nested in
        // it, so a second picture further in can't change the size.
        auto first = [&](std::optional<int>& value) {
            if (!value)
                value = word.parameter;
        };
        switch (word.word) {
        case RtfWord::ObjectWidth: first(m_objectWidth); break;
        case RtfWord::ObjectHeight: first(m_objectHeight); break;
        case RtfWord::ObjectScaleX: first(m_objectScaleX); break;
        case RtfWord::ObjectScaleY: first(m_objectScaleY); break;
        case RtfWord::PictureGoalWidth: first(m_goalWidth); break;
        case RtfWord::PictureGoalHeight: first(m_goalHeight); break;
        case RtfWord::PictureWidth: first(m_pictureWidth); break;
        case RtfWord::PictureHeight: first(m_pictureHeight); break;
        case RtfWord::PictureScaleX: first(m_pictureScaleX); break;
        case RtfWord::PictureScaleY: first(m_pictureScaleY); break;
        default: break;
        }
        return RtfReader::Next::Read;
    }

private:
    // One side's length. A scale is applied only to the size it belongs to: the object's to the
    // object's, the picture's to the goal or pixel size. With no object width, a goal of 1440 and
    // a scale of half kPercent give 720 twips; with nothing given the result is 0.
    static int Length(std::optional<int> object, std::optional<int> objectScale, std::optional<int> goal,
                      std::optional<int> picture, std::optional<int> pictureScale)
    {
        qint64 twips = 0;
        std::optional<int> scale;
        if (object) {
            twips = *object;
            scale = objectScale;
        } else {
            twips = goal ? qint64(*goal) : qint64(picture.value_or(0)) * kTwipsPerPicturePixel;
            scale = pictureScale;
        }
        // Computed in 64 bits, because a parameter near the int limit times a scale would overflow
        // an int. A negative scale counts as 0, and a negative length comes out as 0.
        twips = twips * Clamp(scale.value_or(kPercent), 0, kMaxTwips) / kPercent;
        return int(std::clamp<qint64>(twips, 0, kMaxTwips));
    }

    // Width and height are worked out separately, so one may come from the object and the other
    // from the picture.
    QSize Result() const
    {
        return {Length(m_objectWidth, m_objectScaleX, m_goalWidth, m_pictureWidth, m_pictureScaleX),
                Length(m_objectHeight, m_objectScaleY, m_goalHeight, m_pictureHeight, m_pictureScaleY)};
    }

    std::optional<int> m_objectWidth, m_objectHeight, m_objectScaleX, m_objectScaleY;
    std::optional<int> m_goalWidth, m_goalHeight, m_pictureWidth, m_pictureHeight;
    std::optional<int> m_pictureScaleX, m_pictureScaleY;
};

// Writes at the end of the document through m_cursor, whose block is the paragraph being filled
// unless m_blockPending says it has ended. The base entry of m_groups is never popped, so back()
// is valid for text outside a group and after surplus closing braces as well.
class DocumentBuilder : public RtfReader::Handler {
public:
    // Expects an emptied document: its one empty block takes the first paragraph, which is why
    // m_blockPending starts as false. The resolution is taken once, here.
    explicit DocumentBuilder(QTextDocument& document)
        : m_cursor(&document),
          m_dotsPerInch(RichTextFormats::TextResolution(document)), m_groups(1)
    {
    }

    void GroupStart() override { m_groups.push_back(m_groups.back()); }

    void GroupEnd() override
    {
        // An unmatched "}" leaves the base state in place.
        if (m_groups.size() < 2)
            return;
        // The text's group ends its last paragraph, with the formats in force inside it.
        if (m_groups.size() == 2 && !m_blockPending) {
            // Has to run before the pop below, because ApplyParagraph takes its formats from the
            // top of the stack. When the text ended with a paragraph mark, m_blockPending is
            // already set and the finished paragraph is not formatted again.
            ApplyParagraph();
            m_blockPending = true;
        }
        Group ended = std::move(m_groups.back());
        m_groups.pop_back();
        switch (ended.destination) {
        case Destination::FontTable:
            // Stores an entry whose ";" is missing. After an entry that had one, the name is empty
            // and nothing happens.
            CommitFont();
            break;
        case Destination::Numbering:
            // The numbering describes the paragraph around the \pn group, so it is completed and
            // copied to the enclosing state; the rest of the ended state is dropped.
            FinishNumbering(ended);
            m_groups.back().para.numbering = ended.para.numbering;
            break;
        case Destination::NumberingBefore:
        case Destination::NumberingAfter:
            // Hands the collected text up to the \pn group, which is completed only when it ends
            // itself.
            m_groups.back().para.numbering = ended.para.numbering;
            break;
        default:
            break;
        }
    }

    // Words that set a destination are looked at first, then the groups to pass over, and what
    // remains goes to the method for the destination in force.
    RtfReader::Next Control(const RtfReader::ControlWord& word) override
    {
        Group& group = m_groups.back();
        switch (word.word) {
        case RtfWord::FontTable:
            group.destination = Destination::FontTable;
            return RtfReader::Next::Read;
        case RtfWord::ColorTable:
            group.destination = Destination::ColorTable;
            m_color = {};
            return RtfReader::Next::Read;
        case RtfWord::Picture:
        case RtfWord::Object:
            // Kept whole only as the group's destination: text before it was read already.
            return group.destination == Destination::Body && word.opensGroup ? RtfReader::Next::KeepGroup
                                                                             : RtfReader::Next::SkipGroup;
        case RtfWord::Numbering:
            group.destination = Destination::Numbering;
            // This state is a copy of the enclosing one and may hold an earlier numbering, whose
            // texts and start number would otherwise carry over into the new one.
            group.para.numbering = {};
            group.level = NumberingLevel::Body;
            group.numberKind = NumberingKind::Arabic;
            return RtfReader::Next::Read;
        case RtfWord::NumberingBefore:
        case RtfWord::NumberingAfter:
            // Outside a \pn group there is no numbering for the text to belong to, and it must not
            // end up in the body.
            if (group.destination != Destination::Numbering)
                return RtfReader::Next::SkipGroup;
            group.destination = word.word == RtfWord::NumberingBefore ? Destination::NumberingBefore
                                                                      : Destination::NumberingAfter;
            (word.word == RtfWord::NumberingBefore ? group.para.numbering.before : group.para.numbering.after).clear();
            return RtfReader::Next::Read;
        default:
            break;
        }
        // Has to come after the switch: \pn is written with a "\*" mark, as the writer does too,
        // and would be skipped here as ignorable.
        if (word.ignorable || RtfWords::IsHiddenDestination(word.word))
            return RtfReader::Next::SkipGroup;
        switch (group.destination) {
        case Destination::FontTable: FontTableWord(word); break;
        case Destination::ColorTable: ColorTableWord(word); break;
        case Destination::Numbering: ReadNumberingWord(group, word); break;
        case Destination::Body:
            // Each word is offered to both methods; either one passes over words that it doesn't
            // know.
            CharacterWord(group.chars, word);
            ParagraphWord(group, word);
            break;
        default: break;
        }
        return RtfReader::Next::Read;
    }

    void Text(QStringView text) override
    {
        Group& group = m_groups.back();
        switch (group.destination) {
        case Destination::Body: BodyText(text); break;
        case Destination::FontTable: FontTableText(text); break;
        case Destination::ColorTable: ColorTableText(text); break;
        case Destination::NumberingBefore: group.para.numbering.before += text; break;
        case Destination::NumberingAfter: group.para.numbering.after += text; break;
        // Text directly in a \pn group, outside its before and after groups, is dropped.
        case Destination::Numbering: break;
        }
    }

    // The group becomes one character whose format carries the group's RTF and size on top of the
    // run's formatting. The writer finds the group again through that format.
    void KeptGroup(QStringView group) override
    {
        QTextCharFormat format = CurrentCharFormat();
        format.merge(TextObjects::KeptGroupFormat(group.toString(), ObjectSize::Of(group)));
        OpenBlock();
        m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }

private:
    struct ColorEntry {
        int red = 0;
        int green = 0;
        int blue = 0;
        // Tells black, with all components 0, from an empty entry, which stands for no colour of
        // its own.
        bool given = false;
    };

    // ---- Font and colour tables ----

    void FontTableWord(const RtfReader::ControlWord& word)
    {
        switch (word.word) {
        case RtfWord::Font:
            // Keeps the previous entry when its ";" is missing, before its fields are reset.
            CommitFont();
            m_face = {};
            m_fontNumber = word.parameter;
            break;
        case RtfWord::Charset:
            m_face.charset = Clamp(word.parameter, 0, 255);
            break;
        case RtfWord::Pitch:
            // Pitch and family share one value. Each word replaces its own bits and leaves the
            // others, so the two may come in either order.
            m_face.pitchAndFamily = (m_face.pitchAndFamily & kFamilyMask) | (word.parameter & kPitchMask);
            break;
        default:
            for (const FamilyWord& family : kFamilyWords) {
                if (family.word == word.word)
                    m_face.pitchAndFamily = (m_face.pitchAndFamily & kPitchMask) | family.family;
            }
            break;
        }
    }

    void FontTableText(QStringView text)
    {
        // A name may arrive in several pieces, so it is gathered until the ";".
        for (const QChar c : text) {
            if (c == u';')
                CommitFont();
            else
                m_face.family += c;
        }
    }

    // An entry ends with its ";" or its group; groups inside an entry (an alternative name, the
    // panose numbers) do not end it.
    void CommitFont()
    {
        m_face.family = m_face.family.trimmed();
        // An entry without a name is not stored. This also makes the commit at a group's end do
        // nothing when the ";" has stored the entry already.
        if (m_face.family.isEmpty())
            return;
        // A font number given twice keeps the later font.
        m_fonts.insert(m_fontNumber, m_face);
        m_face = {};
        // The cached format may have been built from the table as it was before this entry.
        m_cachedFormat.reset();
    }

    void ColorTableWord(const RtfReader::ControlWord& word)
    {
        const int value = Clamp(word.parameter, 0, kMaxColorComponent);
        switch (word.word) {
        case RtfWord::Red: m_color.red = value; break;
        case RtfWord::Green: m_color.green = value; break;
        case RtfWord::Blue: m_color.blue = value; break;
        default: return;
        }
        m_color.given = true;
    }

    void ColorTableText(QStringView text)
    {
        // Each ";" closes one entry, and its position is its number. For ";\red255\green0\blue0;"
        // the first ";" stores an invalid colour as entry 0 and the second stores red as entry 1,
        // so \cf1 gives red.
        for (const QChar c : text) {
            if (c != u';')
                continue;
            m_colors.push_back(m_color.given ? QColor(m_color.red, m_color.green, m_color.blue) : QColor());
            m_color = {};
            m_cachedFormat.reset();
        }
    }

    // A negative number, such as kDefaultFontNumber, means the \deffN font. A number missing from
    // the table gives nullopt, and the callers decide what to do without a face.
    std::optional<FontFace> FaceOf(int number) const
    {
        const auto it = m_fonts.constFind(number < 0 ? m_defaultFont : number);
        return it == m_fonts.constEnd() ? std::nullopt : std::optional<FontFace>(*it);
    }

    // Entry 0 is the automatic colour and is treated like a number outside the table: the colour
    // is invalid, and CurrentCharFormat then sets no brush.
    QColor ColorOf(int index) const
    {
        return index > 0 && index < qsizetype(m_colors.size()) ? m_colors[index] : QColor();
    }

    // ---- Paragraph numbering ----

    void ReadNumberingWord(Group& group, const RtfReader::ControlWord& word)
    {
        Numbering& numbering = group.para.numbering;
        switch (word.word) {
        case RtfWord::NumberingBody:
        case RtfWord::NumberingLevel: group.level = NumberingLevel::Body; break;
        case RtfWord::NumberingBullet: group.level = NumberingLevel::Bullet; break;
        case RtfWord::NumberingContinue: group.level = NumberingLevel::Continue; break;
        case RtfWord::NumberingStart: numbering.start = Clamp(word.parameter, 0, kMaxNumberingStart); break;
        case RtfWord::NumberingIndent: numbering.indent = ClampTwips(word.parameter); break;
        // Looked up at once, so the font has to be in the table by now; an unknown number leaves
        // an empty face.
        case RtfWord::NumberingFont: numbering.font = FaceOf(word.parameter).value_or(FontFace()); break;
        default:
            for (const NumberingWord& kind : kNumberingWords) {
                if (kind.word == word.word)
                    group.numberKind = kind.kind;
            }
            break;
        }
    }

    // Waits for the end of the \pn group, because level, kind and texts may come in any order. A
    // bullet takes a fixed style whatever its texts are; a number's style follows from the texts
    // before and after it, unless the level is Continue.
    static void FinishNumbering(Group& group)
    {
        Numbering& numbering = group.para.numbering;
        if (group.level == NumberingLevel::Bullet) {
            numbering.kind = NumberingKind::Bullet;
            numbering.style = NumberingStyle::RightParenthesis;
            return;
        }
        numbering.kind = group.numberKind;
        numbering.style = group.level == NumberingLevel::Continue
                              ? NumberingStyle::NoNumber
                              : RichTextFormats::StyleOfTexts(numbering.before, numbering.after);
    }

    // ---- Character and paragraph formatting ----

    void CharacterWord(CharacterFormat& chars, const RtfReader::ControlWord& word)
    {
        switch (word.word) {
        case RtfWord::Plain: chars = DefaultCharacters(); break;
        // Kept in the builder rather than in the group's state, so it stays in force after the
        // group that names it.
        case RtfWord::DefaultFont: m_defaultFont = word.parameter; break;
        case RtfWord::Font:
            if (word.hasParameter)
                chars.font = word.parameter;
            break;
        case RtfWord::FontSize:
            // A size of 0 or less is ignored, not raised to the minimum. Sizes are in half-points:
            // \fs21 is 10.5 points.
            if (word.hasParameter && word.parameter > 0)
                chars.halfPoints = Clamp(word.parameter, kMinHalfPoints, kMaxHalfPoints);
            break;
        case RtfWord::Bold: chars.bold = IsOn(word); break;
        case RtfWord::Italic: chars.italic = IsOn(word); break;
        case RtfWord::Strike: chars.strike = IsOn(word); break;
        case RtfWord::Superscript:
            // Superscript and subscript share one field, so the later word wins and switching
            // either one off returns to normal.
            chars.vertical = IsOn(word) ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal;
            break;
        case RtfWord::Subscript:
            chars.vertical = IsOn(word) ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal;
            break;
        case RtfWord::NoSuperSub: chars.vertical = QTextCharFormat::AlignNormal; break;
        case RtfWord::ForeColor: chars.foreground = word.parameter; break;
        case RtfWord::BackColor:
        case RtfWord::Highlight: chars.background = word.parameter; break;
        default:
            for (const UnderlineWord& underline : kUnderlineWords) {
                if (underline.word == word.word)
                    chars.underline = IsOn(word) ? underline.kind : Underline::None;
            }
            break;
        }
    }

    static void ParagraphWord(Group& group, const RtfReader::ControlWord& word)
    {
        ParagraphFormat& para = group.para;
        switch (word.word) {
        case RtfWord::ParagraphDefault:
            // Takes the numbering away as well: a paragraph after \pard is in a list only if
            // another \pn group follows.
            para = ParagraphFormat();
            group.nextTabType = QTextOption::LeftTab;
            break;
        case RtfWord::LeftIndent: para.leftIndent = ClampTwips(word.parameter); break;
        case RtfWord::RightIndent: para.rightIndent = ClampTwips(word.parameter); break;
        case RtfWord::FirstLineIndent: para.firstLineIndent = ClampTwips(word.parameter); break;
        case RtfWord::SpaceBefore: para.spaceBefore = Clamp(word.parameter, 0, kMaxTwips); break;
        case RtfWord::SpaceAfter: para.spaceAfter = Clamp(word.parameter, 0, kMaxTwips); break;
        case RtfWord::LineSpacing: para.lineSpacing = ClampTwips(word.parameter); break;
        case RtfWord::LineMultiple: para.lineMultiple = IsOn(word); break;
        case RtfWord::TabStop:
            // A type word holds for the next stop only: "\tqr\tx1440\tx2880" gives a right tab at
            // 1440 and a left tab at 2880. The type is used up even when the stop is dropped
            // because kMaxTabStops is reached.
            if (int(para.tabs.size()) < kMaxTabStops)
                para.tabs.push_back({Clamp(word.parameter, 0, kMaxTwips), group.nextTabType});
            group.nextTabType = QTextOption::LeftTab;
            break;
        default:
            for (const TabWord& tab : kTabWords) {
                if (tab.word == word.word)
                    group.nextTabType = tab.type;
            }
            for (const AlignmentWord& alignment : kAlignmentWords) {
                if (alignment.word == word.word)
                    para.alignment = alignment.alignment;
            }
            break;
        }
    }

    // Neighbouring runs often share their formatting, so the last format is kept with the state it
    // was built from and returned while that state is equal. A new font or colour entry clears it,
    // since the same numbers may then mean something else.
    QTextCharFormat CurrentCharFormat()
    {
        const CharacterFormat& chars = m_groups.back().chars;
        if (m_cachedFormat && m_cachedChars == chars)
            return *m_cachedFormat;
        QTextCharFormat format;
        // Without a face no family is set, and the document's default font shows.
        if (const std::optional<FontFace> face = FaceOf(chars.font)) {
            RichTextFormats::SetFontFace(format, *face);
            // Keeps Qt from drawing characters that a music font lacks with glyphs of another
            // font.
            if (MusicFonts::IsMusicFamily(face->family))
                format.setFontStyleStrategy(QFont::NoFontMerging);
        }
        format.setFontPointSize(chars.halfPoints / 2.0);
        format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(chars.italic);
        format.setFontStrikeOut(chars.strike);
        RichTextFormats::SetUnderline(format, chars.underline);
        format.setVerticalAlignment(chars.vertical);
        if (const QColor color = ColorOf(chars.foreground); color.isValid())
            format.setForeground(color);
        if (const QColor color = ColorOf(chars.background); color.isValid())
            format.setBackground(color);
        m_cachedChars = chars;
        m_cachedFormat = format;
        return format;
    }

    // The counterpart of Writer::ParagraphFormatOf; a property added to one needs its match in the
    // other. Horizontal lengths use the x resolution, vertical ones the y resolution.
    QTextBlockFormat BlockFormat(const ParagraphFormat& para) const
    {
        const qreal dpiX = m_dotsPerInch.x();
        const qreal dpiY = m_dotsPerInch.y();
        QTextBlockFormat format;
        format.setAlignment(para.alignment);
        format.setLeftMargin(RichTextFormats::TwipsToLayout(para.leftIndent, dpiX));
        format.setRightMargin(RichTextFormats::TwipsToLayout(para.rightIndent, dpiX));
        format.setTextIndent(RichTextFormats::TwipsToLayout(para.firstLineIndent, dpiX));
        format.setTopMargin(RichTextFormats::TwipsToLayout(para.spaceBefore, dpiY));
        format.setBottomMargin(RichTextFormats::TwipsToLayout(para.spaceAfter, dpiY));
        // The sign and the multiple flag choose the kind of spacing. As a multiple, 1.5 times
        // kLineMultipleUnit gives 1.5 times kPercent. Otherwise a positive length is the least
        // line height and a negative one the exact height: -240 fixes lines at 240 twips.
        if (para.lineSpacing != 0 && para.lineMultiple)
            format.setLineHeight(qAbs(para.lineSpacing) * qreal(kPercent) / kLineMultipleUnit,
                                 QTextBlockFormat::ProportionalHeight);
        else if (para.lineSpacing != 0)
            format.setLineHeight(RichTextFormats::TwipsToLayout(qAbs(para.lineSpacing), dpiY),
                                 para.lineSpacing > 0 ? QTextBlockFormat::MinimumHeight
                                                      : QTextBlockFormat::FixedHeight);
        QList<QTextOption::Tab> tabs;
        for (const TabStop& tab : para.tabs) {
            // Tab positions are still in twips here; SetTabStops gets the resolution along with
            // them.
            const QChar delimiter = tab.type == QTextOption::DelimiterTab ? QChar(kDecimalTabDelimiter) : QChar();
            tabs.append(QTextOption::Tab(tab.twips, tab.type, delimiter));
        }
        RichTextFormats::SetTabStops(format, tabs, m_dotsPerInch);
        return format;
    }

    // ---- The text ----

    void BodyText(QStringView text)
    {
        const QTextCharFormat format = CurrentCharFormat();
        const bool symbolFont = RichTextFormats::FontFaceOf(format).charset == RichTextFormats::kSymbolCharset;
        qsizetype start = 0;
        // Runs one step past the end so that text after the last separator is inserted too. For
        // "ab", a separator and "c", the step at 2 inserts "ab" and ends the paragraph, and the
        // step at 4 inserts "c" and leaves its paragraph open.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != QChar::ParagraphSeparator)
                continue;
            if (i > start) {
                const QStringView run = text.sliced(start, i - start);
                OpenBlock();
                // The run holds no paragraph separator; insertText would start a block at one,
                // past the bookkeeping of m_blockPending.
                m_cursor.insertText(symbolFont ? GlyphMapping::CharactersFor(run, true) : run.toString(), format);
            }
            if (i < text.size())
                EndParagraph();
            start = i + 1;
        }
    }

    // A paragraph begins with its first character, so that the mark that ends the text's last
    // paragraph opens none.
    void OpenBlock()
    {
        if (!m_blockPending)
            return;
        // The empty block format keeps the new paragraph from taking over the previous one's
        // margins and list. It gets its own format when it ends.
        m_cursor.insertBlock(QTextBlockFormat(), CurrentCharFormat());
        m_blockPending = false;
    }

    void EndParagraph()
    {
        // An empty paragraph has no character that could have opened its block, so two marks in a
        // row still give two paragraphs.
        OpenBlock();
        ApplyParagraph();
        m_blockPending = true;
    }

    void ApplyParagraph()
    {
        const ParagraphFormat& para = m_groups.back().para;
        // Set before any list is touched: setBlockFormat replaces the whole format, and membership
        // of a list is part of it. The character format set next is that of the paragraph mark,
        // which the writer reads back from the block.
        m_cursor.setBlockFormat(BlockFormat(para));
        m_cursor.setBlockCharFormat(CurrentCharFormat());
        if (para.numbering.kind == NumberingKind::None)
            return;
        const QTextListFormat listFormat = RichTextFormats::ListFormat(para.numbering);
        const QTextBlock previous = m_cursor.block().previous();
        // A paragraph joins the last list only when the paragraph just before it is in that list
        // and the formats are equal. After a numbered and a plain paragraph, another numbered one
        // therefore begins a new list.
        if (m_list && previous.isValid() && previous.textList() == m_list && listFormat == m_listFormat) {
            m_list->add(m_cursor.block());
            return;
        }
        m_list = m_cursor.createList(listFormat);
        m_listFormat = listFormat;
    }

    QTextCursor m_cursor;
    QPointF m_dotsPerInch;
    std::vector<Group> m_groups;
    // True from the end of a paragraph until the next one gets its first content.
    bool m_blockPending = false;

    QHash<int, FontFace> m_fonts;
    int m_defaultFont = 0;
    // The number under which CommitFont stores the entry being read.
    int m_fontNumber = 0;
    FontFace m_face;
    std::vector<QColor> m_colors;
    ColorEntry m_color;

    CharacterFormat m_cachedChars;
    std::optional<QTextCharFormat> m_cachedFormat;
    // Owned by the document. It is the list of the last numbered paragraph, kept together with the
    // format it was made from.
    QTextList* m_list = nullptr;
    QTextListFormat m_listFormat;
};

} // namespace

void RtfDocument::Read(QStringView rtf, QTextDocument& document)
{
    // Switching undo off also empties the undo stack, so the earlier content can't be brought back
    // by undo; only the setting itself is restored below.
    const bool undoRedo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    TextObjects::RegisterObjects(document);
    // A layout without a page lays nothing out: the text is laid out once, when it is all in,
    // rather than a paragraph again at each run read (and a paragraph whose character format comes
    // after its text is not left without its lines).
    const QSizeF page = document.pageSize();
    document.setPageSize(QSizeF(0, 0));
    DocumentBuilder builder(document);
    RtfReader::Read(rtf, builder);
    document.setPageSize(page);
    document.setUndoRedoEnabled(undoRedo);
}
