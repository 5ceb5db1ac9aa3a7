// The "Instrument Tuning" sheet that a transposition opens when a staff's notes use courses that
// its tuning lacks. The model only asks for it: the dialogs install the real sheet; until one is
// installed the user is told that it is missing and the transposition gives up.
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

    // The sheet in use; one that reports its absence until another is installed.
    static InstrumentTuningSheet& Instance();
    // Installs a sheet (nullptr restores the reporting one) and returns the previous one.
    static std::unique_ptr<InstrumentTuningSheet> Install(std::unique_ptr<InstrumentTuningSheet> sheet);
};
