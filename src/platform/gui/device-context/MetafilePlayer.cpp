/*
 * Plays Windows and enhanced metafiles into a device context. Play tells the two apart by their
 * headers, makes a Playback for the target rectangle and hands the records to PlayWmf or PlayEmf,
 * which turn those they know into changes of the PlayState or calls on the Playback. The Playback
 * maps logical points through one transform and draws in device pixels, so a change to a mapping
 * field must be followed by MappingChanged. Pens, brushes and fonts wait in the state until
 * something is drawn. Decoded pictures are kept by record position in a DecodedBitmaps that the
 * caller passes in.
 */
#include "platform/gui/device-context/MetafilePlayer.h"

#include "platform/files/ByteReader.h"
#include "platform/strings/CodePage1252.h"
#include "platform/files/ObjectStorage.h"
#include "platform/files/PictureSignatures.h"
#include "platform/gui/device-context/DeviceIndependentBitmap.h"
#include "platform/gui/rich-text/RichTextFormats.h"

#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <variant>
#include <vector>

namespace MetafilePlayer {

namespace {

// ---- The records ----

// Windows metafile records by their function numbers.
enum WmfRecord : quint16 {
    kWmfEof = 0x0000,
    kWmfSaveDc = 0x001E,
    kWmfSetBkMode = 0x0102,
    kWmfSetMapMode = 0x0103,
    kWmfRestoreDc = 0x0127,
    kWmfSelectObject = 0x012D,
    kWmfSetTextAlign = 0x012E,
    kWmfDeleteObject = 0x01F0,
    kWmfSetBkColor = 0x0201,
    kWmfSetTextColor = 0x0209,
    kWmfSetWindowOrg = 0x020B,
    kWmfSetWindowExt = 0x020C,
    kWmfOffsetWindowOrg = 0x020F,
    kWmfLineTo = 0x0213,
    kWmfMoveTo = 0x0214,
    kWmfCreatePenIndirect = 0x02FA,
    kWmfCreateFontIndirect = 0x02FB,
    kWmfCreateBrushIndirect = 0x02FC,
    kWmfPolygon = 0x0324,
    kWmfPolyline = 0x0325,
    kWmfScaleWindowExt = 0x0410,
    kWmfIntersectClipRect = 0x0416,
    kWmfEllipse = 0x0418,
    kWmfRectangle = 0x041B,
    kWmfTextOut = 0x0521,
    kWmfPolyPolygon = 0x0538,
    kWmfRoundRect = 0x061C,
    kWmfArc = 0x0817,
    kWmfPie = 0x081A,
    kWmfChord = 0x0830,
    kWmfDibBitBlt = 0x0940,
    kWmfExtTextOut = 0x0A32,
    kWmfDibStretchBlt = 0x0B41,
    kWmfStretchDib = 0x0F43,
    // Records that make an object this player has no use for; each takes a place in the table.
    kWmfCreatePalette = 0x00F7,
    kWmfCreatePatternBrush = 0x01F9,
    kWmfDibCreatePatternBrush = 0x0142,
    kWmfCreateRegion = 0x06FF,
};

// Enhanced metafile records by their types.
enum EmfRecord : quint32 {
    kEmfHeader = 1,
    kEmfPolyBezier = 2,
    kEmfPolygon = 3,
    kEmfPolyline = 4,
    kEmfPolyBezierTo = 5,
    kEmfPolylineTo = 6,
    kEmfPolyPolyline = 7,
    kEmfPolyPolygon = 8,
    kEmfSetWindowExt = 9,
    kEmfSetWindowOrg = 10,
    kEmfSetViewportExt = 11,
    kEmfSetViewportOrg = 12,
    kEmfEof = 14,
    kEmfSetMapMode = 17,
    kEmfSetBkMode = 18,
    kEmfSetTextAlign = 22,
    kEmfSetTextColor = 24,
    kEmfSetBkColor = 25,
    kEmfMoveTo = 27,
    kEmfIntersectClipRect = 30,
    kEmfScaleViewportExt = 31,
    kEmfScaleWindowExt = 32,
    kEmfSaveDc = 33,
    kEmfRestoreDc = 34,
    kEmfSetWorldTransform = 35,
    kEmfModifyWorldTransform = 36,
    kEmfSelectObject = 37,
    kEmfCreatePen = 38,
    kEmfCreateBrushIndirect = 39,
    kEmfDeleteObject = 40,
    kEmfEllipse = 42,
    kEmfRectangle = 43,
    kEmfRoundRect = 44,
    kEmfArc = 45,
    kEmfChord = 46,
    kEmfPie = 47,
    kEmfCreatePalette = 49,
    kEmfLineTo = 54,
    kEmfArcTo = 55,
    kEmfBeginPath = 59,
    kEmfEndPath = 60,
    kEmfCloseFigure = 61,
    kEmfFillPath = 62,
    kEmfStrokeAndFillPath = 63,
    kEmfStrokePath = 64,
    kEmfAbortPath = 68,
    kEmfExtSelectClipRgn = 75,
    kEmfBitBlt = 76,
    kEmfStretchBlt = 77,
    kEmfSetDiBitsToDevice = 80,
    kEmfStretchDiBits = 81,
    kEmfExtCreateFontIndirectW = 82,
    kEmfExtTextOutA = 83,
    kEmfExtTextOutW = 84,
    kEmfPolyBezier16 = 85,
    kEmfPolygon16 = 86,
    kEmfPolyline16 = 87,
    kEmfPolyBezierTo16 = 88,
    kEmfPolylineTo16 = 89,
    kEmfPolyPolyline16 = 90,
    kEmfPolyPolygon16 = 91,
    kEmfCreateMonoBrush = 93,
    kEmfCreateDibPatternBrushPt = 94,
    kEmfExtCreatePen = 95,
};

using PictureSignatures::kPlaceableKey;
// The key (4 bytes), a word passed over, four words of box, the units per inch, and six bytes that
// are not read. The ordinary header follows, so the records of a placeable file start at 22 + 18 =
// 40.
constexpr qsizetype kPlaceableHeaderBytes = 22;
constexpr qsizetype kWmfHeaderBytes = 18;
// A record's size counts its size field and function: three words.
constexpr quint32 kWmfRecordHeaderWords = 3;
constexpr qsizetype kEmfRecordHeaderBytes = 8;
using RichTextFormats::kHundredthsPerInch;
// No picture needs more records than this; a damaged one could make a loop of them.
constexpr int kMaxRecords = 1 << 20;
// Coordinates further out than this are cut back, so that no conversion overflows.
constexpr double kMaxCoordinate = 1 << 26;

// Mapping modes, pen, brush and background values, text alignment and stock objects.
enum MapModeValue { kMmText = 1, kMmIsotropic = 7, kMmAnisotropic = 8 };
// One number holds three choices, each cut out by its mask: the dash style, the end cap and the
// join. 0x2201 is a dashed pen with flat ends and mitred joins.
constexpr quint32 kPenStyleMask = 0x0F;
constexpr quint32 kPenNull = 5;
constexpr quint32 kPenEndCapMask = 0x0F00;
constexpr quint32 kPenEndSquare = 0x0100;
constexpr quint32 kPenEndFlat = 0x0200;
constexpr quint32 kPenJoinMask = 0xF000;
constexpr quint32 kPenJoinBevel = 0x1000;
constexpr quint32 kPenJoinMiter = 0x2000;
constexpr quint32 kBrushSolid = 0;
constexpr quint32 kBrushNull = 1;
constexpr quint32 kBrushHatched = 2;
constexpr int kBkTransparent = 1;
constexpr int kTextAlignUpdateCp = 1;
constexpr int kTextAlignMask = TextAlign::HorizontalMask | TextAlign::VerticalMask;
constexpr quint16 kTextOutOpaque = 0x0002;
constexpr quint16 kTextOutClipped = 0x0004;
constexpr quint32 kStockObject = 0x80000000;
constexpr quint32 kModifyIdentity = 1;
constexpr quint32 kModifyLeft = 2;
constexpr quint32 kModifyRight = 3;
constexpr quint32 kModifySet = 4;
constexpr quint32 kRegionCopy = 5;
// Raster operations that draw without a source picture.
constexpr quint32 kRopBlackness = 0x00000042;
constexpr quint32 kRopPatCopy = 0x00F00021;
constexpr quint32 kRopWhiteness = 0x00FF0062;
// A pattern brush is drawn in this grey.
constexpr ColorRef kPatternGrey = Rgb(0x80, 0x80, 0x80);
constexpr int kFaceNameBytes = 32;
constexpr quint8 kSymbolCharset = 2;

// A pen as its record gives it, with the width still in logical units. Prepare scales it when
// something is drawn, so one pen can come out in different widths under different mappings.
struct PenObject {
    quint32 style = 0;
    double width = 0;
    ColorRef color = kBlack;
};
// Any style other than solid, null or hatched is drawn in the pattern grey; pattern brushes are
// stored with 0xFF to get there.
struct BrushObject {
    quint32 style = kBrushSolid;
    ColorRef color = kWhite;
};
// A palette or region: it takes a place in the table and draws nothing.
struct OtherObject {};
using GdiObject = std::variant<std::monostate, PenObject, BrushObject, LogFont, OtherObject>;

// The high byte can hold palette flags rather than colour, so it is dropped: 0x020000FF becomes
// 0x0000FF.
ColorRef ColourOf(quint32 value) { return ColorRef(value & 0x00FFFFFF); }

// The stock objects by their numbers (the high bit set).
GdiObject StockObject(quint32 index)
{
    // 0x80000005 becomes 5, the null brush. The stock fonts are not told apart, and a number
    // without a case gives an OtherObject, which SelectObject passes over, so the state stays as
    // it was.
    switch (index & ~kStockObject) {
    case 0: return BrushObject{kBrushSolid, kWhite};
    case 1: return BrushObject{kBrushSolid, Rgb(0xC0, 0xC0, 0xC0)};
    case 2: return BrushObject{kBrushSolid, Rgb(0x80, 0x80, 0x80)};
    case 3: return BrushObject{kBrushSolid, Rgb(0x40, 0x40, 0x40)};
    case 4: return BrushObject{kBrushSolid, kBlack};
    case 5: return BrushObject{kBrushNull, kBlack};
    case 6: return PenObject{0, 0, kWhite};
    case 7: return PenObject{0, 0, kBlack};
    case 8: return PenObject{kPenNull, 0, kBlack};
    case 10: case 11: case 12: case 13: case 14: case 16: case 17: return LogFont{};
    default: return OtherObject{};
    }
}

PenStyle PenStyleOf(quint32 style)
{
    switch (style & kPenStyleMask) {
    case 1: return PenStyle::Dash;
    case 2: return PenStyle::Dot;
    case 3: return PenStyle::DashDot;
    case 4: return PenStyle::DashDotDot;
    case kPenNull: return PenStyle::Null;
    default: return PenStyle::Solid;
    }
}

// Infinities and NaN become 0, as rounding them to an integer has no defined result. The limit of
// 2 to the 26th leaves room in an int for the small sums made with the results.
double Clamp(double value) { return std::isfinite(value) ? std::clamp(value, -kMaxCoordinate, kMaxCoordinate) : 0.0; }

QPoint Rounded(QPointF p) { return {int(std::lround(Clamp(p.x()))), int(std::lround(Clamp(p.y())))}; }

// The text of a record's 8-bit string in the font's character set.
QString TextOf(QByteArrayView bytes, const LogFont& font)
{
    // The string ends at its first zero byte, if it has one. Symbol fonts number their glyphs by
    // the byte itself, which Latin-1 keeps; code page 1252 would move some, such as 0x80 to the
    // euro sign at U+20AC.
    const qsizetype end = bytes.indexOf('\0');
    const QByteArrayView text = end >= 0 ? bytes.first(end) : bytes;
    return font.charSet == kSymbolCharset ? QString::fromLatin1(text) : CodePage1252::Decode(text);
}

// ---- Playing ----

// The state a metafile keeps and saves: the objects selected, the colours and modes, the mapping
// and the current position.
struct PlayState {
    PenObject pen;
    BrushObject brush;
    LogFont font;
    int textAlign = 0;
    ColorRef textColor = kBlack;
    ColorRef bkColor = kWhite;
    // Compared with kBkTransparent alone, so the 2 here and any other value count as opaque.
    int bkMode = 2;
    int mapMode = kMmText;
    QPointF windowOrg;
    QSizeF windowExt{1, 1};
    QPointF viewportOrg;
    QSizeF viewportExt{1, 1};
    QTransform world;
    QPointF position;
    // What SaveDC returned for this entry. It has a meaning in the copies in m_saved, where
    // RestoreDc reads it to bring the device context back to the same point.
    int dcLevel = 0;
};

class Playback {
public:
    // An enhanced metafile's records map to the reference device's pixels, and its frame, in those
    // pixels, onto the target; a Windows metafile's window maps onto the target.
    Playback(DeviceContext& dc, const QRectF& target, bool enhanced, DecodedBitmaps& bitmaps)
        : m_dc(dc), m_target(target), m_enhanced(enhanced), m_bitmaps(bitmaps)
    {
        // The save comes first, so that the destructor can undo what follows. Text mapping with
        // both origins at zero makes the context's units its device pixels, which is what Map
        // produces; ClipToTarget passes pixels too and so has to come after it.
        m_level = m_dc.SaveDC();
        m_dc.SetMapMode(MapMode::Text);
        m_dc.SetWindowOrg(0, 0);
        m_dc.SetViewportOrg(0, 0);
        m_dc.SetBkMode(BkMode::Opaque);
        m_dc.SetTextAlign(TextAlign::Left | TextAlign::Top);
        ClipToTarget();
        UpdateTransform();
    }
    // Goes back to the level of the constructor's save and not just one step, since the records
    // may have saved more often than they restored.
    ~Playback() { m_dc.RestoreDC(m_level); }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // The metafile's box in its reference space: an enhanced metafile's frame in reference
    // pixels, a placeable metafile's box in its logical units, which is also its first window.
    void SetBox(const QRectF& box)
    {
        // The records may give the edges in either order. An empty box becomes one unit square,
        // because UpdateTransform divides by its sides.
        const QRectF normal = box.normalized();
        m_box = normal.isEmpty() ? QRectF(0, 0, 1, 1) : normal;
        if (!m_enhanced)
            SetWindow(m_box.topLeft(), m_box.size());
        UpdateTransform();
    }
    // A Windows metafile's first window, whose extents may run either way: the box it spans maps
    // onto the target.
    void SetWindow(QPointF origin, QSizeF extent)
    {
        // The box is put in order but the extent keeps its signs, so the origin lands on the
        // target's top left whichever way the axes run. With origin (0, 0) and extent (1000, -500)
        // the box is y -500 to 0 and the scale is 1 and -1: y 0 goes to -500, the box's top, and y
        // -500 to 0, its bottom. An empty window leaves the box before it in place.
        const QRectF normal = QRectF(origin, extent).normalized();
        if (!normal.isEmpty())
            m_box = normal;
        m_state.windowOrg = origin;
        m_state.windowExt = extent;
        UpdateTransform();
    }
    // An enhanced metafile's reference pixels per millimetre, for the metric mapping modes.
    void SetReferenceResolution(QPointF pixelsPerMillimetre) { m_pixelsPerMm = pixelsPerMillimetre; }

