/*
 * Draws shapes, pictures and text through a borrowed QPainter. An output method first runs
 * PrepareShapes or PrepareText, which take the pending change flags and bring clip and raster
 * operation up to date, then sets its own transform and draws. Shapes are drawn under the logical
 * mapping, text under an upright transform of its own, and both end in m_base, the transform the
 * painter came with. Since shapes and text share one set of flags, m_space, m_painterPenIsShapePen
 * and m_painterFontCurrent remember what the painter holds from one call to the next.
 */
#include "platform/gui/device-context/PainterDeviceContext.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTextDocument>
#include <cmath>

namespace {
QColor ToQColor(ColorRef c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

Qt::PenCapStyle ToQt(PenCap cap)
{
    switch (cap) {
    case PenCap::Square: return Qt::SquareCap;
    case PenCap::Flat: return Qt::FlatCap;
    case PenCap::Round: break;
    }
    return Qt::RoundCap;
}

Qt::PenJoinStyle ToQt(PenJoin join)
{
    switch (join) {
    case PenJoin::Bevel: return Qt::BevelJoin;
    case PenJoin::Miter: return Qt::MiterJoin;
    case PenJoin::Round: break;
    }
    return Qt::RoundJoin;
}

// A pen in logical units under a mapping of the given scale (device units per logical unit).
QPen ToQPen(const Pen& pen, double scale, RasterOp rop)
{
    if (pen.style == PenStyle::Null)
        return Qt::NoPen;
    QPen q(ToQColor(rop == RasterOp::Black ? kBlack : pen.color));
    // Like GDI, no pen is thinner than a device pixel; width 0 is Qt's one-pixel pen.
    const bool hairline = pen.width * scale < 1;
    q.setWidthF(hairline ? 0 : pen.width);
    q.setCapStyle(ToQt(pen.cap));
    q.setJoinStyle(ToQt(pen.join));
    switch (pen.style) {
    case PenStyle::Dash: q.setStyle(Qt::DashLine); break;
    case PenStyle::Dot: q.setStyle(Qt::DotLine); break;
    case PenStyle::DashDot: q.setStyle(Qt::DashDotLine); break;
    case PenStyle::DashDotDot: q.setStyle(Qt::DashDotDotLine); break;
    case PenStyle::UserStyle: {
        // Qt measures dashes in pen widths, the pattern is in logical units (pixels for a
        // hairline).
        const double unit = hairline ? 1 / scale : pen.width;
        QList<qreal> dashes;
        // The floor of 0.01 keeps a zero length in the pattern as a tiny dash or gap.
        for (const int length : pen.pattern)
            dashes << std::max(length / unit, 0.01);
        // Qt wants dashes and gaps in pairs, so an odd pattern repeats its last entry: 4, 2, 1
        // becomes 4, 2, 1, 1.
        if (dashes.size() % 2)
            dashes << dashes.back();
        if (!dashes.isEmpty())
            q.setDashPattern(dashes);
        break;
    }
    case PenStyle::Solid:
    case PenStyle::Null: break;
    }
    return q;
}
} // namespace

PainterDeviceContext::PainterDeviceContext(QPainter& painter)
    : DeviceContext(DeviceInfo::Of(*painter.device())), m_painter(painter), m_base(painter.worldTransform())
{
    // Paired with the restore in the destructor; saves and restores made in between must balance,
    // or the caller gets back the wrong state.
    m_painter.save();
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

PainterDeviceContext::~PainterDeviceContext()
{
    m_painter.restore();
}

void PainterDeviceContext::UseSpace(Space space, const QTransform& transform)
{
    // Device and Logical are skipped when already in place, so a new mapping must reset m_space
    // first. Text is set again each time, because its transform depends on the position and font
    // of the single text.
    if (space == m_space && space != Space::Text)
        return;
    m_painter.setWorldTransform(transform);
    m_space = space;
}

void PainterDeviceContext::ApplyClipAndRop(unsigned changes)
{
    if (changes & ClipChanged) {
        if (const std::optional<QRegion>& clip = GetClipRgn()) {
            // QPainter reads a clip region in its current coordinates, and this region is in
            // device pixels, so the base transform has to be in place first.
            UseSpace(Space::Device, m_base);
            m_painter.setClipRegion(*clip);
        } else {
            m_painter.setClipping(false);
        }
    }
    if (changes & RopChanged) {
        const RasterOp rop = GetROP2();
        // Paint engines without raster operations fall back to plain drawing over the destination,
        // for Not and XorPen too.
        const bool rasterOps = m_painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
        m_inverting = rasterOps && (rop == RasterOp::Not || rop == RasterOp::XorPen);
        m_painter.setCompositionMode(!m_inverting        ? QPainter::CompositionMode_SourceOver
                                     : rop == RasterOp::Not ? QPainter::RasterOp_NotDestination
                                                            : QPainter::RasterOp_SourceXorDestination);
        // Inverting twice must give back every pixel, which blending would not.
        m_painter.setRenderHint(QPainter::Antialiasing, !m_inverting);
    }
}

void PainterDeviceContext::PrepareShapes(bool stroke, bool fill)
{
    const unsigned changes = TakeChanges();
    ApplyClipAndRop(changes);
    // The logical transform is built from the mapping, so the one in place is out of date even if
    // m_space still says Logical.
    if (changes & MappingChanged)
        m_space = Space::Unset;
    // Qt applies the left factor first: logical units go to device pixels, then through the
    // transform the painter came with.
    UseSpace(Space::Logical, LogicalToDevice() * m_base);
    // The mapping counts because it decides whether the pen is a hairline, the raster operation
    // because Black overrides the colour. A shape without stroke leaves NoPen behind, so the next
    // stroked one must set the pen again.
    if (changes & (PenChanged | MappingChanged | RopChanged) || !stroke || !m_painterPenIsShapePen) {
        const QTransform& map = LogicalToDevice();
        // The geometric mean of the two axis scales, taken without sign since an axis may be
        // flipped: 2 and -8 give 4.
        const double scale = std::sqrt(std::abs(map.m11() * map.m22()));
        m_painter.setPen(stroke ? ToQPen(CurrentPen(), scale, GetROP2()) : QPen(Qt::NoPen));
        m_painterPenIsShapePen = stroke;
    }
    const Brush& brush = CurrentBrush();
    m_painter.setBrush(fill && !brush.hollow ? QBrush(ToQColor(GetROP2() == RasterOp::Black ? kBlack : brush.color))
                                             : QBrush(Qt::NoBrush));
    // The flags are taken here for text as well, so a font change is noted for the next
    // OutputText.
    if (changes & FontChanged)
        m_painterFontCurrent = false;
}

void PainterDeviceContext::OutputPolyline(std::span<const QPoint> points)
{
    PrepareShapes(true, false);
    m_painter.drawPolyline(points.data(), int(points.size()));
}

void PainterDeviceContext::OutputPolygon(std::span<const QPoint> points)
{
    PrepareShapes(true, true);
    // Odd-even filling leaves areas enclosed twice empty, such as the middle of a five-pointed
    // star drawn in one stroke.
    m_painter.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
}

void PainterDeviceContext::OutputPath(const QPainterPath& path, bool stroke, bool fill)
{
    PrepareShapes(stroke, fill);
    m_painter.drawPath(path);
}

void PainterDeviceContext::OutputFillRect(const DcRect& rect, const Brush& brush)
{
    PrepareShapes(false, false);
    // Under a mapping whose y axis points up, top may be greater than bottom; normalizing gives
    // the rectangle a positive size.
    m_painter.fillRect(QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)).normalized(),
                       ToQColor(brush.color));
}

