// CBar::DrawTexts and CBar::DrawFootnoteMarks: a bar's free texts, each in its own font and
// alignment, and the marks of its footnotes with the note lines for the page foot.
#include "render/bar-signs/BarTextDrawing.h"

#include "model/bars/Bar.h"
#include "platform/strings/CodePage1252.h"
#include "platform/services/MulDiv.h"
#include "render/BarDrawParams.h"
#include "render/ClipWidening.h"
#include "render/DrawnElement.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// Stored positions are tenths of a millimetre; drawing units thousandths of an inch.
constexpr double kTenthsOfMillimetrePerUnit = 0.254;

// Limits of what is drawn of a text; longer texts are cut there. A line is drawn whole, however
// long: the clip leaves what the window or the page does not show.
constexpr int kMaxTextLines = 256;
constexpr int kMaxFaceCharacters = 31;
constexpr int kMaxFootnoteCharacters = 1024;

constexpr char16_t kAttachedMark = BarText::kAttachedMark;
constexpr int kAttachedPrefix = BarText::kAttachedPrefix;
constexpr int kPointsMask = BarText::kPointsMask;
constexpr int kAlignShift = BarText::kAlignShift;
constexpr int kAlignMask = BarText::kAlignMask;
enum TextAlignment { Centred = 0, LeftAligned = 1, RightAligned = 2 };
constexpr int kItalicMask = BarText::kItalicMask;
constexpr int kStrikeOutBit = BarText::kStrikeOutBit;
constexpr int kUnderlineBit = BarText::kUnderlineBit;
constexpr int kCharSetMask = 0xFF;

constexpr int kUnitsPerInch = 1000;
constexpr int kPointsPerInch = 72;
// Footnote marks are nine tenths of the notes' size.
constexpr double kMarkFontRatio = -0.9;
constexpr int kFirstLetterBefore = 'a' - 1;
constexpr unsigned kMeasureFlags =
    DrawTextFlag::CalcRect | DrawTextFlag::NoClip | DrawTextFlag::ExternalLeading | DrawTextFlag::NoPrefix;

int Scaled(int tenthsOfMillimetre, float scale)
{
    return int(tenthsOfMillimetre / kTenthsOfMillimetrePerUnit * scale);
}

// A text's placement and lines, read with its limits.
struct TextLayout {
    bool attached = false;
    int column = 0;  // of an attached text: its lines stand after the columns before this one
    QStringList lines;
};

TextLayout Layout(const QString& stored)
{
    const QStringView text(stored);
    TextLayout layout;
    QStringView proper = text;
    if (!text.isEmpty() && text.front() == kAttachedMark) {
        // A text cut short after its mark has no column number and nothing to show.
        if (text.size() < kAttachedPrefix)
            return layout;
        const QChar number = text[1];
        const int byte = CodePage1252::ByteOf(number);
        layout.attached = true;
        layout.column = (byte >= 0 ? byte : number.unicode()) - 1;
        proper = text.mid(kAttachedPrefix);
    }
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    for (const QStringView line : proper.split(lineBreaks, Qt::SkipEmptyParts)) {
        if (layout.lines.size() == kMaxTextLines)
            break;
        layout.lines << line.toString();
    }
    return layout;
}

// The horizontal shift of the clip region that keeps a text within reach of the clip box whole,
// and the alignment it is drawn with (none for the codes without one). A text wider than the clip
// box is not shifted, whatever its alignment: a shift would carry the clip region past the part
// of the text the window shows, and a long enough text would vanish.
struct Placement {
    std::optional<int> align;
    int clipShift = 0;
};

Placement Place(int alignmentCode, int x, int width, const DcRect& clip)
{
    const int left = clip.left;
    const int right = clip.right;
    const bool fits = width < right - left;
    switch (alignmentCode) {
    case Centred: {
        const int half = width / 2;
        const int shift = !fits             ? 0
                          : x - half < left ? x - half - left
                          : x + half > right ? x + half - right
                                             : 0;
        return {kGlyphAlign, shift};
    }
    case LeftAligned:
        return {TextAlign::Baseline | TextAlign::Left, x + width > right && fits ? x + width - right : 0};
    case RightAligned:
        return {TextAlign::Baseline | TextAlign::Right, x - width < left && fits ? x - width - left : 0};
    default: return {};
    }
}

// The x where a text drawn at x by an alignment begins.
int TextLeft(int alignment, int x, int width)
{
    return alignment == Centred ? x - width / 2 : alignment == RightAligned ? x - width : x;
}

