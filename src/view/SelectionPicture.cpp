// The selection picture: its range and extent (members of the view), its drawing through the
// edit window's drawing, and the SVG and PNG made of it.
#include "view/SelectionPicture.h"

#include "model/BarFlags.h"
#include "model/ClefStepTable.h"
#include "model/KeyCode.h"
#include "model/Piece.h"
#include "model/StaffAttributes.h"
#include "model/TabFormat.h"
#include "model/VelmaroDoc.h"
#include "platform/MulDiv.h"
#include "platform/gui/PainterDeviceContext.h"
#include "render/MeasureDrawingRules.h"
#include "view/CVelmaroView.h"
#include "view/EditWindowDrawing.h"
#include "view/MeasureRoom.h"
#include "view/ViewMetrics.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {
// The picture's units: thousandths of an inch.
constexpr int kUnitsPerInch = 1000;
constexpr int kPointsPerInch = 72;
// The dimension unit k is 0.7 font heights; key accidentals are k / 1.6 wide, with half a unit
// between them, 1.7 times that at the line's start and 0.8 more in mensural style 3.
constexpr double kPitchOfFontHeight = 0.7;
constexpr double kKeyWidthDivisor = 1.6;
constexpr double kKeyMargin = 0.5;
constexpr double kFirstKeyFactor = 1.7;
constexpr double kStyle3KeyExtra = 0.8;
constexpr int kStyle3 = 3;
// Room of the clef and the meter at the line's start and at a change, by k.
constexpr double kFirstMeterRoom = 1.6;
constexpr double kFirstClefRoom = 2.0;
constexpr double kClefRoom = 2.5;
// The picture's margins: half a staff-notation pitch, more for the staff groups' signs.
constexpr double kMargin = 0.5;
// A repeat end's room by tablature pitches.
constexpr double kRepeatEndRoom = 0.5;
// Tablature staves have three pitches above them for the rhythm signs.
constexpr int kRhythmRoomPitches = 3;
constexpr QLatin1StringView kSvgExtension(".svg");
} // namespace

// ---- The view's picture ----

std::optional<MeasureRange> CVelmaroView::SelectionRange() const
{
    // A range needs at least one staff and one bar; the clamps below rely on both last indexes
    // being 0 or more.
    if (!CurrentSection || CurrentSection->GetStaffCount() == 0 || CurrentSection->GetLastBarIndex() < 0)
        return std::nullopt;
    const int lastBar = CurrentSection->GetLastBarIndex();
    const int lastStaff = CurrentSection->GetLastStaffIndex();
    const ::MeasureSelection& selection = MeasureSelection;
    // A -1 in either field means nothing is selected, and the whole section is taken.
    if (selection.FirstStaff == -1 || selection.FirstMeasure == -1)
        return MeasureRange{0, lastBar, 0, lastStaff};
    // A selection that another view's edit left beyond the section is kept inside it.
    MeasureRange range;
    range.firstMeasure = std::clamp(selection.FirstMeasure, 0, lastBar);
    // The lower bound is the first measure already clamped, so the range cannot turn round. With
    // last bar 7, a selection of 5 to 9 becomes 5 to 7, and one of 9 to 12 becomes 7 to 7.
    range.lastMeasure = std::clamp(selection.LastMeasure, range.firstMeasure, lastBar);
    range.firstStaff = std::clamp(selection.FirstStaff, 0, lastStaff);
    range.lastStaff = std::clamp(selection.LastStaff, range.firstStaff, lastStaff);
    return range;
}

