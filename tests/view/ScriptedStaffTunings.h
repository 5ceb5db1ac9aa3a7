// The "Instrument Tuning" sheet answered by script for the view's tests, and tunings written out.
#pragma once

#include "model/InstrumentTuningSheet.h"
#include "model/StaffTuning.h"

#include <functional>
#include <initializer_list>

inline StaffTuning Tuning(std::initializer_list<int> pitches)
{
    StaffTuning tuning;
    size_t course = 0;
    for (const int pitch : pitches)
        tuning.pitch.at(course++) = quint8(pitch);
    return tuning;
}

// Answers the "Instrument Tuning" sheet by script and records how it was opened.
class ScriptedStaffTunings : public InstrumentTuningSheet {
public:
    using Answer = std::function<std::optional<Choice>(std::vector<StaffTuning>)>;
    explicit ScriptedStaffTunings(Answer answer) : m_answer(std::move(answer)) {}
    std::optional<Choice> ChooseStaffTunings(const QString& title, CPiece&, Layout layout,
                                             const std::vector<StaffTuning>& tunings, int selected) override
    {
        ++asked;
        this->title = title;
        this->layout = layout;
        this->selected = selected;
        return m_answer(tunings);
    }
    static inline int asked = 0;
    static inline QString title;
    static inline Layout layout = Layout::Full;
    static inline int selected = -1;

private:
    Answer m_answer;
};

