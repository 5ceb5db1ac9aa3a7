// The Instrument step of applying the Section Options: the staves of the current section take the
// tunings of the Instrument page, their notes re-fitted to them when the page asks for it.
#include "view/CVelmaroView.h"

#include "dialogs/section-options/COptsPage6.h"
#include "model/tablature/InstrumentTuningSheet.h"
#include "model/sections/Piece.h"
#include "model/sections/SectionStrings.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"
#include "view/options/ApplyOptionsStrings.h"
#include "view/undo/SectionSnapshot.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace {
bool IsTablature(const CPiece& section, int staff)
{
    return section.GetStaffKind(staff) == StaffAttributes::Tablature;
}

// Bar indexes as the measure numbers the user sees, runs joined: "2, 5 to 9".
QString MeasureList(const std::vector<int>& bars)
{
    QStringList runs;
    for (size_t i = 0; i < bars.size();) {
        size_t last = i;
        while (last + 1 < bars.size() && bars[last + 1] == bars[last] + 1)
            ++last;
        runs << (last == i ? QString::number(bars[i] + 1)
                           : LoadString(IDS_MEASURE_RUN).arg(bars[i] + 1).arg(bars[last] + 1));
        i = last + 1;
    }
    return runs.join(QStringLiteral(", "));
}

// True when the staff may take the tuning as it stands: no note would lose its course, or the
// user, told which measures hold such notes, still wants the change.
bool TakesTuning(const CPiece& section, int staff, const StaffTuning& tuning)
{
    const std::vector<int> bars = section.BarsWithMissingCourses(staff, tuning);
    if (bars.empty())
        return true;
    const int id = bars.size() == 1 ? IDS_INSTRUMENT_LACKS_COURSES_ONE_MEASURE : IDS_INSTRUMENT_LACKS_COURSES;
    const QString text = LoadString(id).arg(staff + 1).arg(MeasureList(bars));
    return ShowMessage(text, MessageButtons::YesNo, MessageIcon::Warning) == MessageAnswer::Yes;
}
} // namespace

void CVelmaroView::ApplyInstrumentPage(const InstrumentPageValues& page)
{
    if (!CurrentSection)
        return;
    CPiece& section = *CurrentSection;
    const bool refit = page.transcribe || page.transposeAndTranscribe;
    std::optional<SectionSnapshot> before;
    UndoToken snapshot;
    const int staves = std::min(section.GetStaffCount(), int(page.tunings.size()));
    for (int s = 0; s < staves; ++s) {
        const StaffTuning& tuning = page.tunings[size_t(s)];
        if (!IsTablature(section, s) || tuning == section.Staff(s).tuning)
            continue;
        // Re-fitting moves the notes to the courses there are; a plain change asks first.
        if (!refit && !TakesTuning(section, s, tuning))
            continue;
        // A tuning change alone can be taken back too.
        if (!before) {
            const UndoSave save = SaveUndoState(UndoMode::Section, false);
            if (!save)
                return;
            snapshot = save.token;
            before.emplace(section);
            // Re-fitting replaces bars, and a window may repaint under the questions it asks.
            CurrentBar = nullptr;
        }
        if (!refit) {
            section.Staff(s).tuning = tuning;
        } else if (!RefitStaff(s, tuning, page.transposeAndTranscribe != 0)) {
            before->Restore(section);
            DropUndoState(snapshot);
            before.reset();
            break;
        }
    }
    // Giving up half-way changes nothing: Redo then stays as it was.
    if (before)
        ClearRedo();
    SetCurrentStaff(EditCaret.Staff);
    SelectCaretBar();
}

bool CVelmaroView::RefitStaff(int staff, StaffTuning tuning, bool transpose)
{
    CPiece& section = *CurrentSection;
    const StaffTuning old = section.Staff(staff).tuning;
    for (;;) {
        // The staves re-fitted before this one keep their new notes when this one is tried again.
        SectionSnapshot staffBefore(section);
        section.SelectStaff(staff);
        // The tablature keeps its shapes: the notes move with the first course.
        const int halfSteps = transpose ? tuning.pitch[0] - old.pitch[0] : 0;
        StaffTuning target = tuning;
        const int result = section.TransposeSection(halfSteps, 1, target, 0, 0);
        if (result == 1) {
            section.Staff(staff).tuning = target;
            return true;
        }
        if (result == 0)
            return false;
        staffBefore.Restore(section);
        std::vector<StaffTuning> tunings;
        for (int s = 0; s <= section.GetLastStaffIndex(); ++s)
            tunings.push_back(section.GetStaffTuning(s));
        tunings[size_t(staff)] = tuning;
        const std::optional<InstrumentTuningSheet::Choice> choice = InstrumentTuningSheet::Instance().ChooseStaffTunings(
            LoadString(IDS_SECTION_INSTRUMENT_TUNING), section, InstrumentTuningSheet::Layout::WithoutStaffList,
            tunings, staff);
        if (!choice || int(choice->tunings.size()) <= staff)
            return false;
        tuning = choice->tunings[size_t(staff)];
        transpose = choice->transposeAndTranscribe;
    }
}