// The width of a text's widest line, each measured by extent.
template <typename Extent>
int WidestLine(const QStringList& lines, Extent extent)
{
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, extent(line));
    return width;
}

// How far a line of text reaches below its baseline, in line heights.
constexpr double kDescent = 0.25;

// Where a text stands on a line of texts, and by which alignment: where its own puts it, or, for a
// centred or right-aligned text that would reach left of the line or over a text drawn before it
// at its height, left-aligned right of them.
struct LineStart {
    int alignment;
    int x;
};

LineStart StartOnLine(const BarTextLine& line, int alignment, int anchor, int width, const BarTextLine::Room& band,
                      int gap)
{
    const int natural = TextLeft(alignment, anchor, width);
    // Past the line's end it ends there, when it fits on the line.
    if (qint64(natural) + width > line.right && qint64(line.right) - width >= line.left)
        return {RightAligned, line.right};
    if (alignment != Centred && alignment != RightAligned)
        return {alignment, std::max(anchor, line.left)};
    bool covers = natural < line.left;
    int start = line.left;
    for (const BarTextLine::Room& room : line.drawn) {
        if (room.high <= band.low || room.low >= band.high || room.left >= anchor)
            continue;
        covers = covers || (room.left < natural + width && room.right + gap > natural);
        start = std::max(start, room.right + gap);
    }
    return covers ? LineStart{LeftAligned, start} : LineStart{alignment, anchor};
}

} // namespace

LogFont BarTextFont(const BarText& text, const LogFont& defaultFont, float fontScale)
{
    LogFont font = defaultFont;
    if (!text.face.isEmpty()) {
        font.faceName = text.face.left(kMaxFaceCharacters);
        font.charSet = quint8(text.charSet & kCharSetMask);
        font.weight = text.weight;
        font.italic = (text.style & kItalicMask) != 0;
        font.strikeOut = (text.style & kStrikeOutBit) != 0;
        font.underline = (text.style & kUnderlineBit) != 0;
    }
    // Negative: a character height, computed in single precision.
    font.height = int(float(text.size & kPointsMask) * kUnitsPerInch / -kPointsPerInch * fontScale);
    return font;
}

int BarTextLineCount(const QString& stored) { return int(Layout(stored).lines.size()); }

int BarTextUnits(int tenthsOfMillimetre, float scale) { return Scaled(tenthsOfMillimetre, scale); }

int BarTextTenthsReaching(int units, float scale)
{
    int tenths = int(std::ceil(units * kTenthsOfMillimetrePerUnit / scale));
    while (Scaled(tenths, scale) < units)
        ++tenths;
    return tenths;
}

LogFont FootnoteMarkFont(const FootnoteMarkCall& call)
{
    LogFont description = call.defaultFont;
    description.height = int(MulDiv(call.notesFontSize, kUnitsPerInch, kPointsPerInch) * kMarkFontRatio);
    return description;
}

QString FootnoteMarkText(int number, bool letters)
{
    return (letters ? QString(QChar(char16_t(number + kFirstLetterBefore))) : QString::number(number)) + u')';
}

std::vector<BarTextReach> BarTextReaches(const CBar& bar, const BarTextScale& scale, const LogFont& defaultFont)
{
    std::vector<BarTextReach> reaches;
    for (const BarText& text : bar.Texts().vector()) {
        const TextLayout layout = Layout(text.text);
        if (layout.lines.isEmpty())
            continue;
        const Font font(BarTextFont(text, defaultFont, scale.font));
        const int width = WidestLine(layout.lines, [&](const QString& line) { return font.Extent(line).cx; });
        BarTextReach reach;
        reach.column = layout.attached ? std::max(layout.column, 0) : -1;
        reach.dx = Scaled(text.x, scale.x);
        reach.left = -TextLeft((text.size >> kAlignShift) & kAlignMask, 0, width);
        reach.right = width - reach.left;
        reaches.push_back(reach);
    }
    return reaches;
}

