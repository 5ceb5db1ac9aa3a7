/*
 * Turns a layer's stored stem mode into a stem direction: InBar settles which mode counts in a
 * bar, and StemUp applies it to a column's notes.
 */
#include "model/sections/LayerStemModes.h"

#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"

namespace {
// Stems of single notes point up from the middle line downwards (top + bottom of 10 or more).
constexpr int kStemUpFrom = 10;
} // namespace

bool LayerStemModes::StemUp(int mode, int top, int bottom, quint32 rhythmWord)
{
    // Free mode goes by the outer notes: 3 and 7 add up to 10 and point up, 3 and 6 point down.
    const bool up = mode == FixedUp ? true : mode == FixedDown ? false : top + bottom >= kStemUpFrom;
    return (rhythmWord & NoteFlags::StemReversed) ? !up : up;
}

int LayerStemModes::InBar(const CPiece& section, int staff, int layer, int bar)
{
    int mode = Free;
    int onlyWithOthers = 0;
    section.GetLayerStemMode(staff, layer, mode, onlyWithOthers);
    if (!onlyWithOthers)
        return mode;
    for (int l = 0; l <= section.Staff(staff).lastLayer; ++l) {
        if (l == layer)
            continue;
        const CBar& other = section.BarAt(staff, l, bar);
        for (int c = 0; c <= other.GetLastColumn(); ++c) {
            // A placeholder only holds a rhythm's room, so a layer made of them counts as empty.
            if (other.GetColumn(c)->HasRhythmSign() && !(other.GetNoteFlags(c, 0) & NoteFlags::Placeholder))
                return mode;
        }
    }
    return Free;
}
