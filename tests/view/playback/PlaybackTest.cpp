/*
 * Plays sections through the view's commands on a recording device whose clock moves only when a
 * test steps it. Run starts, holds or ends a playback; Settle, Step and the helpers built on them
 * then move the clock to the next due event and let the waiting callbacks reach the view, which
 * moves its highlight, caret and page. Stepping does nothing without a Player, so Run must come
 * first. Expected measure orders are taken from the generator itself through MarkerOrder. Playing
 * can change the section, by padding short layers or storing a tuning or rhythm sign, so many
 * tests compare its bytes and the snapshot count before and after.
 */
#include "PlaybackFixture.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/base/CommandIds.h"
#include "midi/generation/MidiGenerator.h"
#include "midi/playback/MidiOutStream.h"
#include "model/tablature/InstrumentTuningSheet.h"
#include "model/document/ProfileSections.h"
#include "platform/services/Profile.h"
#include "view/ViewProfile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace edit_fixtures;

// The measures in the order they sound from a measure on, repeats followed, as the generator
// marks them; a measure repeated at once stays highlighted.
std::vector<int> MarkerOrder(CPiece& section, int from = 0)
{
    MidiEventList events;
    MidiGenerateOptions options;
    options.playback = true;
    options.playRepeats = true;
    GenerateMidi(section, options, &events, nullptr, nullptr);
    std::vector<int> order;
    for (const MidiEventRecord& e : events) {
        // Markers are skipped only until the first one for from; after that all count, also those
        // of earlier measures a repeat goes back to. In the solo, from 10 gives 10 to 15 and then
        // 8 to 15.
        if (!e.IsMeasureMarker() || (order.empty() && e.MeasureIndex() != from))
            continue;
        // Equal neighbours are merged just as HighlightedMeasures merges them, so the two lists
        // can be compared directly.
        if (order.empty() || order.back() != e.MeasureIndex())
            order.push_back(e.MeasureIndex());
    }
    return order;
}

// A floating box: a window of its own, owned by the view.
class StandInBox : public QWidget, public AttributeBox {
public:
    explicit StandInBox(QWidget* view) : QWidget(view, Qt::Tool) {}
    void UpdatePages() override {}
};

// The tuning's index of course 1, which the first staff of the solo and of the duet plays.
constexpr size_t kCourseOne = 0;

struct PlaybackTest : PlaybackFixture {
    CVelmaroView* OpenSolo() { return Open(LaidOutDocument(Sections(FrenchLuteSolo()))); }
    CVelmaroView* OpenDuet() { return Open(LaidOutDocument(Sections(ShortDuet()))); }

    // unique_ptr cannot be copied out of an initializer list, so the vector is filled by moves. An
    // empty second piece is left out and gives a document of one section.
    static std::vector<std::unique_ptr<CPiece>> Sections(std::unique_ptr<CPiece> a, std::unique_ptr<CPiece> b = {})
    {
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(a));
        if (b)
            sections.push_back(std::move(b));
        return sections;
    }

    // What the playback commands offer: Play, Pause, Stop, Continuous Repeat enabled, Pause checked.
    static std::string Offered(CVelmaroView* view)
    {
        // One digit for each command in the order of the list: "1001" means Play and Continuous
        // Repeat are enabled while Pause and Stop are not.
        std::string s;
        for (int id : {ID_PLAY, ID_PAUSE, ID_STOP, ID_OPTIONS_CONTINUOUS_REPEAT})
            s += Enabled(view, id) ? '1' : '0';
        // The check mark is a state apart from being enabled, so the view is asked for it
        // separately. value_or(false) covers a view that sets no check state at all.
        CommandUpdate pause(ID_PAUSE);
        view->OnUpdateCmdUI(pause);
        s += pause.Checked().value_or(false) ? " checked" : "";
        return s;
    }
};

