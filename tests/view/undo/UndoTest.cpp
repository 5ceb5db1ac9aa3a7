/*
 * Drives the view's undo ring through real commands and compares the serialised document with
 * bytes taken earlier. Tests open a song, put the caret somewhere, save a snapshot, change the
 * music and then run Undo or Redo. A snapshot goes into the slot after UndoRing.Index and must be
 * taken before the change, since Undo can only give back what was there when it was saved. Several
 * tests also reach into the ring's slots and index, to damage a record, build one by hand or make
 * one too small.
 */
#include "UndoMusic.h"
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/NoteFlags.h"
#include "support/ByteBuilder.h"
#include "view/UpdateHint.h"

#include <functional>

namespace {

using namespace edit_fixtures;

// Staff indices within the song, used for the caret and as the first argument of BarAt, which
// takes staff, layer and measure in that order.
constexpr int kVoice = 0;
constexpr int kLute = 1;

struct Undo : EditingFixture {
    // The view opened last. The change lambdas reach the caret and the ring through it, so it must
    // be set before a change runs.
    CVelmaroView* current = nullptr;

    // A lute song (a voice over a lute, six measures) and a French lute solo of eight.
    CVelmaroView* OpenSongAndSolo()
    {
        // The frames of an earlier call go first, so a test may call this once per case and start
        // with an empty undo record each time.
        frames.clear();
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(LuteSong());
        sections.push_back(FrenchLuteSolo(8));
        current = Open(LaidOutDocument(std::move(sections)));
        return current;
    }
    CPiece& Song() { return Doc().GetSection(0); }
    // An edit as the commands make one: the snapshot, the change, the modified flag, the views.
    void Edit(CVelmaroView* view, UndoMode mode, const std::function<void()>& change)
    {
        // A failed assertion here returns from Edit only: the change is skipped, but the calling
        // test runs on.
        ASSERT_TRUE(view->SaveUndoState(mode));
        change();
        view->MarkModified();
        view->UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    }
};

// Runs each mode on a fresh document, because the modes differ in how much music they hold and in
// where they leave the caret. The measure comes back in each case, while staff and column are
// listed per case.
TEST_F(Undo, EachModeUndoesRedoesAndUndoesAgain)
{
    struct Case {
        UndoMode mode;
        int staff, measure, column;
        std::function<void(Undo&)> change;
        int staffAfter, columnAfter;
        const char* what;
    };
    const Case cases[] = {
        {UndoMode::CaretMeasure, kLute, 2, 4,
         [](Undo& t) {
             // Three appended columns and caret column 7 put the caret beyond the old music: once
             // Undo removes those columns, 7 must come down to 4. The tempo change on the other
             // staff shows that the snapshot covers more than the caret's own staff.
             CBar& lute = t.Song().BarAt(kLute, 0, 2);
             for (int i = 0; i < 3; ++i)
                 lute.AppendBlankColumn();
             t.Song().BarAt(kVoice, 0, 2).tempo = 99;
             t.current->EditCaret.Column = 7;
         },
         kLute, 4, "the caret measure of every staff; the column comes down onto the measure"},
        {UndoMode::Section, kLute, 3, 1,
         [](Undo& t) {
             // The change touches measure 0 of one staff and measure 3 of the other, so a snapshot
             // of the caret measure alone could not undo it.
             t.Song().BarAt(kVoice, 0, 0).tempo = 99;
             t.Song().BarAt(kLute, 0, 3).DeleteColumn(0);
         },
         0, 0, "the section; the caret to staff 0"},
        {UndoMode::SectionKeepCaret, kLute, 1, 1,
         [](Undo& t) { ASSERT_TRUE(t.Song().SplitBar(1, 1, true)); }, kLute, 0,
         "the section; the caret keeps its staff"},
        {UndoMode::WholeDocument, kLute, 2, 1, [](Undo& t) { ASSERT_TRUE(t.Doc().DeleteSection(1)); }, 0, 0,
         "the document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = OpenSongAndSolo();
        PutCaret(view, c.staff, c.measure, c.column);
        const QByteArray before = Bytes(Doc());
        ASSERT_FALSE(Enabled(view, ID_EDIT_UNDO)) << "a fresh view has nothing to undo";
        ASSERT_FALSE(Enabled(view, ID_EDIT_REDO));

        Edit(view, c.mode, [&] { c.change(*this); });
        const QByteArray after = Bytes(Doc());
        // Without a real difference, the comparisons after Undo and Redo would pass even if those
        // commands did nothing.
        ASSERT_NE(after, before);

        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(Bytes(Doc()), before);
        // The snapshot carries the modified flag as it stood before the edit, so undoing the only
        // edit leaves the document unmodified.
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(view->EditCaret.Measure, c.measure);
        EXPECT_EQ(view->EditCaret.Staff, c.staffAfter);
        EXPECT_EQ(view->EditCaret.Column, c.columnAfter);
        ASSERT_NE(view->CurrentBar, nullptr);
        // Undo rewrites the music under the view. The view's bar pointer must be the one the
        // section hands out for the caret measure, not one left over from before.
        EXPECT_EQ(view->CurrentBar, view->CurrentSection->SelectBar(view->EditCaret.Measure));
        EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO));

        ASSERT_TRUE(Run(view, ID_EDIT_REDO));
        EXPECT_EQ(Bytes(Doc()), after);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_FALSE(Enabled(view, ID_EDIT_REDO));

        ASSERT_TRUE(Run(view, ID_EDIT_UNDO)) << "Undo after Redo goes back";
        EXPECT_EQ(Bytes(Doc()), before);
    }
}

