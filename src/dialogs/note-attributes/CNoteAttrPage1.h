// The "Ornaments" page of tablature: each button puts its ornament on the note at the caret (a
// second press of the same ornament takes it off), the red cross removes the ornament, and the
// side button moves it to the other side of its letter. The dotted digits are Italian only.
#pragma once

#include "dialogs/note-attributes/NoteAttribPage.h"

class CNoteAttrPage1 : public ActionPage {
    Q_OBJECT
public:
    explicit CNoteAttrPage1(NoteAttribHost& host, QWidget* parent = nullptr);

    // Enables the dotted-digit buttons exactly when the section is in Italian tablature.
    void EnableDottedDigits();

protected:
    void OnButton(const NoteAttribButton& button) override;
    void showEvent(QShowEvent* event) override;
};
