/*
 * Keeps the state of a GDI-style device context, maps logical units to device pixels and hands the
 * drawing on to the Output functions. Drawing calls note themselves for the trace first; lines,
 * curves and outlines then join the path if one is open and are output at once if not. Setters
 * return the previous value, and several mark in m_changes what has to be refreshed. Both
 * transforms are cached, so a change of mapping mode, origin or extent must be followed by
 * UpdateMapping(). SaveDC() and RestoreDC() copy the state as a whole, but not the path.
 */
#include "platform/gui/device-context/DeviceContext.h"

#include "platform/services/MulDiv.h"
#include "platform/gui/fonts/GlyphMapping.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QStringList>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr double kMillimetresPerInch = 25.4;
// DrawText's tab stops with ExpandTabs, in characters.
constexpr int kTabStopCharacters = 8;

struct FixedMapping {
    MapMode mode;
    // With 254 units to the inch, for example, one unit is 25.4 / 254 = 0.1 mm.
    int unitsPerInch;
};
// Logical units per inch of the fixed mapping modes (y grows upwards in all of them).
constexpr FixedMapping kFixedMappings[] = {
    {MapMode::LoMetric, 254}, {MapMode::HiMetric, 2540}, {MapMode::LoEnglish, 100},
    {MapMode::HiEnglish, 1000}, {MapMode::Twips, 1440},
};

// lround() takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
QPoint Rounded(QPointF p)
{
    return {int(std::lround(p.x())), int(std::lround(p.y()))};
}

// A line with its tabs turned into the spaces up to the next tab stop.
QString ExpandedTabs(const QString& line)
{
    QString expanded;
    for (const QChar c : line) {
        // After 3 characters a tab adds 5 spaces; after 8 it adds another 8, so a tab is at least
        // one space wide. Stops count characters, not their drawn width.
        if (c == u'\t')
            expanded += QString(kTabStopCharacters - expanded.size() % kTabStopCharacters, u' ');
        else
            expanded += c;
    }
    return expanded;
}

// Lines of a DrawText: split at every line break unless single-line, tabs expanded when asked,
// and wrapped at spaces to the width when asked.
QStringList TextLines(QStringView text, unsigned format, const Font& font, int width)
{
    QStringList paragraphs;
    if (format & DrawTextFlag::SingleLine) {
        // The breaks are removed without a space in their place, so the words on both sides of one
        // join up.
        paragraphs << text.toString().remove(u'\r').remove(u'\n');
    } else {
        QString normalised = text.toString();
        // The pair is replaced first; otherwise its two characters would count as two line breaks.
        normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        paragraphs = normalised.split(u'\n');
    }
    if (format & DrawTextFlag::ExpandTabs) {
        for (QString& paragraph : paragraphs)
            paragraph = ExpandedTabs(paragraph);
    }
    // SingleLine wins over WordBreak: such a text is one line, however wide.
    if (!(format & DrawTextFlag::WordBreak) || (format & DrawTextFlag::SingleLine))
        return paragraphs;
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        QString line;
        for (const QString& word : paragraph.split(u' ')) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            // Words join the line as long as the joined text is no wider than the width. A word
            // that is too wide by itself is not split: it stays whole on a line of its own,
            // because an empty line takes any word.
            if (!line.isEmpty() && font.Extent(candidate).cx > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        // Added even when empty, so a blank paragraph still takes up a line's height.
        lines << line;
    }
    return lines;
}
} // namespace

// Zero means that the mode has no fixed scale, and the extent getters use it as a false condition.
int UnitsPerInch(MapMode mode)
{
    for (const FixedMapping& m : kFixedMappings) {
        if (m.mode == mode)
            return m.unitsPerInch;
    }
    return 0;
}