// Redo goes forward through every step that Undo went back over, however often the two
// alternate, and each lands on a state the user saw; a new edit drops the steps still to redo.
TEST_F(Undo, RedoGoesForwardThroughEveryStepUndoWentBackOver)
{
    CVelmaroView* view = OpenSongAndSolo();
    struct Step {
        UndoMode mode;
        int staff, measure;
        std::function<void(Undo&)> change;
    };
    // Narrow and wide modes alternate on purpose: stepping back and forth crosses from a measure
    // record to a section or document record and back, and each must fit the music its neighbours
    // leave behind.
    const Step steps[] = {
        {UndoMode::CaretMeasure, kLute, 2, [](Undo& t) { t.Song().BarAt(kVoice, 0, 2).tempo = 99; }},
        {UndoMode::SectionKeepCaret, kLute, 1, [](Undo& t) { ASSERT_TRUE(t.Song().SplitBar(1, 1, true)); }},
        {UndoMode::CaretMeasure, kVoice, 0, [](Undo& t) { t.Song().BarAt(kLute, 0, 0).tempo = 77; }},
        {UndoMode::WholeDocument, kLute, 2, [](Undo& t) { ASSERT_TRUE(t.Doc().DeleteSection(1)); }},
        {UndoMode::Section, kLute, 3, [](Undo& t) { t.Song().BarAt(kLute, 0, 3).DeleteColumn(0); }},
    };
    // seen[0] is the opened document and seen[n] the state after step n, so five steps give six
    // states, 0 to 5.
    std::vector<QByteArray> seen{Bytes(Doc())};
    for (const Step& step : steps) {
        PutCaret(view, step.staff, step.measure, 0);
        Edit(view, step.mode, [&] { step.change(*this); });
        seen.push_back(Bytes(Doc()));
    }
    // u: Undo, r: Redo, each followed by the index of the state it lands on.
    const std::string walk = "u4u3u2u1u0r1r2r3r4r5u4u3r4u3u2r3r4r5";
    // Each move takes two characters, a letter and one digit, so the walk can name states up to 9
    // only. It starts at state 5, where the edits ended.
    for (size_t i = 0; i < walk.size(); i += 2) {
        SCOPED_TRACE(walk.substr(0, i + 2));
        const int id = walk[i] == 'u' ? ID_EDIT_UNDO : ID_EDIT_REDO;
        ASSERT_TRUE(Run(view, id));
        const size_t state = size_t(walk[i + 1] - '0');
        EXPECT_TRUE(SameMusic(Bytes(Doc()), seen[state]));
        // The steps left to redo are those above the current state: on state 2 of 0 to 5 the count
        // is 6 - 1 - 2 = 3.
        EXPECT_EQ(view->RedoCount(), int(seen.size() - 1 - state));
        EXPECT_EQ(Enabled(view, ID_EDIT_UNDO), state > 0);
    }
    EXPECT_FALSE(Enabled(view, ID_EDIT_REDO)) << "every step is done again";

    // Two undos lead from state 5 to state 3. The new edit then takes the place of steps 4 and 5,
    // so the undos after it land on 3 and then on 2.
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    PutCaret(view, kVoice, 1, 0);
    Edit(view, UndoMode::CaretMeasure, [&] { Song().BarAt(kVoice, 0, 1).tempo = 33; });
    EXPECT_FALSE(Enabled(view, ID_EDIT_REDO)) << "a new edit drops the steps still to redo";
    EXPECT_EQ(view->RedoCount(), 0);
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_TRUE(SameMusic(Bytes(Doc()), seen[3]));
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_TRUE(SameMusic(Bytes(Doc()), seen[2]));
}