    // A reference into the Playback, which the players write to directly. It stays good across
    // RestoreDc, which assigns to the same object. After writing a window, viewport, mapping mode
    // or world transform, call MappingChanged.
    PlayState& State() { return m_state; }

    // ---- Objects ----
    void CreateObject(GdiObject object)
    {
        // A Windows metafile takes the first free place; an enhanced one names its place.
        for (auto& slot : m_objects) {
            // The file does not say which place an object gets, so the order must match the
            // writer's. After a pen (0) and a brush (1), deleting 0 and creating a font puts the
            // font in 0.
            if (std::holds_alternative<std::monostate>(slot)) {
                slot = std::move(object);
                return;
            }
        }
        if (m_objects.size() < kMaxObjects)
            m_objects.push_back(std::move(object));
    }
    void CreateObjectAt(quint32 index, GdiObject object)
    {
        // The index comes from the file; the limit keeps a damaged one from growing the table
        // without bound. Places skipped by the resize are empty.
        if (index >= kMaxObjects)
            return;
        if (index >= m_objects.size())
            m_objects.resize(index + 1);
        m_objects[index] = std::move(object);
    }
    void SelectObject(quint32 index)
    {
        // The object is copied into the state, so deleting or replacing its place later does not
        // change what is selected. Empty places and OtherObjects match none of the three kinds and
        // leave the selection alone.
        const GdiObject* object = nullptr;
        GdiObject stock;
        if (m_enhanced && (index & kStockObject)) {
            stock = StockObject(index);
            object = &stock;
        } else if (index < m_objects.size()) {
            object = &m_objects[index];
        }
        if (!object)
            return;
        if (const auto* pen = std::get_if<PenObject>(object))
            m_state.pen = *pen;
        else if (const auto* brush = std::get_if<BrushObject>(object))
            m_state.brush = *brush;
        else if (const auto* font = std::get_if<LogFont>(object))
            m_state.font = *font;
    }
    void DeleteObject(quint32 index)
    {
        // The place is emptied and not erased, since erasing would shift the numbers of the
        // objects after it.
        if (index < m_objects.size())
            m_objects[index] = std::monostate();
    }