TEST_F(PlaybackTest, TheCommandsFollowPlayPauseResumeAndStop)
{
    CVelmaroView* view = OpenSolo();
    struct Step {
        // A command of 0 runs nothing, so the first row checks the state before any Play.
        int command;
        const char* offered;
        int playing;
    };
    // Continuous Repeat is not changed while the highlight moves.
    const Step steps[] = {
        {0, "1001", 0},
        {ID_PLAY, "0110", 1},
        {ID_PAUSE, "0111 checked", 0},
        {ID_PAUSE, "0110", 1},
        {ID_PAUSE, "0111 checked", 0},
        {ID_STOP, "1001", 0},
        {ID_PLAY, "0110", 1},
        {ID_STOP, "1001", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        if (step.command) {
            ASSERT_TRUE(Run(view, step.command));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(Offered(view), step.offered);
        EXPECT_EQ(view->Playing, step.playing);
        // A paused playback keeps its Player while Playing drops to 0. Playing alone therefore
        // cannot tell paused from stopped; the Player can.
        EXPECT_EQ(view->Player != nullptr, step.command == ID_PLAY || step.command == ID_PAUSE);
    }
    // The table ended with Stop, so this Play starts afresh, now without the highlight.
    view->AnimatePlayback = 0;
    ASSERT_TRUE(Run(view, ID_PLAY));
    EXPECT_EQ(Offered(view), "0111") << "without the highlight Continuous Repeat can be changed while playing";
    EXPECT_TRUE(Run(view, ID_OPTIONS_CONTINUOUS_REPEAT));
    EXPECT_EQ(view->ContinuousRepeat, 1);
}

TEST_F(PlaybackTest, TheAttributeBoxesGiveWayToTheHighlight)
{
    CVelmaroView* view = OpenSolo();
    auto* box = new StandInBox(view);
    view->MeasureBox = box;
    box->show();
    struct Step {
        int command;
        bool shown;
    };
    // The second Pause resumes, so the box must hide again with the highlight that comes back.
    for (const Step& step : {Step{ID_PLAY, false}, Step{ID_PAUSE, true}, Step{ID_PAUSE, false}, Step{ID_STOP, true}}) {
        ASSERT_TRUE(Run(view, step.command));
        EXPECT_EQ(box->isVisible(), step.shown) << step.command;
    }
    view->AnimatePlayback = 0;
    ASSERT_TRUE(Run(view, ID_PLAY));
    EXPECT_TRUE(box->isVisible()) << "without the highlight the boxes stay";
    ASSERT_TRUE(Run(view, ID_STOP));

    // Animate Playback switched in the MIDI Options while the music plays: the boxes and the
    // highlight follow at once, and Stop shows the boxes again either way.
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "switched on" : "switched off");
        // Each round starts from the opposite of what the dialog will answer, so that the answer
        // really switches the setting.
        view->AnimatePlayback = animate ? 0 : 1;
        ASSERT_TRUE(Run(view, ID_PLAY));
        // Playing on to measure 0 gives the switched-off round a highlight that the dialog's
        // answer must then remove.
        if (!animate)
            PlayOn(view, 0);
        ASSERT_EQ(view->MeasureSelection.IsEmpty(), animate);
        MidiOptionsValues answer = MidiOptionsValues::Read(*view->CurrentSection, 0);
        answer.animatePlayback = animate;
        dialogs->midiOptions.answers.push_back(answer);
        ASSERT_TRUE(Run(view, ID_OPTIONS_MIDI));
        EXPECT_EQ(box->isVisible(), !animate);
        // Empty in both rounds, for different reasons: switching off removes the highlight, and in
        // the other round the clock has not been stepped since Play, so no measure has been
        // reported yet.
        EXPECT_TRUE(view->MeasureSelection.IsEmpty());
        ASSERT_TRUE(Run(view, ID_STOP));
        EXPECT_TRUE(box->isVisible());
    }
}

TEST_F(PlaybackTest, TheHighlightFollowsTheMeasuresAsTheySoundRepeatsIncluded)
{
    CVelmaroView* view = OpenSolo();
    ASSERT_TRUE(Run(view, ID_PLAY));
    EXPECT_TRUE(shell->progress.shown);
    EXPECT_TRUE(shell->WindowDisabled(*view));
    std::vector<int> lineStarts;
    std::vector<int> measures;
    // Delivers what is due at the start. The loop body then looks at the view before the first
    // Step, or measure 0 would be missed.
    Settle();
    do {
        const int measure = view->MeasureSelection.FirstMeasure;
        if (measure >= 0 && (measures.empty() || measures.back() != measure)) {
            measures.push_back(measure);
            EXPECT_EQ(view->EditCaret.Measure, measure);
            EXPECT_EQ(view->MeasureSelection.FirstStaff, 0);
            EXPECT_EQ(view->MeasureSelection.LastStaff, view->LastStaffIndex);
            EXPECT_TRUE(view->CurrentPageLine->Contains(measure)) << "the line scrolls to the measure played";
            // Filled together with measures, so an index means the same moment in both lists.
            lineStarts.push_back(view->CurrentPageLine->FirstMeasure);
        }
    } while (Step(view));
    const std::vector<int> order = MarkerOrder(*view->CurrentSection);
    // Sixteen measures in halves of eight, each played twice, make 32. Entry 8 is thus the first
    // measure of the first repeat, which is why lineStarts[8] is read below.
    ASSERT_EQ(order.size(), 32u) << "each half repeated";
    EXPECT_EQ(measures, order);
    EXPECT_EQ(lineStarts[8], 0) << "the repeat scrolls the line back to its first measure";

    // The end: the caret on the last measure, the highlight, the progress and the disabled window gone.
    EXPECT_FALSE(view->Player);
    EXPECT_EQ(view->Playing, 0);
    EXPECT_TRUE(view->MeasureSelection.IsEmpty());
    EXPECT_EQ(view->EditCaret.Measure, 15);
    EXPECT_FALSE(shell->progress.shown);
    EXPECT_FALSE(shell->WindowDisabled(*view));
    // The mask drops the channel from the status byte and keeps the kind of message: 0xB3 & 0xF0
    // gives 0xB0, a control change, whichever channel was silenced last.
    EXPECT_EQ(out->recording.Messages().back().bytes.at(0) & 0xF0, 0xB0) << "the end silences every channel used";
}