// Adds up the width measure by measure, then the height staff by staff. It moves the view's
// current staff on the way and sets it back to the caret's at the end. The result has its origin
// at 0, 0 and a negative bottom, since y points up in this mapping; users of the size take
// absolute values.
DcRect CVelmaroView::GetSelectionExtent()
{
    const std::optional<MeasureRange> selected = SelectionRange();
    if (!selected || !Document)
        return {};
    const MeasureRange& range = *selected;
    CPiece& section = *CurrentSection;
    // Numbers the bars first, because the room for bar numbers at the end depends on barNumber.
    section.NumberBars();
    // k is negative, like the pitches t and sp, so subtracting a multiple of them adds room. A
    // font height of 12 gives 167 thousandths of an inch, and k = trunc(-116.9) = -116.
    const double k = std::trunc(-kPitchOfFontHeight * MulDiv(EditFontHeight, kUnitsPerInch, kPointsPerInch));
    const double t = TabLinePitch;
    const double sp = StaffLinePitch;
    // Subtracting the negative k makes this positive: with k = -116 it is 0.5 + 72.5 = 73.
    const double keyWidth = kKeyMargin - k / kKeyWidthDivisor;
    const double style3 = section.mensStyle == kStyle3 ? keyWidth * kStyle3KeyExtra : 0;
    const bool groups = section.staffGroups.size() > 0;
    const bool staffNotation = MensuralStaffCount > 0;
    const int unit = std::max(ViewSpacingUnit.Unit, 1);
    const bool wideFinalBar =
        section.customStemStyle && Document->tablatureFont.faceName.contains(MeasureRoom::kWideFinalBarFace);

    double w = -kMargin * sp - (groups ? MeasureRoom::kPictureGroupSigns * sp : 0);
    SetCurrentStaff(EditCaret.Staff);
    section.SelectLayer(section.GetCurrentLayer());
    const int caretStaff = EditCaret.Staff;
    const int caretLayer = section.GetCurrentLayer();
    for (int m = range.firstMeasure; m <= range.lastMeasure; ++m) {
        // The caret's staff and layer alone decide the room at the measure's start; the columns
        // below are measured over the whole range of staves.
        const CBar& bar = section.BarAt(caretStaff, caretLayer, m);
        double n = w + bar.GetStartSpace(float(t));
        const bool meter = bar.TestBarFlags(BarFlags::MeterMask);
        if (staffNotation) {
            if (m == range.firstMeasure) {
                // The first measure shows its clef and key whether or not they change there. With
                // k = -116, three accidentals take int(3 * 1.7 * 73) = 372 and the clef 232 more.
                const int accidentals = section.GetMaxKeySignature(m, nullptr);
                n += int(accidentals * kFirstKeyFactor * keyWidth) + style3;
                if (meter)
                    n -= kFirstMeterRoom * k;
                n -= kFirstClefRoom * k;
            } else if (IsClef(bar.clef) || KeyCode::OrUnchanged(bar.key) != KeyCode::Unchanged) {
                int changed = 0;
                const int accidentals = section.GetMaxKeySignature(m, &changed);
                if (changed)
                    n += accidentals * keyWidth + style3;
                // With k = -116 a clef change adds 290, or 174 when a meter stands in the same
                // bar.
                if (IsClef(bar.clef))
                    n -= kClefRoom * k - (meter ? k : 0);
            }
        }
        // A measure is as wide as its widest visible layer. Starting from 0 means that a measure
        // whose staves are all hidden adds only its start room.
        double widest = 0;
        for (int s = range.firstStaff; s <= range.lastStaff; ++s) {
            if (!section.IsStaffVisible(s))
                continue;
            // The limit keeps the layer index inside the section's table even if lastLayer is
            // larger.
            for (int l = 0; l <= std::min(section.Staff(s).lastLayer, CPiece::kMaxLayers - 1); ++l) {
                const CBar& layerBar = section.BarAt(s, l, m);
                double b = 0;
                if (layerBar.TestBarFlags(BarFlags::RepeatEnd))
                    b -= kRepeatEndRoom * t;
                if (layerBar.TestBarFlags(BarFlags::MeterMask))
                    b -= MeasureRoom::kMeter * t;
                if (layerBar.TestBarFlags(BarFlags::FinalBar)) {
                    b -= MeasureRoom::kFinalBar * t;
                    if (wideFinalBar)
                        b -= MeasureRoom::kCustomFinalBar * t;
                }
                for (int col = 0; col <= layerBar.GetLastColumn(); ++col)
                    b += double(unit) * layerBar.GetColumnWidth(col);
                widest = std::max(widest, b);
            }
        }
        w = n + widest;
    }

    // The height: the range's visible staves, each with the distance after it.
    int first = range.firstStaff;
    // Finds the first visible staff, whose kind sets the room at the top. The search stops at the
    // range's last staff even if that one is hidden too.
    while (first < range.lastStaff && !section.IsStaffVisible(first))
        ++first;
    SetCurrentStaff(first);
    double y = section.GetStaffKind(first) == StaffAttributes::StaffNotation ? StaffDistance / 2.0 : t;
    bool lastIsTablature = section.GetStaffKind(first) == StaffAttributes::Tablature;
    for (int s = range.firstStaff; s <= range.lastStaff; ++s) {
        if (!section.IsStaffVisible(s))
            continue;
        // StaffDistance goes with the current staff, so the staff has to be selected before the
        // distance is added.
        SetCurrentStaff(s);
        const int kind = section.GetStaffKind(s);
        const int lines = MeasureDrawingRules::StaffLineCount(kind, section.GetStaffOption(s), section.tabFormat);
        lastIsTablature = kind == StaffAttributes::Tablature;
        y += lastIsTablature ? kRhythmRoomPitches * t + lines * t : lines * sp;
        y += StaffDistance;
    }
    // Takes back the distance added after the last visible staff and leaves a smaller margin: one
    // pitch under tablature, half the distance otherwise. A lone tablature staff with 6 lines thus
    // comes to 1 + 3 + 6 + 1 = 11 pitches.
    y += lastIsTablature ? t - StaffDistance : -(StaffDistance / 2.0);

    // Room of the bar numbers before the first measure and after the last.
    if (section.barNumberingBase != 0 || section.numberEveryStaff) {
        const CBar& firstBar = section.BarAt(caretStaff, caretLayer, range.firstMeasure);
        // Widens the picture by one k when the first bar carries a number; the last bar can add
        // another, but not when every staff is numbered.
        if (section.numberEveryStaff
            || MeasureDrawingRules::IsBarNumbered(section, firstBar.barNumber, true))
            w -= k;
        const CBar& lastBar = section.BarAt(caretStaff, caretLayer, range.lastMeasure);
        if (!section.numberEveryStaff
            && MeasureDrawingRules::IsBarNumbered(section, lastBar.barNumber, range.lastMeasure == range.firstMeasure))
            w -= k;
    }
    // Brings the caret's staff, layer and bar back after the loops above, so that measuring leaves
    // the editing position where it was.
    SetCurrentStaff(EditCaret.Staff);
    section.SelectLayer(section.GetCurrentLayer());
    SelectCaretBar();
    return {0, 0, int(w), int(y)};
}

