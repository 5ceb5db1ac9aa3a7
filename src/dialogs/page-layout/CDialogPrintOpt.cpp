/*
 * Carries one PageLayoutOptions record from the opener into the option pages and back. DoModal
 * copies the record into the pages' members, runs the sheet and copies them back after OK. Apply
 * does the same copying back while the sheet stays open, then hands the sheet to the view. The
 * Print Selection page takes no part in this copying. A new option needs a line in CopyIntoPages
 * and one in CopyBack, or the user's change is lost.
 */
#include "dialogs/page-layout/CDialogPrintOpt.h"

#include "dialogs/page-layout/CPrintOptPage1.h"
#include "dialogs/page-layout/CPrintOptPage3.h"
#include "dialogs/page-layout/CPrintOptPage4.h"
#include "dialogs/page-layout/CPrintOptPage5.h"
#include "dialogs/page-layout/PageOptionsReceiver.h"
#include "dialogs/page-layout/PageOptionsStringIds.h"
#include "model/document/DocumentDefaults.h"
#include "model/document/VelmaroDoc.h"
#include "platform/strings/StringTable.h"

CDialogPrintOpt::CDialogPrintOpt(CVelmaroDoc& doc, PageOptionsReceiver& view, QWidget* parent)
    : OptionSheet(LoadString(IDS_PAGE_LAYOUT_OPTIONS_CAPTION), ApplyButton::Shown, parent),
      m_view(view),
      m_layout(new CPrintOptPage1(doc, &view)),
      m_notes(new CPrintOptPage5(doc, &view)),
      m_fonts(new CPrintOptPage3(doc, &view))
{
    m_fonts->KeepNotationNearTablature();
    AddPage(m_layout);
    AddPage(m_notes);
    AddPage(m_fonts);
    // An index of 0 means a single section. The page is then not built and m_printSelection stays
    // nullptr, so callers of PrintSelectionPage have to test it.
    if (doc.GetLastSectionIndex() > 0) {
        m_printSelection = new CPrintOptPage4(doc, &view);
        AddPage(m_printSelection);
    }
}

int CDialogPrintOpt::DoModal()
{
    // Has to come before exec: the pages show their own members, not the record.
    CopyIntoPages();
    const int result = exec();
    // After Cancel the record stays as the opener filled it, or as the last Apply left it.
    if (result == QDialog::Accepted)
        CopyBack();
    return result;
}

void CDialogPrintOpt::CopyIntoPages()
{
    const PageLayoutOptions& o = m_options;
    m_layout->GapBetweenSystems = o.gapBetweenSystems;
    m_layout->GapStaffToLyrics = o.gapStaffToLyrics;
    m_layout->GapTitleToStaff = o.gapTitleToStaff;
    m_layout->GapTitleToSubtitle = o.gapTitleToSubtitle;
    m_layout->NoteSpacing = o.noteSpacing;
    m_layout->SystemsPerPage = o.systemsPerPage;
    m_layout->PageBlankPercent = o.pageBlankPercent;
    m_layout->EqualSpacing = o.equalSpacing;
    m_layout->BreakStavesAtLastBar = o.breakStavesAtLastBar;
    m_layout->SystemsAligned = o.systemsAligned;

    m_fonts->SetValues(o);

    m_notes->PageNumberString = o.pageNumberString;
    m_notes->FootnoteText = o.footnoteText;
    m_notes->NotesFontSize = o.notesFontSize;
    m_notes->FirstPageNumber = o.firstPageNumber;
    m_notes->PageNumberSize = o.pageNumberSize;
    m_notes->PageNumberPosition = o.pageNumberPosition;
    m_notes->PageNumberOnTop = o.pageNumberOnTop;
    m_notes->FootnoteFirstPageOnly = o.footnoteFirstPageOnly;
    m_notes->FootnoteLeft = o.footnoteLeft;
    m_notes->EditorialLetters = o.editorialLetters;
    m_notes->EditorialNotesAtEnd = o.editorialNotesAtEnd;
    m_notes->GapTextToFootnotes = o.gapTextToFootnotes;
}

// Reads the pages' members, not their controls, so what the user typed must have been collected
// first, as OnApplyNow does with CollectPage.
void CDialogPrintOpt::CopyBack()
{
    PageLayoutOptions& o = m_options;
    o.gapBetweenSystems = m_layout->GapBetweenSystems;
    o.gapStaffToLyrics = m_layout->GapStaffToLyrics;
    o.gapTitleToStaff = m_layout->GapTitleToStaff;
    o.gapTitleToSubtitle = m_layout->GapTitleToSubtitle;
    o.noteSpacing = m_layout->NoteSpacing;
    o.systemsPerPage = m_layout->SystemsPerPage;
    o.pageBlankPercent = m_layout->PageBlankPercent;
    o.equalSpacing = m_layout->EqualSpacing;
    o.breakStavesAtLastBar = m_layout->BreakStavesAtLastBar;
    o.systemsAligned = m_layout->SystemsAligned;

    // The staff-notation size keeps near the tablature size stored with it.
    m_fonts->GetValues(o);
    // Runs after GetValues, to clamp the sizes just taken, and before the defaults are built, so
    // that they get the clamped size too.
    o.notationFontSize = ClampNotationSize(o.notationFontSize, o.tablatureFont.size);

    // Apply comes through here as well, so the defaults it wrote stay written even if the sheet is
    // cancelled afterwards.
    FontDefaults defaults;
    defaults.title = o.titleFont;
    defaults.subtitle = o.subtitleFont;
    defaults.composer = o.notesFont;
    defaults.tablature = o.tablatureFont;
    defaults.lyrics = o.lyricsFont;
    defaults.bar = o.barFont;
    defaults.staff = o.staffFont;
    defaults.notationSize = o.notationFontSize;
    defaults.notationBold = o.notationBold;
    defaults.Write();

    o.pageNumberString = m_notes->PageNumberString;
    o.footnoteText = m_notes->FootnoteText;
    o.notesFontSize = m_notes->NotesFontSize;
    o.firstPageNumber = m_notes->FirstPageNumber;
    o.pageNumberSize = m_notes->PageNumberSize;
    o.pageNumberPosition = m_notes->PageNumberPosition;
    o.pageNumberOnTop = m_notes->PageNumberOnTop;
    o.footnoteFirstPageOnly = m_notes->FootnoteFirstPageOnly;
    o.footnoteLeft = m_notes->FootnoteLeft;
    o.editorialLetters = m_notes->EditorialLetters;
    o.editorialNotesAtEnd = m_notes->EditorialNotesAtEnd;
    o.gapTextToFootnotes = m_notes->GapTextToFootnotes;
}

void CDialogPrintOpt::OnApplyNow()
{
    // The record is not touched until all three pages are collected. Pages that passed before a
    // refusal have already lost their modified mark.
    for (OptionPage* page : {static_cast<OptionPage*>(m_layout), static_cast<OptionPage*>(m_fonts),
                             static_cast<OptionPage*>(m_notes)}) {
        if (!CollectPage(*page))
            return;
        page->SetModified(false);
    }
    // The active page may be Print Selection, which the loop above leaves out.
    if (OptionPage* active = ActivePage())
        active->SetModified(false);
    CancelToClose();
    CopyBack();
    // Follows CopyBack, so that the view finds the new values in Options().
    m_view.ApplyPageLayout(*this);
    activateWindow();
}
