// The "Paper Background" dialog: a list of the edit window's background looks. It starts from the
// values given, reports every choice at once (Chosen), so that the edit windows can show it while
// the dialog is open, and reports the first choice again on Cancel.
#pragma once

#include <QDialog>

class QComboBox;

// What the dialog shows and hands back.
struct PaperBackgroundValues {
    // 0 a solid colour, 1 to 4 the paper textures.
    int paperBack = 0;
};

class CPaperDialog : public QDialog {
    Q_OBJECT
public:
    explicit CPaperDialog(const PaperBackgroundValues& values, QWidget* parent = nullptr);

    // The values given, as far as the user changed them.
    PaperBackgroundValues Values() const { return m_values; }
    QComboBox* Choices() const { return m_choices; }

    void reject() override;

signals:
    void Chosen(const PaperBackgroundValues& values);

private:
    const PaperBackgroundValues m_initial;
    PaperBackgroundValues m_values;
    QComboBox* m_choices;
};
