/*
 * Finds tempo markings by reading the bars anew on each call. Of looks within one measure, and
 * InForce asks it again for earlier measures until one answers. An empty result means no marking
 * was found; kDefault is not put in here.
 */
#include "model/sections/TempoMarkings.h"

#include "model/sections/Piece.h"

#include <algorithm>

namespace TempoMarkings {

std::optional<TempoMarking> Of(const CPiece& section, int staff, int layer, int measure)
{
    if (measure < 0 || measure > section.GetLastBarIndex())
        return std::nullopt;
    const auto marking = [&](int s, int l) -> std::optional<TempoMarking> {
        const CBar& bar = section.BarAt(s, l, measure);
        return bar.tempo != 0 ? std::optional<TempoMarking>({bar.tempo, bar.beatCode}) : std::nullopt;
    };
    // A staff or layer out of range only loses this first choice: the search below still runs and
    // may find another staff's marking.
    if (staff >= 0 && staff < section.GetStaffCount() && layer >= 0 && layer <= section.Staff(staff).lastLayer) {
        if (const std::optional<TempoMarking> own = marking(staff, layer))
            return own;
    }
    for (int s = 0; s < section.GetStaffCount(); ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            if (const std::optional<TempoMarking> found = marking(s, l))
                return found;
        }
    }
    return std::nullopt;
}

std::optional<TempoMarking> InForce(const CPiece& section, int staff, int layer, int measure)
{
    // A measure past the end starts at the last bar, where Of alone gives none. With markings in
    // measures 0 and 4, measure 3 gets that of 0.
    for (int j = std::min(measure, section.GetLastBarIndex()); j >= 0; --j) {
        if (const std::optional<TempoMarking> marking = Of(section, staff, layer, j))
            return marking;
    }
    return std::nullopt;
}

} // namespace TempoMarkings