DeviceInfo DeviceInfo::Of(const QPaintDevice& device)
{
    DeviceInfo info;
    info.dpiX = device.logicalDpiX();
    info.dpiY = device.logicalDpiY();
    info.pixels = {device.width(), device.height()};
    // The sheet is the drawable area itself, unless the device turns out to be paged.
    info.physicalPixels = info.pixels;
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(&device)) {
        // From millimetres, exactly: Qt's own pixel rectangles go through whole points.
        const QPageLayout layout = paged->pageLayout();
        const QSizeF sheet = layout.fullRect(QPageLayout::Millimeter).size();
        // The corner of the paint rectangle, measured from the sheet's corner, is the offset at
        // which drawing starts.
        const QPointF offset = layout.paintRect(QPageLayout::Millimeter).topLeft();
        // A sheet 210 mm wide at 600 dpi gives 210 * 600 / 25.4 = 4960.6, rounded to 4961 pixels.
        const auto pixels = [](qreal millimetres, int dpi) { return int(std::lround(millimetres * dpi / kMillimetresPerInch)); };
        info.physicalPixels = {pixels(sheet.width(), info.dpiX), pixels(sheet.height(), info.dpiY)};
        info.physicalOffset = {pixels(offset.x(), info.dpiX), pixels(offset.y(), info.dpiY)};
    }
    return info;
}

DeviceContext::DeviceContext(const DeviceInfo& device) : m_device(device)
{
    // Makes both transforms valid before the first conversion or output.
    UpdateMapping();
}

DeviceContext::~DeviceContext() = default;

int DeviceContext::GetDeviceCaps(DeviceCap cap) const
{
    switch (cap) {
    case DeviceCap::LogPixelsX: return m_device.dpiX;
    case DeviceCap::LogPixelsY: return m_device.dpiY;
    case DeviceCap::HorzRes: return m_device.pixels.width();
    case DeviceCap::VertRes: return m_device.pixels.height();
    // The size in millimetres comes back from the pixels: 4961 at 600 dpi gives 210. The
    // resolution must not be zero.
    case DeviceCap::HorzSize: return int(std::lround(m_device.pixels.width() * kMillimetresPerInch / m_device.dpiX));
    case DeviceCap::VertSize: return int(std::lround(m_device.pixels.height() * kMillimetresPerInch / m_device.dpiY));
    case DeviceCap::PhysicalWidth: return m_device.physicalPixels.width();
    case DeviceCap::PhysicalHeight: return m_device.physicalPixels.height();
    case DeviceCap::PhysicalOffsetX: return m_device.physicalOffset.x();
    case DeviceCap::PhysicalOffsetY: return m_device.physicalOffset.y();
    }
    return 0;
}

// ---- Mapping ----

template <typename T>
T DeviceContext::Replace(T& field, const T& value, unsigned change, DcOp op, std::initializer_list<int> args)
{
    // The field is set before the call is noted. The change bits are marked even when the new
    // value equals the old one, so they mean that something may have changed.
    T previous = std::exchange(field, value);
    m_changes |= change;
    Note(op, args);
    return previous;
}

MapMode DeviceContext::SetMapMode(MapMode mode)
{
    const MapMode previous = m_state.mapMode;
    // The getters still answer for the old mode here, since mapMode is set only afterwards. Coming
    // from LoMetric at 600 dpi, the window extent becomes 254 by 254 and the viewport extent 600
    // by -600, so the scale stays as it was until an extent is set. Setting the anisotropic mode
    // again keeps the extents it has.
    if (mode == MapMode::Anisotropic && previous != MapMode::Anisotropic) {
        // The anisotropic mode starts from the extents of the mode it replaces.
        m_state.windowExt = GetWindowExt();
        m_state.viewportExt = GetViewportExt();
    }
    m_state.mapMode = mode;
    UpdateMapping();
    Note(DcOp::SetMapMode, {int(mode)});
    return previous;
}

