/*
 * Turns the document's font sizes and spacing settings into lengths for the page layout. The
 * tablature pitch and the line unit both start from TablaturePoints, so they share its fallback
 * for a missing size. Nothing is kept between calls.
 */
#include "pages/engine/PrintMetrics.h"

#include "model/document/VelmaroDoc.h"
#include "platform/gui/fonts/DrawingFont.h"
#include "render/BarDrawParams.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"

#include <algorithm>

namespace {
constexpr int kLineUnitPerPoint = 700;
constexpr double kPercent = 100.0;
} // namespace

int TablaturePoints(const CVelmaroDoc& doc) { return PageUnits::PointsOrDefault(doc.tablatureFont.size); }

// Multiplying before dividing keeps whole-number precision: 12 points give 8400 / 72 = 116.
int LineUnit(const CVelmaroDoc& doc) { return TablaturePoints(doc) * kLineUnitPerPoint / PageUnits::kPointsPerInch; }

PrintPitch ComputePrintPitch(const CVelmaroDoc& doc)
{
    const int points = TablaturePoints(doc);
    PrintPitch pitch;
    pitch.tabPitch = -int(PageUnits::kTabPitchOfFontHeight * points / PageUnits::kPointsPerInch * PageUnits::kUnitsPerInch);
    const Font font(FontDescription(doc.tablatureFont, PageUnits::FontHeight(points)));
    if (IsLuteTablatureFont(font)) {
        pitch.luteTablatureFont = true;
        // An ascent of 0 would draw all lines on top of each other; the floor of 1 keeps the pitch
        // negative.
        pitch.tabPitch = -std::max(font.Metrics().ascent, 1);
    }
    return pitch;
}

int PrintSpacingUnit(int noteSpacingPercent, int horizontalStep)
{
    const double unit = noteSpacingPercent * double(horizontalStep) / kPercent / PageUnits::kHundredthsOfMillimetrePerUnit;
    // 100 percent of a step of 300 is 118.11 units, cut to 118.
    return std::max(int(unit), 1);
}

int FootReserve(const CVelmaroDoc& doc)
{
    int reserve = 0;
    if (!doc.footnoteText.isEmpty())
        reserve = PageUnits::PointsToUnits(doc.notesFontSize);
    // A first page number of 0 means no number is printed, so none needs room.
    if (doc.firstPageNumber != 0 && !doc.pageNumberOnTop)
        reserve = std::max(reserve, PageUnits::PointsToUnits(doc.pageNumberSize));
    return std::max(reserve, 0);
}

int HeadReserve(const CVelmaroDoc& doc)
{
    if (doc.firstPageNumber == 0 || !doc.pageNumberOnTop)
        return 0;
    return PageUnits::PointsToUnits(PageUnits::BoundedPoints(doc.pageNumberSize));
}
