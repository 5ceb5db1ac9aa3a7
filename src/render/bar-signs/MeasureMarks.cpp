/*
 * Draws the signs at the left edge of a measure (opening bar line, bar number, tempo mark) and
 * plans its clef and key with the horizontal room they need. The functions work from a Place,
 * which gives the position and pitches, and keep no state between calls; planning draws nothing
 * and hands back a call for the caller to carry out. Heights grow upwards and a pitch is negative,
 * so adding a multiple of it moves down the staff. The tempo mark works out its own offset past
 * clef and key, so a change to the room constants of one concerns the other.
 */
#include "render/bar-signs/MeasureMarks.h"

#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/KeyCode.h"
#include "model/sections/Piece.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/MulDiv.h"
#include "render/BarDrawParams.h"
#include "render/ClipWidening.h"
#include "render/DrawnElement.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/layout/PageUnits.h"

#include <algorithm>

namespace {
constexpr int kStyle3 = 3;
// The bar line of the short form is one pitch long around the top line; the dashed form draws
// half-pitch strokes lowered by 0.35 tablature pitches.
constexpr double kHalf = 0.5;
constexpr double kDashDrop = 0.35;
// Bar numbers: above the staff, beside an ending's hook, in a box.
constexpr double kNumberRaise = 1.5;
constexpr double kNumberBesideEnding = 0.4;
constexpr double kNumberOverEnding = -1.8;
constexpr double kNumberBoxDrop = -1.0 / 3;
constexpr double kBoxMargin = 0.2;
constexpr double kBoxAboveBaseline = 0.8;
constexpr double kNumberLeftOfLine = 0.6;
// Tested two ways below: a nonzero result means either ending bit is set, equality with the mask
// means both are.
constexpr int kContinuingEnding = BarFlags::FirstEnding | BarFlags::SecondEnding;
// Tempo marks: a value-7 style sign and "= n", placed by the dimension unit k.
constexpr int kTempoStyle = 7;
constexpr int kTempoSignPoints = 700;
constexpr double kTempoNumberFont = 0.7;
constexpr double kTempoSignSize = 0.9;
constexpr double kTempoTabOnly = -0.2;
constexpr double kTempoFirstMeasureKeys = 4.3;
constexpr double kTempoSignRaise = 0.3;
constexpr double kTempoNumberRaise = -1.7;
constexpr double kTempoOverTablature = -2.5;
constexpr double kTempoTextLeft = -0.6;
constexpr double kTempoTextAfterDot = -0.4;
constexpr double kTempoClefRoom = -2.0;
// Clef, key and meter room, by the dimension unit k.
constexpr double kKeyWidthDivisor = 1.6;
constexpr double kKeyMargin = 0.5;
constexpr double kStyle3KeyExtra = 0.8;
constexpr double kFirstMeasureMeterRoom = 1.6;
constexpr double kFirstMeasureClefRoom = 2.0;
constexpr double kClefRoom = 2.5;
} // namespace

// joinTo is the offset from the top line, negative for downwards, to which the line runs on below
// the staff; without it the line ends with the staff.
void MeasureMarks::DrawOpeningBarLine(DeviceContext& dc, const CBar& bar, const Place& place, int shift,
                                      std::optional<double> joinTo, const Pen& pen)
{
    const int y = place.top;
    const int p = place.pitch;
    const int n = place.lines;
    // The strokes step downwards by p. With p at 0 or above, the dashed loop towards a negative
    // joinTo would not end.
    if (p >= 0)
        return;
    const ScopedPen scoped(dc, pen);
    const ScopedElement element(dc, ElementKind::BarLine);
    const auto stroke = [&](int from, int to) {
        dc.MoveTo(place.x, from);
        dc.LineTo(place.x, to);
    };
    // All bits of the mask together select the short form and the dashed bit alone the dashed one;
    // any other value, no bits included, gets the solid line.
    switch (bar.TestBarFlags(BarFlags::OpeningBarLineMask)) {
    case BarFlags::OpeningBarLineMask:
        stroke(y - int(kHalf * p) + shift, y + int(kHalf * p) + shift);
        break;
    case BarFlags::DashedBarLine: {
        const int drop = int(kDashDrop * place.tabPitch);
        // One stroke per space, over its upper half: with p = -40 and five lines, 0 to -20, -40 to
        // -60, and so on to -140.
        for (int i = 0; i <= n - 2; ++i)
            stroke(y + i * p + drop, y + int((i + kHalf) * p) + drop);
        // Below the staff the strokes fill the lower half of each pitch instead: with the same
        // numbers the first runs between -180 and -200. A stroke is drawn whole if it begins above
        // joinTo, so the last may reach up to half a pitch past it.
        for (int i = n - 1; joinTo && (i + kHalf) * p > *joinTo; ++i)
            stroke(y + (i + 1) * p + drop, y + int((i + kHalf) * p) + drop);
        break;
    }
    default: {
        // joinTo takes precedence over the letter rows. Only the plain staff end moves with shift;
        // the other two ends stay put while the top is shifted.
        const int bottom = joinTo ? y + int(*joinTo)
                           : place.letterRows ? y + GermanTabLayout::BarLineReach(p)
                                              : y + (n - 1) * p + shift;
        stroke(y + shift, bottom);
        break;
    }
    }
}

