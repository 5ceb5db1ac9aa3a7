// The room a staff's signs take beyond its lines: above the top line (rhythm signs, notes over the
// staff, endings, tempo marks, texts) and below the bottom line (bass courses, signs under the
// tablature, notes under the staff, lyrics, figures, texts). The edit window and the printed page
// set staves this far apart at least, so that no two staves draw over each other.
#pragma once

#include "platform/gui/fonts/DrawingFont.h"

#include <QString>

#include <vector>

class CBar;
struct BarText;
class CPiece;

namespace StaffRoom {

// A tablature staff keeps three of its pitches above its top line for the rhythm signs; the layout
// of the staves always allows for them.
constexpr int kRhythmRoomPitches = 3;

// The height (tenths of a millimetre over the top line, as free texts store it) at which a text of
// textPoints stands over the rhythm signs of a tablature bar of the section, for a tablature font
// size in points: over the staff's rhythm room, and higher where a sign of the bar reaches higher
// (in Italian tablature, in the head styles, under a fermata).
int TextOverRhythmSigns(const CPiece& section, const CBar& bar, int tablaturePoints, int textPoints);
// The height (tenths of a millimetre over the top line) at which a text of textPoints stands over
// measure `index` of a staff-notation staff, for the document's tablature and staff-notation font
// sizes in points: over the top line, and higher where a note of the measure reaches higher with
// its stem, flags, ledger lines or a mark over its column.
int TextOverNotes(const CPiece& section, int staff, int index, int tablaturePoints, int notationPoints, int textPoints);
// The height (tenths of a millimetre over the top line) at which a free text of measure `index` of
// a staff is drawn: where it is stored, but a text over the staff stands over the tablature's
// rhythm signs or clear of the notes of the staff notation.
int TextHeight(const CPiece& section, int staff, int index, const BarText& text, int tablaturePoints,
               int notationPoints);

// The sizes of the drawing the room is measured for, in its logical units (thousandths of an inch
// at the drawing's scale), signed as the drawing takes them: pitches are negative.
struct Metrics {
    int tabPitch = 0;
    int staffPitch = 0;
    // The pitch of a tablature staff in German tablature, when it differs from the tablature pitch.
    int germanPitch = 0;
    // The staff-notation font's height, as a font stores it: rests moved clear of another layer's
    // notes reach as far as their glyphs do at this size.
    int staffFontHeight = 0;
    // The scale of the bars' free texts: 1 on the page, the edit zoom over the tablature size on the
    // screen.
    double textScale = 1.0;
    // From the staff to its lyrics, signed like the pitch.
    int lyricDistance = 0;
    // The fonts of the texts as the drawing makes them: the lyrics' font at its drawn height, the
    // face of the free texts that name none of their own and the face of the tempo marks' numbers
    // (their heights follow from the texts' sizes and the tablature size). Each text takes the
    // room of the face its font resolves to, whichever face the system gives for the one named.
    LogFont lyricsFont;
    LogFont textFace;
    LogFont tempoFace;
    // The document's tablature font size, of which the figures and tempo marks take their size, and
    // its face, by which bass courses stand lower.
    int tablaturePoints = 0;
    QString tabFace;
    // The document's staff-notation font size, by which texts over the notes stand.
    int notationPoints = 0;
    // The drawing's units per unit of column width, by which the signs of neighbouring columns keep
    // apart; 0 when not known (the signs of a measure then count as standing over each other).
    double spacingUnit = 0;
};

// Positive lengths from the top line upwards and from the bottom line downwards.
struct Room {
    int above = 0;
    int below = 0;
};

// What the staff draws over all bars of the section, as far as it can be told without drawing.
Room Of(const CPiece& section, int staff, const Metrics& metrics);
// Of every visible staff of the section, by staff (a hidden staff's room left empty); what the
// staves share is found once.
std::vector<Room> OfVisible(const CPiece& section, const Metrics& metrics);

// What every staff is allowed without measuring: a tablature staff's rhythm room and a pitch under
// its lines, two pitches over and under a staff-notation staff. Gaps between systems are meant to
// hold this much.
Room Usual(bool tablature, const Metrics& metrics);

// The gap to keep between a staff and the next shown one under it, in place of the stored gap
// (positive, in the drawing's units), from their rooms: the stored gap, or more when the upper
// staff's signs below it and the lower staff's above it need more than the stored gap and the
// rhythm room that the layout keeps above a lower tablature staff.
int Gap(const Room& upper, const Room& lower, bool lowerTablature, const Metrics& metrics, int storedGap);

// The least distance from a staff's bottom line to the top line of the staff under it that keeps
// their signs apart.
int Distance(const Room& upper, const Room& lower, const Metrics& metrics);

// How far the notes of staff-notation columns reach, in steps (half pitches) under the top line:
// their heads, stems and ledger lines and the marks over the columns. The staff's own lines
// without notes.
struct StepReach {
    double highest = 0;
    double lowest = 8;
    void Add(const StepReach& other);
};
// Of a column whose notes lie from step top to step bottom, stemmed or not, with a mark over it or not.
StepReach ColumnStepReach(int top, int bottom, bool stemmed, bool stemUp, bool marked);
// Of every column of every layer of measures first to last of a staff-notation staff, rests moved
// clear of the other layers and the signs over and under the columns kept apart with them; the
// glyphs measure emSteps steps to their font's em, and the columns stand stepsPerWidth steps apart
// per unit of their width (0: not known).
StepReach NotesStepReach(const CPiece& section, int staff, int first, int last, double emSteps, double stepsPerWidth);
// The steps (half pitches of a staff of pitch staffPitch) per unit of column width, drawn at a
// spacing unit; 0 when either is not known.
double StepsPerWidth(double spacingUnit, int staffPitch);

// Column texts keep this many tablature pitches from the notes.
constexpr double kTextClearance = 0.25;

} // namespace StaffRoom
