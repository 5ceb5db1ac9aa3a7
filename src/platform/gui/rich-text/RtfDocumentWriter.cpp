/*
 * Writes a QTextDocument as RTF in two passes over its blocks. The first pass turns formats into
 * font and colour numbers just to fill the two tables, because the header that lists them stands
 * before the text. The second writes each paragraph's format where it differs from the one before,
 * then its runs, each preceded by the words for the character properties that changed. Output
 * gathers in one string, and a flag remembers whether it ends in a control word, so that a
 * separating blank is put in only where following text would run into the word.
 */
#include "platform/gui/rich-text/RtfDocument.h"

#include "platform/strings/CodePage1252.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "platform/gui/rich-text/RtfFormatTables.h"
#include "platform/gui/rich-text/TextObjects.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <vector>

namespace {

using namespace RtfFormatTables;
using RichTextFormats::FontFace;
using RichTextFormats::Numbering;
using RichTextFormats::NumberingKind;
using RichTextFormats::NumberingStyle;

constexpr int kCodePage = 1252;
// The rich edit's normal view.
constexpr int kNormalView = 4;
constexpr int kFallbackLength = 1;
constexpr QChar kFallback = u'?';
constexpr char16_t kFirstLiteral = 0x20;
constexpr char16_t kLastLiteral = 0x7E;
constexpr int kFirstHighByte = 0x80;
const QLatin1StringView kLineEnd("\r\n");
const QLatin1StringView kHexDigits("0123456789abcdef");

// The word of a table's entry whose field holds the value; Unknown when none does.
template <typename Entry, std::size_t N, typename Field, typename Value>
RtfWord WordFor(const Entry (&table)[N], Field Entry::*field, Value value)
{
    // The first entry that holds the value wins, so the order of a table matters when two words
    // share a value.
    for (const Entry& entry : table) {
        if (entry.*field == value)
            return entry.word;
    }
    return RtfWord::Unknown;
}

// Good for one Write call only: the tables, the last formats and the output all build up in the
// object, and the output is moved out at the end.
class Writer {
public:
    enum class Objects { Kept, Blanks };

    Writer(const QTextDocument& document, Objects objects)
        : m_document(document), m_dotsPerInch(RichTextFormats::TextResolution(document)), m_objects(objects)
    {
    }

    QString Write()
    {
        // Numbers handed out after the header is written would be missing from its tables, so this
        // pass has to visit each format that the loop below does.
        CollectTables();
        WriteHeader();
        bool first = true;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            const ParagraphFormat para = ParagraphFormatOf(block);
            // A paragraph with the same format needs no words, as the previous ones stay in force;
            // for list items that includes the numbering, and the reader puts them into one list.
            // The first paragraph is written even if its format equals the default.
            if (first || !(para == m_para))
                WriteParagraph(para);
            first = false;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                WriteChars(CharacterFormatOf(fragment.charFormat()));
                WriteText(fragment.text(), fragment.charFormat());
            }
            // The paragraph mark has a format of its own, and the reader takes the one in force at
            // \par for the block.
            WriteChars(CharacterFormatOf(block.charFormat()));
            Word(RtfWord::Paragraph);
            m_out += kLineEnd;
            // The line end separates \par from the next text, so no blank is needed.
            m_afterWord = false;
        }
        m_out += u'}';
        return std::move(m_out);
    }

