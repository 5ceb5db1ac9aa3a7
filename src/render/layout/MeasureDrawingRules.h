// The rules by which the measures of a section are laid out in a line of staves, shared by the
// edit window and every other picture that draws measures the same way: how many lines a staff
// has, which bars and staves carry bar numbers and tempo marks, the sign of a tempo mark, which
// clef and key are in force and which key signature a bar shows, and the colour of each layer.
#pragma once

#include "platform/services/ColorRef.h"

#include <QtGlobal>

class CBar;
class CPiece;

namespace MeasureDrawingRules {

// The lines a staff is drawn with: 5 on staff notation; on tablature 4 with the four-line option,
// else 5 with the five-line option or in German tablature, else 6.
int StaffLineCount(int staffKind, int linesOption, int tabFormat);

// The rhythm sign of a tempo mark's beat code 0 to 8: value 1 + (code + 1) / 2, dotted for odd
// codes. Codes outside 0 to 8 count as the nearest of them.
struct TempoBeat {
    int value = 0;
    quint32 flags = 0;
};
TempoBeat TempoBeatOf(int beatCode);

// Whether the bar of displayed number `displayed` (0-based, as the section's numbering gives it)
// carries a bar number; `firstOfLine`: it is the first measure of its line.
bool IsBarNumbered(const CPiece& section, int displayed, bool firstOfLine);
// Whether a visible staff carries the bar numbers, and whether it carries tempo marks.
bool StaffCarriesBarNumbers(const CPiece& section, int staff, int firstVisibleStaff);
bool StaffCarriesTempo(const CPiece& section, int staff, int firstVisibleStaff, bool lastGroupIsBrace);

// Whether the last bar of some staff of the section is marked final.
bool HasFinalBar(const CPiece& section);
// Whether the section's last bar (of a staff's first layer) closes with a plain bar line drawn for
// it: it has no closing line of its own and no staff's last bar is marked final.
bool ClosesWithPlainBarLine(const CPiece& section, const CBar& lastBar);

// A bar's clef field names a clef (1 to 9); 0 leaves the clef in force, as does tablature's -1.
bool IsClef(int clef);
// The clef in force at a bar of a layer: the bar's own clef, else the nearest earlier one, else 1.
int ClefInForce(const CPiece& section, int staff, int layer, int bar);
// The key code in force before a bar of a layer: the nearest earlier key; at bar 0 the bar's own
// key; 0 when there is none.
int KeyInForce(const CPiece& section, int staff, int layer, int bar);
// The key code the notes of a bar of a layer are read in: the bar's own key, else the key in force.
int KeyInBar(const CPiece& section, int staff, int layer, int bar);

// The key signature a staff-notation bar shows at its start.
struct KeySignature {
    int keyCode = 255;     // 255: none
    bool naturals = false; // the key in force, cancelled
};
// At the start of the line: the key in force, or its cancellation where the bar sets C major or
// A minor after the first bar.
KeySignature LineStartKey(int barKey, int keyInForce, int bar);
// Inside the line, at a bar that sets a key: the key, or the cancellation of the key in force for
// C major or A minor; nothing for the relative major or minor of the key in force.
KeySignature KeyChange(int barKey, int keyInForce, int bar);

// The colours a layer of a staff is drawn in.
struct LayerColours {
    ColorRef symbol = 0;
    ColorRef dimmed = 0;
    ColorRef selection = 0;
    ColorRef selectionDimmed = 0;
};
// A selected measure takes the selection colour in the current layer (every layer while layers are
// not highlighted) and the dimmed selection colour in the others; an unselected measure the symbol
// colour, dimmed in the layers other than the current one while layers are highlighted.
ColorRef LayerColour(const LayerColours& colours, bool selected, bool currentLayer, bool highlightLayer);

// A prepared exchange of notes between two layers of the caret's measure and staff: columns first
// to last of the caret's layer and otherFirst to otherLast of the other layer.
struct ExchangeRange {
    int layer = -1;  // the other layer; -1: none prepared
    int first = 0;
    int last = -1;
    int otherFirst = 0;
    int otherLast = -1;
};
// The colour of a column of the caret's measure and staff while an exchange is prepared: the
// exchanged columns in the selection colours, the current layer's others in the symbol colour,
// the other layers dimmed while layers are highlighted.
ColorRef ExchangeColumnColour(const LayerColours& colours, const ExchangeRange& range, bool currentLayer, int layer,
                              int column, bool highlightLayer);

} // namespace MeasureDrawingRules
