// The ranges that the option dialogs allow for the sizes, gaps, factors and widths that documents,
// templates and the measure clipboard store, in the stored units. The readers bring every such value
// into its range as they read it, so that the drawing arithmetic never meets a value it cannot
// hold, whatever the bytes said.
#pragma once

#include <algorithm>

struct StoredRange {
    int min = 0;
    int max = 0;

    constexpr int Clamped(int value) const { return std::clamp(value, min, max); }
    // A size for which a stored 0 stands for the default keeps its 0.
    constexpr int ClampedSize(int value) const { return value == 0 ? 0 : Clamped(value); }
};

namespace StoredRanges {

// Font sizes in points, as the Fonts page offers them for each of the document's fonts.
constexpr StoredRange kTablatureFontSize{8, 18};
constexpr StoredRange kTitleFontSize{10, 48};
constexpr StoredRange kSubtitleFontSize{10, 48};
constexpr StoredRange kNotesFontSize{8, 24};
constexpr StoredRange kLyricsFontSize{6, 18};
constexpr StoredRange kBarFontSize{6, 16};
constexpr StoredRange kStaffFontSize{6, 120};
// A font's height is kept in thousandths of an inch: as far either way as its largest size reaches.
constexpr int kFontHeightUnitsPerInch = 1000;
constexpr int kPointsPerInch = 72;
constexpr StoredRange FontHeight(StoredRange size)
{
    const int most = (size.max * kFontHeightUnitsPerInch + kPointsPerInch / 2) / kPointsPerInch;
    return {-most, most};
}
// The staff-notation font, the printed notes and page numbers, the table of contents' entries.
constexpr StoredRange kNotationSize{6, 16};
constexpr StoredRange kPrintedNoteSize{6, 18};
constexpr StoredRange kContentsEntrySize{8, 22};

// The Layout page's gaps: between systems in tenths of a millimetre (up to 10 cm), from the staff to
// the lyrics and from text to footnotes in tenths of a millimetre (10 mm, 30 mm), from the title to
// the staff in hundredths of a millimetre (50 mm), from the title to the subtitle in its own unit.
constexpr StoredRange kGapBetweenSystems{0, 1000};
constexpr StoredRange kGapStaffToLyrics{0, 100};
constexpr StoredRange kGapTextToFootnotes{0, 300};
constexpr StoredRange kGapTitleToStaff{0, 5000};
constexpr StoredRange kGapTitleToSubtitle{0, 200};
constexpr StoredRange kNoteSpacing{1, 200};
constexpr StoredRange kPageBlankPercent{0, 50};
constexpr StoredRange kSystemsPerPage{0, 16};

// The Section Options: the first system's indent and the gap below a staff in tenths of a
// millimetre (5 cm, 10 cm), the endings' line height, the slurs' thickness, the bars of a system
// (0: as many as fit), the scaling factors.
constexpr StoredRange kFirstSystemIndent{0, 500};
constexpr StoredRange kStaffGap{0, 1000};
constexpr StoredRange kEndingsLineHeight{1, 20};
constexpr StoredRange kSlurThickness{0, 4};
constexpr StoredRange kBarsPerSystem{0, 32};
constexpr float kMaxScalingFactor = 2.0f;

// A bar's start space and column widths, in the units the measure layout writes them: beyond the
// widest the layout gives (a dotted breve at the largest scaling factors, some 3,000 units), and
// small enough that a bar drawn at the largest zoom stays within the drawing's coordinates.
constexpr float kMaxSpacing = 16384.0f;

} // namespace StoredRanges
