// The "Bar Selection" dialog of Edit > Set Selection: the first and last bar and the top and
// bottom staff as numbers shown to the user; the opener converts and clamps them.
#pragma once

#include "dialogs/base/ModalDialog.h"

#include <array>
#include <utility>

class QLineEdit;

// The four numbers of the dialog, as the user sees them.
struct BarSelectionValues {
    int leftBar = 1;
    int rightBar = 1;
    int topStaff = 1;
    int bottomStaff = 1;

    bool operator==(const BarSelectionValues&) const = default;
};

class CDialogBarSel : public ModalDialog {
    Q_OBJECT
public:
    explicit CDialogBarSel(QWidget* parent = nullptr);

    // Set by the opener before the dialog shows, read after OK.
    int LeftBar = 1;
    int RightBar = 1;
    int TopStaff = 1;
    int BottomStaff = 1;

    QLineEdit* LeftBarField() const { return m_leftBar; }
    QLineEdit* RightBarField() const { return m_rightBar; }
    QLineEdit* TopStaffField() const { return m_topStaff; }
    QLineEdit* BottomStaffField() const { return m_bottomStaff; }

    // Takes the four numbers; a field that holds no integer is refused and the dialog stays.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    // Each field with the number it shows, from top to bottom.
    std::array<std::pair<QLineEdit*, int*>, 4> Fields();

    QLineEdit* m_leftBar;
    QLineEdit* m_rightBar;
    QLineEdit* m_topStaff;
    QLineEdit* m_bottomStaff;
};