// The stored extent counts only in the anisotropic mode; in the others it is derived from the
// mode, and the stored one is left alone.
QSize DeviceContext::GetWindowExt() const
{
    if (m_state.mapMode == MapMode::Text)
        return {1, 1};
    if (const int units = UnitsPerInch(m_state.mapMode))
        return {units, units};
    return m_state.windowExt;
}

QSize DeviceContext::GetViewportExt() const
{
    if (m_state.mapMode == MapMode::Text)
        return {1, 1};
    // One inch in pixels, to go with the one inch in logical units from GetWindowExt(). At 96 dpi
    // Twips gives 96 / 1440, or 15 units to a pixel. The negative height makes y grow upwards.
    if (UnitsPerInch(m_state.mapMode))
        return {m_device.dpiX, -m_device.dpiY};
    return m_state.viewportExt;
}

QPoint DeviceContext::SetWindowOrg(int x, int y)
{
    const QPoint previous = Replace(m_state.windowOrg, QPoint(x, y), MappingChanged, DcOp::SetWindowOrg, {x, y});
    // Replace() changes only the stored origin; the cached transforms still hold the old one until
    // this call.
    UpdateMapping();
    return previous;
}

QSize DeviceContext::SetWindowExt(int cx, int cy)
{
    // Read through the getter, so that in a fixed mode the caller gets the extent in force,
    // although the call then changes nothing.
    const QSize previous = GetWindowExt();
    SetExtent(m_state.windowExt, cx, cy, DcOp::SetWindowExt);
    return previous;
}

QPoint DeviceContext::SetViewportOrg(int x, int y)
{
    const QPoint previous = Replace(m_state.viewportOrg, QPoint(x, y), MappingChanged, DcOp::SetViewportOrg, {x, y});
    UpdateMapping();
    return previous;
}

QPoint DeviceContext::OffsetViewportOrg(int dx, int dy)
{
    // The offset is in device pixels. The trace shows a SetViewportOrg with the resulting origin,
    // not the offset.
    const QPoint previous = m_state.viewportOrg;
    SetViewportOrg(previous.x() + dx, previous.y() + dy);
    return previous;
}

QSize DeviceContext::SetViewportExt(int cx, int cy)
{
    const QSize previous = GetViewportExt();
    SetExtent(m_state.viewportExt, cx, cy, DcOp::SetViewportExt);
    return previous;
}

void DeviceContext::SetExtent(QSize& extent, int cx, int cy, DcOp op)
{
    // Extents can be set only in the anisotropic mode. A zero is refused because UpdateMapping()
    // divides by the window extent and inverts the scale made from the viewport extent. A refused
    // call is not noted either.
    if (m_state.mapMode != MapMode::Anisotropic || cx == 0 || cy == 0)
        return;
    extent = {cx, cy};
    UpdateMapping();
    Note(op, {cx, cy});
}

// Rebuilds both transforms from device = viewport origin + (logical - window origin) * viewport
// extent / window extent. In LoEnglish at 200 dpi with both origins at zero the scales are 2 and
// -2, so the point (50, 30) goes to (100, -60). Neither extent may be zero, or the scale or its
// inverse does not exist.
void DeviceContext::UpdateMapping()
{
    const QSize window = GetWindowExt();
    const QSize viewport = GetViewportExt();
    const double sx = double(viewport.width()) / window.width();
    const double sy = double(viewport.height()) / window.height();
    const QPoint wo = m_state.windowOrg;
    const QPoint vo = m_state.viewportOrg;
    m_toDevice = QTransform(sx, 0, 0, sy, vo.x() - wo.x() * sx, vo.y() - wo.y() * sy);
    m_toLogical = m_toDevice.inverted();
    m_changes |= MappingChanged;
}

QPoint DeviceContext::LPtoDP(QPoint logical) const
{
    return Rounded(m_toDevice.map(QPointF(logical)));
}

// The way back through the inverse transform; as both directions round to whole units, a round
// trip need not return the same point where the scale is not 1.
QPoint DeviceContext::DPtoLP(QPoint device) const
{
    return Rounded(m_toLogical.map(QPointF(device)));
}

