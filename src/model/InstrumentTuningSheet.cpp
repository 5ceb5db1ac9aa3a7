/*
 * Hands the model whichever tuning sheet is current by passing Instance and Install on to a single
 * InstalledService holder. MissingTuningSheet overrides only Choose, so a request for the tunings
 * of all staves ends in the base version of ChooseStaffTunings, which shows nothing.
 */
#include "model/InstrumentTuningSheet.h"

#include "model/SectionStrings.h"
#include "platform/InstalledService.h"
#include "platform/MessageService.h"

namespace {
// Until the dialogs provide the sheet: says so and answers Cancel.
class MissingTuningSheet : public InstrumentTuningSheet {
public:
    std::optional<StaffTuning> Choose(const QString&, const CPiece&, int, const std::vector<StaffTuning>&,
                                      int) override
    {
        ShowMessage(IDS_SECTION_NO_TUNING_SHEET, MessageButtons::Ok, MessageIcon::Information);
        return std::nullopt;
    }
};

using Installed = InstalledService<InstrumentTuningSheet, MissingTuningSheet>;
} // namespace

// Returning the list, not std::nullopt, makes the caller see an OK without edits rather than a
// Cancel.
std::optional<std::vector<StaffTuning>> InstrumentTuningSheet::ChooseStaffTunings(const QString&, const CPiece&, Layout,
                                                                                  const std::vector<StaffTuning>& tunings,
                                                                                  int)
{
    return tunings;
}

InstrumentTuningSheet& InstrumentTuningSheet::Instance() { return Installed::Instance(); }

std::unique_ptr<InstrumentTuningSheet> InstrumentTuningSheet::Install(std::unique_ptr<InstrumentTuningSheet> sheet)
{
    return Installed::Install(std::move(sheet));
}
