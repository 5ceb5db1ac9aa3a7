/*
 * Decides what a picture of measures shows, from a section's settings and the signs stored in its
 * bars, without drawing or changing anything. The staff questions test a staff against the first
 * visible staff or the section's first group. Clefs and keys are found by looking back through a
 * layer for the bar that last set one; LineStartKey and KeyChange then weigh a bar's own key
 * against the key in force to choose a signature or its cancellation. The colour functions work
 * from their arguments alone.
 */
#include "render/layout/MeasureDrawingRules.h"

#include "model/bars/BarFlags.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/KeyCode.h"
#include "model/sections/Piece.h"
#include "model/sections/SignsInForce.h"
#include "model/sections/StaffAttributes.h"
#include "model/sections/StaffGroup.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"

#include <algorithm>

namespace {
constexpr int kFourLines = 4;
constexpr int kFiveLines = 5;
constexpr int kSixLines = 6;
constexpr int kLastBeatCode = 8;
// A numbering base of 1 numbers the first bar too.
constexpr int kNumberEveryBar = 1;

// The staves after the first staff of the section's first group, up to its last staff, carry no
// numbers or tempo marks of their own: the group's first staff carries them.
bool InsideFirstGroup(const CPiece& section, int staff)
{
    // Element 0 is read without a check, so callers must rule out an empty group list first.
    const quint32 group = section.staffGroups[0];
    // Staves count from 0 but a group's bounds from 1, hence staff + 1. For a group of staves 1 to
    // 3, staff 0 is outside and staves 1 and 2 are inside.
    return staff + 1 > StaffGroup::FirstStaff(group) && staff + 1 <= StaffGroup::LastStaff(group);
}
} // namespace

int MeasureDrawingRules::StaffLineCount(int staffKind, int linesOption, int tabFormat)
{
    if (staffKind == StaffAttributes::StaffNotation)
        return kFiveLines;
    if (linesOption == StaffLinesOption::Four)
        return kFourLines;
    // German tablature with the six-line option falls back to five lines, though the four-line
    // option above still holds for it.
    return linesOption == StaffLinesOption::Six && !TabFormat::IsGerman(tabFormat) ? kSixLines : kFiveLines;
}

MeasureDrawingRules::TempoBeat MeasureDrawingRules::TempoBeatOf(int beatCode)
{
    const int code = std::clamp(beatCode, 0, kLastBeatCode);
    // Integer division pairs each odd code with the even code after it: 3 and 4 both give value 3,
    // and 3 adds the dot flag 0x10.
    return {1 + (code + 1) / 2, code % 2 ? 0x10u : 0u};
}

bool MeasureDrawingRules::IsBarNumbered(const CPiece& section, int displayed, bool firstOfLine)
{
    const int base = section.barNumberingBase;
    const int offset = section.barNumberingOffset;
    const int first = section.firstBarMarked;
    // Past this test a base of 0 occurs only with numberEveryStaff, which returns before the
    // remainder by base is taken.
    if (base == 0 && !section.numberEveryStaff)
        return false;
    // A number below 1 names no bar.
    if (displayed < first - 1 || displayed + 1 + offset < 1 || (displayed <= 0 && base != kNumberEveryBar))
        return false;
    if (section.numberEveryStaff)
        return firstOfLine && displayed >= 1;
    // The first marked bar is numbered whatever its count. With first 3, offset 0 and base 5,
    // displayed 2 is numbered by that rule, then 7 and 12 with counts 5 and 10.
    const int count = displayed + 1 + offset - first;
    return displayed == first - 1 || (count % base == 0 && count / base != 0);
}

bool MeasureDrawingRules::StaffCarriesBarNumbers(const CPiece& section, int staff, int firstVisibleStaff)
{
    if (!section.numberEveryGroup)
        return staff == firstVisibleStaff;
    // This case must come before InsideFirstGroup, which needs a group to read. Without groups,
    // broken bar lines give every staff its own numbers.
    if (section.staffGroups.size() == 0)
        return section.brokenBarLines || staff == firstVisibleStaff;
    return !InsideFirstGroup(section, staff);
}

bool MeasureDrawingRules::StaffCarriesTempo(const CPiece& section, int staff, int firstVisibleStaff,
                                            bool lastGroupIsBrace)
{
    if (!section.brokenBarLines || lastGroupIsBrace)
        return staff == firstVisibleStaff;
    return section.staffGroups.size() == 0 || !InsideFirstGroup(section, staff);
}