// A size has no place, so the origins are left out, and the magnitudes of the extents keep a
// height positive where y grows upwards. In Twips at 600 dpi a height of 240 gives 240 * 600 /
// 1440 = 100 pixels.
QSize DeviceContext::LPtoDP(QSize logical) const
{
    const QSize window = GetWindowExt();
    const QSize viewport = GetViewportExt();
    return {MulDiv(logical.width(), std::abs(viewport.width()), std::abs(window.width())),
            MulDiv(logical.height(), std::abs(viewport.height()), std::abs(window.height()))};
}

QSize DeviceContext::DPtoLP(QSize device) const
{
    const QSize window = GetWindowExt();
    const QSize viewport = GetViewportExt();
    return {MulDiv(device.width(), std::abs(window.width()), std::abs(viewport.width())),
            MulDiv(device.height(), std::abs(window.height()), std::abs(viewport.height()))};
}

// ---- Objects and text state ----

Font DeviceContext::SelectFont(const Font& font)
{
    // Returns the font that was selected, so that the caller can select it again when done. The
    // trace gets the operation without arguments, as it does for pens and brushes.
    return Replace(m_state.font, font, FontChanged, DcOp::SelectFont, {});
}

Pen DeviceContext::SelectPen(const Pen& pen)
{
    return Replace(m_state.pen, pen, PenChanged, DcOp::SelectPen, {});
}

Brush DeviceContext::SelectBrush(const Brush& brush)
{
    return Replace(m_state.brush, brush, BrushChanged, DcOp::SelectBrush, {});
}

int DeviceContext::SetTextAlign(int flags)
{
    // No change bit is needed: TextOut() reads the alignment at each call and passes it to
    // OutputText().
    return Replace(m_state.textAlign, flags, 0, DcOp::SetTextAlign, {flags});
}

// The text colour, the background colour and the background mode mark no change bit, so code that
// looks only at m_changes does not learn of them.
ColorRef DeviceContext::SetTextColor(ColorRef color)
{
    return Replace(m_state.textColor, color, 0, DcOp::SetTextColor, {int(color)});
}

ColorRef DeviceContext::SetBkColor(ColorRef color)
{
    return Replace(m_state.bkColor, color, 0, DcOp::SetBkColor, {int(color)});
}

BkMode DeviceContext::SetBkMode(BkMode mode)
{
    return Replace(m_state.bkMode, mode, 0, DcOp::SetBkMode, {int(mode)});
}

RasterOp DeviceContext::SetROP2(RasterOp op)
{
    return Replace(m_state.rop, op, RopChanged, DcOp::SetROP2, {int(op)});
}

// ---- Text ----

void DeviceContext::TextOut(int x, int y, QStringView text)
{
    Note(DcOp::TextOut, {x, y}, text);
    // An empty text is noted but not output.
    if (!text.isEmpty())
        OutputText(x, y, text, m_state.textAlign);
}

void DeviceContext::TextOut(int x, int y, int code)
{
    // Codes outside one byte are dropped before anything is noted.
    if (code < 0 || code > 0xFF)
        return;
    // A music font maps the code itself; an ordinary font reads it as a code page character.
    const QChar c = m_state.font.IsMusicFont() ? QChar(char16_t(code)) : GlyphMapping::CharacterForCode(code, false);
    // The view points at the local character, so it is valid only until this call returns.
    TextOut(x, y, QStringView(&c, 1));
}

