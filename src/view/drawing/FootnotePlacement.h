// Where a new footnote mark of the caret's measure stands clear of what the edit window draws
// there: the measure is drawn as the window draws it, and the mark rises above the ink it would
// touch.
#pragma once

#include <QPoint>

class CBar;
class CVelmaroView;

// The position, in tenths of a millimetre, of a new footnote mark of bar (the caret's bar) wanted
// at `wanted`: raised above the letters, signs and ending numbers of the measure that it would
// touch, and above the bar's own marks too when ofMarks, no higher than maximumY; as wanted when
// the bar is not drawn.
QPoint ClearFootnotePlace(CVelmaroView& view, const CBar& bar, QPoint wanted, int maximumY, bool ofMarks);
