// Stands in for a GDI device context of a window, a printer, a bitmap or a metafile: draws
// through a QPainter on a widget, image, printer, PDF writer or SVG generator.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"

class PainterDeviceContext final : public DeviceContext {
public:
    // The painter must be active. Its transform at this moment places the device's pixels (a
    // widget's scroll offset, say); its state is restored when the context ends.
    explicit PainterDeviceContext(QPainter& painter);
    ~PainterDeviceContext() override;

    QPainter* Painter() override { return &m_painter; }

protected:
    void OutputText(int x, int y, QStringView text, int align) override;
    void OutputPolyline(std::span<const QPoint> points) override;
    void OutputPolygon(std::span<const QPoint> points) override;
    void OutputPath(const QPainterPath& path, bool stroke, bool fill) override;
    void OutputFillRect(const DcRect& rect, const Brush& brush) override;
    void OutputTextRange(const QTextDocument& document, const TextRange& range, const DcRect& box) override;
    void OutputPicture(const DcRect& rect, const QImage& picture) override;

private:
    enum class Space { Unset, Device, Logical, Text };

    // Brings the painter's clip, raster operation, pen and brush up to date for drawing shapes
    // in logical units.
    void PrepareShapes(bool stroke, bool fill);
    // Brings the painter's clip and raster operation up to date for text, which sets its own
    // transform, font and pen.
    void PrepareText();
    void ApplyClipAndRop(unsigned changes);
    void UseSpace(Space space, const QTransform& transform);

    QPainter& m_painter;
    QTransform m_base;
    Space m_space = Space::Unset;
    bool m_painterPenIsShapePen = false;
    bool m_painterFontCurrent = false;
    bool m_inverting = false;
};
