// The selection picture: its range and extent (members of the view), its drawing through the
// edit window's drawing, the SVG and PNG made of it, and File > Save Selection as SVG.
#include "view/clipboard/SelectionPicture.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/BarFlags.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/KeyCode.h"
#include "model/sections/Piece.h"
#include "model/sections/SignsInForce.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/services/MulDiv.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/device-context/PainterDeviceContext.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/layout/PageUnits.h"
#include "view/CVelmaroView.h"
#include "view/ViewStrings.h"
#include "view/drawing/EditWindowDrawing.h"
#include "view/drawing/MeasureRoom.h"
#include "view/drawing/ViewMetrics.h"
#include "view/options/ViewDialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The picture's units: thousandths of an inch; its physical size: hundredths of a millimetre.
constexpr int kUnitsPerInch = 1000;
constexpr int kHiMetricPerInch = 2540;
constexpr double kHiMetricPerMetre = 100000.0;
constexpr int kPointsPerInch = 72;
// The dimension unit k is 0.7 font heights; key accidentals are k / 1.6 wide, with half a unit
// between them, 1.7 times that at the line's start and 0.8 more in mensural style 3.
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
using ViewMetrics::kRhythmRoomPitches;
constexpr QLatin1StringView kSvgExtension(".svg");
} // namespace

// ---- The view's picture ----

std::optional<MeasureRange> CVelmaroView::SelectionRange() const
{
    if (!CurrentSection || CurrentSection->GetStaffCount() == 0 || CurrentSection->GetLastBarIndex() < 0)
        return std::nullopt;
    const int lastBar = CurrentSection->GetLastBarIndex();
    const int lastStaff = CurrentSection->GetLastStaffIndex();
    const ::MeasureSelection& selection = MeasureSelection;
    if (selection.FirstStaff == -1 || selection.FirstMeasure == -1)
        return MeasureRange{0, lastBar, 0, lastStaff};
    // A selection that another view's edit left beyond the section is kept inside it.
    MeasureRange range;
    range.firstMeasure = std::clamp(selection.FirstMeasure, 0, lastBar);
    range.lastMeasure = std::clamp(selection.LastMeasure, range.firstMeasure, lastBar);
    range.firstStaff = std::clamp(selection.FirstStaff, 0, lastStaff);
    range.lastStaff = std::clamp(selection.LastStaff, range.firstStaff, lastStaff);
    return range;
}

DcRect CVelmaroView::GetSelectionExtent()
{
    const std::optional<MeasureRange> selected = SelectionRange();
    if (!selected || !Document)
        return {};
    const MeasureRange& range = *selected;
    CPiece& section = *CurrentSection;
    section.NumberBars();
    const SignsInForce::Scope signs;
    const double k = std::trunc(-PageUnits::kTabPitchOfFontHeight * MulDiv(EditFontHeight, kUnitsPerInch, kPointsPerInch));
    const double t = TabLinePitch;
    const double sp = StaffLinePitch;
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
        const CBar& bar = section.BarAt(caretStaff, caretLayer, m);
        double n = w + bar.GetStartSpace(float(t));
        const bool meter = bar.TestBarFlags(BarFlags::MeterMask);
        if (staffNotation) {
            if (m == range.firstMeasure) {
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
                if (IsClef(bar.clef))
                    n -= kClefRoom * k - (meter ? k : 0);
            }
        }
        double widest = 0;
        for (int s = range.firstStaff; s <= range.lastStaff; ++s) {
            if (!section.IsStaffVisible(s))
                continue;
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
    while (first < range.lastStaff && !section.IsStaffVisible(first))
        ++first;
    SetCurrentStaff(first);
    double y = section.GetStaffKind(first) == StaffAttributes::StaffNotation ? StaffDistance / 2.0 : t;
    bool lastIsTablature = section.GetStaffKind(first) == StaffAttributes::Tablature;
    // The staves stand apart as the drawing sets them: widened where their signs need it.
    const StaffRoom::Metrics metrics =
        ViewMetrics::RoomMetrics(*Document, EditFontHeight, TabLinePitch, StaffLinePitch, ViewSpacingUnit.Unit);
    const std::vector<int> gaps = ViewMetrics::ScrollStaffGaps(section, Document->gapBetweenSystems, metrics);
    int gap = StaffDistance;
    for (int s = range.firstStaff; s <= range.lastStaff; ++s) {
        if (!section.IsStaffVisible(s))
            continue;
        SetCurrentStaff(s);
        const int kind = section.GetStaffKind(s);
        const int lines = MeasureDrawingRules::StaffLineCount(kind, section.GetStaffOption(s), section.tabFormat);
        lastIsTablature = kind == StaffAttributes::Tablature;
        y += lastIsTablature ? kRhythmRoomPitches * t + lines * t : lines * sp;
        gap = gaps[size_t(s)];
        y += gap;
    }
    y += lastIsTablature ? t - gap : -(gap / 2.0);

    // Room of the bar numbers before the first measure and after the last.
    if (section.barNumberingBase != 0 || section.numberEveryStaff) {
        const CBar& firstBar = section.BarAt(caretStaff, caretLayer, range.firstMeasure);
        if (section.numberEveryStaff
            || MeasureDrawingRules::IsBarNumbered(section, firstBar.barNumber, true))
            w -= k;
        const CBar& lastBar = section.BarAt(caretStaff, caretLayer, range.lastMeasure);
        if (!section.numberEveryStaff
            && MeasureDrawingRules::IsBarNumbered(section, lastBar.barNumber, range.lastMeasure == range.firstMeasure))
            w -= k;
    }
    SetCurrentStaff(EditCaret.Staff);
    section.SelectLayer(section.GetCurrentLayer());
    SelectCaretBar();
    return {0, 0, int(w), int(y)};
}

void CVelmaroView::DrawSelection(DeviceContext& dc)
{
    const std::optional<MeasureRange> range = SelectionRange();
    if (!range || !Document)
        return;
    EditWindowDrawing(*this, dc, *range).Draw();
}

// ---- SVG and image ----

namespace {
// Draws the picture on a device, its top left corner at the device's, scaled down by `scale`.
void DrawPicture(CVelmaroView& view, QPaintDevice& device, double scale)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    PainterDeviceContext dc(painter);
    dc.SetMapMode(MapMode::HiEnglish);
    view.DrawSelection(dc);
}

// The picture's units that make an inch of its physical size under a display scale factor. The
// document file keeps the factors: one that makes no unit counts as 1.0.
double ScaledUnitsPerInch(float scale)
{
    const double units = std::trunc(double(scale) * kUnitsPerInch);
    return std::isfinite(units) && units >= 1 ? units : kUnitsPerInch;
}

QSize HiMetricOf(const DcRect& extent, const CVelmaroDoc& doc)
{
    const auto side = [](int units, float scale) {
        const double hiMetric = std::round(std::abs(double(units)) * kHiMetricPerInch / ScaledUnitsPerInch(scale));
        return int(std::min(hiMetric, double(std::numeric_limits<int>::max())));
    };
    return {side(extent.Width(), doc.horizontalScale), side(extent.Height(), doc.verticalScale)};
}
} // namespace

