// Where a footnote mark stands clear of what the edit window draws about it: its measure is drawn
// as the window draws it, and the mark rises above the ink it would touch. A new mark of the
// caret's measure is placed so, and so are the marks of a section made of some staves of another.
#pragma once

#include <QPoint>

#include <vector>

class CBar;
class CVelmaroView;

// The position, in tenths of a millimetre, of a new footnote mark of bar (the caret's bar) wanted
// at `wanted`: raised above the letters, signs and ending numbers of the measure that it would
// touch, and above the bar's own marks too when ofMarks, no higher than maximumY; as wanted when
// the bar is not drawn.
QPoint ClearFootnotePlace(CVelmaroView& view, const CBar& bar, QPoint wanted, int maximumY, bool ofMarks);
// The same for bar standing at measure `measure` of staff `staff` of the view's current section.
QPoint ClearFootnotePlace(CVelmaroView& view, int staff, int measure, const CBar& bar, QPoint wanted, int maximumY,
                          bool ofMarks);

// One footnote mark of a section: that of footnote `index` of the first layer's bar at `measure`
// of `staff` (the other layers' footnotes are not drawn).
struct FootnoteMarkRef {
    int staff = 0;
    int measure = 0;
    int index = 0;
};

// The marks of the view's shown staves of its current section that stand clear of what is drawn
// about them, the marks of their own bar aside.
std::vector<FootnoteMarkRef> ClearFootnoteMarks(CVelmaroView& view);
// Raises those of `marks` (which count their staves from firstStaff of the section they were
// found in) that now touch what is drawn about them in the view's current section clear of it;
// for a section made of some staves of another, whose top staff may now draw the tempo marks and
// bar numbers where its marks stood.
void KeepFootnoteMarksClear(CVelmaroView& view, const std::vector<FootnoteMarkRef>& marks, int firstStaff);