// Uses the same SelectionRange as the extent, so the drawing and the size computed for it cover
// the same measures and staves.
void CVelmaroView::DrawSelection(DeviceContext& dc)
{
    const std::optional<MeasureRange> range = SelectionRange();
    if (!range || !Document)
        return;
    PaintMessages messages;
    EditWindowDrawing(*this, dc, messages, *range).Draw();
}

// ---- SVG and image ----

namespace {
// Draws the picture on a device, its top left corner at the device's, scaled down by `scale`.
void DrawPicture(CVelmaroView& view, QPaintDevice& device, double scale)
{
    // The painter ends when this function returns, which completes the output before the caller
    // reads it.
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    PainterDeviceContext dc(painter);
    dc.SetMapMode(MapMode::HiEnglish);
    view.DrawSelection(dc);
}
} // namespace

QByteArray SelectionPicture::Svg(CVelmaroView& view)
{
    const DcRect extent = view.GetSelectionExtent();
    const QSize size(std::abs(extent.Width()), std::abs(extent.Height()));
    if (size.isEmpty())
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // At 1000 dots per inch one unit of the extent is one dot, so a width of 6500 comes out as 6.5
    // inches.
    svg.setResolution(kUnitsPerInch);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    DrawPicture(view, svg, 1.0);
    // Read only after DrawPicture has returned, because the generator writes its document to the
    // buffer when painting ends.
    return buffer.data();
}

QImage SelectionPicture::Image(CVelmaroView& view)
{
    const DcRect extent = view.GetSelectionExtent();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : double(view.LogPixelsX);
    // Thousandths of an inch become screen pixels: at 96 dpi a width of 6500 gives 624.
    QSizeF pixels(std::abs(extent.Width()) * dpi / kUnitsPerInch, std::abs(extent.Height()) * dpi / kUnitsPerInch);
    if (pixels.isEmpty())
        return {};
    double scale = 1.0;
    const double longest = std::max(pixels.width(), pixels.height());
    // Both sides shrink by the same factor, so the proportions stay; a longest side of twice the
    // limit gives a scale of 0.5. The painter gets the same scale, which keeps the drawing fitted
    // to the smaller image.
    if (longest > kMaxImageSide) {
        scale = kMaxImageSide / longest;
        pixels *= scale;
    }
    // Rounding up keeps a fraction of a pixel at the edge, and neither side falls below 1.
    QImage image(std::max(int(std::ceil(pixels.width())), 1), std::max(int(std::ceil(pixels.height())), 1),
                 QImage::Format_ARGB32_Premultiplied);
    // Dots per metre, an inch being 0.0254 m: 96 dpi is stored as 3779.
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    // A new QImage has undefined pixels, so the background must be filled before drawing.
    image.fill(Qt::white);
    DrawPicture(view, image, scale);
    return image;
}

bool SelectionPicture::Save(CVelmaroView& view, const QString& path)
{
    if (path.endsWith(kSvgExtension, Qt::CaseInsensitive)) {
        const QByteArray svg = Svg(view);
        QFile file(path);
        // The empty check comes before the open, which would truncate an existing file; a short
        // write counts as failure.
        return !svg.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size();
    }
    const QImage image = Image(view);
    // Any other extension is written as PNG data, whatever the path says.
    return !image.isNull() && image.save(path, "PNG");
}
