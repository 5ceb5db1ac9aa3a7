// Where the keys reach the note attributes and the measure-length check: the sign keys of
// character entry hand their sign to ApplyNoteSignKey, and Enter at the last measure asks
// StopAtMeasureLengths before it appends a measure.
#include "view/CVelmaroView.h"

#include "view/input/TypedCharacters.h"

bool CVelmaroView::ApplyNoteSignKey(const NoteSignKey& sign)
{
    switch (sign.kind) {
    case NoteSignKey::Kind::Attribute: return SetNoteAttribute(int(sign.code));
    case NoteSignKey::Kind::OrnamentSide: return ToggleOrnamentSide();
    case NoteSignKey::Kind::SpanToNextNote: return ToggleSpanToNextNote(int(sign.code));
    }
    return false;
}

bool CVelmaroView::StopAtMeasureLengths() { return VerifyMeasureLengths(1) != 0; }
