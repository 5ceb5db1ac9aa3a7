// Opening a Standard MIDI File as staves of a section: File > Open of a ".mid" file replaces the
// section's staves with one staff per track (format 1) or channel (format 0); a transcription's
// memory file becomes one staff appended to the section.
#pragma once

#include "model/document/MidiImporter.h"

class FileStream;

// The import as the program's MidiImporter; the application installs it at start-up.
class MidiFileImport final : public MidiImporter {
public:
    bool Import(CPiece& section, const MidiImportRequest& request) override;
};

// Imports the Standard MIDI File read from an open file positioned at its start: as File > Open
// imports the file of a path (asOpenedFile), or as a transcription imports its memory file. Tells
// the user why it fails, unless they cancelled the options or the tuning; releases everything it
// made on every path.
bool ImportMidi(CPiece& section, FileStream& file, const MidiImportRequest& request, bool asOpenedFile);
