// Upgrades the sections of an older document file with what its header kept for all of them,
// and turns the blank columns by which versions 0 to 8 made horizontal space into spacing.
#include "model/document/VelmaroDoc.h"

#include "model/files/LegacyHeaderValues.h"
#include "model/sections/Piece.h"
#include "model/files/StoredRanges.h"
#include "platform/services/MulDiv.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kLastThreeFieldVersion = 3;  // versions 0 to 3 keep the bar numbering base in the header
constexpr int kLastStyleVersion = 7;       // versions 0 to 7 keep the styles in the header
constexpr int kFermataVersion = 7;
constexpr int kFirstJustifyVersion = 4;
constexpr int kLastJustifiedBarsVersion = 13;
constexpr int kLastBlankColumnVersion = 8;
constexpr int kLastStaffGapVersion = 12;
constexpr int kLastOldFontVersion = 2;

// The spacing upgrade's numbers: the share of the tablature font size that made one blank
// column, the drawing's units per point, the shape of a moved span, the unit of the stored fine
// offsets, the start entry of an upgraded bar.
constexpr double kBlankColumnShare = 0.7;
constexpr int kUnitsPerInch = 1000;
constexpr int kPointsPerInch = 72;
constexpr double kSpanShapeScale = 14.0;
constexpr quint32 kSpanShapeBias = 128;
constexpr quint32 kSpanShapeKept = 0xFF00FF00;
constexpr int kSpanShapeShift = 16;
constexpr float kStartEntry = -1.4f;
constexpr float kNoDistance = 100000.0f;
constexpr int kNoRhythm = -2;
constexpr int kLastRhythmValue = 7;
constexpr double kPercent = 100.0;
constexpr quint32 kStaffKindMask = 0xF;

// Blank columns right before column c.
int BlankColumnsBefore(const CBar& bar, int c)
{
    int count = 0;
    while (c - count - 1 >= 0 && bar.IsBlankColumn(bar.GetColumn(c - count - 1), false))
        ++count;
    return count;
}

// Blank columns right after column c and before the last column.
int BlankColumnsAfter(const CBar& bar, int c)
{
    int count = 0;
    while (c + count + 1 < bar.GetLastColumn() && bar.IsBlankColumn(bar.GetColumn(c + count + 1), false))
        ++count;
    return count;
}

// The spans that start at blank column c, which is about to go, start next to it instead.
void MoveSpansOffColumn(CBar& bar, int c, int minimumSpacing, int unit)
{
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        BarSpan& span = bar.SpanAt(i);
        if (span.StartColumn() != c)
            continue;
        if (c > 0) {
            const int d = 1 + BlankColumnsBefore(bar, c);
            span.SetStartColumn(c - d + 1);
            const auto product = quint32((d + 1) * minimumSpacing);
            const auto w = quint32(kSpanShapeBias + quint64(double(product) * kSpanShapeScale / unit));
            span.shape = (span.shape & kSpanShapeKept) | (w << kSpanShapeShift) | w;
        } else {
            const int d = 1 + BlankColumnsAfter(bar, c);
            span.SetStartColumn(c + d);
            span.SetColumnCount(span.ColumnCount() - d);
        }
    }
}

struct SpacingScan {
    int largestRhythm = kNoRhythm;
    float smallestDistance = kNoDistance;
};

// Removes the blank columns of one bar and gives the others their distance as spacing; the
// distance accumulated at the end of the bar carries on into the next.
void ScanBar(CBar& bar, int staffKind, int minimumSpacing, int unit, float& distance, SpacingScan& scan)
{
    int c = 0;
    while (c <= bar.GetLastColumn()) {
        const BarColumn* column = bar.GetColumn(c);
        if (column->HasRhythmSign()) {
            const quint8 sign = column->RhythmSign();
            scan.largestRhythm = std::max<int>(scan.largestRhythm, qint8(staffKind != 0 ? sign - '0' : sign));
        }
        // A bar keeps one column, blank or not.
        if (bar.IsBlankColumn(column, false) && bar.GetColumnCount() > 1) {
            distance += 1.0f;
            MoveSpansOffColumn(bar, c, minimumSpacing, unit);
            bar.DeleteColumn(c);
            continue;
        }
        if (scan.largestRhythm == kNoRhythm) {
            ++c;
            distance = 1.0f;
            bar.SetColumnSpacing(1.0f, c - 1);
            continue;
        }
        if (c > 0 && !bar.IsBlankColumn(column, true)) {
            scan.smallestDistance = std::min(scan.smallestDistance, distance);
            bar.SetColumnSpacing(distance, c - 1);
            bar.SetFineOffset(0.0f, c - 1);
            distance = 1.0f;
        } else if (c == 0) {
            distance = 1.0f;
        }
        ++c;
    }
    const int last = bar.GetLastColumn();
    bar.SetColumnSpacing(scan.largestRhythm == kNoRhythm ? 1.0f : distance, last);
    bar.SetFineOffset(0.0f, last);
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        BarSpan& span = bar.SpanAt(i);
        if (span.StartColumn() + span.ColumnCount() > last)
            span.SetColumnCount(last - span.StartColumn() + 1);
    }
}