// A step that changes nothing, or a refused key, on a full ring gives back the oldest snapshot it
// overwrote: the ring keeps its 32 steps.
TEST_F(Undo, AStepThatChangesNothingKeepsTheOldestStepOfAFullRing)
{
    CVelmaroView* view = OpenSongAndSolo();
    // The reference is read again after the undos, so restoring a caret measure has to fill the
    // existing bar and not put another object in its place.
    CBar& bar = Song().BarAt(kVoice, 0, 0);
    // Edit i saves the tempo i - 1. After 40 edits the 32 slots hold the snapshots of edits 9 to
    // 40, the oldest with tempo 8.
    for (int i = 1; i <= 40; ++i)
        Edit(view, UndoMode::CaretMeasure, [&] { bar.tempo = i; });
    PutCaret(view, kVoice, 0, 0);
    // Three ways to end a step without an edit: the change returns false, the change leaves the
    // music as it was, or the caller takes its own snapshot back.
    EXPECT_FALSE(view->RunUndoStep(UndoMode::CaretMeasure, [] { return false; }));
    EXPECT_FALSE(view->RunUndoStepIfChanged(UndoMode::Section, [] {}));
    const UndoSave refused = view->SaveUndoState(UndoMode::CaretMeasure, false);
    bar.tempo = 99;
    // Taking back restores the music as well as the ring, so the tempo returns from 99 to 40.
    EXPECT_TRUE(view->TakeBackUndoState(refused.token));
    ASSERT_EQ(bar.tempo, 40);
    EXPECT_EQ(SnapshotCount(view), UndoRing::kSlots);
    for (int undo = 1; undo <= UndoRing::kSlots; ++undo)
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO)) << "undo " << undo;
    // The last undo reaches 40 - 32 = 8, which is possible only if none of the three abandoned
    // steps cost the ring its oldest snapshot.
    EXPECT_EQ(bar.tempo, 40 - UndoRing::kSlots);
    EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO));
}

