// The tablature "Fingering" page: left-hand finger numbers 1 to 4, the right-hand stroke and dots, and the remove-fingering button, armed for the next click on a note.
#pragma once

#include "dialogs/note-attributes/ArmingPage.h"

class CNoteAttrPage2 : public FingeringPage {
    Q_OBJECT
public:
    CNoteAttrPage2(NoteAttribHost& host, ArmedValues& armed, QWidget* parent = nullptr);
};