bool MeasureDrawingRules::HasFinalBar(const CPiece& section)
{
    const int last = section.GetLastBarIndex();
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        // Only the first layer of each staff is looked at, at the section's last bar index.
        if (section.BarAt(s, 0, last).TestBarFlags(BarFlags::FinalBar))
            return true;
    }
    return false;
}

bool MeasureDrawingRules::ClosesWithPlainBarLine(const CPiece& section, const CBar& lastBar)
{
    // A final mark on one staff rules out the plain line for all of them, not just for the staff
    // that has it.
    return !lastBar.TestBarFlags(BarFlags::ClosingBarLineMask) && !HasFinalBar(section);
}

bool MeasureDrawingRules::IsClef(int clef) { return clef >= 1 && clef < int(ClefStepTable.size()); }

int MeasureDrawingRules::ClefInForce(const CPiece& section, int staff, int layer, int bar)
{
    const BarLayer& bars = section.Layer(staff, layer);
    // SetAt gives the index of the bar that sets the clef, or a negative value when there is none.
    const int set = SignsInForce::SetAt(bars, SignsInForce::Sign::Clef, bar);
    return set >= 0 ? bars[size_t(set)]->clef : 1;
}

int MeasureDrawingRules::KeyInForce(const CPiece& section, int staff, int layer, int bar)
{
    const BarLayer& bars = section.Layer(staff, layer);
    if (bars.empty())
        return 0;
    // Bar 0 has no earlier bar to look back to, so its own key stands in, or 0 if its field names
    // no key.
    if (bar == 0)
        return KeyCode::IsKey(bars[0]->key) ? bars[0]->key : 0;
    // The search starts one bar earlier, which keeps the bar's own key out of the result. In a
    // layer of 4 bars, bar 2 starts at index 1, and bar 9 is held to index 3.
    const int set = SignsInForce::SetAt(bars, SignsInForce::Sign::Key, std::min(bar, int(bars.size())) - 1);
    return set >= 0 ? bars[size_t(set)]->key : 0;
}

int MeasureDrawingRules::KeyInBar(const CPiece& section, int staff, int layer, int bar)
{
    const int own = KeyCode::OrUnchanged(section.BarAt(staff, layer, bar).key);
    return own == KeyCode::Unchanged ? KeyInForce(section, staff, layer, bar) : own;
}

namespace {
// Bar 0 is left out because no earlier key exists there to cancel.
bool SetsNoAccidentals(int key, int bar) { return bar > 0 && (key == 0 || key == -KeyCode::MinorOffset); }
} // namespace

MeasureDrawingRules::KeySignature MeasureDrawingRules::LineStartKey(int barKey, int keyInForce, int bar)
{
    const int key = KeyCode::OrUnchanged(barKey);
    // The key returned here is the one being cancelled, not the new one: the naturals need to know
    // which signs were in force.
    if (SetsNoAccidentals(key, bar))
        return {keyInForce, true};
    return {key == KeyCode::Unchanged ? keyInForce : key, false};
}

MeasureDrawingRules::KeySignature MeasureDrawingRules::KeyChange(int barKey, int keyInForce, int bar)
{
    const int key = KeyCode::OrUnchanged(barKey);
    if (SetsNoAccidentals(key, bar))
        return {keyInForce, true};
    // A relative major and minor lie MinorOffset apart and share their accidentals, so the empty
    // result, key code 255, shows no signature. Unchanged is a marker, not a key, and must stay
    // out of this comparison.
    if (key != KeyCode::Unchanged
        && (key == keyInForce + KeyCode::MinorOffset || key == keyInForce - KeyCode::MinorOffset))
        return {};
    return {key, false};
}

ColorRef MeasureDrawingRules::LayerColour(const LayerColours& colours, bool selected, bool currentLayer,
                                          bool highlightLayer)
{
    // While layers are not highlighted, every layer is coloured like the current one.
    if (selected)
        return currentLayer || !highlightLayer ? colours.selection : colours.selectionDimmed;
    return !currentLayer && highlightLayer ? colours.dimmed : colours.symbol;
}

ColorRef MeasureDrawingRules::ExchangeColumnColour(const LayerColours& colours, const ExchangeRange& range,
                                                   bool currentLayer, int layer, int column, bool highlightLayer)
{
    // Both ends of the range count. The default range, 0 to -1, holds no column, so the current
    // layer keeps the symbol colour when no exchange is prepared.
    if (currentLayer)
        return column >= range.first && column <= range.last ? colours.selection : colours.symbol;
    if (layer == range.layer && column >= range.otherFirst && column <= range.otherLast)
        return colours.selectionDimmed;
    return highlightLayer ? colours.dimmed : colours.symbol;
}
