// The "Go to Section" dialog: the document's sections; OK takes the entry that has the focus.
#pragma once

#include "dialogs/base/ModalDialog.h"

class CVelmaroDoc;
class QListWidget;

class CDialogGoSection : public ModalDialog {
    Q_OBJECT
public:
    explicit CDialogGoSection(const CVelmaroDoc& doc, QWidget* parent = nullptr);

    // The chosen section (from 0), read after OK; -1 when the list is empty.
    int Section = -1;

    QListWidget* Sections() const { return m_sections; }

    void accept() override;

protected:
    void OnInitDialog() override;

private:
    const CVelmaroDoc& m_doc;
    QListWidget* m_sections;
};
