// The base of the modal dialogs whose opener sets their values before showing them and reads
// them afterwards: the controls are filled from the values when the dialog first shows, before
// it is placed.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class ModalDialog : public QDialog {
    Q_OBJECT
public:
    explicit ModalDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    void setVisible(bool visible) override;

    // A row of the standard buttons given, labelled "&OK" and "&Cancel", whose OK accepts and
    // whose Cancel rejects dialog; for the dialogs that are no ModalDialog as well.
    static QDialogButtonBox* MakeButtons(QDialog& dialog, QDialogButtonBox::StandardButtons buttons);

protected:
    // Fills the controls from the values; runs once, when the dialog first shows.
    virtual void OnInitDialog() = 0;
    // A row of the standard buttons given, whose OK accepts and whose Cancel rejects the dialog.
    QDialogButtonBox* MakeButtons(QDialogButtonBox::StandardButtons buttons) { return MakeButtons(*this, buttons); }
    // Centres the dialog on its parent widget rather than on the parent's window.
    void CentreOnParent() { m_centreOnParent = true; }

private:
    bool m_initialised = false;
    bool m_centreOnParent = false;
};