TEST_F(PlaybackTest, InPageModeTheHighlightFindsTheLineOfEachMeasure)
{
    // The solo has one page here, so the page number must still be 1 after the new layout.
    CVelmaroView* view = OpenSolo();
    view->TogglePageMode();
    ASSERT_EQ(view->PageMode, 1);
    ASSERT_TRUE(Run(view, ID_PLAY));
    PlayOn(view, 2);
    // The page's line ends early, as a line of a longer page does: measure 3 lies on no line shown.
    view->CurrentPageLine->LastMeasure = 2;
    PlayOn(view, 3);
    EXPECT_EQ(view->EditCaret.Measure, 3);
    EXPECT_TRUE(view->CurrentPageLine->Contains(3)) << "the page is laid out again and its line found";
    EXPECT_EQ(view->CurrentPage, 1);
    // Plays on to the end, to show that the line found again carries the highlight through to
    // measure 15.
    std::vector<int> rest = HighlightedMeasures(view);
    EXPECT_EQ(rest.back(), 15);
    EXPECT_FALSE(view->Player);
}

TEST_F(PlaybackTest, InPageModeThePagesTurnWithTheMusic)
{
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(LongSong(60));
    CVelmaroView* view = Open(LaidOutDocument(std::move(sections)));
    view->TogglePageMode();
    // Measures count from 0, so 59 is the last of the 60.
    const int lastPage = view->PageLayout().PageOfMeasure(0, 59);
    ASSERT_GT(lastPage, 1) << "the song fills more than a page";
    ASSERT_TRUE(Run(view, ID_PLAY));
    Settle();
    std::vector<int> pages;
    int last = -1;
    do {
        const int measure = view->MeasureSelection.FirstMeasure;
        // In a do loop, continue jumps to the condition, so the clock is still stepped when there
        // is no new measure to look at.
        if (measure < 0 || measure == last)
            continue;
        last = measure;
        ASSERT_TRUE(view->CurrentPageLine->Contains(measure)) << measure;
        EXPECT_EQ(view->CurrentPage, view->PageLayout().PageOfMeasure(0, measure)) << measure;
        if (pages.empty() || pages.back() != view->CurrentPage)
            pages.push_back(view->CurrentPage);
    } while (Step(view));
    EXPECT_EQ(last, 59);
    // Pages are counted from 1, so a song ending on page 3 must give three entries. A page skipped
    // or gone back to would change the number.
    EXPECT_EQ(int(pages.size()), lastPage) << "every page in turn";
}

TEST_F(PlaybackTest, PlayStartsAtTheCaretsMeasureAndTheProgressThere)
{
    CVelmaroView* view = OpenSolo();
    // The caret stands inside the measure, at column 2, but playing starts with the measure
    // itself: the column is expected to be 0 afterwards.
    PutCaret(view, 0, 10, 2);
    ASSERT_TRUE(Run(view, ID_PLAY));
    Settle();
    EXPECT_EQ(view->MeasureSelection.FirstMeasure, 10);
    EXPECT_EQ(view->EditCaret.Column, 0);
    EXPECT_GT(view->PlaybackStartTick, 0);
    // The progress begins at the start tick instead of 0 because its range ends at the tick where
    // the playback ends; measures not played count as already passed.
    EXPECT_EQ(shell->progress.value, view->PlaybackStartTick);
    EXPECT_EQ(shell->progress.maximum, view->PlaybackEndTick);
    const std::vector<int> rest = HighlightedMeasures(view);
    EXPECT_EQ(rest, MarkerOrder(*view->CurrentSection, 10));
}

