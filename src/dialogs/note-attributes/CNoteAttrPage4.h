// The tablature "Slurs" page: slurs, brackets, lines, tuplets and the span tools, armed for the
// next drag in the score. In Italian tablature, whose lines count the other way, the two arc
// buttons swap their kinds.
#pragma once

#include "dialogs/note-attributes/ArmingPage.h"

class CNoteAttrPage4 : public SpanPage {
    Q_OBJECT
public:
    CNoteAttrPage4(NoteAttribHost& host, ArmedValues& armed, QWidget* parent = nullptr);

protected:
    int KindOf(const NoteAttribButton& button) const override;
};
