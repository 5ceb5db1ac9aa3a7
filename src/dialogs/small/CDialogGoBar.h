// The "Go to Measure" dialog: the number of a measure as the user sees it.
#pragma once

#include "dialogs/base/ModalDialog.h"

class QLineEdit;

class CDialogGoBar : public ModalDialog {
    Q_OBJECT
public:
    explicit CDialogGoBar(QWidget* parent = nullptr);

    // Set by the opener before the dialog shows, read after OK.
    int Bar = 0;

    QLineEdit* BarField() const { return m_bar; }

    // Takes the number; a field that holds no integer is refused and the dialog stays.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    QLineEdit* m_bar;
};
