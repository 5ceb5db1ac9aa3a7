/*
 * Runs the track dialog modally over the active window and returns true only when it was accepted.
 */
#include "dialogs/MidiImportOptionsPrompt.h"

#include "dialogs/CDialogMIDITracks.h"

#include <QApplication>

bool MidiImportOptionsPrompt::Ask(MidiTrackOptions& entries, MidiImportChoices& choices)
{
    CDialogMIDITracks dialog(entries, choices, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
