// Stands in for a GDI device context in tests: records every state change and drawing call with
// its arguments in logical units, together with the font, pen, brush, colours, alignment and clip
// box in force, and measures text exactly as the drawing contexts do. Queries are not recorded.
#pragma once

#include "platform/gui/device-context/InformationContext.h"

#include <QPainterPath>

#include <memory>
#include <vector>

// A box of ink on the surface, in logical units.
struct InkBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// A line of a laid-out text drawn by DrawTextRange: its characters, the boxes of its glyphs' ink
// and the box of them all, and the baseline it stands on.
struct DrawnTextLine {
    QString text;
    InkBox ink;
    std::vector<InkBox> glyphs;
    double baseline = 0;
};

// A text or glyph drawn, and a straight line drawn, as tests compare them.
struct DrawnText {
    QString text;
    QPoint at;
    LogFont font;
    ColorRef color = kBlack;
    int align = 0;
};
struct DrawnLine {
    QPoint from;
    QPoint to;
    Pen pen;
    bool operator==(const DrawnLine&) const = default;
};

struct DcCall {
    DcOp op;
    // Coordinates in logical units, then flags or colours, in the order of the call's
    // parameters; point lists flattened to x, y pairs. SelectFont, SelectPen and SelectBrush
    // carry their object in the fields below; SelectClipRgn carries 1 for a region, 0 for none.
    std::vector<int> args;
    // Text as given; a glyph code as the character of the same number.
    QString text;
    // In force at the call (after it, for the calls that change them).
    LogFont font;
    Pen pen;
    Brush brush;
    ColorRef textColor = kBlack;
    int textAlign = 0;
    BkMode bkMode = BkMode::Opaque;
    QPoint position;  // the current position before the call
    // The visible part of the surface at the call (GetClipBox), which cuts what it draws.
    DcRect clipBox;
    // DrawTextRange: a copy of the laid-out text drawn (its text is the range's characters), and
    // its lines as the drawing places them in the box.
    std::shared_ptr<const QTextDocument> document;
    std::vector<DrawnTextLine> lines;
    // DrawText: its lines, each as a TextOut would draw it.
    std::vector<DrawnText> texts;
    // The curves of PolyBezier, PolyBezierTo and Arc, and the path that FillPath, StrokePath and
    // StrokeAndFillPath draw, as the surface gets them: stroked with the pen, filled with the brush.
    QPainterPath path;
    bool pathStroked = false;
    bool pathFilled = false;
};

class RecordingDeviceContext final : public InformationContext {
public:
    explicit RecordingDeviceContext(const DeviceInfo& device = DeviceInfo());

    const std::vector<DcCall>& Calls() const { return m_calls; }
    std::vector<DcCall> CallsOf(DcOp op) const;
    // Every TextOut in order.
    std::vector<DrawnText> Texts() const;
    // Every straight segment of LineTo and Polyline in order.
    std::vector<DrawnLine> Lines() const;
    void Clear() { m_calls.clear(); }

protected:
    void Trace(DcOp op, std::span<const int> args, QStringView text) override;
    void OutputText(int x, int y, QStringView text, int align) override;
    void OutputPath(const QPainterPath& path, bool stroke, bool fill) override;
    void OutputTextRange(const QTextDocument& document, const TextRange& range, const DcRect& box) override;

private:
    std::vector<DcCall> m_calls;
};
