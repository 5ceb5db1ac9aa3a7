// The "Section Selection" dialog of Copy Sections in a New Document: the sections to copy are
// moved from "Sections available" to "Sections to be copied"; both lists keep document order.
#pragma once

#include "dialogs/base/ModalDialog.h"

#include <vector>

class CVelmaroDoc;
class QListWidget;
class QPushButton;

class CDialogSectionSelector : public ModalDialog {
    Q_OBJECT
public:
    explicit CDialogSectionSelector(const CVelmaroDoc& doc, QWidget* parent = nullptr);

    // One flag per section, 1 = copy; cleared when the dialog shows, read after OK.
    std::vector<int> CopyFlags;

    QListWidget* Available() const { return m_available; }
    QListWidget* ToCopy() const { return m_toCopy; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* RemoveButton() const { return m_remove; }

protected:
    void OnInitDialog() override;

private:
    // "->": the selected available sections become sections to copy, unless all are selected.
    void OnAdd();
    // "<-": the selected sections to copy become available again.
    void OnRemove();
    // Moves the selected entries of one list into the other, in document order, and sets their
    // copy flags to `flag`.
    void MoveSelected(QListWidget& from, QListWidget& to, int flag);

    const CVelmaroDoc& m_doc;
    QListWidget* m_available;
    QListWidget* m_toCopy;
    QPushButton* m_add;
    QPushButton* m_remove;
};
