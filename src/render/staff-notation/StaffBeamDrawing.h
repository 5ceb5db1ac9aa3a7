// Draws the stems and beams of beamed staff-notation columns from their group's geometry: the
// first column draws its stem, the beams all columns share and the beams of its own shorter value;
// later columns draw their stems up to the beam line and the beams they have more than the column
// before them.
#pragma once

#include "platform/services/ColorRef.h"

class DeviceContext;
class StaffBeamGroup;

class StaffBeamDrawing {
public:
    // One note of a beamed column, as the note drawing placed it.
    struct Note {
        int column = 0;
        int columnX = 0;          // x of the column, before any head shift
        int step = 0;
        int top = 0;              // steps of the column's first and last notes
        int bottom = 0;
        int headX = 0;            // x of the head, after its shifts
        int referenceY = 0;       // the y of step 0 for this note (grace notes move it)
        int pitch = 0;            // the note's line pitch
        bool columnSeconds = false;
        bool stemUp = false;      // the column's stem direction
    };

    // staffY: the staff's top line; beams are drawn in `colour`.
    StaffBeamDrawing(DeviceContext& dc, const StaffBeamGroup& group, float spacingUnit, int style, int staffY,
                     ColorRef colour);

    // The group's first column, at its top note: the first stem, the shared beams and the first
    // column's own shorter beams. Returns whether the column's stem points up.
    // beamReach takes the steps the beam reaches beyond the column's notes (BeamReach).
    bool DrawFirstColumn(const Note& note, int& stemReach, int& beamReach) const;
    // Whether the first column's stem points up, for its other notes.
    bool FirstColumnStemUp() const;
    // A later column's note: its stem (unless it stands beside a second) and, once per column,
    // the column's extra beams. Returns whether the note's stem points up.
    bool DrawLaterColumn(const Note& note, bool drawStem, bool drawExtraBeams, int& stemReach, int& beamReach) const;

private:
    struct StemEnd {
        int x = 0;
        double step = 0;      // the beam's step at the stem
        int inset = 0;        // of the stem's end toward the beam's edge
    };
    // How many steps the beam reaches beyond the column's notes, at its stem (at stemStep) or
    // where it stands farther out under the width of a sign: a sign over a beamed column moves
    // clear of the beam, which slopes past its glyph.
    int BeamReach(const Note& note, double stemStep, bool beamAbove) const;
    // The stem of a later column's note at `step` whose head stands at headX.
    StemEnd LaterStem(int column, int step, int headX, int pitch, bool stemUp) const;
    // The stem of a later column that ends a beam, its column standing at columnX.
    StemEnd RunEndStem(int column, int columnX, int pitch, bool stemUp) const;
    // The last column's stem as the first column draws the shared beams to it.
    StemEnd LastStem(int firstHeadX) const;
    StemEnd Hook(const StemEnd& from, double length) const;
    int BeamY(double step) const;
    void FillBeam(const StemEnd& from, const StemEnd& to, int level) const;

    DeviceContext& m_dc;
    const StaffBeamGroup& m_group;
    const float m_spacingUnit;
    const int m_style;
    const int m_beamY;        // y of step 0 of the beam line
    const ColorRef m_colour;
};
