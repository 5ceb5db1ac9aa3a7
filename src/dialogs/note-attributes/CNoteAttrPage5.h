// The "Signs" page of staff notation: each button puts its sign on the note at the caret, the red
// cross removes it, and the side button turns over the side on which the sign of the column's
// first note is drawn.
#pragma once

#include "dialogs/note-attributes/NoteAttribPage.h"

class CNoteAttrPage5 : public ActionPage {
    Q_OBJECT
public:
    explicit CNoteAttrPage5(NoteAttribHost& host, QWidget* parent = nullptr);

protected:
    void OnButton(const NoteAttribButton& button) override;

private:
    // True when the first note of the caret column, standing on the caret line, changed sides.
    bool ToggleSignSide();
};