// The note distance that the smallest distance found stands for, by the section's scaling
// factors; 1 when they give none.
float DistanceUnit(const CPiece& piece, const SpacingScan& scan)
{
    if (scan.largestRhythm == kNoRhythm || piece.scalingFactors[0] == 0.0f)
        return 1.0f;
    float unit = scan.smallestDistance;
    for (int i = kLastRhythmValue; i >= std::max(scan.largestRhythm + 1, 0); --i) {
        // A factor of 0 would divide by zero: it stands for no scaling.
        if (piece.scalingFactors[size_t(i)] != 0.0f)
            unit /= piece.scalingFactors[size_t(i)];
    }
    return std::isfinite(unit) && unit > 0.0f ? unit : 1.0f;
}

void UpgradeSectionSpacing(CPiece& piece, int unit, quint32 spacingScale, int version)
{
    SpacingScan scan;
    piece.layoutValid = 0;
    for (int s = 0; s < piece.GetStaffCount(); ++s) {
        piece.SelectStaff(s);
        const int kind = int(piece.Staff(s).attributes & kStaffKindMask);
        for (int l = 0; l <= piece.Staff(s).lastLayer; ++l) {
            float distance = 1.0f;
            for (const auto& bar : piece.Layer(s, l))
                ScanBar(*bar, kind, piece.minimumSpacing, unit, distance, scan);
        }
    }
    const float distanceUnit = DistanceUnit(piece, scan);
    double spacing = double(quint32(piece.minimumSpacing) * spacingScale) / kPercent * distanceUnit;
    if (version <= kLastOldFontVersion)
        spacing /= 2;
    piece.minimumSpacing = int(std::clamp(spacing, double(CPiece::kMinMinimumSpacing), double(CPiece::kMaxMinimumSpacing)));
    auto& factors = piece.scalingFactors;
    if (std::all_of(factors.begin(), factors.end(), [&factors](float f) { return f == factors[0]; }))
        factors.fill(0.0f);
    for (int s = 0; s < piece.GetStaffCount(); ++s) {
        for (int l = 0; l <= piece.Staff(s).lastLayer; ++l) {
            for (const auto& bar : piece.Layer(s, l)) {
                for (int column = bar->GetLastColumn(); column >= 0; --column)
                    bar->SetColumnSpacing(bar->GetColumnWidth(column) / distanceUnit, column);
                bar->SetColumnSpacing(kStartEntry, -1);
            }
        }
        piece.Staff(s).currentLayer = 0;
    }
    piece.SelectStaff(0);
    piece.SelectBar(0);
}
} // namespace

void CVelmaroDoc::UpgradeSections(const LegacyHeaderValues& legacy)
{
    const int v = legacy.version;
    for (const auto& section : m_sections) {
        CPiece& piece = *section;
        if (v <= kLastThreeFieldVersion) {
            if (v <= kLastOldFontVersion && piece.formatVersion == 0)
                piece.CurrentTuning().pitch = legacy.pitches;
            piece.barNumberingBase = legacy.barNumberingBase;
            piece.barsPerSystem = 0;
            for (int s = 0; s < piece.GetStaffCount(); ++s)
                piece.Staff(s).linesOption = quint8(legacy.staffBreakingLow);
        }
        if (v <= kLastStyleVersion) {
            piece.tabFormat = legacy.tabFormat;
            piece.mensStyle = legacy.mensuralStyle;
            piece.tabStyle = legacy.tabRhythmStyle;
            piece.customStemStyle = legacy.customStemStyle;
            piece.lettersOnSpaces = legacy.lettersOnSpaces;
            piece.directSign = legacy.directSign;
            piece.fermataOverRhythm = v == kFermataVersion ? legacy.staffBreakingLow : 0;
            piece.justifyLastBar = v >= kFirstJustifyVersion ? legacy.justifyLastBar : 0;
        }
        if (v <= kLastJustifiedBarsVersion)
            piece.justifiedBars = piece.GetStaffCount() > 1 ? 1 : legacy.justifiedBars;
    }
    if (v <= kLastBlankColumnVersion)
        UpgradeSpacing(legacy);
    if (v <= kLastStaffGapVersion) {
        for (const auto& section : m_sections) {
            for (int s = 0; s < section->GetStaffCount(); ++s)
                section->Staff(s).gap = quint32(StoredRanges::kStaffGap.Clamped(legacy.gapToNextStaff));
        }
    }
}

void CVelmaroDoc::UpgradeSpacing(const LegacyHeaderValues& legacy)
{
    // A blank column was as wide as a share of the tablature font; a font of under two points
    // would make that nothing and the shapes below divide by it.
    const int unit = std::max(1, MulDiv(int(tablatureFont.size * kBlankColumnShare), kUnitsPerInch, kPointsPerInch));
    const auto spacingScale = quint32(10 * legacy.storedNoteSpacing);
    noteSpacing = kNewNoteSpacing;
    for (const auto& section : m_sections)
        UpgradeSectionSpacing(*section, unit, spacingScale, legacy.version);
}
