// The "Tablature & Notation Styles" sheet: the Styles page of the Section Options alone, with OK
// and Cancel, for one section of a document. After OK the page's values are in Values(), and the
// format, styles and rhythmic relation are the defaults of new sections.
#pragma once

#include "dialogs/base/OptionSheet.h"
#include "dialogs/section-options/SectionOptions.h"

class COptsPage2;
class CVelmaroDoc;

class NotationStyleSheet : public OptionSheet {
    Q_OBJECT
public:
    NotationStyleSheet(CVelmaroDoc& doc, int sectionIndex, QWidget* parent = nullptr);

    const StyleOptions& Values() const;
    COptsPage2* Page() const { return m_page; }

    // Returns QDialog::Accepted for OK.
    int DoModal() { return exec(); }

private:
    COptsPage2* m_page;
};
