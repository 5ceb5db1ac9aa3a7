/*
 * Turns a stored text into a list of layout lines measured at the printer's resolution, which
 * callers then cut, measure and draw by line index. Read fills the document and drops the old
 * lines; LayOut must follow it before a range, a height or a drawing is asked for. The layout
 * works in printer dots counted downward, while callers pass page units counted upward, so Height,
 * TextSpan and Draw convert between the two.
 */
#include "pages/content/PageTextDocument.h"

#include "platform/strings/RtfReader.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "platform/gui/rich-text/RtfDocument.h"
#include "platform/gui/rich-text/TextObjects.h"
#include "render/layout/PageUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kInchesPerMetre = 1 / 0.0254;

// One pixel is enough, as the image only carries a resolution: 600 dpi becomes 23622 dots per
// metre, which Qt rounds back to 600. A resolution of 0 counts as 1, so that the later divisions
// by the device's dpi have a divisor.
QImage DeviceOfResolution(const DeviceInfo& printer)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(std::lround(std::max(printer.dpiX, 1) * kInchesPerMetre)));
    device.setDotsPerMeterY(int(std::lround(std::max(printer.dpiY, 1) * kInchesPerMetre)));
    return device;
}
} // namespace

QTextCharFormat FontFaceFormat(const QString& face, int charSet, int pitchAndFamily, int points)
{
    QTextCharFormat format;
    RichTextFormats::SetFontFace(format, {face, charSet, pitchAndFamily});
    format.setFontPointSize(PageUnits::BoundedPoints(points));
    return format;
}

PageTextDocument::PageTextDocument(const DeviceInfo& printer) : m_device(DeviceOfResolution(printer))
{
    m_document.setUndoRedoEnabled(false);
    // Qt's default margin would move each line and narrow the width given to LayOut.
    m_document.setDocumentMargin(0);
    m_document.documentLayout()->setPaintDevice(&m_device);
}

void ReadStoredText(QTextDocument& document, const QString& text, const QTextCharFormat& plainFormat)
{
    document.setDefaultFont(plainFormat.font());
    RichTextFormats::UseDefaultTabStops(document);
    if (IsRichText(text)) {
        RtfDocument::Read(text, document);
        return;
    }
    document.clear();
    TextObjects::RegisterObjects(document);
    QString plain = text;
    // The pair goes first: "a\r\nb" must give one paragraph break, and replacing the single \r
    // first would give two.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QTextCursor cursor(&document);
    // An empty first paragraph has no characters to carry the format, so its block takes it and
    // gets its line height from it.
    cursor.setBlockCharFormat(plainFormat);
    cursor.insertText(plain, plainFormat);
}

void PageTextDocument::Read(const QString& text, const QTextCharFormat& plainFormat)
{
    // The lines index the text being replaced; the count is 0 until LayOut runs again.
    m_lines.clear();
    ReadStoredText(m_document, text, plainFormat);
}

void PageTextDocument::LayOut(int width)
{
    m_document.setTextWidth(std::max(width, 1) * double(m_device.logicalDpiX()) / PageUnits::kUnitsPerInch);
    // Qt lays out lazily; asking for the size finishes the layout, so that the blocks below have
    // their lines.
    m_document.documentLayout()->documentSize();
    m_lines.clear();
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const double y = layout->position().y();
        const int count = layout->lineCount();
        for (int i = 0; i < count; ++i) {
            const QTextLine line = layout->lineAt(i);
            // A line reaches down to the next line of its paragraph, spacing included.
            const double bottom = i + 1 < count ? y + layout->lineAt(i + 1).y() : y + line.y() + line.height();
            // Qt counts a line's start from its paragraph; the paragraph's position makes it a
            // position in the document.
            const int first = block.position() + line.textStart();
            const QRectF text = line.naturalTextRect().translated(layout->position());
            m_lines.push_back({y + line.y(), bottom, first, first + line.textLength(), text.left(), text.right()});
        }
    }
}

// The first line starts at 0 rather than at its own top, so that space above the first paragraph
// belongs to it.
double PageTextDocument::Top(int line) const { return line <= 0 ? 0 : m_lines[size_t(line)].top; }

TextRange PageTextDocument::Range(int firstLine, int endLine) const
{
    if (firstLine >= endLine)
        return {};
    const Line& first = m_lines[size_t(firstLine)];
    const Line& last = m_lines[size_t(endLine - 1)];
    return {first.firstCharacter, last.endCharacter, Top(firstLine), last.bottom};
}

int PageTextDocument::Height(int firstLine, int endLine) const
{
    if (firstLine >= endLine)
        return 0;
    // Measured from top to bottom and rounded once, so spacing between the paragraphs is included
    // and rounding does not add up line by line.
    const double dots = m_lines[size_t(endLine - 1)].bottom - Top(firstLine);
    return int(std::lround(dots * PageUnits::kUnitsPerInch / m_device.logicalDpiY()));
}

std::pair<int, int> PageTextDocument::TextSpan() const
{
    // Starts inside out, so that a laid-out text without lines gives right < left and the pair 0,
    // 0.
    double left = m_document.textWidth();
    double right = 0;
    for (const Line& line : m_lines) {
        left = std::min(left, line.textLeft);
        right = std::max(right, line.textRight);
    }
    const double unitsPerDot = double(PageUnits::kUnitsPerInch) / std::max(m_device.logicalDpiX(), 1);
    return right < left ? std::pair{0, 0} : std::pair{int(left * unitsPerDot), int(std::ceil(right * unitsPerDot))};
}

int PageTextDocument::LinesWithin(int firstLine, int height) const
{
    // With three lines of 40 units and a height of 100, the heights tried are 40, 80 and 120, and
    // the result is 2. A height below the first line's gives 0.
    int end = firstLine;
    while (end < LineCount() && Height(firstLine, end + 1) <= height)
        ++end;
    return end - firstLine;
}

void PageTextDocument::Draw(DeviceContext& dc, int firstLine, int endLine, int left, int top, int right) const
{
    if (firstLine >= endLine)
        return;
    dc.DrawTextRange(m_document, Range(firstLine, endLine), {left, top, right, top - Height(firstLine, endLine)});
}
