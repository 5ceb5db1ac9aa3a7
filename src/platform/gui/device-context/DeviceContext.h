// Stands in for the GDI device context: mapping modes with window and viewport extents and
// origins, text out with alignment and background modes, fonts, pens, brushes, lines, curves,
// rectangles, paths, clip regions and saved states. Subclasses draw through QPainter, record
// every call for tests, or only measure (an information context).
#pragma once

#include "platform/services/ColorRef.h"
#include "platform/gui/fonts/DrawingFont.h"
#include "platform/gui/device-context/PenAndBrush.h"

#include <QPainterPath>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QTransform>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class QImage;
class QPaintDevice;
class QPainter;
class QTextDocument;

// A rectangle by its edges, as the drawing formulas give it; with y upwards top > bottom.
struct DcRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const DcRect&) const = default;
};

// Mapping modes; the fixed ones put the given number of logical units in an inch, y upwards.
enum class MapMode { Text = 1, LoMetric = 2, HiMetric = 3, LoEnglish = 4, HiEnglish = 5, Twips = 6, Anisotropic = 8 };
// Logical units per inch of a fixed mapping mode; 0 for the others.
int UnitsPerInch(MapMode mode);

// Text alignment flags: one horizontal and one vertical, or-ed.
namespace TextAlign {
constexpr int Left = 0;
constexpr int Right = 2;
constexpr int Center = 6;
constexpr int Top = 0;
constexpr int Bottom = 8;
constexpr int Baseline = 24;
constexpr int HorizontalMask = 6;
constexpr int VerticalMask = 24;
} // namespace TextAlign

enum class BkMode { Transparent = 1, Opaque = 2 };

// How a pen meets what is already drawn; the inverting ones make a second drawing erase the first.
enum class RasterOp { Black = 1, Not = 6, XorPen = 7, CopyPen = 13 };

// Format flags of DrawText.
namespace DrawTextFlag {
constexpr unsigned Left = 0x0;
constexpr unsigned Center = 0x1;
constexpr unsigned Right = 0x2;
constexpr unsigned VCenter = 0x4;
constexpr unsigned Bottom = 0x8;
constexpr unsigned WordBreak = 0x10;
constexpr unsigned SingleLine = 0x20;
// A tab moves the text on to the next multiple of eight characters.
constexpr unsigned ExpandTabs = 0x40;
constexpr unsigned NoClip = 0x100;
constexpr unsigned ExternalLeading = 0x200;
constexpr unsigned CalcRect = 0x400;
constexpr unsigned NoPrefix = 0x800;
} // namespace DrawTextFlag

enum class DeviceCap {
    LogPixelsX, LogPixelsY,    // dots per inch
    HorzRes, VertRes,          // drawable area, pixels
    HorzSize, VertSize,        // drawable area, millimetres
    PhysicalWidth, PhysicalHeight, PhysicalOffsetX, PhysicalOffsetY  // the whole sheet, pixels
};

// The surface a device context draws on or measures for.
struct DeviceInfo {
    int dpiX = 96;
    int dpiY = 96;
    QSize pixels{1000, 1000};
    QSize physicalPixels{1000, 1000};
    QPoint physicalOffset;

    bool operator==(const DeviceInfo&) const = default;

    static DeviceInfo Of(const QPaintDevice& device);
};

// Part of a laid-out rich text: the lines of its layout between two heights, in the units of the
// document's layout, which hold the characters from first up to end.
struct TextRange {
    int firstCharacter = 0;
    int endCharacter = 0;
    double top = 0;
    double bottom = 0;
};

// Every call a recording device context records.
enum class DcOp {
    SetMapMode, SetWindowOrg, SetWindowExt, SetViewportOrg, SetViewportExt,
    SelectFont, SelectPen, SelectBrush,
    SetTextAlign, SetTextColor, SetBkColor, SetBkMode, SetROP2,
    IntersectClipRect, OffsetClipRgn, SelectClipRgn, SaveDC, RestoreDC,
    MoveTo, LineTo, Polyline, PolyBezier, PolyBezierTo, Polygon, Rectangle, FillRect, Arc,
    TextOut, DrawText, DrawTextRange, StretchPicture,
    BeginPath, EndPath, CloseFigure, FillPath, StrokePath, StrokeAndFillPath,
    BeginGroup, EndGroup
};

class DeviceContext {
public:
    virtual ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    const DeviceInfo& Device() const { return m_device; }
    int GetDeviceCaps(DeviceCap cap) const;
    // The painter drawn with; none for contexts that only record or measure.
    virtual QPainter* Painter() { return nullptr; }