    // ---- The state ----
    void SaveDc()
    {
        if (qsizetype(m_saved.size()) >= kMaxSaved)
            return;
        // The level goes into the state before the state is pushed, so that the saved copy carries
        // it.
        m_state.dcLevel = m_dc.SaveDC();
        m_saved.push_back(m_state);
    }
    void RestoreDc(int level)
    {
        // Negative: relative to the latest; positive: the level from the first save, 1 on.
        const qsizetype saved = qsizetype(m_saved.size());
        // With three saves, -1 gives index 2, the latest, and 2 gives index 1. A level of 0 gives
        // -1 and is ignored, like any level that was not saved.
        const qsizetype index = level < 0 ? saved + level : qsizetype(level) - 1;
        if (index < 0 || index >= saved)
            return;
        m_state = m_saved[size_t(index)];
        // The entry restored and those saved after it are gone, so each save can be restored once.
        m_saved.resize(size_t(index));
        // The context goes back together with the state because the clip is kept there alone. The
        // transform follows from the restored mapping and has to be worked out again.
        m_dc.RestoreDC(m_state.dcLevel);
        UpdateTransform();
    }
    void MappingChanged() { UpdateTransform(); }

    // ---- Drawing ----
    QPoint Map(QPointF logical) const { return Rounded(m_toDevice.map(logical)); }

    void MoveTo(QPointF p)
    {
        // The position is kept twice: in logical units here, for text and arcs that start from it,
        // and in pixels in the context, whose LineTo and PolyBezierTo draw from there.
        m_state.position = p;
        const QPoint at = Map(p);
        m_dc.MoveTo(at.x(), at.y());
    }
    void LineTo(QPointF p)
    {
        Prepare(false);
        m_state.position = p;
        const QPoint at = Map(p);
        m_dc.LineTo(at.x(), at.y());
    }
    void Poly(const std::vector<QPointF>& points, bool closed)
    {
        // A single point makes no line, and a list that failed to read comes here empty. Both draw
        // nothing.
        if (points.size() < 2)
            return;
        Prepare(closed);
        const std::vector<QPoint> mapped = MapAll(points);
        if (closed)
            m_dc.Polygon(mapped);
        else
            m_dc.Polyline(mapped);
    }
    void PolylineTo(const std::vector<QPointF>& points)
    {
        // Going through LineTo moves both positions along, so the next record continues from the
        // last point.
        for (const QPointF& p : points)
            LineTo(p);
    }
    void Bezier(const std::vector<QPointF>& points, bool fromPosition)
    {
        Prepare(false);
        const std::vector<QPoint> mapped = MapAll(points);
        if (fromPosition) {
            m_dc.PolyBezierTo(mapped);
        } else {
            m_dc.PolyBezier(mapped);
        }
        if (!points.empty())
            m_state.position = points.back();
    }
    // Drawn as a polygon of four mapped corners, so that a world transform can turn it; a box on
    // the device would stay upright.
    void Rectangle(const QRectF& box) { Poly({box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}, true); }
    void RoundRect(const QRectF& box, QSizeF corner)
    {
        // The corner size is a whole ellipse's, so each radius is half of it, and at most half the
        // box. A corner of 30 by 30 in a box 100 wide and 20 high gives radii of 15 and 10.
        const double rx = std::min(std::abs(corner.width()) / 2, box.width() / 2);
        const double ry = std::min(std::abs(corner.height()) / 2, box.height() / 2);
        std::vector<QPointF> points;
        const struct {
            QPointF centre;
            double from;
        } corners[] = {
            {{box.right() - rx, box.top() + ry}, 0},
            {{box.left() + rx, box.top() + ry}, 90},
            {{box.left() + rx, box.bottom() - ry}, 180},
            {{box.right() - rx, box.bottom() - ry}, 270},
        };
        // Four quarter turns, counterclockwise from the right end of the top right corner. The
        // straight sides come from the polygon joining each quarter's end to the next one's start.
        for (const auto& c : corners)
            AppendArc(points, QRectF(c.centre - QPointF(rx, ry), QSizeF(2 * rx, 2 * ry)), c.from, 90);
        Poly(points, true);
    }
    enum class ArcKind { Arc, Chord, Pie, ArcTo };
    // Part of the ellipse in a box, counterclockwise from the radial through start to the
    // radial through end; the whole ellipse when they meet.
    void Arc(const QRectF& box, QPointF start, QPointF end, ArcKind kind)
    {
        const QPointF centre = box.center();
        // The angle is that of the ellipse's equation, not of the ray: the offsets are weighted by
        // the box's sides. In a box 200 by 100 a point 100 right and 50 up gives atan2(10000,
        // 10000), 45 degrees, and AppendArc's point at 45 degrees lies on the ray through it.
        const auto angle = [&](QPointF p) {
            // Counterclockwise as the picture shows it: y runs down in its space.
            return std::atan2(-(p.y() - centre.y()) * box.width(), (p.x() - centre.x()) * box.height()) * 180
                   / std::numbers::pi;
        };
        const double from = angle(start);
        // Angles run from -180 to 180, so an arc across the left side comes out negative: from 170
        // to -170 is -340, which becomes 20. Equal angles give 0 and so the full 360.
        double sweep = angle(end) - from;
        if (sweep <= 0)
            sweep += 360;
        std::vector<QPointF> points;
        AppendArc(points, box, from, sweep);
        switch (kind) {
        case ArcKind::Arc: Poly(points, false); break;
        case ArcKind::Chord: Poly(points, true); break;
        case ArcKind::Pie:
            // The centre follows the arc's end, and closing the polygon draws the second radius
            // back to the start.
            points.push_back(centre);
            Poly(points, true);
            break;
        case ArcKind::ArcTo:
            // Puts the current position in front, which draws the line that joins it to the arc's
            // start.
            if (!points.empty())
                points.insert(points.begin(), m_state.position);
            Poly(points, false);
            if (!points.empty())
                m_state.position = points.back();
            break;
        }
    }
    void Ellipse(const QRectF& box)
    {
        std::vector<QPointF> points;
        AppendArc(points, box, 0, 360);
        Poly(points, true);
    }
    void Text(QPointF at, const QString& text, const QRectF* opaque)
    {
        // Filled before the glyphs, which would be covered otherwise, and before the test for
        // empty text, since a record can carry a box without characters.
        if (opaque && m_state.bkMode != kBkTransparent)
            m_dc.FillRect(DeviceBox(*opaque), Brush::Solid(m_state.bkColor));
        if (text.isEmpty())
            return;
        // With this flag the text starts at the current position and the record's own point is not
        // used.
        const QPointF origin = (m_state.textAlign & kTextAlignUpdateCp) ? m_state.position : at;
        // The scaling is done on a copy; the font in the state stays in logical units, or a second
        // text would be scaled twice. A height of -200 at a scale of 0.08 becomes -16. The scale
        // is not negative, so the sign, which tells character height from cell height, is kept.
        // Twelve points are a sixth of an inch, 16 pixels at 96 to the inch.
        LogFont font = m_state.font;
        font.height = int(std::lround(Clamp(font.height * m_scale.y())));
        font.width = int(std::lround(Clamp(font.width * m_scale.x())));
        // A font of no height given takes the system's twelve points.
        if (font.height == 0)
            font.height = -std::max(1, int(std::lround(m_dc.GetDeviceCaps(DeviceCap::LogPixelsY) / 6.0)));
        m_dc.SelectFont(Font(font));
        m_dc.SetTextColor(m_state.textColor);
        m_dc.SetBkColor(m_state.bkColor);
        m_dc.SetBkMode(m_state.bkMode == kBkTransparent ? BkMode::Transparent : BkMode::Opaque);
        // The update flag is masked off, as the starting point has been settled above.
        m_dc.SetTextAlign(m_state.textAlign & kTextAlignMask);
        const QPoint p = Map(origin);
        m_dc.TextOut(p.x(), p.y(), text);
    }
    // A bitmap record's picture, decoded when the record is played the first time.
    void Picture(const QRectF& box, qsizetype record, const std::function<QImage()>& decode)
    {
        // The result is kept under the record's position even when it is null, so a picture that
        // cannot be read is tried once and not at each repaint.
        const QImage image = m_bitmaps.Get(record, decode);
        if (image.isNull())
            return;
        // The corners go in unsorted, so a box that the mapping turns over gives a picture that is
        // turned over.
        m_dc.StretchPicture(DeviceCorners(box), image);
    }
    // A raster operation without a source: the rectangle in the brush, black or white.
    void FillWithoutSource(const QRectF& box, quint32 rop)
    {
        Brush brush;
        if (rop == kRopBlackness)
            brush = Brush::Solid(kBlack);
        else if (rop == kRopWhiteness)
            brush = Brush::Solid(kWhite);
        else if (rop == kRopPatCopy)
            brush = DeviceBrush();
        else
            return;
        // Unlike a picture, a fill has no direction, so it takes the sorted box. Raster operations
        // other than the three above have returned without drawing.
        m_dc.FillRect(DeviceBox(box), brush);
    }
    void IntersectClip(const QRectF& box)
    {
        const DcRect clip = DeviceBox(box);
        m_dc.IntersectClipRect(clip.left, clip.top, clip.right, clip.bottom);
    }
    void ResetClip()
    {
        // Dropping the clip also drops the one that holds the picture inside its rectangle, so
        // that one has to be set again.
        m_dc.SelectClipRgn(std::nullopt);
        ClipToTarget();
    }
    // For the path records, which go straight to the context. Shapes between the start and the end
    // of a path are drawn through the Playback as usual, and the context gathers them.
    DeviceContext& Dc() { return m_dc; }
    // Pen and brush for a path about to be drawn.
    void PreparePath(bool fill) { Prepare(fill); }

private:
    static constexpr size_t kMaxObjects = 1 << 16;
    static constexpr qsizetype kMaxSaved = 1 << 10;

