/*
 * Keeps a list of drawing calls with the state in force at each, for later comparison. Trace
 * appends an entry, and the output methods then add to the last entry what the call really drew:
 * the lines of a DrawText, a path, or the placed lines of a document. This needs Trace to run
 * before the output of the same call. CallsOf, Texts and Lines pick their answers out of the
 * finished list.
 */
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {
// Layout positions compare with this tolerance.
constexpr double kLayoutSlack = 0.5;
} // namespace

RecordingDeviceContext::RecordingDeviceContext(const DeviceInfo& device) : InformationContext(device)
{
    m_tracing = true;
}

void RecordingDeviceContext::Trace(DcOp op, std::span<const int> args, QStringView text)
{
    // The values fill DcCall in the order its fields are declared, so a field added or moved there
    // must be matched here. The empty ones at the end are filled by the output methods.
    m_calls.push_back({op, std::vector<int>(args.begin(), args.end()), text.toString(), CurrentFont().Description(),
                       CurrentPen(), CurrentBrush(), GetTextColor(), GetTextAlign(), GetBkMode(),
                       GetCurrentPosition(), GetClipBox(), nullptr, {}, {}, {}, false, false});
}

void RecordingDeviceContext::OutputText(int x, int y, QStringView text, int align)
{
    // A TextOut is recorded whole by its call; a DrawText adds its lines to its call.
    if (!m_calls.empty() && m_calls.back().op == DcOp::DrawText)
        m_calls.back().texts.push_back({text.toString(), {x, y}, CurrentFont().Description(), GetTextColor(), align});
}

void RecordingDeviceContext::OutputPath(const QPainterPath& path, bool stroke, bool fill)
{
    // The call that drew it was recorded just before.
    if (m_calls.empty())
        return;
    // A call holds one path: a second one under the same entry would replace the first.
    DcCall& call = m_calls.back();
    call.path = path;
    call.pathStroked = stroke;
    call.pathFilled = fill;
}

void RecordingDeviceContext::OutputTextRange(const QTextDocument& document, const TextRange& range, const DcRect& box)
{
    // The call itself was recorded just before.
    if (m_calls.empty() || m_calls.back().op != DcOp::DrawTextRange)
        return;
    DcCall& call = m_calls.back();
    // The clone belongs to the record, so later edits to the caller's document do not change it.
    // It is kept even when the width below is not positive and no lines are recorded.
    call.document.reset(document.clone());
    // The range's part of the layout onto the box, as the drawing places it.
    const double width = document.textWidth() > 0 ? document.textWidth() : document.size().width();
    if (width <= 0)
        return;
    // Surface units per layout unit on each axis: a layout 200 wide on a box 100 wide gives 0.5.
    const double sx = (box.right - box.left) / width;
    const double sy = (box.bottom - box.top) / (range.bottom - range.top);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            // The lines the range's height holds, as the drawing cuts it.
            const QTextLine line = layout->lineAt(i);
            const double y = layout->position().y() + line.y();
            // A line belongs to the range that holds its top. With a range from 100 to 200, a line
            // at 99.7 is in and one at 199.7 is out, so rounding does not put a line into two
            // adjoining ranges or into neither.
            if (y < range.top - kLayoutSlack || y >= range.bottom - kLayoutSlack)
                continue;
            // Takes a box relative to the block's layout, moves it into the document and then onto
            // the surface. With box.top 10, range.top 100 and a scale of 0.5, document height 140
            // comes to 10 + 40 * 0.5 = 30.
            const auto placed = [&](const QRectF& r) {
                const QRectF at = r.translated(layout->position());
                return InkBox{box.left + at.left() * sx, box.top + (at.top() - range.top) * sy, box.left + at.right() * sx,
                              box.top + (at.bottom() - range.top) * sy};
            };
            // The glyphs' own boxes: a run's box is the line's height.
            DrawnTextLine drawn;
            QRectF all;
            for (const QGlyphRun& run : line.glyphRuns()) {
                const QRawFont font = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g) {
                    // A glyph's bounding box is relative to its origin on the baseline, so it is
                    // moved to the glyph's position. Blanks such as spaces have an empty box and
                    // are left out.
                    const QRectF ink = font.boundingRect(glyphs[g]).translated(positions[g]);
                    if (ink.isEmpty())
                        continue;
                    drawn.glyphs.push_back(placed(ink));
                    all = all.united(ink);
                }
                // An underline is ink of the line too, below its baseline.
                if (run.underline() && !positions.isEmpty()) {
                    const QRectF runBox = run.boundingRect();
                    // A thickness of at least 1 keeps this rectangle from being flat, so an
                    // underlined line of spaces can still count as ink.
                    all = all.united(QRectF(runBox.left(), positions.front().y() + font.underlinePosition(),
                                            runBox.width(), std::max(font.lineThickness(), qreal(1))));
                }
            }
            // A line without ink, such as an empty paragraph, gets no entry, so call.lines may be
            // shorter than the layout's line count.
            if (all.isEmpty())
                continue;
            drawn.text = block.text().mid(line.textStart(), line.textLength());
            drawn.ink = placed(all);
            // The layout's line top plus the ascent, put through the same scaling as the boxes, so
            // that it compares directly with them.
            drawn.baseline = box.top + (layout->position().y() + line.y() + line.ascent() - range.top) * sy;
            call.lines.push_back(drawn);
        }
    }
}

std::vector<DcCall> RecordingDeviceContext::CallsOf(DcOp op) const
{
    // The calls are copied, so the result outlives Clear, unlike the reference that Calls returns.
    std::vector<DcCall> calls;
    for (const DcCall& call : m_calls) {
        if (call.op == op)
            calls.push_back(call);
    }
    return calls;
}

std::vector<DrawnText> RecordingDeviceContext::Texts() const
{
    std::vector<DrawnText> texts;
    for (const DcCall& call : m_calls) {
        // Text drawn by DrawText is not included; its lines are in the texts of its own call.
        if (call.op == DcOp::TextOut)
            texts.push_back({call.text, {call.args[0], call.args[1]}, call.font, call.textColor, call.textAlign});
    }
    return texts;
}

std::vector<DrawnLine> RecordingDeviceContext::Lines() const
{
    std::vector<DrawnLine> lines;
    for (const DcCall& call : m_calls) {
        if (call.op == DcOp::LineTo) {
            // LineTo has only its end point as arguments. The start is the current position, which
            // Trace stored before the call moved it.
            lines.push_back({call.position, {call.args[0], call.args[1]}, call.pen});
        } else if (call.op == DcOp::Polyline) {
            // Each point is joined to the one before it: the six values of three points give two
            // segments, at i = 2 and i = 4. Fewer than two points give none.
            for (size_t i = 2; i + 1 < call.args.size(); i += 2)
                lines.push_back({{call.args[i - 2], call.args[i - 1]}, {call.args[i], call.args[i + 1]}, call.pen});
        }
    }
    return lines;
}
