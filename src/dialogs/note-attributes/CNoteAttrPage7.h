// The "Slurs / Forks" page of staff notation: slurs, tuplets, forks, brackets and the span tools, armed for the next drag in the score.
#pragma once

#include "dialogs/note-attributes/ArmingPage.h"

class CNoteAttrPage7 : public SpanPage {
    Q_OBJECT
public:
    CNoteAttrPage7(NoteAttribHost& host, ArmedValues& armed, QWidget* parent = nullptr);
};