    // Outside its rectangle a picture draws nothing.
    void ClipToTarget()
    {
        // The rectangle is widened to whole pixels. QRect's right and bottom are the last pixels
        // inside, while the clip wants the edges after them: a target from 10 to 20.5 covers
        // pixels 10 to 20 and is clipped at 21.
        const QRect box = m_target.toAlignedRect();
        m_dc.IntersectClipRect(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    }

    // A box's corners on the device as they fall, so that a picture drawn into it turns with the
    // mapping.
    DcRect DeviceCorners(const QRectF& box) const
    {
        const QPoint a = Map(box.topLeft());
        const QPoint b = Map(box.bottomRight());
        return {a.x(), a.y(), b.x(), b.y()};
    }
    // The box on the device from its lesser edges to its greater ones.
    DcRect DeviceBox(const QRectF& box) const
    {
        const DcRect corners = DeviceCorners(box);
        return {std::min(corners.left, corners.right), std::min(corners.top, corners.bottom),
                std::max(corners.left, corners.right), std::max(corners.top, corners.bottom)};
    }

    std::vector<QPoint> MapAll(const std::vector<QPointF>& points) const
    {
        std::vector<QPoint> mapped;
        mapped.reserve(points.size());
        for (const QPointF& p : points)
            mapped.push_back(Map(p));
        return mapped;
    }

    void AppendArc(std::vector<QPointF>& points, const QRectF& box, double from, double sweep) const
    {
        // The number of steps follows the size on the device, so a small drawing shown large still
        // looks round. A full circle 100 pixels across gives pi * 200 / 4 = 157 steps, each about
        // two pixels long. Short arcs take at least 8 steps and huge ones at most 360.
        const QRectF onTarget = m_toDevice.mapRect(box);
        const double perimeter = std::numbers::pi * (onTarget.width() + onTarget.height()) * sweep / 360;
        const int steps = std::clamp(int(perimeter / kArcStepPixels), kMinArcSteps, kMaxArcSteps);
        const QPointF centre = box.center();
        // Both ends are included, so there is one point more than steps. The points stay in
        // logical units, and Poly maps them.
        for (int i = 0; i <= steps; ++i) {
            const double a = (from + sweep * i / steps) * std::numbers::pi / 180;
            points.emplace_back(centre.x() + box.width() / 2 * std::cos(a), centre.y() - box.height() / 2 * std::sin(a));
        }
    }

    Brush DeviceBrush() const
    {
        // A hatched brush is filled evenly in its colour; its lines are not drawn.
        switch (m_state.brush.style) {
        case kBrushNull: return Brush::Hollow();
        case kBrushSolid:
        case kBrushHatched: return Brush::Solid(m_state.brush.color);
        default: return Brush::Solid(kPatternGrey);
        }
    }

    void Prepare(bool fill)
    {
        const PenObject& pen = m_state.pen;
        const quint32 caps = pen.style & kPenEndCapMask;
        const quint32 joins = pen.style & kPenJoinMask;
        // A pen has one width but the mapping two scales, so their mean is used: width 10 at
        // scales 0.2 and 0.4 gives 3 pixels. This is worked out at each drawing because the
        // mapping may have changed since the pen was selected.
        const int width = int(std::lround(Clamp(pen.width * (m_scale.x() + m_scale.y()) / 2)));
        m_dc.SelectPen(Pen::Geometric(PenStyleOf(pen.style), width, pen.color,
                                      caps == kPenEndSquare ? PenCap::Square
                                                            : (caps == kPenEndFlat ? PenCap::Flat : PenCap::Round),
                                      joins == kPenJoinBevel ? PenJoin::Bevel
                                                             : (joins == kPenJoinMiter ? PenJoin::Miter : PenJoin::Round)));
        // The hollow brush keeps a fill selected for an earlier shape out of lines and curves.
        m_dc.SelectBrush(fill ? DeviceBrush() : Brush::Hollow());
    }

    // The page's mapping: from logical units to the reference space.
    QTransform PageTransform() const
    {
        const PlayState& s = m_state;
        QTransform page;
        // A Windows metafile takes this branch whatever mode it sets. Its viewport is the fixed
        // box, so a window set later by the records fills the whole target again: with a box 1000
        // wide, a window extent of 200 gives a scale of 5.
        if (!m_enhanced || s.mapMode == kMmIsotropic || s.mapMode == kMmAnisotropic) {
            // An extent of 0 counts as 1, since the scales divide by it.
            const QSizeF window(s.windowExt.width() != 0 ? s.windowExt.width() : 1,
                                s.windowExt.height() != 0 ? s.windowExt.height() : 1);
            // A Windows metafile's viewport is the reference space's box itself.
            const QSizeF viewport = m_enhanced ? s.viewportExt : m_box.size();
            const QPointF viewportOrg = m_enhanced ? s.viewportOrg : m_box.topLeft();
            double sx = viewport.width() / window.width();
            double sy = viewport.height() / window.height();
            // Both axes take the smaller scale and keep their own directions: 2 and -0.5 become
            // 0.5 and -0.5.
            if (m_enhanced && s.mapMode == kMmIsotropic) {
                const double scale = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(scale, sx);
                sy = std::copysign(scale, sy);
            }
            // Qt applies the last call first: a point is measured from the window's origin,
            // scaled, and then set off from the viewport's origin. Another order would scale the
            // viewport's origin too.
            page.translate(viewportOrg.x(), viewportOrg.y());
            page.scale(sx, sy);
            page.translate(-s.windowOrg.x(), -s.windowOrg.y());
            return page;
        }
        // The metric and English modes: y runs up, in units of a fixed length.
        const int unitsPerInch = UnitsPerInch(MapMode(s.mapMode));
        page.translate(s.viewportOrg.x(), s.viewportOrg.y());
        // A mode without a fixed length skips the scaling, so that one unit is one reference pixel
        // and y runs down.
        if (unitsPerInch > 0) {
            // Divided in whole numbers, so that each mode's length is the double nearest to it.
            const double millimetres = kHundredthsPerInch / (100.0 * unitsPerInch);
            // With 254 units to the inch a unit is 2540 / 25400 = 0.1 millimetres. The minus turns
            // the upward y of these modes into the downward y of the reference space.
            page.scale(millimetres * m_pixelsPerMm.x(), -millimetres * m_pixelsPerMm.y());
        }
        page.translate(-s.windowOrg.x(), -s.windowOrg.y());
        return page;
    }

    void UpdateTransform()
    {
        QTransform toTarget;
        toTarget.translate(m_target.left(), m_target.top());
        // SetBox and SetWindow keep the box from having a side of 0. With a target 300 wide from
        // 50 and a box from 0 to 100, x 40 comes to 50 + 40 * 3 = 170.
        toTarget.scale(m_target.width() / m_box.width(), m_target.height() / m_box.height());
        toTarget.translate(-m_box.left(), -m_box.top());
        // In Qt's products the left factor acts first: world, then page, then target.
        m_toDevice = m_state.world * PageTransform() * toTarget;
        // The lengths of the mapped unit vectors, which hold under a rotation where m11 alone
        // would not: a quarter turn at scale 2 has m11 = 0 and m12 = 2, and gives 2. Pens and
        // fonts are sized by these.
        m_scale = {std::hypot(m_toDevice.m11(), m_toDevice.m12()), std::hypot(m_toDevice.m21(), m_toDevice.m22())};
    }

    static constexpr double kArcStepPixels = 4;
    static constexpr int kMinArcSteps = 8;
    static constexpr int kMaxArcSteps = 360;

    DeviceContext& m_dc;
    QRectF m_target;
    bool m_enhanced;
    DecodedBitmaps& m_bitmaps;
    // The level of the constructor's save, which the destructor goes back to.
    int m_level = 0;
    // The part of the reference space that fills the target. It is set before the records are
    // played, and window records do not change it.
    QRectF m_box{0, 0, 1, 1};
    // 96 pixels to the inch, used unless Play sets another resolution.
    QPointF m_pixelsPerMm{96 / 25.4, 96 / 25.4};
    PlayState m_state;
    std::vector<PlayState> m_saved;
    // Indexed by the numbers the records use; an empty place is a monostate.
    std::vector<GdiObject> m_objects;
    // Both this and m_scale are derived from the state, the box and the target by UpdateTransform.
    QTransform m_toDevice;
    QPointF m_scale{1, 1};
};

QRectF RectFromEdges(double left, double top, double right, double bottom)
{
    // Built from corners, so edges that run backwards give a negative width or height where a
    // caller has not put them in order.
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// ---- Windows metafiles ----

struct WmfLayout {
    qsizetype recordsStart = 0;
    // The placeable header's box (from its left and top edges to its right and bottom ones) and
    // units per inch, when it has one.
    std::optional<QRectF> box;
    int unitsPerInch = 0;
};

std::optional<WmfLayout> WmfLayoutOf(QByteArrayView bytes)
{
    ByteReader reader(bytes);
    WmfLayout layout;
    if (reader.U32() == kPlaceableKey) {
        reader.Skip(2);
        const qint16 left = reader.I16();
        const qint16 top = reader.I16();
        const qint16 right = reader.I16();
        const qint16 bottom = reader.I16();
        layout.unitsPerInch = reader.U16();
        layout.box = RectFromEdges(left, top, right, bottom).normalized();
        layout.recordsStart = kPlaceableHeaderBytes;
    }
    // Cut at the end of the data, as sliced needs a start inside it. Without the placeable key the
    // start is still 0, and the ordinary header is looked for there.
    const QByteArrayView rest = bytes.sliced(std::min(layout.recordsStart, bytes.size()));
    if (!reader.Ok() || rest.size() < kWmfHeaderBytes || !ObjectStorage::IsMetafile(rest))
        return std::nullopt;
    layout.recordsStart += kWmfHeaderBytes;
    return layout;
}

// One record's parameters; Windows metafiles keep them last first for the shapes.
class WmfParameters {
public:
    explicit WmfParameters(QByteArrayView bytes) : m_bytes(bytes) {}
    // A word past the record's end reads as 0, so a short record gives zeros and no read outside
    // it. Six bytes hold words 0 to 2, and At(3) is 0.
    qint16 At(int i) const { return 2 * qsizetype(i) + 2 <= m_bytes.size() ? qFromLittleEndian<qint16>(m_bytes.data() + 2 * i) : 0; }
    quint16 Word(int i) const { return quint16(At(i)); }
    // The low word comes first.
    quint32 Long(int i) const { return quint32(Word(i)) | quint32(Word(i + 1)) << 16; }
    // Points among the parameters are stored y first; those in WmfPoints' lists are stored x
    // first.
    QPointF Point(int yIndex) const { return QPointF(At(yIndex + 1), At(yIndex)); }
    // left, top, right, bottom stored as bottom, right, top, left from `first`.
    QRectF Box(int first) const { return RectFromEdges(At(first + 3), At(first + 2), At(first + 1), At(first)); }
    QByteArrayView Bytes() const { return m_bytes; }
    int Count() const { return int(m_bytes.size() / 2); }

private:
    QByteArrayView m_bytes;
};

std::vector<QPointF> WmfPoints(QByteArrayView bytes, qsizetype count)
{
    std::vector<QPointF> points;
    ByteReader reader(bytes);
    // The count is the file's word, so it is cut to the points the bytes can hold, four bytes
    // each. A negative count gives an empty list.
    count = std::min(count, bytes.size() / 4);
    points.reserve(size_t(std::max<qsizetype>(count, 0)));
    for (qsizetype i = 0; i < count; ++i) {
        const qint16 x = reader.I16();
        const qint16 y = reader.I16();
        points.emplace_back(x, y);
    }
    return points;
}

// A font record's LOGFONT: a Windows metafile's with 16-bit numbers and an 8-bit face name, an
// enhanced metafile's (wide) with 32-bit numbers and a UTF-16 one.
LogFont ReadLogFont(ByteReader& reader, bool wide)
{
    const auto number = [&reader, wide] { return wide ? reader.I32() : qint32(reader.I16()); };
    LogFont font;
    // The reads follow the order of the structure and must not be moved: five numbers, eight
    // single bytes, then the name. The name starts at byte 18 in the narrow form and at 28 in the
    // wide one.
    font.height = number();
    font.width = number();
    font.escapement = number();
    font.orientation = number();
    font.weight = number();
    font.italic = reader.U8() != 0;
    font.underline = reader.U8() != 0;
    font.strikeOut = reader.U8() != 0;
    font.charSet = reader.U8();
    font.outPrecision = reader.U8();
    font.clipPrecision = reader.U8();
    font.quality = reader.U8();
    font.pitchAndFamily = reader.U8();
    if (wide) {
        // A name may be cut short by the record's end, so no more is asked for than is left. What
        // follows its first zero is padding.
        const QByteArrayView face = reader.Bytes(std::min<qsizetype>(2 * kFaceNameBytes, reader.Remaining()));
        font.faceName = QString::fromUtf16(reinterpret_cast<const char16_t*>(face.data()), face.size() / 2);
        if (const qsizetype end = font.faceName.indexOf(QChar(0)); end >= 0)
            font.faceName.truncate(end);
        return font;
    }
    QByteArrayView face = reader.Bytes(std::min<qsizetype>(kFaceNameBytes, reader.Remaining()));
    if (const qsizetype end = face.indexOf('\0'); end >= 0)
        face = face.first(end);
    font.faceName = CodePage1252::Decode(face);
    return font;
}

// The part of a DIB that a blit takes from it: the whole when the source covers it.
QImage SourcePart(const QImage& image, int x, int y, int width, int height, bool bottomUp)
{
    // A source size that is not positive also gives the whole picture.
    if (image.isNull() || width <= 0 || height <= 0 || (x == 0 && y == 0 && width >= image.width() && height >= image.height()))
        return image;
    // A bottom-up bitmap counts its rows from its last.
    const int top = bottomUp ? image.height() - y - height : y;
    // The image has its top row first, so the row is counted from the other end for a bottom-up
    // bitmap: y 10 and height 20 in 100 rows start at 100 - 10 - 20 = 70.
    return image.copy(x, top, width, height);
}

bool DibIsBottomUp(QByteArrayView dib)
{
    // The height is at byte 8 of an info header of 40 bytes or more; a negative one marks rows
    // stored from the top down.
    return dib.size() >= 12 && qFromLittleEndian<quint32>(dib.data()) >= 40 && qFromLittleEndian<qint32>(dib.data() + 8) > 0;
}

// The window the records set first, which maps onto the target before any is set.
std::optional<QRectF> FirstWindow(QByteArrayView records)
{
    std::optional<QPointF> origin;
    std::optional<QSizeF> extent;
    ByteReader reader(records);
    // Reads ahead without drawing and stops once both the origin and the extent are found. Six
    // bytes are a record's size and function, the least that can follow.
    for (int n = 0; n < kMaxRecords && reader.Remaining() >= 6 && !(origin && extent); ++n) {
        const quint32 words = reader.U32();
        const quint16 function = reader.U16();
        if (words < kWmfRecordHeaderWords || function == kWmfEof)
            break;
        const WmfParameters p(reader.Bytes(qsizetype(words - kWmfRecordHeaderWords) * 2));
        if (!reader.Ok())
            break;
        if (function == kWmfSetWindowOrg && !origin)
            origin = p.Point(0);
        else if (function == kWmfSetWindowExt && !extent)
            extent = QSizeF(p.At(1), p.At(0));
    }
    // An origin alone gives no size to scale by. An extent alone is taken from (0, 0).
    if (!extent)
        return std::nullopt;
    return QRectF(origin.value_or(QPointF()), *extent);
}

void PlayWmf(Playback& play, QByteArrayView records)
{
    PlayState& s = play.State();
    ByteReader reader(records);
    for (int n = 0; n < kMaxRecords && reader.Remaining() >= 6; ++n) {
        // Counted from the first record, not from the file's start. It serves as the key for the
        // decoded picture, so it has to be the same each time the metafile is played.
        const qsizetype recordAt = reader.Position();
        const quint32 words = reader.U32();
        const quint16 function = reader.U16();
        // A size below its own three words would wrap round in the subtraction below. A good size
        // counts words: 5 means two words, 4 bytes, of parameters.
        if (words < kWmfRecordHeaderWords || function == kWmfEof)
            return;
        const WmfParameters p(reader.Bytes(qsizetype(words - kWmfRecordHeaderWords) * 2));
        if (!reader.Ok())
            return;
        switch (function) {
        case kWmfSaveDc: play.SaveDc(); break;
        case kWmfRestoreDc: play.RestoreDc(p.At(0)); break;
        case kWmfSetBkMode: s.bkMode = p.Word(0); break;
        case kWmfSetMapMode:
            s.mapMode = p.Word(0);
            play.MappingChanged();
            break;
        case kWmfSetTextAlign: s.textAlign = p.Word(0); break;
        case kWmfSetBkColor: s.bkColor = ColourOf(p.Long(0)); break;
        case kWmfSetTextColor: s.textColor = ColourOf(p.Long(0)); break;
        case kWmfSetWindowOrg:
            s.windowOrg = p.Point(0);
            play.MappingChanged();
            break;
        case kWmfSetWindowExt:
            s.windowExt = QSizeF(p.At(1), p.At(0));
            play.MappingChanged();
            break;
        case kWmfOffsetWindowOrg:
            s.windowOrg += p.Point(0);
            play.MappingChanged();
            break;
        case kWmfScaleWindowExt:
            // The words are y divisor, y factor, x divisor, x factor. For 2, 1, 4, 3 an extent of
            // 1000 by 800 becomes 750 by 400. A divisor of 0 leaves the extent as it was.
            if (p.At(0) != 0 && p.At(2) != 0) {
                s.windowExt = QSizeF(s.windowExt.width() * p.At(3) / p.At(2), s.windowExt.height() * p.At(1) / p.At(0));
                play.MappingChanged();
            }
            break;
        case kWmfSelectObject: play.SelectObject(p.Word(0)); break;
        case kWmfDeleteObject: play.DeleteObject(p.Word(0)); break;
        // The width is stored as a point, whose y in word 2 is passed over; the colour follows in
        // words 3 and 4.
        case kWmfCreatePenIndirect: play.CreateObject(PenObject{p.Word(0), double(p.At(1)), ColourOf(p.Long(3))}); break;
        case kWmfCreateBrushIndirect: play.CreateObject(BrushObject{p.Word(0), ColourOf(p.Long(1))}); break;
        case kWmfCreateFontIndirect: {
            ByteReader font(p.Bytes());
            play.CreateObject(ReadLogFont(font, false));
            break;
        }
        // The pattern is not read. The brush still has to take its place, or the numbers of later
        // objects would be off.
        case kWmfCreatePatternBrush:
        case kWmfDibCreatePatternBrush: play.CreateObject(BrushObject{0xFF, kPatternGrey}); break;
        case kWmfCreatePalette:
        case kWmfCreateRegion: play.CreateObject(OtherObject{}); break;
        case kWmfMoveTo: play.MoveTo(p.Point(0)); break;
        case kWmfLineTo: play.LineTo(p.Point(0)); break;
        case kWmfRectangle: play.Rectangle(p.Box(0)); break;
        case kWmfEllipse: play.Ellipse(p.Box(0)); break;
        case kWmfRoundRect: play.RoundRect(p.Box(2), QSizeF(p.At(1), p.At(0))); break;
        // Last first: the end point in words 0 and 1, the start point in 2 and 3, and the box from
        // word 4.
        case kWmfArc: play.Arc(p.Box(4), p.Point(2), p.Point(0), Playback::ArcKind::Arc); break;
        case kWmfPie: play.Arc(p.Box(4), p.Point(2), p.Point(0), Playback::ArcKind::Pie); break;
        case kWmfChord: play.Arc(p.Box(4), p.Point(2), p.Point(0), Playback::ArcKind::Chord); break;
        case kWmfPolygon:
        case kWmfPolyline:
            // The points follow the count word. The min keeps the slice inside a record that has
            // no parameters.
            play.Poly(WmfPoints(p.Bytes().sliced(std::min<qsizetype>(2, p.Bytes().size())), p.At(0)), function == kWmfPolygon);
            break;
        case kWmfPolyPolygon: {
            const int polygons = p.Word(0);
            if (polygons + 1 > p.Count())
                break;
            // The number of polygons, a count for each, then the points of all. For counts of 3
            // and 4 the points start at byte 2 + 4 = 6 and the second polygon at 6 + 12 = 18.
            qsizetype at = 2 + 2 * qsizetype(polygons);
            for (int i = 0; i < polygons && at < p.Bytes().size(); ++i) {
                const qsizetype count = p.Word(1 + i);
                play.Poly(WmfPoints(p.Bytes().sliced(at), count), true);
                at += 4 * count;
            }
            break;
        }
        case kWmfIntersectClipRect: play.IntersectClip(p.Box(0)); break;
        case kWmfTextOut: {
            const int count = std::max<int>(p.At(0), 0);
            // The string fills whole words and the point comes after it. Five characters take
            // three words, so the record needs 1 + 3 + 2 = 6 and the point starts at word 4.
            const qsizetype padded = (count + 1) / 2;
            if (1 + padded + 2 > p.Count())
                break;
            const QByteArrayView text = p.Bytes().sliced(2, count);
            play.Text(p.Point(1 + int(padded)), TextOf(text, s.font), nullptr);
            break;
        }
        case kWmfExtTextOut: {
            const int count = std::max<int>(p.At(2), 0);
            const quint16 options = p.Word(3);
            const bool withRect = options & (kTextOutOpaque | kTextOutClipped);
            // Four words come first: y, x, the count and the options. The rectangle's four stand
            // before the string if either flag is set, which moves it from byte 8 to 16.
            const qsizetype textAt = withRect ? 16 : 8;
            if (textAt + count > p.Bytes().size())
                break;
            const QRectF opaqueBox = RectFromEdges(p.At(4), p.At(5), p.At(6), p.At(7));
            play.Text(p.Point(0), TextOf(p.Bytes().sliced(textAt, count), s.font),
                      withRect && (options & kTextOutOpaque) ? &opaqueBox : nullptr);
            break;
        }
        case kWmfStretchDib:
        case kWmfDibStretchBlt:
        case kWmfDibBitBlt: {
            // The raster operation, a stretch's colour use, the source's size (a stretch's own),
            // the source's corner, the destination's size and corner, then the DIB. A blit without
            // a DIB has a reserved word after the source's corner.
            const bool stretch = function != kWmfDibBitBlt;
            // The words before the DIB, as listed above: 2 + 1 + 2 + 2 + 2 + 2 = 11 for the first
            // kind, 10 without the colour use, and 8 without a source size as well. The form
            // without a DIB has one reserved word more, so more than that means that a DIB
            // follows.
            const int sizeWords = function == kWmfStretchDib ? 11 : (stretch ? 10 : 8);
            const bool withDib = function == kWmfStretchDib || p.Count() > sizeWords + 1;
            // The index walks through the words, so the reads below must keep their order. For a
            // kWmfDibStretchBlt with a DIB the source takes words 2 to 5, the destination's size 6
            // and 7 and its corner 8 and 9, and the DIB starts at word 10, byte 20.
            int i = 2;
            if (function == kWmfStretchDib)
                ++i;
            const int sourceHeight = stretch ? p.At(i++) : 0;
            const int sourceWidth = stretch ? p.At(i++) : 0;
            const int sourceY = p.At(i++);
            const int sourceX = p.At(i++);
            if (!withDib)
                ++i;
            const int height = p.At(i++);
            const int width = p.At(i++);
            const QRectF box(p.Point(i), QSizeF(width, height));
            i += 2;
            if (!withDib) {
                play.FillWithoutSource(box, p.Long(0));
                break;
            }
            const QByteArrayView dib = p.Bytes().sliced(std::min<qsizetype>(2 * i, p.Bytes().size()));
            play.Picture(box, recordAt, [&] {
                // A plain blit has no source size of its own and takes as much as it covers.
                return SourcePart(ImageFromDib(dib), sourceX, sourceY, stretch ? sourceWidth : width,
                                  stretch ? sourceHeight : height, DibIsBottomUp(dib));
            });
            break;
        }
        default: break;
        }
    }
}

// ---- Enhanced metafiles ----

struct EmfHeader {
    QRect bounds;
    QRect frame;
    QSize device;
    QSize millimetres;
};

using PictureSignatures::kEmfSignature;

std::optional<EmfHeader> EmfHeaderOf(QByteArrayView bytes)
{
    ByteReader reader(bytes);
    if (reader.U32() != kEmfHeader)
        return std::nullopt;
    reader.Skip(4);
    const auto rect = [&reader] {
        const qint32 left = reader.I32();
        const qint32 top = reader.I32();
        const qint32 right = reader.I32();
        const qint32 bottom = reader.I32();
        // Holds right and bottom as they were read, but QRect's width() is then one more than
        // right - left. Where the real extent matters, the edges are subtracted instead.
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    EmfHeader header;
    header.bounds = rect();
    header.frame = rect();
    if (reader.U32() != kEmfSignature)
        return std::nullopt;
    reader.Skip(24);  // version, bytes, records, handles, reserved, description, palette entries
    header.device.setWidth(reader.I32());
    header.device.setHeight(reader.I32());
    header.millimetres.setWidth(reader.I32());
    header.millimetres.setHeight(reader.I32());
    if (!reader.Ok())
        return std::nullopt;
    return header;
}

QRectF EmfRect(ByteReader& reader)
{
    const double left = reader.I32();
    const double top = reader.I32();
    const double right = reader.I32();
    const double bottom = reader.I32();
    return RectFromEdges(left, top, right, bottom);
}

QPointF EmfPoint(ByteReader& reader)
{
    const double x = reader.I32();
    const double y = reader.I32();
    return {x, y};
}

std::vector<QPointF> EmfPoints(ByteReader& reader, quint32 count, bool small)
{
    std::vector<QPointF> points;
    const qsizetype bytes = small ? 4 : 8;
    // A count larger than the record can hold gives no points at all, and is checked before the
    // reserve so that it cannot ask for memory the data does not back.
    if (count > quint32(reader.Remaining() / bytes))
        return points;
    points.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        if (small) {
            const qint16 x = reader.I16();
            const qint16 y = reader.I16();
            points.emplace_back(x, y);
        } else {
            points.push_back(EmfPoint(reader));
        }
    }
    return points;
}

QTransform EmfTransform(ByteReader& reader)
{
    float values[6] = {};
    for (float& value : values) {
        // The bits are read as a number and copied, which gives the float they stand for. One that
        // is not finite would spread through the whole transform, so it becomes 0.
        const quint32 bits = reader.U32();
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value))
            value = 0;
    }
    return QTransform(values[0], values[1], values[2], values[3], values[4], values[5]);
}

// The DIB a record carries at offsets from its start.
QImage EmfImage(QByteArrayView record, quint32 headerAt, quint32 headerBytes, quint32 bitsAt, quint32 bitsBytes,
                bool* bottomUp)
{
    // The sums are made in 64 bits: in 32, an offset of 0xFFFFFFF0 with 0x20 bytes would wrap to
    // 0x10 and pass. On failure bottomUp is not written, so the caller sets it beforehand.
    if (headerBytes == 0 || quint64(headerAt) + headerBytes > quint64(record.size())
        || quint64(bitsAt) + bitsBytes > quint64(record.size()))
        return {};
    const QByteArrayView header = record.sliced(headerAt, headerBytes);
    *bottomUp = DibIsBottomUp(header);
    return ImageFromDib(header, record.sliced(bitsAt, bitsBytes));
}

void PlayEmfText(Playback& play, QByteArrayView record, ByteReader& reader, bool wide)
{
    reader.Skip(16 + 12);  // bounds, graphics mode, scales
    const QPointF at = EmfPoint(reader);
    const quint32 count = reader.U32();
    const quint32 textAt = reader.U32();
    const quint32 options = reader.U32();
    const QRectF box = EmfRect(reader);
    const quint64 bytes = quint64(count) * (wide ? 2 : 1);
    // The offset counts from the record's start, its type and size included, so the text is cut
    // from the record and not from the reader.
    if (!reader.Ok() || quint64(textAt) + bytes > quint64(record.size()))
        return;
    const QByteArrayView text = record.sliced(textAt, qsizetype(bytes));
    const QString string = wide ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), count)
                                : TextOf(text, play.State().font);
    play.Text(at, string, (options & kTextOutOpaque) ? &box : nullptr);
}

