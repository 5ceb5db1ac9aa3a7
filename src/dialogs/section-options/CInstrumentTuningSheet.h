// The "Instrument Tuning" sheet: the Instrument page alone, unbound, without Apply and Help, in one
// of the page's three layouts, over copies of a section's staff tunings. Installed as the model's
// InstrumentTuningSheet, it is what transpositions, the MIDI import and the MIDI generation open
// when a staff needs another tuning.
#pragma once

#include "dialogs/base/OptionSheet.h"
#include "model/tablature/InstrumentTuningSheet.h"

class COptsPage6;

class CInstrumentTuningSheet : public OptionSheet {
    Q_OBJECT
public:
    CInstrumentTuningSheet(const QString& title, InstrumentTuningSheet::Layout layout, QWidget* parent = nullptr);

    COptsPage6* Page() const { return m_page; }

    // Runs the sheet over copy s of each staff s's tuning of a section, showing the selected staff's
    // copy. Every copy as edited and the "Tra&nspose && transcribe" tick after OK; none after
    // Cancel.
    std::optional<InstrumentTuningSheet::Choice> Run(CPiece& piece, const std::vector<StaffTuning>& tunings,
                                                     int selected);

private:
    COptsPage6* m_page;
};

// The sheet as the program's InstrumentTuningSheet, opened over the active window.
class InstrumentTuningSheetDialog : public InstrumentTuningSheet {
public:
    std::optional<Choice> ChooseStaffTunings(const QString& title, CPiece& piece, Layout layout,
                                             const std::vector<StaffTuning>& tunings, int selected) override;
};
