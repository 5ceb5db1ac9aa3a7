/*
 * Keeps the sheet in use behind Instance and Install, and gives sheets a base behaviour to build
 * on. The base Choose hands copies of all tunings to the virtual ChooseStaffTunings and picks one
 * staff's copy from the answer. The base ChooseStaffTunings returns the copies unchanged, so the
 * fallback sheet overrides Choose: otherwise it would answer with the present tuning, as if the
 * user had chosen it.
 */
#include "model/tablature/InstrumentTuningSheet.h"

#include "model/sections/Piece.h"
#include "model/sections/SectionStrings.h"
#include "platform/services/InstalledService.h"
#include "platform/services/MessageService.h"

namespace {
// Until the dialogs provide the sheet: a staff's tuning cannot be chosen, which the user is told,
// and the tunings of several staves stay as they are.
class MissingTuningSheet : public InstrumentTuningSheet {
public:
    std::optional<StaffTuning> Choose(const QString&, CPiece&, int) override
    {
        ShowMessage(IDS_SECTION_NO_TUNING_SHEET, MessageButtons::Ok, MessageIcon::Information);
        return std::nullopt;
    }
};

using Installed = InstalledService<InstrumentTuningSheet, MissingTuningSheet>;
} // namespace

std::optional<InstrumentTuningSheet::Choice> InstrumentTuningSheet::ChooseStaffTunings(
    const QString&, CPiece&, Layout, const std::vector<StaffTuning>& tunings, int)
{
    return Choice{tunings, false};
}

std::optional<StaffTuning> InstrumentTuningSheet::Choose(const QString& title, CPiece& piece, int staff)
{
    std::vector<StaffTuning> tunings;
    // Copy s must belong to staff s, as the answer is indexed by staff below.
    for (int s = 0; s <= piece.GetLastStaffIndex(); ++s)
        tunings.push_back(piece.GetStaffTuning(s));
    const std::optional<Choice> choice = ChooseStaffTunings(title, piece, Layout::TuningOnly, tunings, staff);
    // The size is that of the answer, since a sheet may return fewer tunings than it was given.
    if (!choice || staff < 0 || staff >= int(choice->tunings.size()))
        return std::nullopt;
    return choice->tunings[size_t(staff)];
}

InstrumentTuningSheet& InstrumentTuningSheet::Instance() { return Installed::Instance(); }

std::unique_ptr<InstrumentTuningSheet> InstrumentTuningSheet::Install(std::unique_ptr<InstrumentTuningSheet> sheet)
{
    return Installed::Install(std::move(sheet));
}