void MeasureMarks::DrawBarNumber(DeviceContext& dc, const CPiece& section, const CBar& bar, const Place& place,
                                 const Font& font, ColorRef colour)
{
    const int d = bar.barNumber;
    const ScopedFont scopedFont(dc, font);
    const ScopedTextAlign align(dc, TextAlign::Baseline | TextAlign::Left);
    const ScopedTextColor textColour(dc, colour);
    const ScopedElement element(dc, ElementKind::BarNumber);
    const QString text = QString::number(d + 1 + section.barNumberingOffset);
    const TextExtent extent = dc.GetTextExtent(text);
    const int p = place.pitch;
    const int t = place.tabPitch;
    const int m = place.measure;
    const bool ending = bar.TestBarFlags(kContinuingEnding);
    // The test of m comes first so that the first measure does not ask for a bar at index -1.
    const bool continuing =
        m > 0 && section.BarAt(place.staff, 0, m - 1).TestBarFlags(kContinuingEnding) == kContinuingEnding;
    double dx = 0;
    double dy = 0;
    // Cancels the centring and more: with t = -50 and a text 30 wide, dx is -50 and the text ends
    // 35 left of place.x.
    const double beside = kNumberBesideEnding * t - extent.cx;
    if (place.tablature) {
        // With p = -40 the baseline is 60 above the top line when dy is 0; German tablature raises
        // that to 80, other tablature lowers it to 20.
        dy = TabFormat::IsGerman(section.tabFormat) ? -p / 2 : p;
        if (ending && section.endingsLineHeight > 2 && !continuing)
            dx = beside;
    } else if (ending) {
        // A low ending line, or an ending carried over from the measure before, puts the number
        // above (132 up for p = -40); otherwise it moves aside at its usual height.
        if (section.endingsLineHeight == 1 || continuing)
            dy = kNumberOverEnding * p;
        else
            dx = beside;
    }
    // A negative t makes this a rise of a third of a pitch, which offsets the box edge reaching
    // below the baseline.
    if (section.numberInBox)
        dy += kNumberBoxDrop * t;
    const int x = place.x - extent.cx / 2 + int(dx);
    const int baseline = place.top + int(dy - kNumberRaise * p);
    // At the start of a line the number reaches left of place.x, where the clip region would cut
    // it.
    const ScopedClipWidening clip(dc, place.firstOfLine ? int(kNumberLeftOfLine * t - extent.cx) : 0);
    dc.TextOut(x, baseline, text);
    if (section.numberInBox) {
        // For a text 50 wide and 40 high the box is 70 wide and runs from 8 below the baseline to
        // 32 above it. The first point is repeated to close the frame.
        const int margin = int(kBoxMargin * extent.cx);
        const int left = x - margin;
        const int right = x + extent.cx + margin;
        const int bottom = baseline - int(kBoxMargin * extent.cy);
        const int top = baseline + int(kBoxAboveBaseline * extent.cy);
        dc.Polyline({QPoint(left, bottom), QPoint(left, top), QPoint(right, top), QPoint(right, bottom),
                     QPoint(left, bottom)});
    }
}

// Only the height is replaced; face, weight and the rest come from numberFace.
LogFont MeasureMarks::TempoNumberFont(const LogFont& numberFace, int tabPoints)
{
    LogFont number = numberFace;
    number.height = int(kTempoNumberFont * PageUnits::FontHeight(tabPoints));
    return number;
}

