// The answers velmaro-command gives the "Instrument Tuning" sheet (--dialog instrument-tuning=VALUE):
// OK on the tunings as shown, a built-in tuning by its row in the Instrument page's list (with the
// "Tra&nspose && transcribe" tick), or Cancel, which is also the answer once none is queued.
#pragma once

#include "model/tablature/InstrumentTuningSheet.h"

#include <deque>

class TuningSheetAnswers : public InstrumentTuningSheet {
public:
    static inline const QString kName = QStringLiteral("instrument-tuning");

    // Queues "ok", "cancel", "ROW" or "ROW,transpose" (ROW counted from 0); false for another value.
    bool Queue(const QString& value);
    static QString Help();

    std::optional<Choice> ChooseStaffTunings(const QString& title, CPiece& piece, Layout layout,
                                             const std::vector<StaffTuning>& tunings, int selected) override;

private:
    struct Answer {
        bool ok = false;
        // -1: the tunings as shown.
        int row = -1;
        bool transpose = false;
    };
    std::deque<Answer> m_answers;
};