TEST_F(PlaybackTest, PauseHoldsTheMusicAndResumeGoesOnFromThere)
{
    CVelmaroView* view = OpenSolo();
    ASSERT_TRUE(Run(view, ID_PLAY));
    PlayOn(view, 3);
    ASSERT_TRUE(Run(view, ID_PAUSE));
    EXPECT_EQ(view->EditCaret.Measure, 3) << "the caret stays where the music was held";
    EXPECT_TRUE(view->MeasureSelection.IsEmpty());
    const size_t sent = SentCount();
    // Step finds no deadline to move to and returns false, so the clock is then advanced by hand
    // to show that even the passing of time sends nothing.
    EXPECT_FALSE(Step(view)) << "nothing is due while paused";
    out->clock.Advance(10'000'000);
    EXPECT_EQ(SentCount(), sent);

    ASSERT_TRUE(Run(view, ID_PAUSE));
    EXPECT_EQ(view->MeasureSelection.FirstMeasure, 3) << "the highlight comes back where it left";
    const std::vector<int> rest = HighlightedMeasures(view);
    // rest[0] is the highlight that resuming restored, measure 3. The first measure reported by
    // the resumed music is therefore rest[1].
    ASSERT_GE(rest.size(), 2u);
    EXPECT_EQ(rest[1], 4) << "the music goes on from the measure held";
}

TEST_F(PlaybackTest, StopEndsAPausedPlaybackToo)
{
    CVelmaroView* view = OpenSolo();
    ASSERT_TRUE(Run(view, ID_PLAY));
    PlayOn(view, 2);
    ASSERT_TRUE(Run(view, ID_PAUSE));
    // Stop is run straight from the pause, without resuming. The caret has to stay at measure 2,
    // where the music was held.
    ASSERT_TRUE(Run(view, ID_STOP)) << "Stop is enabled while paused";
    EXPECT_FALSE(view->Player);
    EXPECT_EQ(view->EditCaret.Measure, 2);
    EXPECT_FALSE(shell->progress.shown);
    EXPECT_TRUE(Enabled(view, ID_PLAY));
}

TEST_F(PlaybackTest, ContinuousRepeatPlaysTheWholePlaybackAgainFromItsStart)
{
    CVelmaroView* view = OpenSolo();
    view->ContinuousRepeat = 1;
    PutCaret(view, 0, 13, 0);
    ASSERT_TRUE(Run(view, ID_PLAY));
    // Each PlayOn names a measure to stop at. With Continuous Repeat on the playback never runs
    // out, and a PlayOn without a measure would loop forever.
    PlayOn(view, 15);
    PlayOn(view, 13);
    EXPECT_TRUE(view->Player) << "the end plays on";
    EXPECT_EQ(view->MeasureSelection.FirstMeasure, 13) << "from the measure it started at, not the last buffer's";
    PlayOn(view, 14);
    EXPECT_EQ(view->MeasureSelection.FirstMeasure, 14);
    ASSERT_TRUE(Run(view, ID_STOP));
}

TEST_F(PlaybackTest, SectionsPlayInSequenceAfterAWaitThatStopCancels)
{
    // The two sections differ in length, so the order checked for the second cannot be met by
    // playing the first again.
    CVelmaroView* view = Open(LaidOutDocument(Sections(FrenchLuteSolo(2), FrenchLuteSolo(3))));
    shell->playAllSections = true;
    ASSERT_TRUE(Run(view, ID_PLAY));
    PlayOn(view);
    EXPECT_FALSE(view->Player);
    // Playing at 1 without a Player is the mark of the wait between sections; the end of the
    // sequence sets it to 0.
    EXPECT_EQ(view->Playing, 1) << "waiting for the next section";
    EXPECT_EQ(Offered(view), "0010") << "only Stop during the wait";
    // Pause is disabled during the wait, so the result of Run is not asserted; only the state
    // after it counts.
    Run(view, ID_PAUSE);
    EXPECT_EQ(view->Playing, 1) << "Pause has nothing to hold";

    // The timer is fired by hand, so the test does not have to sit through the real wait.
    view->OnTimer(CVelmaroView::TIMER_PLAY_NEXT_SECTION);
    EXPECT_EQ(view->EditCaret.Section, 1);
    ASSERT_TRUE(view->Player);
    EXPECT_EQ(HighlightedMeasures(view), MarkerOrder(Doc().GetSection(1)));
    EXPECT_EQ(view->Playing, 0) << "the last section ends the sequence";

    // Goes back to the first section, so that another wait arises, this time for Stop to cancel.
    view->GoToSection(0, 0, 1);
    ASSERT_TRUE(Run(view, ID_PLAY));
    PlayOn(view);
    ASSERT_EQ(view->Playing, 1);
    ASSERT_TRUE(Run(view, ID_STOP));
    EXPECT_EQ(view->Playing, 0);
    EXPECT_TRUE(Enabled(view, ID_PLAY));

    // The caret is still in the first section, with another one after it, so only the setting can
    // keep the view from waiting.
    shell->playAllSections = false;
    ASSERT_TRUE(Run(view, ID_PLAY));
    PlayOn(view);
    EXPECT_EQ(view->Playing, 0) << "without Play Sections in Sequence the end is the end";
}

