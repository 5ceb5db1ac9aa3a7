/*
 * Copies the staves' tunings in index order; the last index is inclusive, so 2 gives three copies.
 */
#include "dialogs/section-options/InstrumentPageValues.h"

#include "model/sections/Piece.h"

InstrumentPageValues InstrumentPageValues::FromSection(CPiece& section)
{
    InstrumentPageValues values;
    for (int staff = 0; staff <= section.GetLastStaffIndex(); ++staff)
        values.tunings.push_back(section.GetStaffTuning(staff));
    return values;
}