// Breaks the text into lines with TextLines() and then either measures or draws them. With
// CalcRect it draws nothing and moves the right and bottom edges of the rectangle to fit the text;
// otherwise each line goes to OutputText(). Both ways return the height of all lines as a positive
// number of logical units. The alignment comes from the format, not from SetTextAlign().
int DeviceContext::DrawText(QStringView text, DcRect& rect, unsigned format)
{
    Note(DcOp::DrawText, {rect.left, rect.top, rect.right, rect.bottom, int(format)}, text);
    const Font& font = m_state.font;
    const TextMetrics metrics = font.Metrics();
    const int lineHeight = metrics.height + (format & DrawTextFlag::ExternalLeading ? metrics.externalLeading : 0);
    // Lines run down the surface and text to the right of it, whichever way the mapping turns.
    const int down = m_toDevice.m22() < 0 ? -1 : 1;
    // In the fixed modes m22 is negative, so down is -1 and a lower line has a smaller y. Offsets
    // below are multiplied by these signs.
    const int across = m_toDevice.m11() < 0 ? -1 : 1;
    // The rectangle's width may be negative under a mirrored mapping, but wrapping needs a length.
    const QStringList lines = TextLines(text, format, font, std::abs(rect.Width()));
    const int height = lineHeight * int(lines.size());

    if (format & DrawTextFlag::CalcRect) {
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, font.Extent(line).cx);
        // The left and top edges stay. From a top of 0, two lines of 50 give a bottom of 100, or
        // of -100 where y grows upwards.
        rect.right = rect.left + across * width;
        rect.bottom = rect.top + down * height;
        return height;
    }

    int y = rect.top;
    // Vertical placement counts for a single line only; other text starts at the top. With top 0,
    // bottom 100 and a line height of 40, VCenter starts at (0 + 100 - 40) / 2 = 30. Bottom wins
    // if both are given.
    if (format & DrawTextFlag::SingleLine) {
        if (format & DrawTextFlag::Bottom)
            y = rect.bottom - down * lineHeight;
        else if (format & DrawTextFlag::VCenter)
            y = (rect.top + rect.bottom - down * lineHeight) / 2;
    }
    int x = rect.left;
    int align = TextAlign::Left | TextAlign::Top;
    // The position is the anchor that the alignment refers to: the middle, the right edge or the
    // left edge. Center wins over Right.
    if (format & DrawTextFlag::Center) {
        x = (rect.left + rect.right) / 2;
        align = TextAlign::Center | TextAlign::Top;
    } else if (format & DrawTextFlag::Right) {
        x = rect.right;
        align = TextAlign::Right | TextAlign::Top;
    }
    for (const QString& line : lines) {
        // An empty line outputs nothing, but y still moves on below it.
        if (!line.isEmpty())
            OutputText(x, y, line, align);
        y += down * lineHeight;
    }
    return height;
}

void DeviceContext::DrawTextRange(const QTextDocument& document, const TextRange& range, const DcRect& box)
{
    // The plain text is a copy of the whole document, so it is made only when a trace wants it.
    if (m_tracing) {
        // Paragraph ends read as line feeds.
        const QString text = document.toPlainText();
        const int first = std::clamp(range.firstCharacter, 0, int(text.size()));
        // The lower bound is the clamped start, so a reversed range gives an empty excerpt instead
        // of a negative length. The noted arguments keep the range as it was passed.
        const int end = std::clamp(range.endCharacter, first, int(text.size()));
        Note(DcOp::DrawTextRange, {box.left, box.top, box.right, box.bottom, range.firstCharacter, range.endCharacter},
             QStringView(text).mid(first, end - first));
    }
    // An empty slice or a box without area draws nothing. The box's edges are only compared for
    // equality, as bottom may be less than top where y grows upwards.
    if (range.bottom > range.top && box.left != box.right && box.top != box.bottom)
        OutputTextRange(document, range, box);
}

// ---- Lines and shapes ----

void DeviceContext::NotePoints(DcOp op, std::span<const QPoint> points)
{
    // Skips building the argument list, which can be long, when no trace is taken. Points are laid
    // out as x, y, x, y.
    if (!m_tracing)
        return;
    std::vector<int> args;
    args.reserve(points.size() * 2);
    for (const QPoint& p : points) {
        args.push_back(p.x());
        args.push_back(p.y());
    }
    Trace(op, args, {});
}

