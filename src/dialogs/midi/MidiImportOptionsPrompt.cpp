/*
 * Runs the import dialog modally on the caller's own entries and choices; true means OK.
 */
#include "dialogs/midi/MidiImportOptionsPrompt.h"

#include "dialogs/midi/CDialogMIDITracks.h"

#include <QApplication>

bool MidiImportOptionsPrompt::Ask(MidiTrackOptions& entries, MidiImportChoices& choices)
{
    CDialogMIDITracks dialog(entries, choices, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
