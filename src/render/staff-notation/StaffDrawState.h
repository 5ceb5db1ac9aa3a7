// What the drawing of a staff-notation bar keeps from one column to the next: the stem direction,
// the stem reach handed to the signs, and the beamed group under construction. The caller that
// draws a bar owns one (a fresh one per bar, or one per staff reused bar after bar), so that two
// views, or a view and a printout, never share it. Columns are drawn in order: a group's first
// column decides its direction and geometry for the others. A later column of a group whose first
// column was not drawn with this state makes the group again from the bar.
#pragma once

#include "render/staff-notation/StaffBeamGroup.h"

#include <QRectF>

#include <vector>

struct StaffDrawState {
    bool stemUp = false;     // of the column drawn last
    int stemReach = 0;       // steps from the stem's inner note to its end, for the signs
    int beamReach = 0;       // steps from the column's notes to its beam under a sign; 0 unbeamed
    StaffBeamGroup group;    // the beamed group under construction
    // The ink of the fingering marks drawn in the column so far, which the next ones clear.
    std::vector<QRectF> fingeringInk;
};