void PainterDeviceContext::OutputPicture(const DcRect& rect, const QImage& picture)
{
    PrepareShapes(false, false);
    m_painter.drawImage(QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)).normalized(), picture);
}

void PainterDeviceContext::PrepareText()
{
    const unsigned changes = TakeChanges();
    ApplyClipAndRop(changes);
    // Text does not use the shape pen, but it has taken the flags, so the next stroked shape is
    // told to build its pen anew.
    if (changes & (PenChanged | MappingChanged | RopChanged))
        m_painterPenIsShapePen = false;
    if (changes & FontChanged)
        m_painterFontCurrent = false;
}

void PainterDeviceContext::OutputText(int x, int y, QStringView text, int align)
{
    PrepareText();
    const Font& font = CurrentFont();
    const TextMetrics metrics = font.Metrics();
    const int width = font.Extent(text).cx;
    // Offsets from the reference point to the start of the baseline. A text 40 wide moves by -20
    // when centred and by -40 when right-aligned.
    double dx = 0;
    if ((align & TextAlign::HorizontalMask) == TextAlign::Center)
        dx = -width / 2.0;
    else if ((align & TextAlign::HorizontalMask) == TextAlign::Right)
        dx = -width;
    // Without Baseline or Bottom the point is the top of the text, so the baseline lies one ascent
    // below it.
    double dy = metrics.ascent;
    if ((align & TextAlign::VerticalMask) == TextAlign::Baseline)
        dy = 0;
    else if ((align & TextAlign::VerticalMask) == TextAlign::Bottom)
        dy = -metrics.descent;

    // Text stands upright whichever way the mapping turns y, and is drawn at the font's
    // logical size scaled to the device, so that it covers what it measures.
    const QTransform& map = LogicalToDevice();
    const QPointF at = map.map(QPointF(x, y));
    // Qt applies the last step to the points first: the text is scaled, turned about its reference
    // point and then moved there. Escapement is in tenths of a degree counterclockwise while Qt
    // turns clockwise, so 900 becomes a rotation by -90.
    QTransform placement;
    placement.translate(at.x(), at.y());
    if (const int escapement = font.Description().escapement)
        placement.rotate(-escapement / 10.0);
    placement.scale(std::abs(map.m11()), std::abs(map.m22()));
    UseSpace(Space::Text, placement * m_base);

    // Filled before the characters, and in the text's own space, so that the background turns with
    // them.
    if (GetBkMode() == BkMode::Opaque)
        m_painter.fillRect(QRectF(dx, dy - metrics.ascent, width, metrics.height), ToQColor(GetBkColor()));
    if (!m_painterFontCurrent) {
        m_painter.setFont(font.QtFont());
        m_painterFontCurrent = true;
    }
    m_painter.setPen(ToQColor(GetTextColor()));
    m_painterPenIsShapePen = false;
    m_painter.drawText(QPointF(dx, dy), font.Characters(text));
}

