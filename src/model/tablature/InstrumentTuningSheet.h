// The "Instrument Tuning" sheet that lets the user choose the tuning of tablature staves: opened
// when a staff's notes use courses that its tuning lacks, when the notes of a new tuning do not
// fit, by the MIDI import for the staves it makes, and by the commands that change a staff's
// instrument. The model only asks for it: the dialogs install the real sheet; until one is
// installed the user is told that it is missing and the asking gives up, and the import keeps the
// tunings it has.
#pragma once

#include "model/tablature/StaffTuning.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CPiece;

class InstrumentTuningSheet {
public:
    virtual ~InstrumentTuningSheet() = default;

    // What the sheet shows besides the tuning list and the first course: the staff list with
    // "&Transcribe" and "Tra&nspose && transcribe" (Full), "Tra&nspose && transcribe" alone
    // (WithoutStaffList), or nothing more (TuningOnly).
    enum class Layout { Full, WithoutStaffList, TuningOnly };

    struct Choice {
        // Every copy given, as edited.
        std::vector<StaffTuning> tunings;
        // "Tra&nspose && transcribe" was ticked: the notes are to move by the new first course
        // against the old one.
        bool transposeAndTranscribe = false;
    };

    // Shows the sheet (titled title, without Apply and Help) over copies of the tunings of the
    // staves of a section, copy s for staff s, starting on staff `selected`, whose copy it shows.
    // After OK every copy as edited and the tick; none after Cancel. The section's current staff is
    // as it was afterwards. A sheet that does not offer this gives the copies back as they are.
    virtual std::optional<Choice> ChooseStaffTunings(const QString& title, CPiece& piece, Layout layout,
                                                     const std::vector<StaffTuning>& tunings, int selected);

    // The sheet of the TuningOnly layout on one staff of a section, over a copy of every staff's
    // tuning: the staff's tuning after OK, none after Cancel.
    virtual std::optional<StaffTuning> Choose(const QString& title, CPiece& piece, int staff);

    // The sheet in use; one that reports its absence until another is installed.
    static InstrumentTuningSheet& Instance();
    // Installs a sheet (nullptr restores the reporting one) and returns the previous one.
    static std::unique_ptr<InstrumentTuningSheet> Install(std::unique_ptr<InstrumentTuningSheet> sheet);
};
