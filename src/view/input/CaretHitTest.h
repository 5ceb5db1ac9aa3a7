// The rules by which a point of the edit window becomes a place of the caret: the column of a
// measure, the line of a tablature staff and the step of a staff-notation staff under the point,
// and where the caret then stands. Lengths are logical units with y growing upwards; pitches and
// distances are given as magnitudes.
#pragma once

#include "render/tablature/TabColumnInk.h"

#include <optional>
#include <span>

struct BarColumn;
class CBar;

namespace CaretHitTest {

// The caret's line and the y it stands at.
struct LinePlace {
    int line = 0;
    int y = 0;
};

// The search of a tablature staff's lines from the lowest up: from 6 (Italian) or 7, the first n
// whose level, n - 1.5 pitches below the staff's top line, the point does not lie above; -1 above
// every level.
int TablatureSearch(int y, int staffTop, int pitch, bool italian);
// The line of a tablature staff under a point: the course lines from 1, or 0 (the rhythm line)
// above the staff. The lines are counted before an Italian staff's missing lines are skipped.
LinePlace TablatureLine(int y, int staffTop, int pitch, bool italian);
// The caret on a line of a tablature staff, counted as TablatureLine counts.
LinePlace TablatureLineAt(int line, int staffTop, int pitch, bool italian);
// The line of the note whose ink a point lies on, among a column's notes: the line found by the
// lines' levels when its own note's ink holds the point, else the nearest line whose note's ink
// does; none when the point lies on no note.
std::optional<int> InkedLine(QPoint p, int foundLine, std::span<const TabLineInk> inks);
// The caret on the rhythm line stands under the rhythm sign's place as it stands under the letter
// of a course line: its top this many tablature pitches over the staff's top line.
double RhythmLineCaretRaise(int tabFormat, int rhythmStyle, bool customStems);
// An Italian tablature staff with fewer lines leaves lines out at the top: the caret's course
// lines count on by this many (StaffLinesOption).
int ItalianLineShift(int linesOption);
// The step of a staff-notation staff under a point: -1 on the top line, then a step every half
// pitch down, and as high as the staff distance above the staff. A point far below the staff
// counts as 5 pitches and half the distance below the top line.
LinePlace StaffNotationLine(int y, int staffTop, int pitch, int distance);
// A point snapped to the half-pitch levels of a staff-notation staff: above the top line the
// highest level that is not above it, at or below it the first level strictly below it.
int SnapToHalfPitch(int y, int staffTop, int pitch);
// Whether a point lies on the head of a note of a staff-notation column whose glyphs are centred
// on glyphX, on a staff whose top line lies at staffTop under the clef: within half a pitch of
// the note's level, and within a pitch of the glyphs' centre.
bool StaffNoteHeld(QPoint p, const BarColumn& column, int clef, int glyphX, int staffTop, int pitch);
// Whether a point lies on the ink of a glyph of a staff-notation column centred on glyphX that
// reaches from step `highest` to step `lowest` under the top line (a step is half the signed line
// pitch), within a pitch of the glyph's centre.
bool StaffInkHeld(QPoint p, double highest, double lowest, int glyphX, int staffTop, int linePitch);

// The column of a measure under a point, and the x where its glyph's cell begins. measureStartX
// is where the measure's start space begins on its line, firstColumn the first column the line
// shows of it; tabPitch and linePitch are the signed pitches of the view. A point right of every
// column takes the last one.
struct ColumnHit {
    int column = 0;
    float x0 = 0.0f;
};
ColumnHit HitColumn(const CBar& bar, int firstColumn, int measureStartX, int x, int tabPitch, int linePitch,
                    int unit);

} // namespace CaretHitTest