private:
    // ---- Tables ----

    void CollectTables()
    {
        // Called for their side effect: FontIndex and CharacterFormatOf add the fonts and colours
        // they have not met yet, and the results are dropped.
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            const Numbering numbering = NumberingOf(block);
            if (!numbering.font.family.isEmpty())
                FontIndex(numbering.font);
            for (auto it = block.begin(); !it.atEnd(); ++it)
                CharacterFormatOf(it.fragment().charFormat());
            CharacterFormatOf(block.charFormat());
        }
    }

    // Returns the face's number in the font table, adding the face at the end when it is new.
    // Numbers already handed out don't change.
    int FontIndex(const FontFace& face)
    {
        for (int i = 0; i < int(m_fonts.size()); ++i) {
            if (m_fonts[i] == face)
                return i;
        }
        m_fonts.push_back(face);
        return int(m_fonts.size()) - 1;
    }

    // Colour numbers start at 1, because the header writes an empty entry as number 0. The first
    // colour found gets 1, and no brush gives 0.
    int ColorIndex(const QBrush& brush)
    {
        if (brush.style() == Qt::NoBrush)
            return 0;
        // Drops the alpha part, which the table can't hold: colours that differ only in alpha
        // share an entry.
        const QRgb rgb = brush.color().rgb() & RGB_MASK;
        for (int i = 0; i < int(m_colors.size()); ++i) {
            if (m_colors[i] == rgb)
                return i + 1;
        }
        m_colors.push_back(rgb);
        return int(m_colors.size());
    }

    // A run without a family of its own is written with the document's default family, so that the
    // text names the font it is shown in.
    FontFace FaceOf(const QTextCharFormat& format) const
    {
        FontFace face = RichTextFormats::FontFaceOf(format);
        if (face.family.isEmpty())
            face.family = m_document.defaultFont().family();
        return face;
    }

    // Takes the run's point size, else its pixel size, else the default font's size. Pixels are
    // converted by the vertical resolution: 16 pixels at 96 dots per inch are 12 points. A font
    // that was set in pixels reports a point size of -1, hence the last test.
    qreal PointSizeOf(const QTextCharFormat& format) const
    {
        if (format.hasProperty(QTextFormat::FontPointSize))
            return format.fontPointSize();
        if (format.hasProperty(QTextFormat::FontPixelSize))
            return format.intProperty(QTextFormat::FontPixelSize) * 72.0 / m_dotsPerInch.y();
        const QFont font = m_document.defaultFont();
        return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / m_dotsPerInch.y();
    }

    // Not const, because looking up fonts and colours may add them to the tables.
    CharacterFormat CharacterFormatOf(const QTextCharFormat& format)
    {
        CharacterFormat props;
        props.font = FontIndex(FaceOf(format));
        // Half-points are the finest step: 10.5 points become 21, and 10.3 points are rounded to
        // 21 as well.
        props.halfPoints = qBound(kMinHalfPoints, qRound(PointSizeOf(format) * 2), kMaxHalfPoints);
        // RTF knows only bold or not, so weights from DemiBold up are written as bold and come
        // back as Bold.
        props.bold = format.fontWeight() >= QFont::DemiBold;
        props.italic = format.fontItalic();
        props.strike = format.fontStrikeOut();
        props.underline = RichTextFormats::UnderlineOf(format);
        // Other alignments, such as middle, are written as normal text.
        props.vertical = format.verticalAlignment() == QTextCharFormat::AlignSuperScript
                             || format.verticalAlignment() == QTextCharFormat::AlignSubScript
                         ? format.verticalAlignment()
                         : QTextCharFormat::AlignNormal;
        // The property is tested first, because a format without one would otherwise be given a
        // colour entry or not depending on its default brush.
        props.foreground = format.hasProperty(QTextFormat::ForegroundBrush) ? ColorIndex(format.foreground()) : 0;
        props.background = format.hasProperty(QTextFormat::BackgroundBrush) ? ColorIndex(format.background()) : 0;
        return props;
    }

    static Numbering NumberingOf(const QTextBlock& block)
    {
        const QTextList* list = block.textList();
        return list ? RichTextFormats::NumberingOf(list->format()) : Numbering();
    }

    int Twips(qreal length, qreal dotsPerInch) const
    {
        return qBound(-kMaxTwips, RichTextFormats::LayoutToTwips(length, dotsPerInch), kMaxTwips);
    }

    // The counterpart of the reader's BlockFormat: lengths go back from layout units to twips, and
    // the result is what Write compares from one paragraph to the next.
    ParagraphFormat ParagraphFormatOf(const QTextBlock& block) const
    {
        const QTextBlockFormat format = block.blockFormat();
        const qreal dpiX = m_dotsPerInch.x();
        const qreal dpiY = m_dotsPerInch.y();
        ParagraphFormat props;
        for (const AlignmentWord& entry : kAlignmentWords) {
            // An entry matches when all its bits are set, so a vertical alignment flag beside the
            // horizontal one does no harm. With no match the default stays.
            if ((format.alignment() & entry.alignment) == entry.alignment) {
                props.alignment = entry.alignment;
                break;
            }
        }
        props.leftIndent = Twips(format.leftMargin(), dpiX);
        props.rightIndent = Twips(format.rightMargin(), dpiX);
        props.firstLineIndent = Twips(format.textIndent(), dpiX);
        props.spaceBefore = Twips(format.topMargin(), dpiY);
        props.spaceAfter = Twips(format.bottomMargin(), dpiY);
        switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            // Ordinary single spacing comes out as exactly kLineMultipleUnit and is left at 0,
            // which writes no words at all.
            if (const int sl = qRound(format.lineHeight() * kLineMultipleUnit / kPercent); sl != kLineMultipleUnit) {
                props.lineSpacing = qBound(0, sl, kMaxTwips);
                props.lineMultiple = true;
            }
            break;
        // The sign carries the meaning: negative for an exact height, positive for a least height,
        // as the reader takes them.
        case QTextBlockFormat::FixedHeight: props.lineSpacing = -qAbs(Twips(format.lineHeight(), dpiY)); break;
        case QTextBlockFormat::MinimumHeight: props.lineSpacing = qAbs(Twips(format.lineHeight(), dpiY)); break;
        default: break;
        }
        for (const QTextOption::Tab& tab : RichTextFormats::TabStops(format)) {
            // Positions are in twips already, unlike the margins, and are only rounded and
            // limited.
            if (int(props.tabs.size()) < kMaxTabStops)
                props.tabs.push_back({qBound(0, qRound(tab.position), kMaxTwips), tab.type});
        }
        props.numbering = NumberingOf(block);
        return props;
    }

    // ---- Output ----

    void Word(RtfWord word)
    {
        m_out += u'\\';
        m_out += RtfWords::Name(word);
        // Letters or digits written next would be taken as part of the word; Literal looks at this
        // flag to separate them.
        m_afterWord = true;
    }

    void Word(RtfWord word, int parameter)
    {
        Word(word);
        m_out += QString::number(parameter);
    }

    void Toggle(RtfWord word, bool on)
    {
        // The word alone switches on, with 0 it switches off: "\b" and "\b0".
        if (on)
            Word(word);
        else
            Word(word, 0);
    }

    void OpenGroup()
    {
        m_out += u'{';
        m_afterWord = false;
    }

    void CloseGroup()
    {
        m_out += u'}';
        m_afterWord = false;
    }

    void Literal(QChar c)
    {
        // The reader swallows one blank after a word, so "x" after "\b" is written as "\b x". A
        // blank that is itself text gets a second one in front, or it would be lost.
        if (m_afterWord)
            m_out += u' ';
        m_out += c;
        m_afterWord = false;
    }

    // Takes 0 to 255. Printable bytes go through Character to be escaped or separated; others
    // become a hexadecimal escape, 0xE9 giving "\'e9". The escape begins with a backslash, which
    // ends a word before it without a blank.
    void Byte(int byte)
    {
        if (byte >= kFirstLiteral && byte <= kLastLiteral) {
            Character(QChar(char16_t(byte)));
            return;
        }
        m_out += QLatin1StringView("\\'");
        m_out += kHexDigits[byte >> 4];
        m_out += kHexDigits[byte & 0xF];
        m_afterWord = false;
    }

    // A printable ASCII character, escaped where RTF needs it.
    void Character(QChar c)
    {
        // The escaping backslash also ends a preceding word, so no blank is put in front.
        if (c == u'\\' || c == u'{' || c == u'}') {
            m_out += u'\\';
            m_out += c;
            m_afterWord = false;
            return;
        }
        Literal(c);
    }

    void UnicodeCharacter(QChar c)
    {
        Word(RtfWord::Unicode, qint16(c.unicode()));
        m_out += kFallback;
        m_afterWord = false;
    }

    // Characters of a font with a character set: a symbol font's music-font codes as their bytes,
    // others as code page 1252 where it has them.
    void EncodedText(QStringView text, int charset)
    {
        const bool symbolFont = charset == RichTextFormats::kSymbolCharset;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (symbolFont && u >= MusicFonts::kCodeBase && u <= MusicFonts::kCodeBase + 0xFF) {
                Byte(u - MusicFonts::kCodeBase);
            } else if (u == u'\t') {
                Word(RtfWord::Tab);
            } else if (u == QChar::LineSeparator) {
                Word(RtfWord::Line);
            } else if (u >= kFirstLiteral && u <= kLastLiteral) {
                Character(c);
            } else if (const int byte = CodePage1252::ByteOf(c); byte >= kFirstHighByte) {
                Byte(byte);
            } else {
                UnicodeCharacter(c);
            }
        }
    }

    void WriteText(const QString& text, const QTextCharFormat& format)
    {
        const int charset = FaceOf(format).charset;
        qsizetype start = 0;
        // Goes one step past the end to write the text after the last object. Each object
        // character is written separately, even when several stand side by side in one fragment.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != QChar::ObjectReplacementCharacter)
                continue;
            EncodedText(QStringView(text).sliced(start, i - start), charset);
            if (i < text.size())
                WriteObject(format);
            start = i + 1;
        }
    }

    // A kept group as it was read; any other object, and every object when they are not kept,
    // leaves its placeholder.
    void WriteObject(const QTextCharFormat& format)
    {
        // An empty group stands for both cases without one: blanks were asked for, or the object
        // is not a kept group.
        const QString group = m_objects == Objects::Kept ? TextObjects::KeptGroup(format) : QString();
        if (group.isEmpty()) {
            Literal(u' ');
            return;
        }
        m_out += group;
        m_afterWord = false;
    }

    void WriteHeader()
    {
        OpenGroup();
        Word(RtfWord::Rtf, 1);
        Word(RtfWord::Ansi);
        Word(RtfWord::AnsiCodePage, kCodePage);
        // Names entry 0 of the table below, so text before the first \fN takes that font.
        Word(RtfWord::DefaultFont, 0);
        OpenGroup();
        Word(RtfWord::FontTable);
        for (int i = 0; i < int(m_fonts.size()); ++i) {
            const FontFace& face = m_fonts[i];
            OpenGroup();
            Word(RtfWord::Font, i);
            const RtfWord family = WordFor(kFamilyWords, &FamilyWord::family, face.pitchAndFamily & kFamilyMask);
            // A family value without an entry in kFamilyWords is written as unspecified rather
            // than left out.
            Word(family == RtfWord::Unknown ? RtfWord::FamilyNil : family);
            if (const int pitch = face.pitchAndFamily & kPitchMask)
                Word(RtfWord::Pitch, pitch);
            Word(RtfWord::Charset, face.charset);
            // The name itself is plain text even for a symbol font, so it is encoded with the ANSI
            // character set.
            EncodedText(face.family, RichTextFormats::kAnsiCharset);
            Literal(u';');
            CloseGroup();
        }
        CloseGroup();
        m_out += kLineEnd;
        if (!m_colors.empty()) {
            OpenGroup();
            Word(RtfWord::ColorTable);
            // The empty entry 0, the automatic colour; it is what makes ColorIndex count from 1.
            Literal(u';');
            for (const QRgb rgb : m_colors) {
                Word(RtfWord::Red, qRed(rgb));
                Word(RtfWord::Green, qGreen(rgb));
                Word(RtfWord::Blue, qBlue(rgb));
                // Added without Literal, as ";" ends the number before it and needs no blank.
                m_out += u';';
                m_afterWord = false;
            }
            CloseGroup();
            m_out += kLineEnd;
        }
        Word(RtfWord::ViewKind, kNormalView);
        // Stands in the outermost group so that it holds for the whole text.
        Word(RtfWord::UnicodeSkip, kFallbackLength);
    }

    void WriteNumbering(const Numbering& numbering)
    {
        OpenGroup();
        // Marks the group as one that readers may skip when they don't know \pn.
        m_out += QLatin1StringView("\\*");
        Word(RtfWord::Numbering);
        const bool bullet = numbering.kind == NumberingKind::Bullet;
        Word(bullet ? RtfWord::NumberingBullet
                    : numbering.style == NumberingStyle::NoNumber ? RtfWord::NumberingContinue
                                                                    : RtfWord::NumberingBody);
        // The texts around the number are shown in the numbering's font, so they are encoded for
        // its character set; without a font they count as ANSI text.
        const int charset = numbering.font.family.isEmpty() ? RichTextFormats::kAnsiCharset : numbering.font.charset;
        // CollectTables has entered this font already, so the lookup only finds its number.
        if (!numbering.font.family.isEmpty())
            Word(RtfWord::NumberingFont, FontIndex(numbering.font));
        Word(RtfWord::NumberingIndent, numbering.indent);
        // A bullet doesn't count, so it gets neither a start nor a number kind.
        if (!bullet) {
            Word(RtfWord::NumberingStart, numbering.start);
            Word(WordFor(kNumberingWords, &NumberingWord::kind, numbering.kind));
        }
        for (const auto& [word, text] : {std::pair{RtfWord::NumberingBefore, &numbering.before},
                                         std::pair{RtfWord::NumberingAfter, &numbering.after}}) {
            if (text->isEmpty())
                continue;
            // Each text has a group of its own, whose end also marks the end of the text; empty
            // ones are left out.
            OpenGroup();
            Word(word);
            EncodedText(*text, charset);
            CloseGroup();
        }
        CloseGroup();
    }

    void WriteParagraph(const ParagraphFormat& para)
    {
        // Clears the previous paragraph's words, so only values that differ from the defaults need
        // to follow. The numbering has to come after it, or it would be cleared too. Character
        // formatting is not touched, and m_chars stays right across paragraphs.
        Word(RtfWord::ParagraphDefault);
        if (para.numbering.kind != NumberingKind::None)
            WriteNumbering(para.numbering);
        const std::pair<RtfWord, int> lengths[] = {
            {RtfWord::FirstLineIndent, para.firstLineIndent}, {RtfWord::LeftIndent, para.leftIndent},
            {RtfWord::RightIndent, para.rightIndent},         {RtfWord::SpaceBefore, para.spaceBefore},
            {RtfWord::SpaceAfter, para.spaceAfter},
        };
        for (const auto& [word, twips] : lengths) {
            if (twips != 0)
                Word(word, twips);
        }
        if (para.lineSpacing != 0) {
            // The multiple flag always goes with the length, because the same number means a
            // height without it and a proportion with it.
            Word(RtfWord::LineSpacing, para.lineSpacing);
            Word(RtfWord::LineMultiple, para.lineMultiple ? 1 : 0);
        }
        for (const TabStop& tab : para.tabs) {
            // The type word must stand before its stop, as it applies to the next \txN. A type
            // without an entry in kTabWords gets no word, and readers take such a stop as a left
            // tab.
            if (const RtfWord type = WordFor(kTabWords, &TabWord::type, tab.type); type != RtfWord::Unknown)
                Word(type);
            Word(RtfWord::TabStop, tab.twips);
        }
        // Left is what \pard sets, so it needs no word.
        if (para.alignment != Qt::AlignLeft)
            Word(WordFor(kAlignmentWords, &AlignmentWord::alignment, para.alignment));
        m_para = para;
    }

    // Writes words only for the properties that differ from the last run, then remembers the new
    // state. This relies on the body's text not being put in groups, where a closing brace would
    // bring back older formatting.
    void WriteChars(const CharacterFormat& to)
    {
        CharacterFormat& from = m_chars;
        if (to.foreground != from.foreground)
            Word(RtfWord::ForeColor, to.foreground);
        if (to.background != from.background)
            Word(RtfWord::Highlight, to.background);
        if (to.underline != from.underline)
            Word(WordFor(kUnderlineWords, &UnderlineWord::kind, to.underline));
        if (to.bold != from.bold)
            Toggle(RtfWord::Bold, to.bold);
        if (to.italic != from.italic)
            Toggle(RtfWord::Italic, to.italic);
        if (to.strike != from.strike)
            Toggle(RtfWord::Strike, to.strike);
        if (to.vertical != from.vertical)
            Word(to.vertical == QTextCharFormat::AlignSuperScript ? RtfWord::Superscript
                 : to.vertical == QTextCharFormat::AlignSubScript ? RtfWord::Subscript
                                                                  : RtfWord::NoSuperSub);
        if (to.font != from.font)
            Word(RtfWord::Font, to.font);
        if (to.halfPoints != from.halfPoints)
            Word(RtfWord::FontSize, to.halfPoints);
        from = to;
    }

    const QTextDocument& m_document;
    QPointF m_dotsPerInch;
    Objects m_objects;
    QString m_out;
    // True while the output ends in a control word or its number, with nothing after it that ends
    // the word.
    bool m_afterWord = false;
    std::vector<FontFace> m_fonts;
    std::vector<QRgb> m_colors;
    // The formatting a reader has in force at the end of the output. It starts from the defaults,
    // as the reader in this document does.
    CharacterFormat m_chars;
    // The format of the last paragraph written out with WriteParagraph.
    ParagraphFormat m_para;
};

} // namespace

QString RtfDocument::Write(const QTextDocument& document) { return Writer(document, Writer::Objects::Kept).Write(); }

QString RtfDocument::WriteWithoutObjects(const QTextDocument& document)
{
    return Writer(document, Writer::Objects::Blanks).Write();
}
