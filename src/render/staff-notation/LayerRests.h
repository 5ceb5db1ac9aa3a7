// Rests of one layer of a staff-notation staff beside the notes of its other layers: a rest gives
// way to the notes that sound while it lasts, above them in the upper layer and below them in the
// lower one, by whole staff pitches so that a whole or half rest still hangs from or stands on a
// line. Only the drawing moves; the rest's stored step stays as it is.
#pragma once

#include "render/layout/StaffRoom.h"

#include <optional>

class CPiece;

// How far the notes of the other layers that sound during a rest reach, in steps (half pitches)
// under the top line, heads and the stems that stand at the rest.
struct RestRoom {
    bool above = true;  // the rest stands above the notes, else below them
    double reach = 0;   // the highest step of the notes (above) or their lowest (below)
};

namespace LayerRests {
// The room of the rest in `column` of layer `layer`'s bar `bar` on staff `staff`, the other
// layers' notes read in `clef`; none when the column holds no rest or no other layer sounds then.
std::optional<RestRoom> RoomOf(const CPiece& section, int staff, int layer, int bar, int column, int clef);

// The steps of one em of the staff-notation font of height fontHeight (as a font stores it) on a
// staff of the given line pitch: the rests' ink is known in ems.
double EmSteps(int fontHeight, int staffPitch);

// The steps the rest of rhythm index `rhythmIndex` in staff style `style`, stored at `step`, moves
// to clear the room: a multiple of two, negative upwards; 0 when it is clear already.
int Shift(const RestRoom& room, int style, int rhythmIndex, int step, double emSteps);

// How far that rest's ink reaches once moved, in steps under the top line.
StaffRoom::StepReach Reach(const RestRoom& room, int style, int rhythmIndex, int step, double emSteps);
} // namespace LayerRests
