/*
 * Checks and queues the sheet's answers before the program runs, then hands them out first in,
 * first out, one for each time the sheet is asked for.
 */
#include "TuningSheetAnswers.h"

#include "dialogs/tunings/BuiltInTunings.h"

#include <QStringList>

bool TuningSheetAnswers::Queue(const QString& value)
{
    if (value == u"cancel") {
        // The member defaults make this a Cancel, as `ok` starts out false.
        m_answers.push_back({});
        return true;
    }
    if (value == u"ok") {
        m_answers.push_back({true, -1, false});
        return true;
    }
    const QStringList parts = value.split(u',');
    bool numbered = false;
    // split() gives at least one part even for empty text, so front() is valid; the empty part
    // then fails as a number.
    const int row = parts.front().toInt(&numbered);
    if (!numbered || row < 0 || row >= BuiltInTunings::kCount || parts.size() > 2
        || (parts.size() == 2 && parts.back() != u"transpose"))
        return false;
    m_answers.push_back({true, row, parts.size() == 2});
    return true;
}

QString TuningSheetAnswers::Help()
{
    return kName + QStringLiteral(": ok, or a built-in tuning's row from 0, ROW,transpose with "
                                  "\"Transpose & transcribe\" ticked (Change Instrument, the transpositions)");
}

std::optional<InstrumentTuningSheet::Choice> TuningSheetAnswers::ChooseStaffTunings(
    const QString&, CPiece&, Layout, const std::vector<StaffTuning>& tunings, int selected)
{
    if (m_answers.empty())
        return std::nullopt;
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    if (!answer.ok)
        return std::nullopt;
    Choice choice{tunings, answer.transpose};
    // With row -1, or a selection outside the list, the tunings stay as shown, yet the choice
    // still counts as OK. The row was checked against the list when it was queued.
    if (answer.row >= 0 && selected >= 0 && selected < int(choice.tunings.size()))
        choice.tunings[size_t(selected)] = BuiltInTunings::Rows().at(size_t(answer.row)).tuning;
    return choice;
}
