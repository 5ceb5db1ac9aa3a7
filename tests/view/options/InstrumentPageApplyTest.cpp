// Applying the Instrument page to the current section: tunings replaced or notes re-fitted, one
// undo snapshot of the section as it was, and giving up when the notes do not fit.
#include "view/ScriptedStaffTunings.h"
#include "view/ViewFixture.h"

#include "dialogs/section-options/COptsPage6.h"
#include "model/tablature/InstrumentTuningSheet.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "platform/files/Archive.h"

#include <algorithm>
#include <functional>

namespace {

QByteArray Archived(CPiece& section)
{
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    section.Serialize(ar);
    return file.Data();
}

class InstrumentApply : public ViewFixture {
protected:
    void SetUp() override
    {
        MakeDocument(1);
        CPiece& s = Doc().GetSection(0);
        s.AddStaff(StaffAttributes::StaffNotation);
        s.AddStaff(StaffAttributes::Tablature);
        // Course 1 fret 2 (69), course 3 open (57), course 6 fret 3 (46), on both tablature staves.
        for (const int staff : {0, 2}) {
            CBar& bar = s.BarAt(staff, 0, 0);
            bar.SetCurrentColumn(0);
            ASSERT_TRUE(bar.PutTabNote(2, 'c', 0, TabFormat::French));
            ASSERT_TRUE(bar.PutTabNote(4, 'a', 0, TabFormat::French));
            ASSERT_TRUE(bar.PutTabNote(7, 'd', 0, TabFormat::French));
        }
        view = OpenWindow();
        ScriptedStaffTunings::asked = 0;
        m_previous = InstrumentTuningSheet::Install(std::make_unique<ScriptedStaffTunings>(
            [this](std::vector<StaffTuning> tunings) { return sheetAnswer(std::move(tunings)); }));
        before = Archived(Section());
    }
    void TearDown() override { InstrumentTuningSheet::Install(std::move(m_previous)); }

    CPiece& Section() { return *view->CurrentSection; }
    // The page as the sheet hands it over: every staff's tuning, some changed.
    InstrumentPageValues Page(std::initializer_list<std::pair<int, StaffTuning>> changes, int transcribe = 0,
                              int transpose = 0)
    {
        InstrumentPageValues page{{}, transcribe, transpose};
        for (int s = 0; s <= Section().GetLastStaffIndex(); ++s)
            page.tunings.push_back(Section().GetStaffTuning(s));
        for (const auto& [staff, tuning] : changes)
            page.tunings[size_t(staff)] = tuning;
        return page;
    }
    // The newest undo snapshot's section, as Undo reads it back; empty without a snapshot.
    QByteArray UndoSection()
    {
        const QByteArray& slot = view->UndoRing.Streams[size_t(view->UndoRing.Index)].Data();
        if (slot.isEmpty())
            return {};
        EXPECT_EQ(quint8(slot[0]), 0) << "the document was not modified";
        EXPECT_EQ(slot.mid(1, 4), QByteArray("\x00\x00\x01\x00", 4)) << "a section snapshot";
        // The section's archive, then its staff pictures: none.
        constexpr qsizetype kHeader = 9;
        constexpr qsizetype kPictureCount = 4;
        EXPECT_EQ(slot.right(kPictureCount), QByteArray(kPictureCount, '\0'));
        return slot.mid(kHeader, slot.size() - kHeader - kPictureCount);
    }

