/*
 * Shows the Fonts page alone over a private copy of the options. The constructor fills the page
 * from that copy, and DoModal reads the page back into it only after OK.
 */
#include "dialogs/page-layout/FontsSheet.h"

#include "dialogs/page-layout/CPrintOptPage3.h"
#include "dialogs/page-layout/PageOptionsStringIds.h"
#include "platform/strings/StringTable.h"

FontsSheet::FontsSheet(CVelmaroDoc& doc, const PageLayoutOptions& options, QWidget* parent)
    : OptionSheet(LoadString(IDS_FONTS_CAPTION), ApplyButton::Left, parent),
      m_options(options),
      m_page(new CPrintOptPage3(doc, nullptr))
{
    m_page->SetValues(m_options);
    AddPage(m_page);
}

int FontsSheet::DoModal()
{
    const int result = exec();
    if (result == QDialog::Accepted)
        m_page->GetValues(m_options);
    return result;
}
