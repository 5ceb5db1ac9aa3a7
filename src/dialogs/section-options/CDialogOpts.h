// The "Section Options" sheet: the settings of one section on the pages Section, Styles, Note
// Spacing, Staves and Bar Numbers, and the Instrument page (COptsPage6) added by its opener. The
// pages hold copies of the values; the sheet changes nothing in the document itself.
//
// Bound to the editing view (or to the print preview, in preview mode) it shows the view's
// current section, walks from section to section with "<", ">", Page Up and Page Down (in preview
// mode only over the sections that print), and Apply hands the pages' values to the view. Edits
// waiting to be applied are applied before a move; when they are refused the sheet stays where it
// is. Unbound (a new section is being defined) the opener gives the pages their values and reads
// them after OK; the sheet then offers no navigation and applies nothing.
#pragma once

#include "dialogs/base/OptionSheet.h"
#include "dialogs/section-options/SectionOptions.h"

class COptsPage1;
class COptsPage2;
class COptsPage3;
class COptsPage4;
class COptsPage5;
class CVelmaroDoc;
class QPushButton;
class SectionOptionsPage;
class SectionOptionsReceiver;

class CDialogOpts : public OptionSheet {
    Q_OBJECT
public:
    enum ControlId { IDC_REARRANGE = 414, IDC_NEXT_SECTION = 442, IDC_PREVIOUS_SECTION = 443 };
    enum class Mode { Editing, Preview };

    // Bound: the pages show the view's current section of doc.
    CDialogOpts(CVelmaroDoc& doc, SectionOptionsReceiver& view, Mode mode = Mode::Editing, QWidget* parent = nullptr);
    // Unbound: give the pages their values with SetOptions.
    explicit CDialogOpts(QWidget* parent = nullptr);

    // Adds the sixth page, "Instrument", which the sheet then owns and loads with the others at
    // every move; while the view plays with Animate Playback the page is left out (and deleted).
    void AddInstrumentPage(SectionOptionsPage* page);

    // The pages' values as they were last taken from the controls; the Instrument page's too when
    // the sheet has one.
    SectionOptions Options() const;
    // Unbound: the values of the section being defined, the Instrument page's too when the record
    // has them and the sheet has the page (add it first).
    void SetOptions(const SectionOptions& options);

    // Runs the sheet. Bound, it first settles the sections it can reach (in preview mode moving
    // the view to a section that prints) and loads the pages from the view's current section.
    // After OK the pages' values are in Options(), and the Section and Styles pages have kept
    // their defaults for new sections. Returns QDialog::Accepted for OK.
    int DoModal();

    // Copies the view's current section into the pages and their controls.
    void LoadSectionPages();
    // Apply: the shown pages give up their values, stopping at the first refused one (nothing is
    // applied then), and the view applies them.
    void OnApplyNow() override;
    // ">" and Page Down, "<" and Page Up.
    void OnNextSection();
    void OnPreviousSection();
    void OnRearrange();
    void EnableSectionButtons();

    // Edits wait to be applied. Set by every change a bound page makes; cleared by a move.
    bool SectionOptionsChanged() const { return m_sectionOptionsChanged; }
    void SetSectionOptionsChanged() { m_sectionOptionsChanged = true; }

    COptsPage1* SectionPage() const { return m_sectionPage; }
    COptsPage2* StylesPage() const { return m_stylesPage; }
    COptsPage3* SpacingPage() const { return m_spacingPage; }
    COptsPage4* StavesPage() const { return m_stavesPage; }
    COptsPage5* BarNumbersPage() const { return m_barNumbersPage; }
    // nullptr unbound, and for "Rearrange" outside preview mode.
    QPushButton* PreviousButton() const { return m_previous; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* RearrangeButton() const { return m_rearrange; }

protected:
    // Page Down and Page Up move a bound sheet from section to section, whatever control has the
    // focus; with Ctrl they switch pages.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CDialogOpts(CVelmaroDoc* doc, SectionOptionsReceiver* view, Mode mode, QWidget* parent);
    void AddSectionPage(SectionOptionsPage* page);
    // Takes every shown page's values; false, with nothing applied, at the first refusal.
    bool ApplyPendingEdits();
    // The view moves by one section, to the next one that prints in preview mode.
    void MoveToSection(int step);
    // Preview mode: the sections that print bound the walk, and the view starts on one of them.
    void SettleNavigableRange();
    void MakeSectionButtons();
    // "<", ">" and "Rearrange" stand on OK's row, left of OK.
    void PlaceSectionButtons();
    bool IsBound() const { return m_view != nullptr; }
    bool PreviewMode() const { return m_mode == Mode::Preview; }

    CVelmaroDoc* m_doc;
    SectionOptionsReceiver* m_view;
    Mode m_mode;
    int m_firstNavigable = 0;
    int m_lastNavigable = 0;
    bool m_sectionOptionsChanged = false;
    COptsPage1* m_sectionPage;
    COptsPage2* m_stylesPage;
    COptsPage3* m_spacingPage;
    COptsPage4* m_stavesPage;
    COptsPage5* m_barNumbersPage;
    SectionOptionsPage* m_instrumentPage = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_rearrange = nullptr;
};
