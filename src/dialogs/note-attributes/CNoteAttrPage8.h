// The "Guitar" page of staff notation: circled string numbers, the barré sign chosen in its list,
// arpeggios and the span tools, armed for the next drag in the score. Arming here leaves the
// view's measure displacement mode as it is.
#pragma once

#include "dialogs/note-attributes/ArmingPage.h"

class QComboBox;

class CNoteAttrPage8 : public SpanPage {
    Q_OBJECT
public:
    CNoteAttrPage8(NoteAttribHost& host, ArmedValues& armed, QWidget* parent = nullptr);

    QComboBox& BarreList() { return *m_barreList; }
    int BarreKind() const { return m_barreKind; }

protected:
    int KindOf(const NoteAttribButton& button) const override;

private:
    void OnBarreSelected(int index);

    QComboBox* m_barreList;
    int m_barreKind = SpanKind::FirstBarre;
};