QPoint DeviceContext::MoveTo(int x, int y)
{
    Note(DcOp::MoveTo, {x, y});
    const QPoint previous = m_state.position;
    m_state.position = {x, y};
    // In an open path a move starts a new subpath.
    if (m_pathOpen)
        m_path.moveTo(x, y);
    return previous;
}

void DeviceContext::LineTo(int x, int y)
{
    Note(DcOp::LineTo, {x, y});
    // The start is copied here, before the position moves to the line's end.
    const QPoint line[] = {m_state.position, {x, y}};
    if (m_pathOpen) {
        // QPainterPath would start an empty path at (0, 0), so the current position has to be put
        // in first.
        if (m_path.elementCount() == 0)
            m_path.moveTo(line[0]);
        m_path.lineTo(x, y);
    } else {
        OutputPolyline(line);
    }
    m_state.position = {x, y};
}

// Needs at least one point. Polyline() and Polygon() check for two before calling, and Rectangle()
// passes four.
void DeviceContext::AddToPath(std::span<const QPoint> points, bool closed)
{
    m_path.moveTo(points[0]);
    for (const QPoint& p : points.subspan(1))
        m_path.lineTo(p);
    if (closed)
        m_path.closeSubpath();
}

void DeviceContext::Polyline(std::span<const QPoint> points)
{
    NotePoints(DcOp::Polyline, points);
    // One point makes no line, though the call has been noted. The current position is neither
    // used nor moved.
    if (points.size() < 2)
        return;
    if (m_pathOpen)
        AddToPath(points, false);
    else
        OutputPolyline(points);
}

void DeviceContext::PolyBezier(std::span<const QPoint> points)
{
    NotePoints(DcOp::PolyBezier, points);
    // One start point and three for each curve: 4, 7 or 10 points are accepted, while 5 or 6 draw
    // nothing.
    if (points.size() < 4 || (points.size() - 1) % 3 != 0)
        return;
    QPainterPath curve(points[0]);
    for (size_t i = 1; i + 2 < points.size(); i += 3)
        curve.cubicTo(points[i], points[i + 1], points[i + 2]);
    if (m_pathOpen)
        m_path.addPath(curve);
    else
        OutputPath(curve, true, false);
}

void DeviceContext::PolyBezierTo(std::span<const QPoint> points)
{
    NotePoints(DcOp::PolyBezierTo, points);
    // The current position is the start, so the points come in whole threes, unlike those of
    // PolyBezier().
    if (points.empty() || points.size() % 3 != 0)
        return;
    QPainterPath curve(m_state.position);
    QPainterPath& target = m_pathOpen ? m_path : curve;
    // True only for an open path that is still empty, as the local curve already begins at the
    // position.
    if (target.elementCount() == 0)
        target.moveTo(m_state.position);
    for (size_t i = 0; i + 2 < points.size(); i += 3)
        target.cubicTo(points[i], points[i + 1], points[i + 2]);
    if (!m_pathOpen)
        OutputPath(curve, true, false);
    // The end of the last curve becomes the position, so that a following LineTo() continues from
    // it.
    m_state.position = points.back();
}

void DeviceContext::Polygon(std::span<const QPoint> points)
{
    NotePoints(DcOp::Polygon, points);
    if (points.size() < 2)
        return;
    if (m_pathOpen)
        AddToPath(points, true);
    else
        OutputPolygon(points);
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    Note(DcOp::Rectangle, {left, top, right, bottom});
    // The corners run round the rectangle in order, as a crossing order would give two triangles.
    // From here it is treated like a Polygon().
    const QPoint corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    if (m_pathOpen)
        AddToPath(corners, true);
    else
        OutputPolygon(corners);
}