    // Mapping. Extents take effect in the anisotropic mode only; a zero extent is refused.
    MapMode SetMapMode(MapMode mode);
    MapMode GetMapMode() const { return m_state.mapMode; }
    QPoint SetWindowOrg(int x, int y);
    QPoint GetWindowOrg() const { return m_state.windowOrg; }
    QSize SetWindowExt(int cx, int cy);
    QSize GetWindowExt() const;
    QPoint SetViewportOrg(int x, int y);
    QPoint OffsetViewportOrg(int dx, int dy);
    QPoint GetViewportOrg() const { return m_state.viewportOrg; }
    QSize SetViewportExt(int cx, int cy);
    QSize GetViewportExt() const;
    QPoint LPtoDP(QPoint logical) const;
    QPoint DPtoLP(QPoint device) const;
    // Sizes scale by the magnitudes of the extents (MulDiv), keeping their own signs.
    QSize LPtoDP(QSize logical) const;
    QSize DPtoLP(QSize device) const;
    const QTransform& LogicalToDevice() const { return m_toDevice; }

    // Selected objects; each Select returns the one it replaces.
    Font SelectFont(const Font& font);
    const Font& CurrentFont() const { return m_state.font; }
    Pen SelectPen(const Pen& pen);
    const Pen& CurrentPen() const { return m_state.pen; }
    Brush SelectBrush(const Brush& brush);
    const Brush& CurrentBrush() const { return m_state.brush; }

    int SetTextAlign(int flags);
    int GetTextAlign() const { return m_state.textAlign; }
    ColorRef SetTextColor(ColorRef color);
    ColorRef GetTextColor() const { return m_state.textColor; }
    ColorRef SetBkColor(ColorRef color);
    ColorRef GetBkColor() const { return m_state.bkColor; }
    BkMode SetBkMode(BkMode mode);
    BkMode GetBkMode() const { return m_state.bkMode; }
    RasterOp SetROP2(RasterOp op);
    RasterOp GetROP2() const { return m_state.rop; }

    // Text at (x, y) placed by the text alignment. In a music font each character is a code.
    void TextOut(int x, int y, QStringView text);
    // One glyph by its single-byte code (0 to 255; others draw nothing).
    void TextOut(int x, int y, int code);
    // Lines of text in a rectangle; with CalcRect only measures, moving the right and bottom
    // edges. Returns the height of the text. Text is not clipped to the rectangle, and '&' has
    // no meaning.
    int DrawText(QStringView text, DcRect& rect, unsigned format);
    // Lines of a laid-out rich text, drawn into a box: the range's top at the box's top, its
    // height down to the box's bottom, the layout's width across the box's width, upright however
    // the mapping turns y. The text is laid out once, for every surface alike; its own fonts and
    // colours stand, the context's do not apply.
    void DrawTextRange(const QTextDocument& document, const TextRange& range, const DcRect& box);
    TextExtent GetTextExtent(QStringView text) const { return m_state.font.Extent(text); }
    AbcWidths GetCharABCWidths(int code) const { return m_state.font.CharAbcWidths(code); }
    TextMetrics GetTextMetrics() const { return m_state.font.Metrics(); }
    QString GetOutlineFaceName() const { return m_state.font.OutlineFaceName(); }

    // Lines and shapes in the selected pen; closed shapes filled with the selected brush. While a
    // path is open they add to the path instead.
    QPoint MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint GetCurrentPosition() const { return m_state.position; }
    void Polyline(std::span<const QPoint> points);
    void Polyline(std::initializer_list<QPoint> points) { Polyline(std::span(points.begin(), points.size())); }
    // A start point and three points per curve.
    void PolyBezier(std::span<const QPoint> points);
    // Three points per curve, from the current position.
    void PolyBezierTo(std::span<const QPoint> points);
    void Polygon(std::span<const QPoint> points);
    void Polygon(std::initializer_list<QPoint> points) { Polygon(std::span(points.begin(), points.size())); }
    void Rectangle(int left, int top, int right, int bottom);
    void FillRect(const DcRect& rect, const Brush& brush);
    // A picture stretched into a rectangle (StretchBlt); recorded with the picture's size in
    // pixels after the rectangle.
    void StretchPicture(const DcRect& rect, const QImage& picture);
    // Part of the ellipse in box, counterclockwise on the surface from the radial through start
    // to the radial through end; the whole ellipse when they coincide.
    void Arc(const DcRect& box, QPoint start, QPoint end);

    void BeginPath();
    void EndPath();
    void CloseFigure();
    void FillPath();
    void StrokePath();
    void StrokeAndFillPath();

    // Clipping. Regions are in device units; none means no clipping. The clip box is the visible
    // part of the surface in logical units.
    DcRect GetClipBox() const;
    void IntersectClipRect(int left, int top, int right, int bottom);
    void OffsetClipRgn(int dx, int dy);
    const std::optional<QRegion>& GetClipRgn() const { return m_state.clip; }
    void SelectClipRgn(const std::optional<QRegion>& region);