TEST_F(PlaybackTest, ThePaddingIsTakenOutAtPauseAndStopAndPutBackAtResume)
{
    CVelmaroView* view = OpenDuet();
    CPiece& section = *view->CurrentSection;
    // Laying out can itself change the section's bytes, so they are taken after a layout.
    // Otherwise the comparison would show changes that have nothing to do with the padding.
    const QByteArray before = LaidOutBytes(view);
    const int snapshots = SnapshotCount(view);
    ASSERT_TRUE(Run(view, ID_PLAY));
    // The short layer has one column in this measure; the rest added for playing makes it two.
    EXPECT_EQ(section.BarAt(1, 0, 0).GetColumnCount(), 2) << "a rest fills the short layer while it plays";
    EXPECT_EQ(SnapshotCount(view), snapshots + 1);

    PlayOn(view, 1);
    ASSERT_TRUE(Run(view, ID_PAUSE));
    EXPECT_EQ(Bytes(section), before);
    EXPECT_EQ(SnapshotCount(view), snapshots) << "the padding's snapshot goes with it";
    // Resuming pads the section a second time, so Stop has its own padding to take out after the
    // one Pause removed.
    ASSERT_TRUE(Run(view, ID_PAUSE));
    EXPECT_EQ(section.BarAt(1, 0, 0).GetColumnCount(), 2);
    ASSERT_TRUE(Run(view, ID_STOP));
    EXPECT_EQ(Bytes(section), before);
    EXPECT_EQ(SnapshotCount(view), snapshots);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(PlaybackTest, AnEditMadeWhileItPlaysSurvivesStop)
{
    CVelmaroView* view = OpenDuet();
    view->AnimatePlayback = 0;
    CPiece& section = *view->CurrentSection;
    ASSERT_TRUE(Run(view, ID_PLAY));
    PutCaret(view, 0, 2, 0);
    ASSERT_TRUE(Run(view, ID_EDIT_INSERT_MEASURE)) << "without the highlight the section can be edited";
    ASSERT_TRUE(Run(view, ID_STOP));
    // The duet's last index was 2, and the inserted measure makes it 3. Stop must therefore take
    // out only the padding: putting back the whole section as it was before Play would lose this
    // edit.
    EXPECT_EQ(section.GetLastBarIndex(), 3) << "the measure inserted stays";
    EXPECT_EQ(section.BarAt(1, 0, 0).GetColumnCount(), 1) << "the padding goes";
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(view->MeasureSelection.IsEmpty()) << "no highlight moved";
}

TEST_F(PlaybackTest, ClosingTheWindowWhilePlayingOrPausedLeavesTheSectionAsItWas)
{
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        CVelmaroView* view = OpenDuet();
        // The section belongs to the document, which outlives the window, so it can still be read
        // once the frames are gone.
        CPiece& section = *view->CurrentSection;
        const QByteArray before = LaidOutBytes(view);
        ASSERT_TRUE(Run(view, ID_PLAY));
        // Moves the clock without processing events, so callbacks may be waiting when the view is
        // destroyed.
        out->clock.Advance(1);
        if (paused) {
            ASSERT_TRUE(Run(view, ID_PAUSE));
        }
        // The callbacks of the measures played so far are still on their way. The status bar's
        // progress is the shell's: its window stops the playback as it closes (the application's
        // tests), the view's own end reaches nothing of the shell.
        frames.clear();
        // Runs whatever was still waiting. Callbacks meant for the destroyed view must come to
        // nothing here.
        QCoreApplication::processEvents();
        EXPECT_EQ(Bytes(section), before);
        EXPECT_FALSE(out->recording.IsOpen());
    }
}

