// The "Transpose" dialog: the half steps, from "12" down to "-12", of Transpose Section and
// Transpose Staff.
#pragma once

#include "dialogs/base/ModalDialog.h"

class QComboBox;

class CDialogSteps : public ModalDialog {
    Q_OBJECT
public:
    // Entries of the list: 12 half steps up to 12 down.
    static constexpr int kMaxHalfSteps = 12;
    // The entry "0".
    static constexpr int kNoTransposition = kMaxHalfSteps;

    explicit CDialogSteps(QWidget* parent = nullptr);

    // The index of the chosen entry, read after OK: the opener transposes by 12 - Index half
    // steps. -1 until the dialog ends with OK.
    int Index = -1;

    QComboBox* HalfSteps() const { return m_halfSteps; }

    void accept() override;

protected:
    void OnInitDialog() override;

private:
    QComboBox* m_halfSteps;
};
