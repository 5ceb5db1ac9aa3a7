// A page of the Section Options sheet. Bound to a document (opened from the editing view), it
// shows the values of the view's current section and is loaded again whenever the sheet moves to
// another section; its edits mark it modified (which enables Apply) and tell the sheet that
// edits wait to be applied. Unbound (a new section is being defined) it never marks itself
// modified.
#pragma once

#include "dialogs/base/OptionPage.h"

class CDialogOpts;
class CVelmaroDoc;

class SectionOptionsPage : public OptionPage {
    Q_OBJECT
public:
    // doc nullptr: the page is unbound.
    SectionOptionsPage(const QString& title, CVelmaroDoc* doc, QWidget* parent = nullptr);

    // Takes the values of the document's section at index into the page, and into its controls
    // once the page was shown. Bound pages only.
    virtual void LoadSection(int sectionIndex) = 0;

    // The sheet that holds the page (nullptr when the page is shown alone).
    void SetSheet(CDialogOpts* sheet) { m_sheet = sheet; }

protected:
    bool IsBound() const { return m_doc != nullptr; }
    // nullptr for an unbound page.
    CVelmaroDoc* Document() const { return m_doc; }
    // The section the page shows; bound pages only.
    int SectionIndex() const { return m_sectionIndex; }
    void SetSectionIndex(int index) { m_sectionIndex = index; }
    // The document has more than one section, so "Apply to all sections" can do something.
    bool HasOtherSections() const;
    // A control was changed: a bound page is marked modified and the sheet learns that edits
    // wait to be applied.
    void MarkChanged();

private:
    CVelmaroDoc* m_doc;
    CDialogOpts* m_sheet = nullptr;
    int m_sectionIndex = 0;
};