void PlayEmf(Playback& play, QByteArrayView bytes)
{
    PlayState& s = play.State();
    ByteReader records(bytes);
    for (int n = 0; n < kMaxRecords && records.Remaining() >= kEmfRecordHeaderBytes; ++n) {
        const quint32 type = records.U32();
        const quint32 size = records.U32();
        // The type and size are part of the size, so less than 8 would not move on and would wrap
        // in the subtraction. A damaged record ends the playing, as there is no telling where the
        // next one starts; what was drawn before it stays.
        if (size < kEmfRecordHeaderBytes || size % 4 != 0 || size - kEmfRecordHeaderBytes > quint32(records.Remaining()))
            return;
        const qsizetype recordAt = records.Position() - kEmfRecordHeaderBytes;
        const QByteArrayView record = bytes.sliced(recordAt, size);
        // Moves on to the next record before this one is read. The case below has its own reader,
        // so reading too little or too far does not shift the records after it.
        records.Skip(size - kEmfRecordHeaderBytes);
        ByteReader r(record.sliced(kEmfRecordHeaderBytes));
        switch (type) {
        case kEmfEof: return;
        case kEmfSaveDc: play.SaveDc(); break;
        case kEmfRestoreDc: play.RestoreDc(r.I32()); break;
        case kEmfSetMapMode: s.mapMode = int(r.U32()); play.MappingChanged(); break;
        case kEmfSetBkMode: s.bkMode = int(r.U32()); break;
        case kEmfSetTextAlign: s.textAlign = int(r.U32()); break;
        case kEmfSetTextColor: s.textColor = ColourOf(r.U32()); break;
        case kEmfSetBkColor: s.bkColor = ColourOf(r.U32()); break;
        case kEmfSetWindowExt: s.windowExt = QSizeF(r.I32(), r.I32()); play.MappingChanged(); break;
        case kEmfSetWindowOrg: s.windowOrg = EmfPoint(r); play.MappingChanged(); break;
        case kEmfSetViewportExt: s.viewportExt = QSizeF(r.I32(), r.I32()); play.MappingChanged(); break;
        case kEmfSetViewportOrg: s.viewportOrg = EmfPoint(r); play.MappingChanged(); break;
        case kEmfScaleViewportExt:
        case kEmfScaleWindowExt: {
            const double xNum = r.I32();
            const double xDenom = r.I32();
            const double yNum = r.I32();
            const double yDenom = r.I32();
            if (xDenom == 0 || yDenom == 0)
                break;
            // The two records differ only in the extent they change; the reference lets one
            // calculation serve both.
            QSizeF& extent = type == kEmfScaleWindowExt ? s.windowExt : s.viewportExt;
            extent = QSizeF(extent.width() * xNum / xDenom, extent.height() * yNum / yDenom);
            play.MappingChanged();
            break;
        }
        case kEmfSetWorldTransform: s.world = EmfTransform(r); play.MappingChanged(); break;
        case kEmfModifyWorldTransform: {
            const QTransform x = EmfTransform(r);
            switch (r.U32()) {
            case kModifyIdentity: s.world = QTransform(); break;
            // The left factor acts first: here the new transform comes before the present one, and
            // in the next case after it.
            case kModifyLeft: s.world = x * s.world; break;
            case kModifyRight: s.world = s.world * x; break;
            case kModifySet: s.world = x; break;
            default: break;
            }
            play.MappingChanged();
            break;
        }
        case kEmfSelectObject: play.SelectObject(r.U32()); break;
        case kEmfDeleteObject: play.DeleteObject(r.U32()); break;
        case kEmfCreatePen: {
            const quint32 index = r.U32();
            const quint32 style = r.U32();
            const double width = r.I32();
            r.Skip(4);
            play.CreateObjectAt(index, PenObject{style, width, ColourOf(r.U32())});
            break;
        }
        case kEmfExtCreatePen: {
            const quint32 index = r.U32();
            r.Skip(16);  // the pattern bitmap's place
            const quint32 style = r.U32();
            const double width = r.U32();
            r.Skip(4);  // brush style
            play.CreateObjectAt(index, PenObject{style, width, ColourOf(r.U32())});
            break;
        }
        case kEmfCreateBrushIndirect: {
            const quint32 index = r.U32();
            const quint32 style = r.U32();
            play.CreateObjectAt(index, BrushObject{style, ColourOf(r.U32())});
            break;
        }
        case kEmfCreateMonoBrush:
        // 0xFF is none of the known styles, so DeviceBrush answers with the pattern grey.
        case kEmfCreateDibPatternBrushPt: play.CreateObjectAt(r.U32(), BrushObject{0xFF, kPatternGrey}); break;
        case kEmfCreatePalette: play.CreateObjectAt(r.U32(), OtherObject{}); break;
        case kEmfExtCreateFontIndirectW: {
            const quint32 index = r.U32();
            play.CreateObjectAt(index, ReadLogFont(r, true));
            break;
        }
        case kEmfMoveTo: play.MoveTo(EmfPoint(r)); break;
        case kEmfLineTo: play.LineTo(EmfPoint(r)); break;
        case kEmfRectangle: play.Rectangle(EmfRect(r)); break;
        case kEmfEllipse: play.Ellipse(EmfRect(r)); break;
        case kEmfRoundRect: {
            const QRectF box = EmfRect(r);
            const double width = r.I32();
            play.RoundRect(box, QSizeF(width, r.I32()));
            break;
        }
        case kEmfArc:
        case kEmfChord:
        case kEmfPie:
        case kEmfArcTo: {
            const QRectF box = EmfRect(r);
            const QPointF start = EmfPoint(r);
            const QPointF end = EmfPoint(r);
            const auto kind = type == kEmfArc ? Playback::ArcKind::Arc
                              : type == kEmfChord ? Playback::ArcKind::Chord
                              : type == kEmfPie ? Playback::ArcKind::Pie : Playback::ArcKind::ArcTo;
            play.Arc(box, start, end, kind);
            break;
        }
        case kEmfPolygon: case kEmfPolyline: case kEmfPolyBezier: case kEmfPolyBezierTo: case kEmfPolylineTo:
        case kEmfPolygon16: case kEmfPolyline16: case kEmfPolyBezier16: case kEmfPolyBezierTo16: case kEmfPolylineTo16: {
            const bool small = type >= kEmfPolyBezier16;
            // The 16-bit records stand in the same order as the 32-bit ones, 83 higher, so one
            // switch serves both: 86 becomes 3, a polygon, and 89 becomes 6.
            const quint32 kind = small ? type - (kEmfPolyBezier16 - kEmfPolyBezier) : type;
            r.Skip(16);
            const std::vector<QPointF> points = EmfPoints(r, r.U32(), small);
            switch (kind) {
            case kEmfPolygon: play.Poly(points, true); break;
            case kEmfPolyline: play.Poly(points, false); break;
            case kEmfPolyBezier: play.Bezier(points, false); break;
            case kEmfPolyBezierTo: play.Bezier(points, true); break;
            default: play.PolylineTo(points); break;
            }
            break;
        }
        case kEmfPolyPolyline: case kEmfPolyPolygon: case kEmfPolyPolyline16: case kEmfPolyPolygon16: {
            const bool small = type >= kEmfPolyPolyline16;
            r.Skip(16);
            const quint32 polygons = r.U32();
            r.Skip(4);
            // Checked before the list of counts is made, as each polygon needs four bytes for its
            // count.
            if (polygons > quint32(r.Remaining() / 4))
                break;
            std::vector<quint32> counts(polygons);
            for (quint32& count : counts)
                count = r.U32();
            const bool closed = type == kEmfPolyPolygon || type == kEmfPolyPolygon16;
            for (const quint32 count : counts)
                play.Poly(EmfPoints(r, count, small), closed);
            break;
        }
        case kEmfIntersectClipRect: play.IntersectClip(EmfRect(r)); break;
        case kEmfExtSelectClipRgn: {
            const quint32 dataBytes = r.U32();
            // A copy without region data stands for no clip. Other region records are passed over
            // and leave the clip as it is.
            if (r.U32() == kRegionCopy && dataBytes == 0)
                play.ResetClip();
            break;
        }
        case kEmfBeginPath: play.Dc().BeginPath(); break;
        case kEmfEndPath: play.Dc().EndPath(); break;
        case kEmfCloseFigure: play.Dc().CloseFigure(); break;
        case kEmfAbortPath: play.Dc().EndPath(); break;
        // The path is already in the context, so the pen and brush need to be selected just before
        // it is drawn.
        case kEmfFillPath: play.PreparePath(true); play.Dc().FillPath(); break;
        case kEmfStrokePath: play.PreparePath(false); play.Dc().StrokePath(); break;
        case kEmfStrokeAndFillPath: play.PreparePath(true); play.Dc().StrokeAndFillPath(); break;
        case kEmfExtTextOutA:
        case kEmfExtTextOutW: PlayEmfText(play, record, r, type == kEmfExtTextOutW); break;
        case kEmfBitBlt:
        case kEmfStretchBlt: {
            r.Skip(16);
            const QRectF box(EmfPoint(r), QSizeF(r.I32(), r.I32()));
            const quint32 rop = r.U32();
            const int sourceX = r.I32();
            const int sourceY = r.I32();
            r.Skip(24 + 4 + 4);  // the source's transform, background colour and colour use
            const quint32 headerAt = r.U32();
            const quint32 headerBytes = r.U32();
            const quint32 bitsAt = r.U32();
            const quint32 bitsBytes = r.U32();
            // The record of a plain blit ends before a source size, so the destination's serves; a
            // stretch reads its own below.
            int sourceWidth = int(box.width());
            int sourceHeight = int(box.height());
            if (type == kEmfStretchBlt) {
                sourceWidth = r.I32();
                sourceHeight = r.I32();
            }
            // No header means no source picture, so the raster operation decides what is filled.
            if (headerBytes == 0) {
                play.FillWithoutSource(box, rop);
                break;
            }
            play.Picture(box, recordAt, [&] {
                bool bottomUp = false;
                const QImage image = EmfImage(record, headerAt, headerBytes, bitsAt, bitsBytes, &bottomUp);
                return SourcePart(image, sourceX, sourceY, sourceWidth, sourceHeight, bottomUp);
            });
            break;
        }
        case kEmfStretchDiBits:
        case kEmfSetDiBitsToDevice: {
            r.Skip(16);
            const QPointF at = EmfPoint(r);
            const int sourceX = r.I32();
            const int sourceY = r.I32();
            const int sourceWidth = r.I32();
            const int sourceHeight = r.I32();
            const quint32 headerAt = r.U32();
            const quint32 headerBytes = r.U32();
            const quint32 bitsAt = r.U32();
            const quint32 bitsBytes = r.U32();
            // Without a stretch the picture keeps its source's size, taken in logical units.
            QSizeF size(sourceWidth, sourceHeight);
            if (type == kEmfStretchDiBits) {
                r.Skip(8);  // colour use, raster operation
                const double width = r.I32();
                size = QSizeF(width, r.I32());
            }
            play.Picture(QRectF(at, size), recordAt, [&] {
                bool bottomUp = false;
                const QImage image = EmfImage(record, headerAt, headerBytes, bitsAt, bitsBytes, &bottomUp);
                return SourcePart(image, sourceX, sourceY, sourceWidth, sourceHeight, bottomUp);
            });
            break;
        }
        default: break;
        }
    }
}

