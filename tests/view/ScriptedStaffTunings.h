// The "Instrument Tuning" sheet answered by script for the view's tests, and a staff's chord read
// as letters.
#pragma once

#include "dialogs/TuningTesting.h"
#include "model/bars/Bar.h"
#include "model/tablature/InstrumentTuningSheet.h"
#include "model/sections/Piece.h"
#include "model/tablature/StaffTuning.h"
#include "model/tablature/TabFormat.h"

#include <functional>

// The renaissance lute in A.
inline const StaffTuning kLuteInA = Tuning({69, 64, 59, 55, 50, 45});

// A staff's first chord of its first bar as French letters, course 1 to 6 ('-' for none).
inline QString Letters(CPiece& section, int staff)
{
    CBar& bar = section.BarAt(staff, 0, 0);
    bar.SetCurrentColumn(0);
    QString letters;
    for (int line = 2; line <= 7; ++line) {
        quint8 character = 0;
        quint32 flags = 0;
        bar.GetTabNote(line, character, flags, TabFormat::French);
        letters += QChar(character == ' ' ? '-' : character);
    }
    return letters;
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