void DeviceContext::FillRect(const DcRect& rect, const Brush& brush)
{
    // A hollow brush is noted as -1 in place of its colour.
    Note(DcOp::FillRect, {rect.left, rect.top, rect.right, rect.bottom, brush.hollow ? -1 : int(brush.color)});
    // Output at once even while a path is open, as is StretchPicture(); neither adds to the path.
    if (!brush.hollow)
        OutputFillRect(rect, brush);
}

void DeviceContext::StretchPicture(const DcRect& rect, const QImage& picture)
{
    Note(DcOp::StretchPicture, {rect.left, rect.top, rect.right, rect.bottom, picture.width(), picture.height()});
    // Reversed edges are passed on; only a null picture or a rectangle without area is left out.
    if (!picture.isNull() && rect.Width() != 0 && rect.Height() != 0)
        OutputPicture(rect, picture);
}

// Builds the arc in device space and maps it back, since the path and OutputPath() work in logical
// units. The start and end points need not lie on the ellipse: only their directions from its
// centre count.
QPainterPath DeviceContext::ArcPath(const DcRect& box, QPoint start, QPoint end) const
{
    // Angles are taken on the surface, where "counterclockwise" is what the reader sees.
    const QRectF area = m_toDevice.mapRect(QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom))).normalized();
    // A flat box would divide by zero below; Arc() outputs nothing for the empty path.
    if (area.width() <= 0 || area.height() <= 0)
        return {};
    const QPointF centre = area.center();
    const auto angleOf = [&](QPoint p) {
        // Dividing by the area's height and width treats the ellipse as a circle. In an area 200
        // by 100, a point 100 to the right of the centre and 50 above it gives atan2(0.5, 0.5), or
        // 45 degrees.
        const QPointF d = m_toDevice.map(QPointF(p)) - centre;
        // The parameter of the ellipse point on the radial through p (Qt's angles run
        // counterclockwise on the surface).
        return qRadiansToDegrees(std::atan2(-d.y() / area.height(), d.x() / area.width()));
    };
    const double from = angleOf(start);
    double sweep = angleOf(end) - from;
    // Keeps the sweep counterclockwise. From 90 to 0 degrees the difference of -90 becomes 270,
    // and equal angles give 360, the whole ellipse. One turn is enough, as both angles lie between
    // -180 and 180.
    if (sweep <= 0)
        sweep += 360;
    QPainterPath path;
    path.arcMoveTo(area, from);
    path.arcTo(area, from, sweep);
    return m_toLogical.map(path);
}

void DeviceContext::Arc(const DcRect& box, QPoint start, QPoint end)
{
    Note(DcOp::Arc, {box.left, box.top, box.right, box.bottom, start.x(), start.y(), end.x(), end.y()});
    const QPainterPath arc = ArcPath(box, start, end);
    if (m_pathOpen)
        m_path.addPath(arc);
    else if (!arc.isEmpty())
        OutputPath(arc, true, false);
}

// ---- Paths ----

void DeviceContext::BeginPath()
{
    Note(DcOp::BeginPath, {});
    // An earlier path that was not drawn is discarded.
    m_path = QPainterPath();
    m_pathOpen = true;
}

void DeviceContext::EndPath()
{
    Note(DcOp::EndPath, {});
    // The path itself is kept for the fill or stroke that follows; later shapes are output
    // directly again.
    m_pathOpen = false;
}

void DeviceContext::CloseFigure()
{
    Note(DcOp::CloseFigure, {});
    // Has no effect on the path once EndPath() was called.
    if (m_pathOpen)
        m_path.closeSubpath();
}

void DeviceContext::FillPath()
{
    Note(DcOp::FillPath, {});
    OutputPath(m_path, false, true);
    // Drawing uses the path up, so a StrokePath() after this would find it empty;
    // StrokeAndFillPath() does both from one path.
    m_path = QPainterPath();
}

void DeviceContext::StrokePath()
{
    Note(DcOp::StrokePath, {});
    OutputPath(m_path, true, false);
    m_path = QPainterPath();
}

