/*
 * Lists the document's sections with the first one preselected and on OK hands back the current
 * row as the section index.
 */
#include "dialogs/small/CDialogGoSection.h"

#include "dialogs/base/SectionEntries.h"

#include <QListWidget>
#include <QVBoxLayout>

CDialogGoSection::CDialogGoSection(const CVelmaroDoc& doc, QWidget* parent)
    : ModalDialog(parent), m_doc(doc), m_sections(new QListWidget(this))
{
    setWindowTitle(tr("Go to Section"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_sections);
    layout->addWidget(MakeButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

void CDialogGoSection::OnInitDialog()
{
    m_sections->addItems(SectionEntries::Of(m_doc));
    m_sections->setCurrentRow(0);
}

void CDialogGoSection::accept()
{
    // currentRow is -1 when the list has no current entry, as with an empty list.
    Section = m_sections->currentRow();
    ModalDialog::accept();
}
