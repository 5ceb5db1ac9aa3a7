// What the edit view asks of its floating attribute boxes (Measure Attributes, Note Attributes):
// to show the caret's measure, staff and column again after the caret moved. The boxes are
// dialogs and implement this; the view holds them. A box is a child window of the view and goes
// with it; a box that closes clears the view's pointer to it.
#pragma once

class AttributeBox {
public:
    virtual ~AttributeBox() = default;

    // Refreshes the pages that the box shows (the Note Attributes box rebuilds its page set
    // when the caret staff's kind or continuo state changed).
    virtual void UpdatePages() = 0;
    // The Note Attributes box refreshes its continuo marker when the caret is on a
    // staff-notation staff and its Continuo page exists; the Measure Attributes box has none.
    virtual void RefreshContinuoPage() {}
    // The span kind the Note Attributes box has armed for the mouse (0 none); 7 the eraser, 41 the
    // handle tool, 42 the curvature tool.
    virtual int ArmedSpanKind() const { return 0; }
};
