// The import of Standard MIDI Files into a section. The model only asks for it: the MIDI library
// provides it and the application installs it at start-up; until one is installed the user is
// told that the import is not available.
#pragma once

#include <QString>

#include <memory>

class CPiece;
class FileStream;

// What File > Open and the transcriptions ask of an import.
struct MidiImportRequest {
    // Exactly one of the two: the name of a file to open (File > Open), or an open file positioned at
    // its start (a transcription's memory file).
    QString path;
    FileStream* file = nullptr;
    // A memory file's staff is written as tablature, or as staff notation with the three layouts
    // below and the monophonic cut.
    bool asTablature = true;
    bool grandStaff = false;
    bool maxTwoLayers = false;
    // Semitones below middle C at which a grand staff divides.
    int splitNote = 0;
    bool monophonic = false;
    // A memory file: the staff whose bar flags the new staff takes; none when negative.
    int sourceStaff = -1;
};

class MidiImporter {
public:
    virtual ~MidiImporter() = default;
    // Imports into the section: a file replaces its staves, a memory file appends one. True on
    // success; after a failure the user has been told why, unless they cancelled a dialog.
    virtual bool Import(CPiece& section, const MidiImportRequest& request) = 0;

    // The import in use; one that reports its absence until another is installed.
    static MidiImporter& Instance();
    // Installs an import (nullptr restores the reporting one) and returns the previous one.
    static std::unique_ptr<MidiImporter> Install(std::unique_ptr<MidiImporter> importer);
};
