/*
 * Holds the one dialog object that Instance hands out and Install replaces; the initial one
 * accepts the import with tracks and choices unchanged.
 */
#include "midi/MidiImportOptions.h"

namespace {
class UntouchedOptions : public MidiImportOptionsDialog {
public:
    bool Ask(std::vector<MidiTrackEntry>&, MidiImportChoices&) override { return true; }
};

std::unique_ptr<MidiImportOptionsDialog>& Current()
{
    static std::unique_ptr<MidiImportOptionsDialog> dialog = std::make_unique<UntouchedOptions>();
    return dialog;
}
} // namespace

MidiImportOptionsDialog& MidiImportOptionsDialog::Instance() { return *Current(); }

std::unique_ptr<MidiImportOptionsDialog> MidiImportOptionsDialog::Install(std::unique_ptr<MidiImportOptionsDialog> dialog)
{
    // Instance dereferences the pointer, so null restores the default dialog.
    if (!dialog)
        dialog = std::make_unique<UntouchedOptions>();
    // The parameter now owns the previous dialog, which passes to the caller.
    std::swap(Current(), dialog);
    return dialog;
}