    // Groups of drawing calls, as comments in a metafile mark them for a program that reads it
    // back: BeginGroup describes what the calls up to its EndGroup draw, in words of the drawing
    // code's own; groups nest. No surface draws anything for them; a recording keeps them among
    // the calls.
    void BeginGroup(std::span<const int> words)
    {
        if (m_tracing)
            Trace(DcOp::BeginGroup, words, {});
    }
    void EndGroup() { Note(DcOp::EndGroup, {}); }

    // Saves the whole state and returns its level (from 1).
    int SaveDC();
    // Restores a level from SaveDC, or with -n the n-th latest; false for a level not saved.
    bool RestoreDC(int level);

protected:
    explicit DeviceContext(const DeviceInfo& device);

    // What changed since the drawing side last looked (TakeChanges).
    enum Change : unsigned {
        MappingChanged = 1, FontChanged = 2, PenChanged = 4, BrushChanged = 8, ClipChanged = 16, RopChanged = 32,
        EverythingChanged = 63
    };
    unsigned TakeChanges()
    {
        const unsigned changes = m_changes;
        m_changes = 0;
        return changes;
    }

    // Drawing, in logical units, with the current state.
    virtual void OutputText(int x, int y, QStringView text, int align) = 0;
    virtual void OutputPolyline(std::span<const QPoint> points) = 0;
    virtual void OutputPolygon(std::span<const QPoint> points) = 0;
    virtual void OutputPath(const QPainterPath& path, bool stroke, bool fill) = 0;
    virtual void OutputFillRect(const DcRect& rect, const Brush& brush) = 0;
    virtual void OutputTextRange(const QTextDocument& document, const TextRange& range, const DcRect& box) = 0;
    // Surfaces that only measure draw no pictures.
    virtual void OutputPicture(const DcRect&, const QImage&) {}

    // Called for every state change and drawing call while tracing is on; drawing calls are
    // traced before they move the current position.
    virtual void Trace(DcOp, std::span<const int> /*args*/, QStringView /*text*/) {}
    bool m_tracing = false;

private:
    struct State {
        MapMode mapMode = MapMode::Text;
        QPoint windowOrg;
        QPoint viewportOrg;
        QSize windowExt{1, 1};
        QSize viewportExt{1, 1};
        Font font;
        Pen pen;
        Brush brush;
        int textAlign = TextAlign::Left | TextAlign::Top;
        ColorRef textColor = kBlack;
        ColorRef bkColor = kWhite;
        BkMode bkMode = BkMode::Opaque;
        RasterOp rop = RasterOp::CopyPen;
        std::optional<QRegion> clip;
        QPoint position;
    };

    void Note(DcOp op, std::initializer_list<int> args, QStringView text = {})
    {
        if (m_tracing)
            Trace(op, std::span(args.begin(), args.size()), text);
    }
    void NotePoints(DcOp op, std::span<const QPoint> points);
    // Sets a state field, notes the change and returns the previous value.
    template <typename T>
    T Replace(T& field, const T& value, unsigned change, DcOp op, std::initializer_list<int> args);
    void UpdateMapping();
    void SetExtent(QSize& extent, int cx, int cy, DcOp op);
    QRect DeviceRect(int left, int top, int right, int bottom) const;
    void AddToPath(std::span<const QPoint> points, bool closed);
    QPainterPath ArcPath(const DcRect& box, QPoint start, QPoint end) const;

    DeviceInfo m_device;
    State m_state;
    std::vector<State> m_saved;
    QTransform m_toDevice;
    QTransform m_toLogical;
    unsigned m_changes = EverythingChanged;
    bool m_pathOpen = false;
    QPainterPath m_path;
};

// Selects an object (or sets a value) for the lifetime of the guard and puts the previous one
// back, as every drawing method does with the fonts, pens and alignment it uses.
template <typename Setter>
struct ScopedSetterTraits;
template <typename Object, typename Argument>
struct ScopedSetterTraits<Object (DeviceContext::*)(Argument)> {
    using Type = Object;
};

template <auto Setter>
class ScopedSelection {
public:
    using Object = typename ScopedSetterTraits<decltype(Setter)>::Type;

    ScopedSelection(DeviceContext& dc, const Object& object) : m_dc(dc), m_previous((dc.*Setter)(object)) {}
    ~ScopedSelection() { (m_dc.*Setter)(m_previous); }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

private:
    DeviceContext& m_dc;
    Object m_previous;
};

using ScopedFont = ScopedSelection<&DeviceContext::SelectFont>;
using ScopedPen = ScopedSelection<&DeviceContext::SelectPen>;
using ScopedBrush = ScopedSelection<&DeviceContext::SelectBrush>;
using ScopedTextAlign = ScopedSelection<&DeviceContext::SetTextAlign>;
using ScopedTextColor = ScopedSelection<&DeviceContext::SetTextColor>;