    CVelmaroView* view = nullptr;
    QByteArray before;
    std::function<std::optional<InstrumentTuningSheet::Choice>(std::vector<StaffTuning>)> sheetAnswer =
        [](std::vector<StaffTuning>) { return std::nullopt; };

private:
    std::unique_ptr<InstrumentTuningSheet> m_previous;
};

// The shapes of the tablature, course 1 to 6: "c-a--d" before any change.
TEST_F(InstrumentApply, TranscribeKeepsThePitchesAndTransposeKeepsTheShapes)
{
    const struct {
        int transcribe;
        int transpose;
        QString letters;
    } cases[] = {
        // 69 open on course 1, 57 at fret 2 of course 4 (55), 46 at fret 1 of course 6 (45).
        {1, 0, QStringLiteral("a--c-b")},
        // G to A moves every note up two half steps: the same frets on the same courses.
        {0, 1, QStringLiteral("c-a--d")},
    };
    for (const auto& c : cases) {
        view->ApplyInstrumentPage(Page({{0, kLuteInA}, {2, kLuteInA}}, c.transcribe, c.transpose));
        for (const int staff : {0, 2}) {
            EXPECT_EQ(Section().Staff(staff).tuning, kLuteInA);
            EXPECT_EQ(Letters(Section(), staff), c.letters) << staff;
        }
        EXPECT_EQ(view->UndoRing.Index, 1) << "one snapshot for both staves";
        EXPECT_EQ(UndoSection(), before) << "Undo gives the section back byte for byte";
        EXPECT_TRUE(messages->messages.empty());
        EXPECT_EQ(view->CurrentBar, &Section().BarAt(0, 0, 0)) << "the caret's bar is the new one";
        // Back to the start for the next case, as Undo would.
        MemoryFile file(UndoSection());
        Archive ar(file, Archive::Mode::Load);
        Section().Serialize(ar);
        view->UndoRing = {};
        view->SetCurrentStaff(0);
    }
}

TEST_F(InstrumentApply, ATuningChangeWithoutABoxIsOneUndoAway)
{
    view->ApplyInstrumentPage(Page({{1, kLuteInA}}));
    EXPECT_EQ(view->UndoRing.Index, 0) << "staff notation keeps its tuning: nothing changed";
    EXPECT_EQ(Archived(Section()), before);

    view->ApplyInstrumentPage(Page({{2, kLuteInA}}));
    EXPECT_EQ(Section().Staff(2).tuning, kLuteInA);
    EXPECT_EQ(Letters(Section(), 2), "c-a--d") << "the notes stay as they are";
    EXPECT_EQ(view->UndoRing.Index, 1);
    EXPECT_EQ(UndoSection(), before);
}

// Without a box to re-fit the notes, an instrument that lacks courses the notes use is taken only
// after the user, told which measures hold such notes, says Yes; No keeps the old instrument.
TEST_F(InstrumentApply, AnInstrumentLackingCoursesInUseIsTakenOnlyAfterYes)
{
    // Notes on course 6 in measures 1 and 3 of staff 3.
    ASSERT_NE(Section().AppendBar(), nullptr);
    ASSERT_NE(Section().AppendBar(), nullptr);
    CBar& third = Section().BarAt(2, 0, 2);
    third.SetCurrentColumn(0);
    ASSERT_TRUE(third.PutTabNote(7, 'a', 0, TabFormat::French));
    view->SetCurrentStaff(0);
    before = Archived(Section());
    const StaffTuning fiveCourses = Tuning({67, 62, 57, 53, 48});
    const QString question = QStringLiteral("The new instrument of staff 3 has no course for some notes of measures "
                                            "1, 3.\nYes changes the instrument all the same; No keeps the old one.");

    messages->QueueAnswer(MessageAnswer::No);
    view->ApplyInstrumentPage(Page({{2, fiveCourses}}));
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, question);
    EXPECT_EQ(messages->messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(Archived(Section()), before) << "No keeps the old instrument";
    EXPECT_EQ(view->UndoRing.Index, 0) << "and leaves nothing to undo";

    messages->messages.clear();
    messages->QueueAnswer(MessageAnswer::Yes);
    view->ApplyInstrumentPage(Page({{0, kLuteInA}, {2, fiveCourses}}));
    ASSERT_EQ(messages->messages.size(), 1u) << "the staff whose courses are all there is not asked about";
    EXPECT_EQ(Section().Staff(0).tuning, kLuteInA);
    EXPECT_EQ(Section().Staff(2).tuning, fiveCourses);
    EXPECT_EQ(view->UndoRing.Index, 1);
    EXPECT_EQ(UndoSection(), before);
}

// The question names one measure in the singular, several in the plural, and runs of them from
// the first to the last.
TEST_F(InstrumentApply, TheQuestionNamesItsMeasuresAsTheyAreCounted)
{
    const struct {
        std::vector<int> bars;
        const char* measures;
    } cases[] = {
        {{0}, "measure 1"},
        {{0, 1, 2}, "measures 1 to 3"},
        {{0, 2, 3, 4}, "measures 1, 3 to 5"},
        {{1, 4}, "measures 2, 5"},
    };
    while (Section().GetLastBarIndex() < 4)
        ASSERT_NE(Section().AppendBar(), nullptr);
    const StaffTuning fiveCourses = Tuning({67, 62, 57, 53, 48});
    for (const auto& c : cases) {
        // Notes on course 6 of staff 3 in the measures of the case only.
        for (int m = 0; m <= Section().GetLastBarIndex(); ++m) {
            CBar& bar = Section().BarAt(2, 0, m);
            bar.SetCurrentColumn(0);
            const bool used = std::find(c.bars.begin(), c.bars.end(), m) != c.bars.end();
            ASSERT_TRUE(bar.PutTabNote(7, used ? 'a' : ' ', 0, TabFormat::French));
        }
        messages->messages.clear();
        messages->QueueAnswer(MessageAnswer::No);
        view->ApplyInstrumentPage(Page({{2, fiveCourses}}));
        ASSERT_EQ(messages->messages.size(), 1u) << c.measures;
        EXPECT_EQ(messages->messages[0].text.section(u'\n', 0, 0),
                  QStringLiteral("The new instrument of staff 3 has no course for some notes of %1.")
                      .arg(QLatin1StringView(c.measures)));
    }
}

TEST_F(InstrumentApply, GivingUpLeavesTheSectionAsItWas)
{
    // Four courses down to 55: the note of 46 finds no course on staff 3.
    const StaffTuning fourCourses = Tuning({69, 64, 60, 55});
    const struct {
        const char* name;
        MessageAnswer answer;
        int sheets;
    } cases[] = {{"Abort", MessageAnswer::Abort, 0}, {"Retry, then Cancel in the sheet", MessageAnswer::Retry, 1}};
    for (const auto& c : cases) {
        ScriptedStaffTunings::asked = 0;
        messages->messages.clear();
        messages->QueueAnswer(c.answer);
        view->ApplyInstrumentPage(Page({{0, kLuteInA}, {2, fourCourses}}, 1));
        EXPECT_EQ(Archived(Section()), before) << c.name;
        EXPECT_EQ(ScriptedStaffTunings::asked, c.sheets) << c.name;
        ASSERT_EQ(messages->messages.size(), 1u) << c.name;
        EXPECT_EQ(messages->messages[0].buttons, MessageButtons::AbortRetryIgnore);
        EXPECT_EQ(view->UndoRing.Index, 0) << c.name << ": no snapshot is left";
        EXPECT_TRUE(view->UndoRing.Streams[1].Data().isEmpty());
    }
}

TEST_F(InstrumentApply, RetryTakesTheSheetsTuningAndTick)
{
    sheetAnswer = [](std::vector<StaffTuning> tunings) {
        EXPECT_EQ(tunings.size(), 3u);
        EXPECT_EQ(tunings[2], Tuning({69, 64, 60, 55})) << "the sheet starts from the tuning that failed";
        tunings[2] = kLuteInA;
        return std::optional(InstrumentTuningSheet::Choice{tunings, true});
    };
    messages->QueueAnswer(MessageAnswer::Retry);
    view->ApplyInstrumentPage(Page({{0, kLuteInA}, {2, Tuning({69, 64, 60, 55})}}, 1));
    EXPECT_EQ(ScriptedStaffTunings::asked, 1);
    EXPECT_EQ(ScriptedStaffTunings::title, "Instrument Tuning");
    EXPECT_EQ(ScriptedStaffTunings::layout, InstrumentTuningSheet::Layout::WithoutStaffList);
    EXPECT_EQ(ScriptedStaffTunings::selected, 2);
    EXPECT_EQ(Letters(Section(), 0), "a--c-b") << "the staff re-fitted before keeps its notes";
    EXPECT_EQ(Section().Staff(2).tuning, kLuteInA);
    EXPECT_EQ(Letters(Section(), 2), "c-a--d") << "moved with the first course, as the sheet's tick asks";
    EXPECT_EQ(UndoSection(), before);
}

} // namespace
