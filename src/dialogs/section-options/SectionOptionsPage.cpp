/*
 * Holds what the sheet's pages share: the link to a document and the reporting of edits, which
 * does nothing on an unbound page.
 */
#include "dialogs/section-options/SectionOptionsPage.h"

#include "dialogs/section-options/CDialogOpts.h"
#include "model/document/VelmaroDoc.h"

SectionOptionsPage::SectionOptionsPage(const QString& title, CVelmaroDoc* doc, QWidget* parent)
    : OptionPage(title, parent), m_doc(doc)
{
}

// The last index is zero-based, so above 0 means at least two sections.
bool SectionOptionsPage::HasOtherSections() const { return m_doc && m_doc->GetLastSectionIndex() > 0; }

void SectionOptionsPage::MarkChanged()
{
    if (!IsBound())
        return;
    SetModified();
    // A bound page shown alone has no sheet to tell.
    if (m_sheet)
        m_sheet->SetSectionOptionsChanged();
}
