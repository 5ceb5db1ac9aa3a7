// The "Paper Background" dialog: a list of the edit window's background looks. Choosing one shows
// it at once in the application's paper-background index; OK keeps it, Cancel puts the previous
// one back.
#pragma once

#include <QDialog>

class QComboBox;

class CPaperDialog : public QDialog {
    Q_OBJECT
public:
    // The index the dialog starts from and changes: 0 a solid colour, 1 to 4 the paper textures.
    explicit CPaperDialog(int& paperBack, QWidget* parent = nullptr);

    QComboBox* Choices() const { return m_choices; }

    void reject() override;

private:
    int& m_paperBack;
    const int m_previous;
    QComboBox* m_choices;
};
