/*
 * Sets up one styles page for use alone and fills it from the given section; Values() refers into
 * that page, so it is valid only while the page exists.
 */
#include "dialogs/section-options/NotationStyleSheet.h"

#include "dialogs/section-options/COptsPage2.h"
#include "dialogs/section-options/SectionOptionsStringIds.h"
#include "platform/strings/StringTable.h"

NotationStyleSheet::NotationStyleSheet(CVelmaroDoc& doc, int sectionIndex, QWidget* parent)
    : OptionSheet(LoadString(IDS_NOTATION_STYLES_CAPTION), ApplyButton::Left, parent), m_page(new COptsPage2(&doc))
{
    m_page->SetUsedAlone();
    m_page->LoadSection(sectionIndex);
    AddPage(m_page);
}

const StyleOptions& NotationStyleSheet::Values() const { return m_page->Values(); }