TEST_F(PlaybackTest, ACancelledTuningCheckGivesUpAndChangesNothing)
{
    CVelmaroView* view = OpenSolo();
    CPiece& section = *view->CurrentSection;
    // A pitch of 0 marks a course without one, which makes Play ask for the tuning.
    section.GetStaffTuning(0).pitch[kCourseOne] = 0;
    const QByteArray before = LaidOutBytes(view);
    const int snapshots = SnapshotCount(view);

    // Queued before Run, because the question comes up while the command is still running.
    messages->QueueAnswer(MessageAnswer::Cancel);
    ASSERT_TRUE(Run(view, ID_PLAY));
    ASSERT_EQ(messages->messages.size(), 2u) << "the tuning is asked for, then playback gives up";
    EXPECT_EQ(messages->messages[1].text, "Cannot create MIDI event stream");
    EXPECT_EQ(messages->messages[1].icon, MessageIcon::Warning);
    EXPECT_FALSE(view->Player);
    // Giving up must leave no trace: the same bytes, no snapshot and no modified flag.
    EXPECT_EQ(Bytes(section), before);
    EXPECT_EQ(SnapshotCount(view), snapshots);
    EXPECT_FALSE(Doc().IsModified());
}

// What the generation stores in the section while playback starts (a tuning the user chose for
// courses without a pitch, the first column's missing rhythm sign) is one undo step, padded or
// not, that Undo and Redo give back exactly.
TEST_F(PlaybackTest, WhatPlaybackStoresIsOneUndoStep)
{
    // Stands in for the dialogs' sheet: the user gives the first course a pitch.
    class Sheet : public InstrumentTuningSheet {
    public:
        std::optional<StaffTuning> Choose(const QString&, CPiece& piece, int staff) override
        {
            // Changes and returns a copy. The section gets the pitch only when the playback stores
            // it, and that storing is what the undo step must cover.
            StaffTuning tuning = piece.GetStaffTuning(staff);
            tuning.pitch[kCourseOne] = 67;
            return tuning;
        }
    };
    // Install returns the sheet it replaces, which is kept here and put back after the last case.
    auto previous = InstrumentTuningSheet::Install(std::make_unique<Sheet>());
    const auto noPitch = [](CPiece& section) { section.GetStaffTuning(0).pitch[kCourseOne] = 0; };
    // Blanks the rhythm sign of the very first column, so that the generation has to supply one.
    const auto noRhythm = [](CPiece& section) {
        (*section.BarAt(0, 0, 0).GetColumn(0))[BarColumn::kRhythmByte] = BarColumn::kBlank;
    };
    const struct {
        const char* name;
        bool duet;
        std::function<void(CPiece&)> prepare;
        bool paused;
    } cases[] = {
        {"a tuning chosen, nothing padded", false, noPitch, false},
        {"a tuning chosen, the duet padded", true, noPitch, false},
        {"a tuning chosen, the duet padded and paused", true, noPitch, true},
        {"the first rhythm sign, the duet padded", true, noRhythm, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CVelmaroView* view = c.duet ? OpenDuet() : OpenSolo();
        CPiece& section = *view->CurrentSection;
        // Prepared before the bytes and the snapshot count are taken, so Undo is expected to
        // return to the section with its gap and not to the piece as first built.
        c.prepare(section);
        const QByteArray before = LaidOutBytes(view);
        const int snapshots = SnapshotCount(view);
        ASSERT_TRUE(Run(view, ID_PLAY));
        ASSERT_TRUE(view->Player);
        if (c.paused) {
            ASSERT_TRUE(Run(view, ID_PAUSE));
            // Pausing takes out the padding together with its snapshot, but not the step that
            // holds the stored tuning. The count therefore stays one above the start.
            EXPECT_EQ(SnapshotCount(view), snapshots + 1) << "the step stands while paused";
            ASSERT_TRUE(Run(view, ID_PAUSE));
        }
        ASSERT_TRUE(Run(view, ID_STOP));
        const QByteArray after = LaidOutBytes(view);
        EXPECT_NE(after, before);
        // Still a single step where the duet was padded: the padding must not leave a second one
        // behind.
        EXPECT_EQ(SnapshotCount(view), snapshots + 1);
        EXPECT_TRUE(Doc().IsModified());

        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(LaidOutBytes(view), before);
        // Undo brings back the unmodified state along with the bytes, and Redo sets the flag
        // again.
        EXPECT_FALSE(Doc().IsModified());
        ASSERT_TRUE(Run(view, ID_EDIT_REDO));
        EXPECT_EQ(LaidOutBytes(view), after);
        EXPECT_TRUE(Doc().IsModified());
    }
    InstrumentTuningSheet::Install(std::move(previous));
}

TEST_F(PlaybackTest, AnEndThatComesOncePausedEndsOrRepeatsAtResume)
{
    CVelmaroView* view = OpenSolo();
    shell->playAllSections = true;
    for (const bool repeat : {true, false}) {
        SCOPED_TRACE(repeat);
        view->ContinuousRepeat = repeat ? 1 : 0;
        PutCaret(view, 0, 14, 0);
        ASSERT_TRUE(Run(view, ID_PLAY));
        PlayOn(view, 15);
        ASSERT_TRUE(Run(view, ID_PAUSE));
        // The end was played just before the pause and is handed over after it.
        view->OnMidiPositionCallback({view->Player->Playback(), PlaybackEndMarker, 0});
        // Without Continuous Repeat the late end finishes the playback at once, although it is
        // paused, so there is nothing left to resume or stop in this round.
        if (!repeat) {
            EXPECT_FALSE(view->Player);
            EXPECT_EQ(view->Playing, 0) << "no next section after a pause";
            continue;
        }
        // With Continuous Repeat the end keeps the Player, still paused. The next Pause resumes
        // it, and the music starts again at measure 14, where this playback began.
        ASSERT_TRUE(view->Player);
        ASSERT_TRUE(Run(view, ID_PAUSE));
        Settle();
        EXPECT_EQ(view->MeasureSelection.FirstMeasure, 14) << "the repeat plays from its start";
        ASSERT_TRUE(Run(view, ID_STOP));
    }
}

TEST_F(PlaybackTest, ACallbackOfAPlaybackThatIsOverIsDropped)
{
    CVelmaroView* view = OpenSolo();
    ASSERT_TRUE(Run(view, ID_PLAY));
    // Each callback carries the number of its playback. The first one's number is kept here, to
    // send callbacks in its name after a second playback has started.
    const quint64 first = view->Player->Playback();
    ASSERT_TRUE(Run(view, ID_STOP));
    ASSERT_TRUE(Run(view, ID_PLAY));
    Settle();
    view->OnMidiPositionCallback({first, PlaybackEndMarker, 0});
    // Had this marker been accepted, the highlight would jump to measure 9; it must stay on 0.
    view->OnMidiPositionCallback({first, MidiStreamEvent::MeasureMarker(0, 9), 0});
    EXPECT_TRUE(view->Player) << "the end of the first playback does not end the second";
    EXPECT_EQ(view->MeasureSelection.FirstMeasure, 0);
    // A late failure is dropped like the other callbacks: no message appears and the second
    // playback runs on.
    view->OnMidiFailure(first, QStringLiteral("gone"));
    EXPECT_TRUE(view->Player);
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(PlaybackTest, ADeviceThatFailsIsShownWithTheStopIconAndPlaybackEnds)
{
    const QString gone = QStringLiteral("The MIDI output port Organ is no longer available.");
    CVelmaroView* view = OpenDuet();
    CPiece& section = *view->CurrentSection;
    const QByteArray before = LaidOutBytes(view);
    ASSERT_TRUE(Run(view, ID_PLAY));
    PlayOn(view, 1);
    // The failure is set in the middle of the music, so it comes to light as the clock is stepped
    // on, not while opening the device.
    out->recording.FailWith(gone);
    PlayOn(view);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages->messages[0].text, gone);
    EXPECT_FALSE(view->Player);
    EXPECT_EQ(view->Playing, 0);
    EXPECT_FALSE(shell->progress.shown);
    // A failure ends the playback like Stop does, so the duet's padding has to be gone as well.
    EXPECT_EQ(Bytes(section), before);

    // A device that cannot even be opened.
    ASSERT_TRUE(Run(view, ID_PLAY));
    // The recording still fails from above, so this Play gets no device. Run returns true all the
    // same, and everything set up for playing must have been undone.
    ASSERT_EQ(messages->messages.size(), 2u);
    EXPECT_EQ(messages->messages[1].icon, MessageIcon::Error);
    EXPECT_FALSE(view->Player);
    EXPECT_FALSE(shell->progress.shown);
    EXPECT_FALSE(shell->WindowDisabled(*view));
    EXPECT_EQ(Bytes(section), before);
}

TEST_F(PlaybackTest, AnEmbeddedDocumentLeavesTheStatusBarAndItsWindowAlone)
{
    // The document and the window are set up separately here, so that the session is already
    // embedded when the view opens.
    UseDocument(LaidOutDocument(Sections(FrenchLuteSolo(3))));
    session->SetEmbedded(true);
    CVelmaroView* view = OpenWindow(1000, 400);
    ASSERT_TRUE(Run(view, ID_PLAY));
    EXPECT_FALSE(shell->progress.shown);
    EXPECT_FALSE(shell->WindowDisabled(*view));
    EXPECT_EQ(HighlightedMeasures(view), MarkerOrder(Doc().GetSection(0))) << "the highlight moves all the same";
    EXPECT_FALSE(view->Player);
}

TEST_F(PlaybackTest, TheStoredDeviceIsAskedForAndMidiDeviceNeedsAPort)
{
    // Stored before the view opens. While there are no ports the device is still created with -1,
    // and this 1 is used only once ports exist.
    Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kMidiDeviceId, 1);
    CVelmaroView* view = OpenSolo();
    EXPECT_FALSE(Enabled(view, ID_OPTIONS_MIDI_DEVICE)) << "without a port there is nothing to choose";
    ASSERT_TRUE(Run(view, ID_PLAY));
    ASSERT_TRUE(Run(view, ID_STOP));
    EXPECT_EQ(out->createdIds, std::vector<int>{-1}) << "without ports the stored id is not even read";

    out->ports = {"Organ", "Harpsichord"};
    CVelmaroView* second = OpenWindow();
    EXPECT_TRUE(Enabled(second, ID_OPTIONS_MIDI_DEVICE));
    ASSERT_TRUE(Run(second, ID_PLAY));
    ASSERT_TRUE(Run(second, ID_STOP));
    // createdIds gathers the ids from both windows, so the last entry is the one this Play asked
    // for.
    EXPECT_EQ(out->createdIds.back(), 1);

    dialogs->midiDevice.answers.push_back(MidiDeviceValues{0});
    ASSERT_TRUE(Run(second, ID_OPTIONS_MIDI_DEVICE));
    EXPECT_EQ(dialogs->midiDevice.asked.back().deviceId, 1);
    EXPECT_EQ(second->MidiDeviceId, 0);
    // The fallback -2 is none of the ids in use, so a value that was not written could not pass
    // for 0.
    EXPECT_EQ(Profile::Instance().GetInt(ProfileSection::kDefaults, ViewProfile::kMidiDeviceId, -2), 0);
}