// While a step runs, the snapshots its change takes join it when the step's snapshot holds what
// theirs would: one step, which a part may take back to where the step began. A snapshot of more
// than the step holds is a step of its own.
TEST_F(Undo, SnapshotsTakenInsideAStepJoinIt)
{
    CVelmaroView* view = OpenSongAndSolo();
    PutCaret(view, kLute, 2, 0);
    const QByteArray before = Bytes(Doc());
    ASSERT_TRUE(view->RunUndoStepIfChanged(UndoMode::SectionKeepCaret, [&] {
        Song().BarAt(kVoice, 0, 0).tempo = 50;
        // The running step already holds the whole section, so a caret measure inside it needs no
        // slot of its own.
        const UndoSave part = view->SaveUndoState(UndoMode::CaretMeasure);
        EXPECT_TRUE(part.token.joined);
        Song().BarAt(kLute, 0, 2).tempo = 60;
        EXPECT_FALSE(view->DropUndoState(part.token)) << "a part drops no step";
        // A joined part has no snapshot of its own to return to. Taking it back therefore undoes
        // the tempo 50 set before the part was saved as well as the 60 set after it.
        EXPECT_TRUE(view->TakeBackUndoState(part.token));
        EXPECT_EQ(Bytes(Doc()), before) << "taken back to where the step began";
        Song().BarAt(kLute, 0, 2).tempo = 70;
        // Section and SectionKeepCaret hold the same music, so one joins the other.
        const UndoSave nested = view->SaveUndoState(UndoMode::Section);
        EXPECT_TRUE(nested.token.joined);
        // Clearing the redo record in mid-step leaves the step's own snapshot standing, as the
        // count of 1 below shows.
        view->ClearRedo();
    }));
    const QByteArray after = Bytes(Doc());
    EXPECT_EQ(SnapshotCount(view), 1);
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Doc()), before);
    ASSERT_TRUE(Run(view, ID_EDIT_REDO));
    EXPECT_EQ(Bytes(Doc()), after);

    ASSERT_TRUE(view->RunUndoStep(UndoMode::CaretMeasure, [&] {
        // The caret measure cannot stand in for the whole document, so this snapshot takes a slot
        // of its own.
        const UndoSave wider = view->SaveUndoState(UndoMode::WholeDocument, false);
        EXPECT_FALSE(wider.token.joined);
        Song().BarAt(kLute, 0, 2).tempo = 80;
        return true;
    }));
    // The earlier step, undone and redone, counts as one; the measure step and the document
    // snapshot inside it make three.
    EXPECT_EQ(SnapshotCount(view), 3);
}

// Follows the index around the ring in both directions. Index names the slot of the newest
// snapshot, and the tempo tells which snapshot was restored.
TEST_F(Undo, TheRingHoldsTheNewestThirtyTwoSnapshots)
{
    CVelmaroView* view = OpenSongAndSolo();
    CBar& bar = Song().BarAt(kVoice, 0, 0);
    std::vector<int> landed;
    for (int i = 1; i <= 33; ++i) {
        // Snapshot i is saved before the tempo becomes i, so it holds i - 1. The thirty-third
        // overwrites the one with the tempo the song opened with.
        ASSERT_TRUE(view->SaveUndoState(UndoMode::CaretMeasure));
        bar.tempo = i;
        landed.push_back(view->UndoRing.Index);
    }
    std::vector<int> expected;
    for (int slot = 1; slot <= 31; ++slot)
        expected.push_back(slot);
    // After slot 31 the index wraps to 0 and then reaches slot 1 for the second time.
    expected.insert(expected.end(), {0, 1});
    EXPECT_EQ(landed, expected) << "the first lands in slot 1, the thirty-third overwrites it";
    EXPECT_EQ(SnapshotCount(view), UndoRing::kSlots);

    for (int undo = 1; undo <= 32; ++undo) {
        const int index = view->UndoRing.Index;
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO)) << "undo " << undo;
        // Undo steps the index back by one and wraps the other way: the first undo goes from slot
        // 1 to 0, the second from 0 to 31.
        EXPECT_EQ(view->UndoRing.Index, index == 0 ? 31 : index - 1) << "undo " << undo;
        // The first undo gives 32 and the last gives 1, the oldest tempo still held.
        EXPECT_EQ(bar.tempo, 33 - undo) << "undo " << undo;
    }
    EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO)) << "the oldest snapshot was overwritten";
    EXPECT_TRUE(Enabled(view, ID_EDIT_REDO));
    // Saving alone drops the redo record, before any music has changed.
    ASSERT_TRUE(view->SaveUndoState(UndoMode::CaretMeasure));
    EXPECT_FALSE(Enabled(view, ID_EDIT_REDO)) << "a new edit empties the redo record";
}

