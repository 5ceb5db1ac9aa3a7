// What the edit view asks of its floating attribute boxes (Measure Attributes, Note Attributes):
// to show the caret's measure, staff and column again after the caret moved. The boxes are
// dialogs and implement this; the view holds them. A box is a child window of the view and goes
// with it; a box that closes clears the view's pointer to it.
#pragma once

#include <QtGlobal>

class AttributeBox {
public:
    virtual ~AttributeBox() = default;

    // Refreshes the pages that the box shows (the Note Attributes box rebuilds its page set
    // when the caret staff's kind or continuo state changed).
    virtual void UpdatePages() = 0;
    // After every placement of the caret: the Note Attributes box refreshes its continuo marker
    // when the caret is on a staff-notation staff and its Continuo page exists, and its pages
    // follow the note at the caret; the Measure Attributes box has none.
    virtual void RefreshContinuoPage() {}
    // The span kind the Note Attributes box has armed for the mouse (0 none); 7 the eraser, 41 the
    // handle tool, 42 the curvature tool.
    virtual int ArmedSpanKind() const { return 0; }
    // The note sign the Note Attributes box has armed for the next click on a note (0 none): on
    // tablature the right-hand fingerings 2, 4, 8, 0x10, the marks 0x20 to 0x100 and 0x200 to
    // clear them; on staff notation the left-hand fingerings 0x1000000 to 0x6000000, the
    // right-hand ones 0x8000000 to 0x20000000 and 0x200 to clear them.
    virtual quint32 ArmedNoteCode() const { return 0; }
    // Puts down what the box has armed for the mouse: its buttons pressed for a sign or a span
    // tool come up, so that clicks in the score place the caret again.
    virtual void Disarm() {}
};
