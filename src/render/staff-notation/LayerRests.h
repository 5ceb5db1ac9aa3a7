// Rests of one layer of a staff-notation staff beside the other layers: a rest gives way to the
// notes that sound while it lasts and to the rests of the layers drawn before it, above them in the
// upper layer and below them in the lower one, by whole staff pitches so that a whole or half rest
// still hangs from or stands on a line. Only the drawing moves; the rest's stored step stays as it
// is.
#pragma once

#include "render/layout/StaffRoom.h"

#include <optional>

class CPiece;

// How far the notes and rests of the other layers that sound during a rest reach, in steps (half
// pitches) under the top line: heads, the stems that stand at the rest, and rests as they are drawn.
struct RestRoom {
    bool above = true;  // the rest stands above them, else below them
    double reach = 0;   // their highest step (above) or their lowest (below)
};

namespace LayerRests {
// A rest as the drawing shows it: its rhythm index and its step under the top line. A bar whose
// only column is a rest shows a whole rest hanging from the second line in staff style 3.
struct Shown {
    int index = 0;
    int step = 0;
    bool wholeBar = false;
};
std::optional<Shown> ShownRest(const CPiece& section, int staff, int layer, int bar, int column, int clef);

// The room of the rest in `column` of layer `layer`'s bar `bar` on staff `staff`, the other
// layers read in `clef`, the rests' glyphs measuring emSteps steps to their font's em; none when
// the column holds no rest or nothing of another layer sounds or rests then.
std::optional<RestRoom> RoomOf(const CPiece& section, int staff, int layer, int bar, int column, int clef,
                               double emSteps);

// The steps of one em of the staff-notation font of height fontHeight (as a font stores it) on a
// staff of the given line pitch: the rests' ink is known in ems.
double EmSteps(int fontHeight, int staffPitch);

// The steps the rest of rhythm index `rhythmIndex` in staff style `style`, stored at `step`, moves
// to clear the room: a multiple of two, negative upwards; 0 when it is clear already.
int Shift(const RestRoom& room, int style, int rhythmIndex, int step, double emSteps);

// How far that rest's ink reaches once moved, in steps under the top line.
StaffRoom::StepReach Reach(const RestRoom& room, int style, int rhythmIndex, int step, double emSteps);
} // namespace LayerRests