// The flag says whether the music differs from the file, so a snapshot's stored flag stops being
// true once the document is saved after it.
TEST_F(Undo, TheModifiedFlagFollowsEditsSavesUndoAndRedo)
{
    CVelmaroView* view = OpenSongAndSolo();
    const QString path = scratch.Folder() + QStringLiteral("/song.qv3");
    CBar& bar = Song().BarAt(kVoice, 0, 0);
    const auto edit = [&] { Edit(view, UndoMode::CaretMeasure, [&] { ++bar.tempo; }); };
    const auto save = [&] { ASSERT_TRUE(Doc().OnSaveDocument(path)); };
    const auto undo = [&] { ASSERT_TRUE(Run(view, ID_EDIT_UNDO)); };
    const auto redo = [&] { ASSERT_TRUE(Run(view, ID_EDIT_REDO)); };
    struct Step {
        std::function<void()> action;
        bool modified;
        const char* what;
    };
    // The order matters, as each row starts from the state the row before left. The first Redo
    // returns to the very music that was saved, yet it still counts as a change.
    const Step steps[] = {
        {edit, true, "an edit"},
        {save, false, "saved"},
        {undo, true, "the file holds the edit, so the state before it is a change"},
        {redo, true, "Redo is a change"},
        {save, false, "saved again"},
        {edit, true, "another edit"},
        {undo, false, "back to the file as saved"},
        {redo, true, "Redo"},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(Doc().IsModified(), step.modified) << step.what;
    }
}

// Undo must not leave a half-restored document when its record ends too early, whichever mode
// wrote the record.
TEST_F(Undo, ASlotCutShortLeavesTheDocumentAsItWas)
{
    for (const UndoMode mode : {UndoMode::CaretMeasure, UndoMode::Section, UndoMode::WholeDocument}) {
        // At 0.3 the record breaks off early; at 0.99 nearly all of it can be read before the end
        // is missed, which would show up a restore that changes the music as it reads.
        for (const double kept : {0.3, 0.99}) {
            CVelmaroView* view = OpenSongAndSolo();
            PutCaret(view, kLute, 2, 1);
            // Both staves change, so restoring one and failing on the other would differ from the
            // edited bytes.
            Edit(view, mode, [&] {
                Song().BarAt(kVoice, 0, 2).tempo = 50;
                Song().BarAt(kLute, 0, 2).tempo = 50;
            });
            MemoryFile& slot = view->UndoRing.Streams[size_t(view->UndoRing.Index)];
            slot.SetLength(qint64(slot.GetLength() * kept));
            const QByteArray edited = Bytes(Doc());
            const size_t said = messages->messages.size();

            // The command counts as run even though the restore fails; the failure shows in the
            // message and the dropped record.
            EXPECT_TRUE(Run(view, ID_EDIT_UNDO));
            EXPECT_EQ(Bytes(Doc()), edited) << "mode " << quint32(mode) << ", " << kept << " of the slot";
            EXPECT_EQ(messages->messages.size(), said + 1) << "the failure is reported";
            EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO)) << "the damaged record is dropped";
            EXPECT_FALSE(Enabled(view, ID_EDIT_REDO));
        }
    }
}

