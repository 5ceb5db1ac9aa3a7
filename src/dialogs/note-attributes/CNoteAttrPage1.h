// The "Ornaments" page of tablature: each button puts its ornament on the note at the caret (a
// second press of the same ornament takes it off), the red cross removes the ornament, and the
// side button moves it to the other side of its letter. A button whose ornament the caret's place
// cannot take is disabled, and its tooltip says why: the dotted digits outside Italian tablature,
// every ornament in German tablature (which draws none), the ornaments that need a letter on a
// course without one, all of them off the course lines of a column.
#pragma once

#include "dialogs/note-attributes/NoteAttribPage.h"

class CNoteAttrPage1 : public ActionPage {
    Q_OBJECT
public:
    explicit CNoteAttrPage1(NoteAttribHost& host, QWidget* parent = nullptr);

    // Enables each button exactly when the place of the caret can take its ornament.
    void FollowCaret();
    // Why a button cannot act at the caret; empty when it can.
    QString WhyNot(const NoteAttribButton& button) const;

protected:
    void OnButton(const NoteAttribButton& button) override;
    void showEvent(QShowEvent* event) override;
};
