/*
 * Lets the user edit copies of staff tunings on a sheet built for a single run: Run fills the
 * page, waits for the dialog to end, then hands back the page's copies, or nothing.
 */
#include "dialogs/section-options/CInstrumentTuningSheet.h"

#include "dialogs/section-options/COptsPage6.h"
#include "model/sections/Piece.h"

#include <QApplication>

CInstrumentTuningSheet::CInstrumentTuningSheet(const QString& title, InstrumentTuningSheet::Layout layout,
                                               QWidget* parent)
    : OptionSheet(title, ApplyButton::Left, parent),
      m_page(new COptsPage6(COptsPage6::Binding::Unbound, layout))
{
    AddPage(m_page);
}

std::optional<InstrumentTuningSheet::Choice> CInstrumentTuningSheet::Run(CPiece& piece,
                                                                          const std::vector<StaffTuning>& tunings,
                                                                          int selected)
{
    // The page shows the opener's tuning at the selected staff, with no default tuning before it.
    m_page->TuningCopies = tunings;
    m_page->SetSection(&piece, piece.GetLastStaffIndex(), selected);
    // Edits live only in the page's copies, so leaving here drops them and the caller's tunings
    // stay as they were.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return InstrumentTuningSheet::Choice{m_page->TuningCopies, m_page->TransposeAndTranscribe != 0};
}

std::optional<InstrumentTuningSheet::Choice> InstrumentTuningSheetDialog::ChooseStaffTunings(
    const QString& title, CPiece& piece, Layout layout, const std::vector<StaffTuning>& tunings, int selected)
{
    // With no active window the parent is null and the sheet opens without an owner.
    CInstrumentTuningSheet sheet(title, layout, QApplication::activeWindow());
    return sheet.Run(piece, tunings, selected);
}