// Undo must check that the place a record names still exists. Unlike a slot cut short, such a
// record is dropped without a message.
TEST_F(Undo, ARecordOfMusicNoLongerThereIsDropped)
{
    struct Case {
        UndoMode mode;
        int section, staff, measure;
        std::function<void(Undo&)> spoil;
        const char* what;
    };
    const Case cases[] = {
        {UndoMode::CaretMeasure, 0, kLute, 4,
         [](Undo& t) {
             // Bars go from the end until index 2 is the last, which leaves no measure 4 for the
             // record to return to.
             while (t.Song().GetLastBarIndex() > 2)
                 t.Song().DeleteBar(t.Song().GetLastBarIndex());
         },
         "a measure that is gone"},
        {UndoMode::CaretMeasure, 0, kLute, 4, [](Undo& t) { t.Song().DeleteStaff(kLute); }, "a staff that is gone"},
        {UndoMode::Section, 1, 0, 4, [](Undo& t) { t.Doc().DeleteSection(1); }, "a section that is gone"},
        {UndoMode::Section, 0, kLute, 4,
         [](Undo& t) {
             MemoryFile& slot = t.current->UndoRing.Streams[size_t(t.current->UndoRing.Index)];
             // Byte 0 of a record is the modified flag and the four bytes after it are the mode,
             // so writing at 1 replaces the mode alone.
             slot.Seek(1, FileStream::SeekFrom::Begin);
             const quint32 unknown = 0x40000;
             slot.Write(&unknown, sizeof unknown);
         },
         "an unknown mode"},
    };
    for (const Case& c : cases) {
        CVelmaroView* view = OpenSongAndSolo();
        view->GoToSection(c.section, 0, 0);
        PutCaret(view, c.staff, c.measure, 0);
        ASSERT_TRUE(view->SaveUndoState(c.mode));
        // The view leaves the section before it is spoilt, so it is not standing on music that one
        // case deletes.
        view->GoToSection(0, 0, 0);
        // Behind the view's back: no hint tells it.
        c.spoil(*this);
        const QByteArray spoilt = Bytes(Doc());
        const int index = view->UndoRing.Index;

        EXPECT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(Bytes(Doc()), spoilt) << c.what;
        // The index moves back although nothing was restored, so the useless record cannot block
        // the steps below it.
        EXPECT_EQ(view->UndoRing.Index, index - 1) << c.what;
        EXPECT_TRUE(messages->messages.empty()) << c.what;
    }
}

// Fixes the bytes of a caret-measure record from both sides: what saving writes, and what Undo
// makes of a record it did not write itself.
TEST_F(Undo, TheRecordLayout)
{
    CVelmaroView* view = OpenSongAndSolo();
    view->GoToSection(1, 0, 0);
    PutCaret(view, 0, 3, 2);
    // Sets the record's first byte to 0; the record built by hand below carries 1 to show the
    // other value.
    Doc().SetModifiedFlag(false);
    ASSERT_TRUE(view->SaveUndoState(UndoMode::CaretMeasure));
    CPiece& solo = Doc().GetSection(1);
    ByteBuilder written;
    // The fixed part takes 1 + 4 + 6 * 2 = 17 bytes before the bar. The caret's column, 2 here, is
    // not stored.
    written.u8(0).u32(0x20000).u16(1).u16(3).u16(0).u16(0).u16(0).u16(0).raw(Bytes(solo.BarAt(0, 0, 3)));
    EXPECT_EQ(view->UndoRing.Streams[size_t(view->UndoRing.Index)].Data(), written.data())
        << "modified flag, mode, section, measure, last staff, staff 0, its last layer, layer 0, the bar";

    // A record built by hand: modified, the caret measure of section 1 at measure 2, one bar.
    CBar bar(0);
    SetTab(bar, {"2a.....", "3.a...."});
    bar.tempo = 55;
    const QByteArray barBytes = Bytes(bar);
    ByteBuilder record;
    record.u8(1).u32(0x20000).u16(1).u16(2).u16(0).u16(0).u16(0).u16(0).raw(barBytes);
    // Undo reads the slot that Index names, so moving the index to 7 makes the planted record the
    // newest one.
    view->UndoRing.Index = 7;
    view->UndoRing.Streams[7] = MemoryFile(record.data());
    view->GoToSection(0, 0, 0);

    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    // The view lays out the section it goes to: the columns are the record's, their widths its own.
    const CBar& restored = solo.BarAt(0, 0, 2);
    EXPECT_EQ(restored.tempo, 55);
    // A fatal check, because the loop below would otherwise ask for columns that are not there.
    ASSERT_EQ(restored.GetColumnCount(), 2);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(*restored.GetColumn(k), *bar.GetColumn(k)) << k;
    EXPECT_EQ(view->EditCaret.Section, 1) << "the view goes to the record's section";
    EXPECT_EQ(view->EditCaret.Measure, 2);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(view->UndoRing.Index, 6);
}

