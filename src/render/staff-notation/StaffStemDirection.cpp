/*
 * Decides stem directions from note positions, counted in steps that grow downwards from the top
 * line. A single column is judged by its own chord and the layer's mode, a beamed group by the
 * summed distances of its chords from the middle line. OfColumn chooses between the two and, where
 * needed, first looks up the column that starts the group. Columns passed in must exist, since
 * their pointers are used unchecked.
 */
#include "render/staff-notation/StaffStemDirection.h"

#include "model/bars/Bar.h"
#include "model/bars/BarLayout.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/LayerStemModes.h"
#include "render/staff-notation/StaffBeamGroup.h"
#include "render/staff-notation/StaffChord.h"

namespace {
constexpr int kMiddleLine = 4;

bool OwnStemUp(const CBar& bar, int column, int clef, int mode)
{
    const StaffChord chord = StaffChord::Read(*bar.GetColumn(column), clef);
    return LayerStemModes::StemUp(mode, chord.Top(), chord.Bottom(), chord.RhythmWord());
}

// The direction a column decides for itself (never a later column of a group in free mode).
bool DecidedAt(const CBar& bar, int column, int clef, int mode)
{
    // Only a column that starts a beam in free mode speaks for a group; a fixed mode goes straight
    // to the column's own decision.
    if ((bar.GetColumn(column)->StaffFlags(0) & NoteFlags::BeamStart) && mode == LayerStemModes::Free)
        return StaffStemDirection::OfGroup(bar, column, clef);
    return OwnStemUp(bar, column, clef, mode);
}
} // namespace

bool StaffStemDirection::OfGroup(const CBar& bar, int first, int clef)
{
    const bool twoRhythms = bar.GetLayout() == BarLayout::StaffTwoRhythms;
    int below = 0;
    int above = 0;
    bool reversed = false;
    for (int k = first; k <= bar.GetLastColumn(); ++k) {
        const BarColumn& column = *bar.GetColumn(k);
        // Skipped columns neither count nor end the group.
        if (!column.HasRhythmSign() || (twoRhythms && column[BarColumn::Staff::kSecondRhythmByte] == BarColumn::kBlank))
            continue;
        const quint32 word = column.StaffFlags(0);
        if (!(word & NoteFlags::BeamMask) || (k != first && (word & NoteFlags::BeamStart)))
            break;
        // Read before the note check below, so a first column without notes can still reverse the
        // group.
        if (k == first)
            reversed = word & NoteFlags::StemReversed;
        const StaffChord chord = StaffChord::Read(column, clef);
        if (!chord.HasNote(0))
            continue;
        // Each chord counts once, by its midpoint: top 5 and bottom 8 give 6, adding 2 to below.
        const int middle = (chord.Top() + chord.Bottom()) / 2;
        if (middle > kMiddleLine)
            below += middle - kMiddleLine;
        else
            above += kMiddleLine - middle;
    }
    // A tie, or a group without notes, points down unless reversed.
    const bool up = below > above;
    return reversed ? !up : up;
}

bool StaffStemDirection::OfColumn(const CBar& bar, int column, int clef, int mode, int style)
{
    const quint32 rhythm = bar.GetColumn(column)->StaffFlags(0);
    if (!(rhythm & NoteFlags::BeamMask) || style == 1 || mode != LayerStemModes::Free || (rhythm & NoteFlags::BeamStart))
        return DecidedAt(bar, column, clef, mode);
    const int first = StaffBeamGroup::FindFirstColumn(bar, column);
    // A column found to be its own first has no BeamStart here, so its own notes decide.
    return first == column ? OwnStemUp(bar, column, clef, mode) : DecidedAt(bar, first, clef, mode);
}