void CBar::DrawTexts(DeviceContext& dc, const BarDrawParams& params, int x, int y, const BarTextScale& scale,
                     const LogFont& defaultFont, BarTextLine* line) const
{
    if (m_texts.empty())
        return;
    const ScopedTextAlign entryAlign(dc, dc.GetTextAlign());
    for (int i = 0; i < m_texts.size(); ++i) {
        const BarText& text = m_texts.at(i);
        const TextLayout layout = Layout(text.text);
        if (layout.lines.isEmpty())
            continue;
        const int dy = Scaled(line && line->height ? line->height(text) : text.y, scale.y);
        int dx = Scaled(text.x, scale.x);
        if (layout.attached) {
            // Relative to the left edge of its column; past the last column after it.
            dx += int(GetStartSpace(float(params.tabPitch)));
            const int columns = std::min(layout.column, GetColumnCount());
            for (int j = 0; j < columns; ++j)
                dx += int(GetColumnWidth(j) * params.spacingUnit);
        }

        const ScopedFont font(dc, Font(BarTextFont(text, defaultFont, scale.font)));
        const int width = WidestLine(layout.lines, [&](const QString& line) { return dc.GetTextExtent(line).cx; });
        const int lineHeight = dc.GetTextExtent(layout.lines.front()).cy;

        int anchor = x + dx;
        int alignment = (text.size >> kAlignShift) & kAlignMask;
        const int lowest = y + dy;
        const BarTextLine::Room band{0, 0, lowest - int(kDescent * lineHeight),
                                     lowest + int((double(layout.lines.size()) - kDescent) * lineHeight)};
        if (line) {
            const LineStart start =
                StartOnLine(*line, alignment, anchor, width, band, dc.GetTextExtent(QStringLiteral(" ")).cx);
            alignment = start.alignment;
            anchor = start.x;
        }
        const Placement placement = Place(alignment, anchor, width, dc.GetClipBox());
        if (placement.align)
            dc.SetTextAlign(*placement.align);
        {
            const ScopedClipWidening clip(dc, placement.clipShift);
            // The last line stands on the anchor, the earlier ones above it.
            const ScopedElement element(dc, ElementKind::FreeText, {.placed = true});
            int lineY = lowest;
            for (qsizetype n = layout.lines.size() - 1; n >= 0; --n, lineY += lineHeight)
                dc.TextOut(anchor, lineY, layout.lines[n]);
        }
        if (line && placement.align) {
            const int left = TextLeft(alignment, anchor, width);
            line->drawn.push_back({left, left + width, band.low, band.high});
        }
    }
}

void CBar::DrawFootnoteMarks(DeviceContext& dc, const FootnoteMarkCall& call, int& runningNumber, int* runningHeight,
                             QStringList* noteLines) const
{
    if (m_footnotes.empty())
        return;
    const bool draws = !call.layoutOnly;
    std::optional<ScopedTextAlign> align;
    std::optional<ScopedFont> entryFont;
    Font markFont;
    Font measureFont;
    int clipLeft = 0;
    if (draws) {
        align.emplace(dc, TextAlign::Baseline | TextAlign::Left);
        const LogFont description = FootnoteMarkFont(call);
        markFont = Font(description);
        measureFont = Font(description);
        entryFont.emplace(dc, markFont);
        clipLeft = dc.GetClipBox().left;
    }
    const bool listed = call.listMode != FootnoteListMode::MarksOnly && noteLines;
    const bool measured = draws && listed && call.listMode == FootnoteListMode::AppendAndMeasure && runningHeight;
    for (int i = 0; i < m_footnotes.size(); ++i) {
        const BarFootnote& footnote = m_footnotes.at(i);
        const QString mark = FootnoteMarkText(runningNumber, call.letters);
        if (draws && call.drawMarks) {
            int x = call.x + Scaled(footnote.x, call.scale.x);
            if (call.right != 0)
                x = std::min(x, call.right - markFont.Extent(mark).cx);
            const int y = call.y + Scaled(footnote.y, call.scale.y);
            // A mark left of the clip box is not cut.
            const ScopedClipWidening clip(dc, std::min(x - clipLeft, 0));
            const ScopedElement element(dc, ElementKind::FootnoteMark, {.placed = true});
            dc.TextOut(x, y, mark);
        }
        if (listed) {
            const QString line = mark + u' ' + footnote.text.left(kMaxFootnoteCharacters);
            noteLines->append(line);
            if (measured) {
                dc.SelectFont(measureFont);
                DcRect rect;
                // A single footnote takes the room of two lines.
                const int height = dc.DrawText(line, rect, kMeasureFlags);
                *runningHeight -= m_footnotes.size() == 1 ? 2 * height : height;
                dc.SelectFont(markFont);
            }
        }
        ++runningNumber;
    }
}
