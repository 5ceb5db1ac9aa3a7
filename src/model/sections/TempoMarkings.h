// The tempo markings of a section as playback and the tempo dialogs read them. A marking stands in
// a measure's bars (tempo and beat code); Ctrl+T writes it into every staff and layer, but a file
// may hold it in some staves only, so a measure's marking is the one its bars hold, the bar of the
// staff and layer asked for first.
#pragma once

#include "model/bars/Bar.h"

#include <optional>

class CPiece;

struct TempoMarking {
    // Beats a minute, never 0.
    int tempo = 0;
    // The beat unit, 4 the quarter note.
    int beatCode = CBar::kDefaultBeatCode;

    bool operator==(const TempoMarking&) const = default;
};

namespace TempoMarkings {
// What plays where no measure holds a marking: 120 quarter notes a minute.
constexpr TempoMarking kDefault{120, CBar::kDefaultBeatCode};

// The marking of a measure: that of the bar of `staff` and `layer` when it has one, else that of
// the first staff and layer whose bar has one; none for a measure beyond the section or without
// any.
std::optional<TempoMarking> Of(const CPiece& section, int staff, int layer, int measure);
// The marking in force at a measure: its own or that of the nearest measure before it with one.
std::optional<TempoMarking> InForce(const CPiece& section, int staff, int layer, int measure);
} // namespace TempoMarkings