QSize SelectionPicture::HiMetricSize(CVelmaroView& view)
{
    if (!view.Document)
        return {};
    return HiMetricOf(view.GetSelectionExtent(), *view.Document);
}

QByteArray SelectionPicture::Svg(CVelmaroView& view)
{
    const DcRect extent = view.GetSelectionExtent();
    const QSize units(std::abs(extent.Width()), std::abs(extent.Height()));
    const QSize physical = view.Document ? HiMetricOf(extent, *view.Document) : QSize();
    if (units.isEmpty() || physical.isEmpty())
        return {};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // Width and height in hundredths of a millimetre; the drawing in thousandths of an inch.
    svg.setResolution(kHiMetricPerInch);
    svg.setSize(physical);
    svg.setViewBox(QRect(QPoint(0, 0), units));
    DrawPicture(view, svg, double(kUnitsPerInch) / kHiMetricPerInch);
    return buffer.data();
}

QImage SelectionPicture::Image(CVelmaroView& view)
{
    const DcRect extent = view.GetSelectionExtent();
    const QSize physical = view.Document ? HiMetricOf(extent, *view.Document) : QSize();
    if (physical.isEmpty())
        return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : double(view.LogPixelsX);
    QSizeF pixels(std::abs(extent.Width()) * dpi / kUnitsPerInch, std::abs(extent.Height()) * dpi / kUnitsPerInch);
    if (pixels.isEmpty())
        return {};
    double scale = 1.0;
    const double longest = std::max(pixels.width(), pixels.height());
    if (longest > kMaxImageSide) {
        scale = kMaxImageSide / longest;
        pixels *= scale;
    }
    QImage image(std::max(int(std::ceil(pixels.width())), 1), std::max(int(std::ceil(pixels.height())), 1),
                 QImage::Format_ARGB32_Premultiplied);
    // The resolution that makes the image measure the picture's physical size.
    image.setDotsPerMeterX(qRound(image.width() * kHiMetricPerMetre / physical.width()));
    image.setDotsPerMeterY(qRound(image.height() * kHiMetricPerMetre / physical.height()));
    image.fill(Qt::white);
    DrawPicture(view, image, scale);
    return image;
}

bool SelectionPicture::Save(CVelmaroView& view, const QString& path)
{
    if (path.endsWith(kSvgExtension, Qt::CaseInsensitive)) {
        const QByteArray svg = Svg(view);
        QFile file(path);
        return !svg.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size();
    }
    const QImage image = Image(view);
    return !image.isNull() && image.save(path, "PNG");
}

// ---- File > Save Selection as SVG ----

void CVelmaroView::RegisterSelectionPictureHandlers()
{
    OnCommand(ID_FILE_SAVE_AS_META_FILE, [this] { OnFileSaveAsMetaFile(); });
    OnUpdate(ID_FILE_SAVE_AS_META_FILE, [this](CommandUpdate& u) {
        u.Enable(ViewDialogs::Installed() && Document && CurrentSection && !MeasureSelection.IsEmpty()
                 && !Document->locked && !(Playing && AnimatePlayback));
    });
}

void CVelmaroView::OnFileSaveAsMetaFile()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs || !Document)
        return;
    // Beside the document, named after it.
    QString suggested;
    if (!Document->GetPathName().isEmpty()) {
        const QFileInfo document(Document->GetPathName());
        suggested = document.dir().filePath(document.completeBaseName() + kSvgExtension);
    }
    const QString path = dialogs->SelectionPictureFile(this, suggested);
    if (path.isEmpty())
        return;
    const QByteArray svg = SelectionPicture::Svg(*this);
    if (svg.isEmpty())
        return;
    // Written to the side and put in place whole, so that a failed write leaves a file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit())
        ShowMessage(LoadString(IDS_PICTURE_NOT_SAVED).arg(QDir::toNativeSeparators(path), file.errorString()),
                    MessageButtons::Ok, MessageIcon::Error);
}