void MeasureMarks::DrawTempoMark(DeviceContext& dc, CPiece& section, const CBar& bar, const Place& place,
                                 const BarDrawParams& params, const LogFont& numberFace, int tabPoints,
                                 bool lastGroupIsBrace, int firstShownStaff)
{
    if (bar.tempo == 0 || !section.tempoMarkings
        || !MeasureDrawingRules::StaffCarriesTempo(section, place.staff, firstShownStaff, lastGroupIsBrace))
        return;
    const int k = place.keyUnit;
    const int p = place.pitch;
    const int m = place.measure;
    const double keyWidth = k / kKeyWidthDivisor - kKeyMargin;
    double dx = 0;
    if (!place.staffNotation) {
        dx = kTempoTabOnly * k;
    } else if (place.firstOfLine) {
        // For k = -40 and two accidentals this is 158 to the right: 6.3 * -40 / 1.6 - 0.5,
        // negated.
        dx = -((section.GetMaxKeySignature(m, nullptr) + kTempoFirstMeasureKeys) * k / kKeyWidthDivisor - kKeyMargin);
    } else {
        int changed = 0;
        const int accidentals = section.GetMaxKeySignature(m, &changed);
        // Accidentals count only if the key changes in this measure; otherwise dx is just the
        // margin of 0.5.
        dx = -((changed ? accidentals : 0) * k / kKeyWidthDivisor - kKeyMargin);
        if (section.mensStyle == kStyle3)
            dx -= keyWidth;
        // A clef change moves the mark two units right, and a meter in the same bar takes one of
        // them back: 80 or 40 for k = -40.
        if (IsClef(bar.clef)) {
            dx += kTempoClefRoom * k;
            if (bar.TestBarFlags(BarFlags::MeterMask))
                dx += k;
        }
    }
    const int overTab = place.tablature ? int(kTempoOverTablature * p) : 0;
    const ScopedElement element(dc, ElementKind::TempoMark);
    const MeasureDrawingRules::TempoBeat beat = MeasureDrawingRules::TempoBeatOf(bar.beatCode);

    // A copy, so that the changes for the small sign do not reach the caller's parameters.
    BarDrawParams sign = params;
    const Font signFont(sign.MusicFontDescription(sign.staffFontFace,
                                                  -MulDiv(tabPoints, kTempoSignPoints, PageUnits::kPointsPerInch)));
    sign.spacingUnit = float(-place.staffPitch);
    sign.linePitch = p;
    sign.luteTabFont = false;
    sign.customStems = false;
    // Taken from the font just made, so that height and font agree.
    sign.tabFontHeight = signFont.Description().height;
    sign.musicFont = signFont;
    const int x = place.x + int(dx);
    bar.DrawRhythmSign(dc, sign, beat.value, beat.flags, kTempoStyle, x,
                       place.top + int(kTempoSignRaise * place.staffPitch) + overTab,
                       int(kTempoSignSize * place.tabPitch));

    const ScopedFont font(dc, Font(TempoNumberFont(numberFace, tabPoints)));
    const ScopedTextAlign align(dc, TextAlign::Baseline | TextAlign::Left);
    // For k = -40 the text begins 24 right of the sign, or 40 when the beat carries flags.
    const double textX = dx + kTempoTextLeft * k + (beat.flags ? kTempoTextAfterDot * k : 0);
    dc.TextOut(place.x + int(textX), place.top + int(kTempoNumberRaise * place.staffPitch) + overTab,
               QStringLiteral("= %1").arg(bar.tempo));
}

// The room is worked out in negative units, as k is negative, and turned positive at the end.
MeasureMarks::ClefAndKey MeasureMarks::PlanClefAndKey(CPiece& section, const Place& place, int layer, int lineStartX,
                                                      int changeX, int keyOnlyShift)
{
    const int m = place.measure;
    const CBar& bar = section.BarAt(place.staff, layer, m);
    const int k = place.keyUnit;
    const int clefInForce = MeasureDrawingRules::ClefInForce(section, place.staff, layer, m);
    const int keyInForce = MeasureDrawingRules::KeyInForce(section, place.staff, layer, m);
    const int barKey = KeyCode::OrUnchanged(bar.key);
    ClefAndKey plan;
    plan.clef = clefInForce;
    plan.key = MeasureDrawingRules::KeyInBar(section, place.staff, layer, m);
    // Without staff notation the plan carries only the clef and key in force: no call, and the
    // room it was created with.
    if (!place.staffNotation)
        return plan;

    const double keyWidth = k / kKeyWidthDivisor - kKeyMargin;
    const double style3 = section.mensStyle == kStyle3 ? kStyle3KeyExtra * keyWidth : 0;
    const bool meter = bar.TestBarFlags(BarFlags::MeterMask);
    const bool hasClef = IsClef(bar.clef);
    int changed = 0;
    // Asked of the measure, not of this staff, so room for a key change can be kept on a staff
    // that has no call of its own.
    const int accidentals = section.GetMaxKeySignature(m, &changed);
    double shift = 0;
    if (place.firstOfLine) {
        const MeasureDrawingRules::KeySignature key = MeasureDrawingRules::LineStartKey(bar.key, keyInForce, m);
        // A line start repeats the clef in force even if the bar sets none, whereas a change
        // within the line passes the bar's own clef.
        plan.call = ClefKeyCall{lineStartX, place.top, 0, clefInForce, key.keyCode, clefInForce, key.naturals};
        // For k = -40 and two accidentals, outside style 3: 2 * -25.5 - 80 gives a room of 131, or
        // 115 with a meter.
        shift = accidentals * keyWidth + style3 + (meter ? kFirstMeasureMeterRoom : kFirstMeasureClefRoom) * k;
    } else {
        if (hasClef || barKey != KeyCode::Unchanged) {
            const MeasureDrawingRules::KeySignature key = MeasureDrawingRules::KeyChange(bar.key, keyInForce, m);
            const int x = hasClef ? changeX : changeX + keyOnlyShift;
            plan.call = ClefKeyCall{x, place.top, 0, bar.clef, key.keyCode, clefInForce, key.naturals};
        }
        if (changed)
            shift += accidentals * keyWidth + style3;
        if (hasClef)
            shift += kClefRoom * k - (meter ? k : 0);
    }
    // Only the call is dropped here; the room stays, so tablature staves and further layers still
    // report the space the measure needs.
    if (place.tablature || layer != 0)
        plan.call.reset();
    plan.room = -int(shift);
    return plan;
}