void PainterDeviceContext::OutputTextRange(const QTextDocument& document, const TextRange& range, const DcRect& box)
{
    PrepareText();
    // A document without a set text width reports a negative one; its laid-out size is used
    // instead.
    const double width = document.textWidth() > 0 ? document.textWidth() : document.size().width();
    if (width <= 0)
        return;
    // The range's part of the layout onto the box on the surface, upright.
    const QRectF target =
        LogicalToDevice().mapRect(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom))).normalized();
    const QRectF part(0, range.top, width, range.bottom - range.top);
    // Read from the last step up: the range's top moves to 0, is scaled, then moved to the box.
    // For a range from 100 to 300 on a target 50 high, the scale is 0.25 and layout height 200
    // lands 25 below the target's top.
    QTransform placement;
    placement.translate(target.left(), target.top());
    placement.scale(target.width() / part.width(), target.height() / part.height());
    placement.translate(0, -part.top());
    UseSpace(Space::Text, placement * m_base);

    // Cut at the range's first and last line only: what stands out at the sides stays.
    const QRectF lines = part.adjusted(-width, 0, width, 0);
    // The save keeps the narrower clip to this one drawing. An existing clip is intersected, so
    // the text cannot escape it.
    m_painter.save();
    m_painter.setClipRect(lines, m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = lines;
    // Characters with no colour of their own come out black, whatever the application's palette
    // says.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&m_painter, context);
    m_painter.restore();
    m_painterFontCurrent = false;
    m_painterPenIsShapePen = false;
}
