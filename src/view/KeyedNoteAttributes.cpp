// Where the keys reach the note attributes and the measure-length check: the sign keys of
// character entry hand their sign to ApplyNoteSignKey, and Enter at the last measure asks
// StopAtMeasureLengths before it appends a measure. Neither changes anything of its own.
#include "view/CVelmaroView.h"

#include "view/TypedCharacters.h"

bool CVelmaroView::ApplyNoteSignKey(const NoteSignKey&) { return false; }

bool CVelmaroView::StopAtMeasureLengths() { return false; }
