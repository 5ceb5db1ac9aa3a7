/*
 * Holds the import's options dialog in a replaceable slot, with a default that accepts everything
 * as given.
 */
#include "midi/import/MidiImportOptions.h"

#include "platform/services/InstalledService.h"

namespace {
class UntouchedOptions : public MidiImportOptionsDialog {
public:
    // True without touching either argument lets the import continue with the caller's own values.
    bool Ask(MidiTrackOptions&, MidiImportChoices&) override { return true; }
};

using Installed = InstalledService<MidiImportOptionsDialog, UntouchedOptions>;
} // namespace

MidiImportOptionsDialog& MidiImportOptionsDialog::Instance() { return Installed::Instance(); }

std::unique_ptr<MidiImportOptionsDialog> MidiImportOptionsDialog::Install(std::unique_ptr<MidiImportOptionsDialog> dialog)
{
    return Installed::Install(std::move(dialog));
}
