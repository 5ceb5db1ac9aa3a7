// What the Instrument page of the Section Options hands to the view: every staff's tuning and the
// two transcription boxes.
#pragma once

#include "model/tablature/StaffTuning.h"

#include <vector>

class CPiece;

struct InstrumentPageValues {
    // Copy s for staff s.
    std::vector<StaffTuning> tunings;
    int transcribe = 0;
    int transposeAndTranscribe = 0;

    // The tuning every staff of the section plays with, the boxes clear.
    static InstrumentPageValues FromSection(CPiece& section);

    bool operator==(const InstrumentPageValues&) const = default;
};
