// The "Page & Layout Options" sheet: the document-wide page layout on the pages Layout, Notes and
// Fonts, and Print Selection when the document has more than one section. It carries its values in
// one PageLayoutOptions record, which the opener fills from the document before DoModal and applies
// after OK; Apply hands the record to the view at once.
#pragma once

#include "dialogs/base/OptionSheet.h"
#include "dialogs/page-layout/PageLayoutOptions.h"

class CPrintOptPage1;
class CPrintOptPage3;
class CPrintOptPage4;
class CPrintOptPage5;
class CVelmaroDoc;
class PageOptionsReceiver;

class CDialogPrintOpt : public OptionSheet {
    Q_OBJECT
public:
    // The pages work on the document's current section, which the opener makes the view's.
    CDialogPrintOpt(CVelmaroDoc& doc, PageOptionsReceiver& view, QWidget* parent = nullptr);

    PageLayoutOptions& Options() { return m_options; }
    const PageLayoutOptions& Options() const { return m_options; }

    // Copies the record into the pages and runs the sheet. After OK the pages' values are in the
    // record and the font defaults of new documents in the profile. Returns QDialog::Accepted for OK.
    int DoModal();

    CPrintOptPage1* LayoutPage() const { return m_layout; }
    CPrintOptPage5* NotesPage() const { return m_notes; }
    CPrintOptPage3* FontsPage() const { return m_fonts; }
    // nullptr for a document of one section.
    CPrintOptPage4* PrintSelectionPage() const { return m_printSelection; }

    // Apply: takes the shown pages' values (stopping at the first refused one, when nothing is
    // applied), copies them into the record and hands it to the view.
    void OnApplyNow() override;

private:
    void CopyIntoPages();
    void CopyBack();

    PageLayoutOptions m_options;
    PageOptionsReceiver& m_view;
    CPrintOptPage1* m_layout;
    CPrintOptPage5* m_notes;
    CPrintOptPage3* m_fonts;
    CPrintOptPage4* m_printSelection = nullptr;
};
