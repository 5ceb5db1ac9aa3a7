// The staff-notation "Fingering" page: left-hand fingerings 0 to 4 and the circle, right-hand p, i, m, a, and the remove-fingering button, armed for the next click on a note.
#pragma once

#include "dialogs/note-attributes/ArmingPage.h"

class CNoteAttrPage9 : public FingeringPage {
    Q_OBJECT
public:
    CNoteAttrPage9(NoteAttribHost& host, ArmedValues& armed, QWidget* parent = nullptr);
};