// The frame of an enhanced metafile in its reference pixels; its bounds when the frame is empty.
QRectF EmfBox(const EmfHeader& header)
{
    if (header.device.width() > 0 && header.device.height() > 0 && header.millimetres.width() > 0
        && header.millimetres.height() > 0 && header.frame.width() > 0 && header.frame.height() > 0) {
        // The frame is in hundredths of a millimetre, so this is pixels for each of them: 1000
        // pixels over 250 millimetres give 0.04, and a frame edge at 5000 falls on pixel 200.
        const double x = double(header.device.width()) / (header.millimetres.width() * 100.0);
        const double y = double(header.device.height()) / (header.millimetres.height() * 100.0);
        return RectFromEdges(header.frame.left() * x, header.frame.top() * y, header.frame.right() * x,
                             header.frame.bottom() * y);
    }
    // The bounds name the last pixels inside, so one is added to reach the outer edge: 0 to 99 is
    // 100 pixels wide.
    return RectFromEdges(header.bounds.left(), header.bounds.top(), header.bounds.right() + 1.0,
                         header.bounds.bottom() + 1.0);
}

QRectF DeviceRect(const DeviceContext& dc, const DcRect& rect)
{
    // Mapped corner by corner and then put in order, since y may run upwards in the caller's
    // mapping.
    return QRectF(QPointF(dc.LPtoDP(QPoint(rect.left, rect.top))), QPointF(dc.LPtoDP(QPoint(rect.right, rect.bottom))))
        .normalized();
}

} // namespace

