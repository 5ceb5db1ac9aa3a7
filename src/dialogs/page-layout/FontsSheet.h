// The "Fonts" sheet behind Options > Fonts: the Fonts page of the Page & Layout Options alone, with
// OK and Cancel. It works on the document's current section (whose headings a title, subtitle or
// notes font chosen has measured again). After OK the page's values are in Values(); the other
// values of the record stay as they were given.
#pragma once

#include "dialogs/base/OptionSheet.h"
#include "dialogs/page-layout/PageLayoutOptions.h"

class CPrintOptPage3;
class CVelmaroDoc;

class FontsSheet : public OptionSheet {
    Q_OBJECT
public:
    FontsSheet(CVelmaroDoc& doc, const PageLayoutOptions& options, QWidget* parent = nullptr);

    const PageLayoutOptions& Values() const { return m_options; }
    CPrintOptPage3* Page() const { return m_page; }

    // Returns QDialog::Accepted for OK.
    int DoModal();

private:
    PageLayoutOptions m_options;
    CPrintOptPage3* m_page;
};