void DeviceContext::StrokeAndFillPath()
{
    Note(DcOp::StrokeAndFillPath, {});
    OutputPath(m_path, true, true);
    m_path = QPainterPath();
}

// ---- Clipping ----

QRect DeviceContext::DeviceRect(int left, int top, int right, int bottom) const
{
    // Two mapped corners can come out in either order, as an upward y axis swaps top and bottom,
    // so the edges are sorted below.
    const QPoint a = LPtoDP(QPoint(left, top));
    const QPoint b = LPtoDP(QPoint(right, bottom));
    // QRect's second corner is its last pixel, hence the 1 taken off: edges 10 and 20 cover pixels
    // 10 to 19, a width of 10.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

DcRect DeviceContext::GetClipBox() const
{
    const QRect surface(QPoint(0, 0), m_device.pixels);
    // The clip is in device pixels and may reach beyond the surface, so its bounding box is cut to
    // it.
    const QRect visible = m_state.clip ? m_state.clip->boundingRect() & surface : surface;
    if (visible.isEmpty())
        return {};
    const QPoint topLeft = DPtoLP(visible.topLeft());
    // Adding the size gives the edge just past the last pixel, where QRect::bottomRight() would
    // fall one short. In a mode with y upwards the bottom returned is less than the top.
    const QPoint bottomRight = DPtoLP(visible.topLeft() + QPoint(visible.width(), visible.height()));
    return {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
}

void DeviceContext::IntersectClipRect(int left, int top, int right, int bottom)
{
    // The clip is stored in device pixels, so a later change of mapping does not move it.
    const QRegion rect(DeviceRect(left, top, right, bottom));
    // Without a clip the whole surface is visible, so the rectangle itself becomes the clip.
    m_state.clip = m_state.clip ? *m_state.clip & rect : rect;
    m_changes |= ClipChanged;
    Note(DcOp::IntersectClipRect, {left, top, right, bottom});
}

void DeviceContext::OffsetClipRgn(int dx, int dy)
{
    // With no clip there is nothing to move, but the call is still noted.
    if (m_state.clip) {
        // Scaled without the origins, so that an offset and its opposite cancel exactly.
        m_state.clip->translate(Rounded({dx * m_toDevice.m11(), dy * m_toDevice.m22()}));
        m_changes |= ClipChanged;
    }
    Note(DcOp::OffsetClipRgn, {dx, dy});
}

void DeviceContext::SelectClipRgn(const std::optional<QRegion>& region)
{
    // The region is taken as device pixels, without mapping. No region lifts the clip, while an
    // empty region is still a clip and leaves nothing visible.
    m_state.clip = region;
    m_changes |= ClipChanged;
    Note(DcOp::SelectClipRgn, {region ? 1 : 0});
}

// ---- Saved states ----

int DeviceContext::SaveDC()
{
    // Levels count from 1, so the level returned is the number of states now saved.
    m_saved.push_back(m_state);
    const int level = int(m_saved.size());
    Note(DcOp::SaveDC, {level});
    return level;
}

bool DeviceContext::RestoreDC(int level)
{
    const int count = int(m_saved.size());
    // Negative levels count back from the newest. With 3 saved, -1 gives 3 and -3 gives 1, while 2
    // stays 2; 0, 4 and -4 are out of range and change nothing.
    const int target = level < 0 ? count + level + 1 : level;
    if (target < 1 || target > count)
        return false;
    // Copied out before the list is cut, which drops this state and every newer one.
    m_state = m_saved[size_t(target - 1)];
    m_saved.resize(size_t(target - 1));
    // The transforms are not part of the saved state and have to be rebuilt from it.
    UpdateMapping();
    // Any part of the state may differ now, so everything is marked, not just the mapping.
    m_changes = EverythingChanged;
    Note(DcOp::RestoreDC, {level});
    return true;
}
