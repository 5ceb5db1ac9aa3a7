/*
 * Reduces a section's packed staff groups to the staves they visibly span, and draws the sign of
 * one such span. Stored entries count staves from 1, the results from 0. Drawing relies on the
 * pitches being negative: a positive factor moves left of the system's edge, and a negative one
 * gives a positive font size.
 */
#include "render/bar-signs/StaffGroupSigns.h"

#include "model/sections/Piece.h"
#include "model/sections/StaffGroup.h"
#include "render/BarDrawParams.h"
#include "render/DrawnElement.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Positions of the signs in staff-notation pitches left of the system's left edge.
constexpr double kBraceX = 0.5;
constexpr double kBarOuterX = 0.85;
constexpr double kBarInnerX = 0.3;
// The hooks' font: a cell height of 20 tablature pitches; both fonts are two pitches wide.
constexpr int kHookFontPitches = -20;
constexpr int kGroupFontWidthPitches = -2;
constexpr char16_t kBraceGlyph = u'|';
constexpr char16_t kUpperHookGlyph = u'}';
constexpr char16_t kLowerHookGlyph = u'~';
} // namespace

StaffGroupSigns::Groups StaffGroupSigns::Of(const CPiece& section)
{
    const int count = section.GetStaffCount();
    Groups groups;
    groups.joined.assign(size_t(count), section.staffGroups.size() == 0);
    for (const quint32 entry : section.staffGroups.vector()) {
        // Taken before the group can be skipped, so the last entry decides even when none of its
        // staves is shown.
        groups.lastIsBrace = StaffGroup::Kind(entry) == kBrace;
        int first = StaffGroup::FirstStaff(entry);
        int last = std::min(StaffGroup::LastStaff(entry), count);
        // The range tests come first, so that no staff index below 0 is asked for; a wholly hidden
        // group ends with first past last.
        while (first <= last && first >= 1 && !section.IsStaffVisible(first - 1))
            ++first;
        while (last >= first && last >= 1 && !section.IsStaffVisible(last - 1))
            --last;
        if (first < 1 || first > last)
            continue;
        groups.shown.push_back({first - 1, last - 1, StaffGroup::Kind(entry)});
        // The last shown staff stays unmarked by this group: stored staves 2 to 4 mark indices 1
        // and 2. Hidden staves between the ends are marked too.
        for (int s = first - 1; s < last - 1; ++s)
            groups.joined[size_t(s)] = true;
    }
    return groups;
}

void StaffGroupSigns::Draw(DeviceContext& dc, const Sign& sign)
{
    const int sp = sign.staffPitch;
    const int t = sign.tabPitch;
    if (sign.kind < kPlainBar || sign.kind > kBrace)
        return;
    const int saved = dc.SaveDC();
    const ScopedElement element(dc, ElementKind::GroupSign);
    // The sign lies in the margin, so the clip region has to move with it; restoring the saved
    // state undoes this.
    dc.OffsetClipRgn(-sign.left, 0);
    if (sign.kind == kBrace) {
        LogFont brace = sign.font;
        brace.height = -std::abs((sign.top - sign.bottom) / 2);
        brace.width = kGroupFontWidthPitches * t;
        const ScopedFont font(dc, Font(brace));
        const ScopedTextAlign align(dc, kGlyphAlign);
        dc.TextOut(sign.left + int(kBraceX * sp), (sign.top + sign.bottom) / 2, QStringView(&kBraceGlyph, 1));
    } else {
        const int x = sign.left + int(kBarOuterX * sp);
        if (sign.kind == kHookedBar) {
            LogFont hooks = sign.font;
            hooks.height = kHookFontPitches * t;
            hooks.width = kGroupFontWidthPitches * t;
            const ScopedFont font(dc, Font(hooks));
            const ScopedTextAlign align(dc, TextAlign::Baseline | TextAlign::Left);
            dc.TextOut(x, sign.top, QStringView(&kUpperHookGlyph, 1));
            dc.TextOut(x, sign.bottom, QStringView(&kLowerHookGlyph, 1));
        }
        const ScopedBrush brush(dc, Brush::Solid(kBlack));
        // With a staff pitch of -20 the bar runs from 17 to 6 units left of the edge.
        dc.Rectangle(x, sign.bottom, sign.left + int(kBarInnerX * sp), sign.top);
    }
    dc.RestoreDC(saved);
}