QImage DecodedBitmaps::Get(qsizetype record, const std::function<QImage()>& decode)
{
    // Held while decoding, so that two threads do not decode the same record twice; the decode
    // function must not call Get on the same object, which would wait for itself. The key is just
    // a position in one metafile, so each metafile needs its own DecodedBitmaps.
    const QMutexLocker lock(&m_mutex);
    if (const auto it = m_images.find(record); it != m_images.end())
        return it->second;
    return m_images.emplace(record, decode()).first->second;
}

std::optional<QSize> SizeHundredths(QByteArrayView metafile)
{
    if (const std::optional<EmfHeader> header = EmfHeaderOf(metafile)) {
        // The frame is already in hundredths of a millimetre. The size is taken from its edges,
        // without the extra one of QRect's width().
        if (header->frame.width() > 0 && header->frame.height() > 0)
            return QSize(header->frame.right() - header->frame.left(), header->frame.bottom() - header->frame.top());
        return std::nullopt;
    }
    const std::optional<WmfLayout> layout = WmfLayoutOf(metafile);
    if (!layout || !layout->box || layout->unitsPerInch <= 0 || layout->box->isEmpty())
        return std::nullopt;
    // 1440 units at 1440 to the inch give 2540 hundredths of a millimetre. Fractions are cut off.
    return QSize(int(layout->box->width() * kHundredthsPerInch / layout->unitsPerInch),
                 int(layout->box->height() * kHundredthsPerInch / layout->unitsPerInch));
}

