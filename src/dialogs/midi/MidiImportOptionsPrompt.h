// The import options as the program asks them: the "MIDI Import Options" dialog over the active
// window. The application installs it as the import's MidiImportOptionsDialog.
#pragma once

#include "midi/import/MidiImportOptions.h"

class MidiImportOptionsPrompt final : public MidiImportOptionsDialog {
public:
    bool Ask(MidiTrackOptions& entries, MidiImportChoices& choices) override;
};
