/*
 * A device context that keeps a list of drawing calls instead of drawing, each with the pen,
 * brush, font and text state in force at that moment. The query methods filter that list in call
 * order and rebuild texts and line segments from the raw arguments.
 */
#include "platform/gui/RecordingDeviceContext.h"

#include <QTextDocument>

RecordingDeviceContext::RecordingDeviceContext(const DeviceInfo& device) : InformationContext(device)
{
    m_tracing = true;
}

void RecordingDeviceContext::Trace(DcOp op, std::span<const int> args, QStringView text)
{
    // Everything is copied, since the arguments are only borrowed and the drawing state changes
    // with later calls. The last field, the document, stays null until OutputTextRange fills it.
    m_calls.push_back({op, std::vector<int>(args.begin(), args.end()), text.toString(), CurrentFont().Description(),
                       CurrentPen(), CurrentBrush(), GetTextColor(), GetTextAlign(), GetBkMode(),
                       GetCurrentPosition(), nullptr});
}

// Relies on Trace having just added the DrawTextRange entry. The document is cloned so that later
// edits don't alter the record.
void RecordingDeviceContext::OutputTextRange(const QTextDocument& document, const TextRange&, const DcRect&)
{
    // The call itself was recorded just before.
    if (!m_calls.empty() && m_calls.back().op == DcOp::DrawTextRange)
        m_calls.back().document.reset(document.clone());
}

std::vector<DcCall> RecordingDeviceContext::CallsOf(DcOp op) const
{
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
            // The segment starts at the position recorded with the call, so Trace must run before
            // the current position moves to the end point.
            lines.push_back({call.position, {call.args[0], call.args[1]}, call.pen});
        } else if (call.op == DcOp::Polyline) {
            // Arguments are x, y pairs, each point joined to the one before: {0, 0, 10, 0, 10, 5}
            // gives (0,0)-(10,0) and (10,0)-(10,5). A single point gives no line.
            for (size_t i = 2; i + 1 < call.args.size(); i += 2)
                lines.push_back({{call.args[i - 2], call.args[i - 1]}, {call.args[i], call.args[i + 1]}, call.pen});
        }
    }
    return lines;
}