bool Play(DeviceContext& dc, QByteArrayView metafile, const DcRect& rect, DecodedBitmaps& bitmaps)
{
    // Has to be worked out before the Playback is made, because its constructor replaces the
    // caller's mapping.
    const QRectF target = DeviceRect(dc, rect);
    if (const std::optional<EmfHeader> header = EmfHeaderOf(metafile)) {
        Playback play(dc, target, true, bitmaps);
        if (header->millimetres.width() > 0 && header->millimetres.height() > 0)
            play.SetReferenceResolution({double(header->device.width()) / header->millimetres.width(),
                                         double(header->device.height()) / header->millimetres.height()});
        // Comes after the resolution, which does not update the transform by itself; SetBox does.
        play.SetBox(EmfBox(*header));
        PlayEmf(play, metafile);
        return true;
    }
    const std::optional<WmfLayout> layout = WmfLayoutOf(metafile);
    if (!layout)
        return false;
    const QByteArrayView records = metafile.sliced(layout->recordsStart);
    Playback play(dc, target, false, bitmaps);
    // The placeable box is preferred, as it is stated outright. Without one the window is looked
    // up in advance, so that anything drawn before the window records is already placed by it.
    // With neither, the box stays one unit square.
    if (layout->box)
        play.SetBox(*layout->box);
    else if (const std::optional<QRectF> window = FirstWindow(records))
        play.SetWindow(window->topLeft(), window->size());
    PlayWmf(play, records);
    // Says that the header was recognised; the records may still have ended early at a damaged
    // one.
    return true;
}

} // namespace MetafilePlayer
