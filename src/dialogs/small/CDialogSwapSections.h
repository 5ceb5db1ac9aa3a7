// The "Reorder Sections" dialog: "Move &Up" and "Move &Down" move the chosen section in the
// document at once; the two entries of the list trade places with the numbers they were listed
// with. Nothing is handed back.
#pragma once

#include "dialogs/base/ModalDialog.h"

class CVelmaroDoc;
class QListWidget;
class QPushButton;

class CDialogSwapSections : public ModalDialog {
    Q_OBJECT
public:
    explicit CDialogSwapSections(CVelmaroDoc& doc, QWidget* parent = nullptr);

    QListWidget* Sections() const { return m_sections; }
    QPushButton* UpButton() const { return m_up; }
    QPushButton* DownButton() const { return m_down; }

protected:
    void OnInitDialog() override;

private:
    // Moves the chosen section one place up or down, unless it is already at that end.
    void Move(bool up);

    CVelmaroDoc& m_doc;
    QListWidget* m_sections;
    QPushButton* m_up;
    QPushButton* m_down;
};