// Every Play whose device cannot be opened says why; with another device to choose it offers the
// MIDI Device dialog.
TEST_F(PlaybackTest, EveryPlayThatCannotSoundSaysWhyAndOffersAnotherDevice)
{
    const QString refused = QStringLiteral("The built-in synthesizer has no audio output.");
    // One port besides the synthesizer that fails gives the user something else to choose; that is
    // what makes the message offer the dialog.
    out->ports = {"Organ"};
    CVelmaroView* view = OpenSolo();
    out->recording.FailWith(refused);
    const struct {
        MessageAnswer answer;
        // A running total of the dialogs opened so far: Yes brings it to 1, No leaves it there,
        // and the second Yes makes it 2.
        size_t dialogs;
    } plays[] = {{MessageAnswer::Yes, 1}, {MessageAnswer::No, 1}, {MessageAnswer::Yes, 2}};
    size_t shown = 0;
    for (const auto& play : plays) {
        messages->QueueAnswer(play.answer);
        ASSERT_TRUE(Enabled(view, ID_PLAY));
        ASSERT_TRUE(Run(view, ID_PLAY));
        // Each round must add exactly one message, so the count is raised inside the check.
        ASSERT_EQ(messages->messages.size(), ++shown);
        const auto& message = messages->messages.back();
        EXPECT_TRUE(message.text.startsWith(refused));
        EXPECT_TRUE(message.text.contains(QStringLiteral("MIDI Device"))) << qPrintable(message.text);
        EXPECT_EQ(message.buttons, MessageButtons::YesNo);
        // Pending events are run before counting, so that a dialog put off until after the command
        // is included.
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs->midiDevice.asked.size(), play.dialogs);
        EXPECT_FALSE(view->Player);
        EXPECT_FALSE(shell->progress.shown);
    }
}

} // namespace
