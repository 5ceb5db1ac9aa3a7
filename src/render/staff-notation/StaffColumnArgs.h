// What a caller hands to the staff-notation drawing methods of a bar besides BarDrawParams:
// the values of one staff and column (CBar::DrawStaffColumn), of one note (CBar::DrawStaffNote)
// and of one note's signs (CBar::DrawNoteSigns).
#pragma once

#include "platform/services/ColorRef.h"
#include "platform/gui/device-context/DeviceContext.h"
#include "render/staff-notation/LayerAccidentals.h"
#include "render/staff-notation/LayerRests.h"
#include "render/layout/StaffRoom.h"

#include <QRectF>
#include <QtGlobal>
#include <optional>
#include <vector>

class BarAccidentalMemory;

// The staff-notation drawing reads these of BarDrawParams: spacingUnit, linePitch (the staff's
// pitch), tabPitch, staffStyle, tabFontHeight (the height of the staff-notation font), musicFont
// (the staff-notation font), staffFontFace and penColour (the symbol colour of repeat lines).
struct StaffColumnArgs {
    int headWidth = 0;            // NoteHeadWidth of the staff style
    int lyricDistance = 0;        // from the staff to the column texts, signed like the pitch
    // How far the notes of the staff's line reach: its column texts stand clear of them all.
    // Without it, of the column's own notes.
    std::optional<StaffRoom::StepReach> notesReach;
    Font lyricFont;               // lyrics, or the figure font on a continuo staff
    int clef = 1;                 // in force: an index of ClefStepTable
    int key = 0;                  // the key code in force
    // Accidentals in force in the bar so far; none when null.
    const BarAccidentalMemory* accidentals = nullptr;
    // The accidentals earlier layers show at the column's x: its own stand left of them where
    // they would meet.
    AccidentalsBeside accidentalsBeside;
    // The notes a tie holds on from the same note before them (TiedNotes), a bit 1 << slot each.
    unsigned tiedSlots = 0;
    bool textsAbove = false;      // the staff's text side (low nibble of its type byte) is not 0
    bool continuo = false;        // the staff's continuo type is not 0: figures, second rhythm line
    bool clipShiftFirst = false;  // widen the clip region to the left for the bar's first column
    bool clipShiftLast = false;   // ... and to the right for its last column
    ColorRef colour = kBlack;     // of this staff's notes
    ColorRef hiddenColour = kBlack;
    int stemMode = 0;             // the layer's: 0 free, 1 up, 2 down
    bool drawMarks = true;        // column texts and marks above the column (layer 0 only)
    bool showHidden = false;
    bool wholeBarRest = false;    // draw the bar as a whole-bar rest...
    int wholeBarRestX = 0;        // ...standing at this x
    // A rest of the column gives way to the other layers' notes that sound meanwhile.
    std::optional<RestRoom> restRoom;
    bool drawLyrics = true;       // false: measure the lyric without drawing it
};

struct StaffColumnResult {
    bool stemUp = false;
    // The extent of the column's lyric (also of an empty one, measured as one letter).
    std::optional<DcRect> lyricRect;
};

struct StaffNoteArgs {
    quint8 rhythmSign = '3';      // as drawn ('/' and '0' to '7')
    int noteCode = 0;
    quint32 flags = 0;            // the note's flag word
    quint32 rhythmWord = 0;       // the column's
    int clef = 1;
    int key = 0;
    quint32 inForce = 0;          // the accidental bits in force for the note code
    bool tied = false;            // a tie holds the note on from the same note before it
    ColorRef colour = kBlack;
    int top = 0;                  // steps of the column's first and last notes
    int bottom = 0;
    int previousInterval = 0;     // to the note drawn just before in the column, 0 none
    int nextInterval = 0;         // to the next slot (an empty one counts as step 127)
    bool displaced = false;       // the head goes to the other side of the stem (a second)
    bool firstInColumn = true;    // the first note the column draws (draws the column's extra beams)
    bool columnSeconds = false;   // some two notes of the column are a second apart
    int accidentalColumn = 0;     // 0 next to the note, then further left
    int slot = 0;
    int headWidth = 0;
    std::optional<RestRoom> restRoom;  // a rest: the other layers' notes it gives way to
    bool voice = false;           // one of several voices of the staff (its layer's stems are fixed)
};

struct NoteSignArgs {
    int top = 0;                  // step of the column's top note (0 for an empty slot)
    int step = 0;                 // the note's
    quint32 flags = 0;
    int linePitch = 0;            // as the note was drawn (smaller for grace notes)
    bool isTop = true;            // the column's top note, or an empty slot
    int stemReach = 0;            // steps from the stem's inner note to its end
    bool stemUp = false;
    int slot = 0;
    int accidentalGlyph = 0;      // drawn before the note; 0 none
    bool doubleFlat = false;
    int bottom = 0;               // step of the column's bottom note
    bool voice = false;           // one of several voices (NoteSignPlace::Column)
    int headWidth = 0;            // of the note's head
    bool emptySlot = false;       // the signs of an empty slot of the column
    // The ink of the fingering marks drawn in the column before, which this note's clear; the
    // note's marks are added. None: nothing to clear.
    std::vector<QRectF>* fingeringInk = nullptr;
    int seconds = 0;              // in a chord with seconds, how far its heads beside the stem stand
    int beamReach = 0;            // steps from the column's outer notes to its beam under a sign; 0 unbeamed
};

// The width of the staff style's black note head in a staff-notation font (not used in style 1).
int NoteHeadWidth(const Font& staffFont, int staffStyle);
