// The "Instrument Tuning" sheet that a transposition opens when a staff's notes use courses that
// its tuning lacks, and that the MIDI import opens for the staves it makes. The model only asks for
// it: the dialogs install the real sheet; until one is installed the user is told that it is
// missing and the transposition gives up, and the import keeps the tunings it has.
#pragma once

#include "model/StaffTuning.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class CPiece;

class InstrumentTuningSheet {
public:
    virtual ~InstrumentTuningSheet() = default;
    // Shows the sheet (titled title, without Apply and Help) for a staff of a section with a list
    // of tunings, one per staff up to the staff concerned, the entry selected shows first. The
    // tuning of the selected entry after OK; none after Cancel.
    virtual std::optional<StaffTuning> Choose(const QString& title, const CPiece& piece, int staff,
                                              const std::vector<StaffTuning>& tunings, int selected) = 0;

    // What the sheet shows besides the tuning: everything (the staff list and both transcription
    // boxes), or only the tuning, as for a staff that a transcription adds.
    enum class Layout { Full, TuningOnly };
    // Shows the sheet (titled title, without Apply and Help) with a copy of every staff's tuning
    // of the section, starting on staff `selected`. Every copy as edited after OK; none after
    // Cancel. A sheet that does not offer this leaves the tunings as they are.
    virtual std::optional<std::vector<StaffTuning>> ChooseStaffTunings(const QString& title, const CPiece& piece,
                                                                       Layout layout,
                                                                       const std::vector<StaffTuning>& tunings,
                                                                       int selected);

    // The sheet in use; one that reports its absence until another is installed.
    static InstrumentTuningSheet& Instance();
    // Installs a sheet (nullptr restores the reporting one) and returns the previous one.
    static std::unique_ptr<InstrumentTuningSheet> Install(std::unique_ptr<InstrumentTuningSheet> sheet);
};
