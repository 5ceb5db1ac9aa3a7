#include "model/sections/LayerStemModes.h"

#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"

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
            if (other.GetColumn(c)->HasRhythmSign() && !(other.GetNoteFlags(c, 0) & NoteFlags::Placeholder))
                return mode;
        }
    }
    return Free;
}
