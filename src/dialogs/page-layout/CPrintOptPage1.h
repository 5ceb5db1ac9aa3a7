// The "Layout" page of the Page & Layout Options sheet: the gaps between systems and heading
// lines, the global note spacing, how systems are spread down a page, and breaking staves at the
// last bar of a section. Its two parity boxes set at once, outside the sheet's values, whether the
// view prints only even or only odd pages.
#pragma once

#include "dialogs/base/OptionPage.h"

class CVelmaroDoc;
class PageOptionsReceiver;
class QCheckBox;
class QLineEdit;

class CPrintOptPage1 : public OptionPage {
    Q_OBJECT
public:
    enum ControlId {
        IDC_GAP_BETWEEN_SYSTEMS = 358,
        IDC_SYSTEMS_PER_PAGE = 476,
        IDC_PAGE_BLANK_PERCENT = 1061,
        IDC_EQUAL_SPACING = 1057,
        IDC_SYSTEMS_ALIGNED = 332,
        IDC_NOTE_SPACING = 421,
        IDC_GAP_TITLE_TO_STAFF = 473,
        IDC_GAP_TITLE_TO_SUBTITLE = 477,
        IDC_GAP_STAFF_TO_LYRICS = 407,
        IDC_BREAK_STAVES = 357,
        IDC_PRINT_EVEN_ONLY = 1015,
        IDC_PRINT_ODD_ONLY = 1014,
    };
    // The blank share that "Systems equally spaced if less than" starts from.
    static constexpr int kEqualSpacingBlankPercent = 10;

    // The page works on the document's current section; without a view it never marks itself
    // modified and leaves the print parity alone.
    CPrintOptPage1(CVelmaroDoc& doc, PageOptionsReceiver* view, QWidget* parent = nullptr);

    // Centimetres.
    float GapBetweenSystems = 0;
    // Percent.
    int NoteSpacing = 0;
    // Millimetres.
    float GapStaffToLyrics = 0;
    float GapTitleToStaff = 0;
    // Tenths of a millimetre.
    quint8 GapTitleToSubtitle = 0;
    int BreakStavesAtLastBar = 0;
    int SystemsAligned = 0;
    int PrintOnlyEven = 0;
    int PrintOnlyOdd = 0;
    int EqualSpacing = 0;
    int SystemsPerPage = 0;
    int PageBlankPercent = 0;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    // Marks the page modified (which enables Apply) while it is bound to the view.
    void MarkModified();
    void OnEqualSpacingClicked(bool ticked);
    void OnSystemsAlignedClicked(bool ticked);
    void OnSystemsPerPageEdited();
    void OnParityClicked(QCheckBox& clicked, QCheckBox& other, int parity);
    // Grey the controls of the ways of spreading systems, or give them back; greyed, each keeps
    // what it shows (DataExchange::Enable).
    void EnableEqualSpacing(bool enabled);
    void EnableAligned(bool enabled);
    void EnableSystemsPerPage(bool enabled);
    void EnableBlankPercent(bool enabled);

    CVelmaroDoc& m_doc;
    PageOptionsReceiver* m_view;
    QLineEdit* m_gapBetweenSystems;
    QLineEdit* m_systemsPerPage;
    QLineEdit* m_pageBlankPercent;
    QCheckBox* m_equalSpacing;
    QCheckBox* m_systemsAligned;
    QLineEdit* m_noteSpacing;
    QLineEdit* m_gapTitleToStaff;
    QLineEdit* m_gapTitleToSubtitle;
    QLineEdit* m_gapStaffToLyrics;
    QCheckBox* m_breakStaves;
    QCheckBox* m_printEvenOnly;
    QCheckBox* m_printOddOnly;
};