// A snapshot that does not fit its slot makes the command ask first. Both answers are tried on the
// same caret and slot, with a redo record present to be kept or lost.
TEST_F(Undo, NoToTheLowMemoryQuestionChangesNothing)
{
    CVelmaroView* view = OpenSongAndSolo();
    PutCaret(view, kLute, 2, 2);
    Edit(view, UndoMode::CaretMeasure, [&] { Song().BarAt(kLute, 0, 2).tempo = 40; });
    // Leaves one step to redo and none to undo.
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    PutCaret(view, kLute, 2, 2);
    const int index = view->UndoRing.Index;
    // Next names the slot the coming snapshot will use. A limit of 16 bytes is below even the 17
    // that come before the first bar in a caret-measure record.
    view->UndoRing.Streams[size_t(UndoRing::Next(index))].SetCapacityLimit(16);
    const QByteArray before = Bytes(Doc());

    messages->QueueAnswer(MessageAnswer::No);
    EXPECT_TRUE(Run(view, ID_EDIT_SPLIT_MEASURE));
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, QStringLiteral("Insufficient memory for undo.\nContinue?"));
    EXPECT_EQ(messages->messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(Bytes(Doc()), before) << "No stops the command before it changes anything";
    EXPECT_EQ(view->UndoRing.Index, index);
    EXPECT_TRUE(Enabled(view, ID_EDIT_REDO)) << "and the redo record stays";

    messages->QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(Run(view, ID_EDIT_SPLIT_MEASURE));
    // Splitting one of the six measures makes seven, so the last index is 6.
    EXPECT_EQ(Song().GetLastBarIndex(), 6) << "Yes goes on without a snapshot";
    EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO));
    // The redo record goes on Yes, because it belongs to the music as it was before the split.
    EXPECT_FALSE(Enabled(view, ID_EDIT_REDO));
}

// Tokens tie a drop to one snapshot. A stale or covered token must be refused, or a command could
// remove another command's step.
TEST_F(Undo, ACommandDropsOnlyItsOwnSnapshotWhileItIsTheNewest)
{
    CVelmaroView* view = OpenSongAndSolo();
    const UndoSave first = view->SaveUndoState(UndoMode::CaretMeasure);
    const UndoSave second = view->SaveUndoState(UndoMode::CaretMeasure);
    EXPECT_FALSE(view->DropUndoState(first.token)) << "a newer snapshot stands on it";
    EXPECT_TRUE(view->DropUndoState(second.token));
    // The first snapshot is now the newest, and the spent token must not remove it.
    EXPECT_FALSE(view->DropUndoState(second.token)) << "dropped once";
    EXPECT_TRUE(view->DropUndoState(first.token));
    EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO));
}

// The conditions are set one at a time on a view that does have something to undo, so a disabled
// command can only come from the condition under test.
TEST_F(Undo, UndoAndRedoWaitForAnimatedPlaybackAndTheTextEditor)
{
    CVelmaroView* view = OpenSongAndSolo();
    Edit(view, UndoMode::CaretMeasure, [&] { Song().BarAt(kVoice, 0, 0).tempo = 50; });
    view->Playing = 1;
    EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO));
    view->AnimatePlayback = 0;
    EXPECT_TRUE(Enabled(view, ID_EDIT_UNDO)) << "playback without animation leaves editing on";
    // Playback is switched off again, so the open text editor alone must disable Undo.
    view->Playing = 0;
    view->TextEditorOpen = 1;
    EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO));
}

} // namespace
