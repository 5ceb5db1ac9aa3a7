/*
 * Runs the commands that delete chord displacements and that push a chord, or everything from a
 * time on, to the left or right, in tablature sections opened in a view. A bar stores a
 * displacement as steps of the space after a column, with column -1 for the space at the measure's
 * start. The tests place the caret or the measure selection first, since the commands act there,
 * then run the command. The outcome is read from the steps of the bars or by comparing the
 * section's bytes with an earlier state.
 */
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "platform/strings/RtfPlainText.h"

#include <QDir>

namespace {

using namespace edit_fixtures;

struct ChordDisplacement : EditingFixture {};

TEST_F(ChordDisplacement, DeleteResetsStartSpacesEverywhereAndChordsOnTheSelectedStaves)
{
    auto piece = MakeSection(u"TT", 3, QStringLiteral("Duo"));
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 3; ++i) {
            SetTab(piece->BarAt(s, 0, i), {"3a.....", "3.a....", "3..a..."});
            piece->BarAt(s, 0, i).SetFineOffsetSteps(20, -1);
            piece->BarAt(s, 0, i).SetFineOffsetSteps(31, 1);
        }
    }
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    CPiece& section = Doc().GetSection(0);
    PutCaret(view, 1, 1, 0);
    EXPECT_FALSE(Enabled(view, ID_EDIT_DELETE_CHORD_DISPLACEMENTS)) << "nothing selected";
    view->MeasureSelection = {1, 1, 1, 1, -1};
    view->LayerExchangeMark.Layer = 1;

    ASSERT_TRUE(Run(view, ID_EDIT_DELETE_CHORD_DISPLACEMENTS));

    struct Expect {
        int staff, measure, start, chord;
    };
    // The selection above names measures 1 to 1, then staves 1 to 1. Staff 0 lies outside it, yet
    // its measure 1 loses the start steps, 20 to 0, because the start space is reset in both
    // staves; its chord keeps 31. Staff 1 loses both. Measures 0 and 2 are not selected and keep
    // 20 and 31.
    const Expect table[] = {{0, 1, 0, 31}, {1, 1, 0, 0}, {0, 0, 20, 31}, {1, 2, 20, 31}};
    for (const Expect& e : table) {
        SCOPED_TRACE(testing::Message() << "staff " << e.staff << " measure " << e.measure);
        const CBar& bar = section.BarAt(e.staff, 0, e.measure);
        EXPECT_EQ(bar.GetFineOffsetSteps(-1), e.start);
        EXPECT_EQ(bar.GetFineOffsetSteps(1), e.chord);
    }
    EXPECT_TRUE(view->MeasureSelection.IsEmpty());
    EXPECT_EQ(view->LayerExchangeMark.Layer, -1);
    EXPECT_TRUE(Doc().IsModified());
}

// Two tablature staves of one measure, each three quarter chords at the same times.
struct ChordKeys : ChordDisplacement {
    CVelmaroView* OpenChords()
    {
        auto piece = MakeSection(u"TT", 1, QStringLiteral("Duo"));
        for (int s = 0; s < 2; ++s)
            SetTab(piece->BarAt(s, 0, 0), {"3a.....", "3.a....", "3..a..."});
        CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
        PutCaret(view, 0, 0, 1);
        return view;
    }
    CPiece& Section() { return Doc().GetSection(0); }
    CBar& Bar(int staff) { return Section().BarAt(staff, 0, 0); }
    // Gives half the distance between two tablature lines in the unit of the column spacing, so
    // that it can be subtracted from a spacing. The pitch is taken without its sign.
    float HalfPitch(const CVelmaroView* view)
    {
        return 0.5f * float(std::abs(view->TabLinePitch)) / float(view->ViewSpacingUnit.Unit);
    }
};

TEST_F(ChordKeys, RightThenLeftComesBackByteForByte)
{
    CVelmaroView* view = OpenChords();
    const QByteArray before = Bytes(Section());
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_DISPLACE_CHORD_RIGHT));
    // Chord 1 goes right by 3 steps in the space after column 0, and the space after column 1
    // gives up the same 3, so chord 2 keeps its place.
    EXPECT_EQ(Bar(0).GetFineOffsetSteps(0), 3) << "the chord a step right";
    EXPECT_EQ(Bar(0).GetFineOffsetSteps(1), -3) << "the next chord stays";
    EXPECT_EQ(Bar(1).GetFineOffsetSteps(0), 0) << "the other staff stays";
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(SnapshotCount(view), 1) << "one undo step";
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_DISPLACE_CHORD_LEFT));
    EXPECT_EQ(Bytes(Section()), before);

    // The first chord moves in the start space's own steps, and back again.
    PutCaret(view, 0, 0, 0);
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_DISPLACE_CHORD_RIGHT));
    EXPECT_GT(Bar(0).GetFineOffsetSteps(-1), 0);
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_DISPLACE_CHORD_LEFT));
    EXPECT_EQ(Bytes(Section()), before);
}

// Each chord key is an undo step of its own: the Undos take the pushes back one by one, then the
// older Delete Chord Displacements; a locked document refuses the keys.
TEST_F(ChordKeys, EachKeyIsAnUndoStepAndALockedDocumentRefusesThem)
{
    CVelmaroView* view = OpenChords();
    Bar(1).SetFineOffsetSteps(6, 1);
    std::vector<QByteArray> seen{Bytes(Section())};
    view->MeasureSelection = {0, 0, 1, 1, -1};
    ASSERT_TRUE(Run(view, ID_EDIT_DELETE_CHORD_DISPLACEMENTS));
    seen.push_back(Bytes(Section()));
    for (const int id : {ID_EDIT_DISPLACE_CHORD_RIGHT, ID_EDIT_DISPLACE_CHORD_RIGHT, ID_EDIT_DISPLACE_TIME_RIGHT,
                         ID_EDIT_DISPLACE_TIME_LEFT}) {
        PutCaret(view, 0, 0, 1);
        ASSERT_TRUE(Run(view, id)) << id;
        // Compares only with the state just before, since time left after time right may bring
        // back an older one.
        ASSERT_NE(Bytes(Section()), seen.back()) << id;
        seen.push_back(Bytes(Section()));
    }
    EXPECT_EQ(SnapshotCount(view), int(seen.size()) - 1);
    // The condition lowers the unsigned counter before the body runs: from 5 it visits 4, 3, 2, 1
    // and 0, and the loop ends before a wrapped value could be used as an index.
    for (size_t state = seen.size() - 1; state-- > 0;) {
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(Bytes(Section()), seen[state]) << "back to state " << state;
    }

    Doc().locked = 1;
    for (const int id : {ID_EDIT_DISPLACE_CHORD_LEFT, ID_EDIT_DISPLACE_CHORD_RIGHT, ID_EDIT_DISPLACE_TIME_LEFT,
                         ID_EDIT_DISPLACE_TIME_RIGHT}) {
        EXPECT_FALSE(Enabled(view, id)) << id;
        view->OnCmdMsg(id);
        EXPECT_EQ(Bytes(Section()), seen.front()) << id;
    }
    EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO));
}

TEST_F(ChordKeys, TimeRightStopsAboveThreePointNine)
{
    CVelmaroView* view = OpenChords();
    // What counts is the value before the push: 121 stays, while 120 still moves and ends at 123,
    // past the limit itself. The refusal holds for both staves, as their chords share the time.
    for (const auto& [stored, moved] : {std::pair(121, false), std::pair(120, true)}) {
        Bar(0).SetFineOffsetSteps(stored, 0);
        Bar(1).SetFineOffsetSteps(0, 0);
        ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_DISPLACE_TIME_RIGHT));
        EXPECT_EQ(Bar(0).GetFineOffsetSteps(0), moved ? 123 : stored) << stored;
        EXPECT_EQ(Bar(1).GetFineOffsetSteps(0), moved ? 3 : 0) << "the other staff's chord at that time";
        EXPECT_EQ(Bar(0).GetFineOffsetSteps(1), 0) << "everything after moves along";
    }
}

// A chord of another staff within half a line pitch before the caret's time keeps the caret's
// chord from coming closer.
TEST_F(ChordKeys, LeftKeepsHalfAPitchFromTheChordBeforeInAnyStaff)
{
    auto piece = MakeSection(u"TT", 1, QStringLiteral("Duo"));
    SetTab(piece->BarAt(0, 0, 0), {"3a.....", "3.a....", "3..a..."});
    SetTab(piece->BarAt(1, 0, 0), {"4a.....", "4.a....", "3..a...", "3...a.."});
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    PutCaret(view, 0, 0, 1);
    // Staff 2's eighth before the caret's time pushed to less than half a pitch before it.
    const int push = int((Bar(1).GetColumnSpacing(1) - HalfPitch(view)) * CBar::kFineOffsetUnit) + 1;
    // The push is the room the eighth has before it comes within half a pitch, cut to whole steps,
    // plus one. With room for 10.4 steps it is 11, which leaves just under half a pitch. Zero or
    // less would mean that the chords were too close from the start.
    ASSERT_GT(push, 0);
    ASSERT_LE(push, 120);
    Bar(1).SetFineOffsetSteps(push, 0);
    // Takes the push back after the eighth, so that the next chord stays where it was and only the
    // gap before it shrinks.
    Bar(1).SetFineOffsetSteps(-push, 1);
    const QByteArray before = Bytes(Section());
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_DISPLACE_CHORD_LEFT));
    EXPECT_EQ(Bytes(Section()), before) << "refused";

    Bar(1).SetFineOffsetSteps(0, 0);
    Bar(1).SetFineOffsetSteps(0, 1);
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_DISPLACE_CHORD_LEFT));
    EXPECT_EQ(Bar(0).GetFineOffsetSteps(0), -3) << "room enough without the push";
}

// A push of the chord of a measure whose only column is blank (a new section's, an inserted
// measure's) stays through every later layout: a fresh one, Undo and Redo, Reorder Sections and
// its Undo, and saving and opening the document again.
TEST_F(ChordDisplacement, APushInAMeasureOfABlankAloneSurvivesEveryLaterLayout)
{
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(MakeSection(u"T", 2, QStringLiteral("Prelude")));
    SetTab(sections.back()->BarAt(0, 0, 0), {"3a.....", "3.a...."});
    sections.push_back(MakeSection(u"T", 1, QStringLiteral("Galliard")));
    CVelmaroView* view = Open(LaidOutDocument(std::move(sections)));
    const auto bar = [this]() -> const CBar& { return Doc().GetSection(0).BarAt(0, 0, 1); };
    ASSERT_EQ(bar().GetColumnCount(), 1);
    ASSERT_TRUE(bar().IsBlankColumn(bar().GetColumn(0), false));
    // The start space's push and the push of the measure's end, which keeps its place.
    const auto pushed = [&] { return std::pair(bar().GetFineOffsetSteps(-1), bar().GetFineOffsetSteps(0)); };
    const auto unpushed = pushed();
    PutCaret(view, 0, 1, 0);
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_DISPLACE_CHORD_RIGHT));
    const auto push = pushed();
    ASSERT_GT(push.first, 0) << "the chord a step right";
    ASSERT_EQ(push.second, -3) << "the measure's end stays";

    // Checks the steps as the last command left them, then again after one more layout. The view
    // must stand on section 0, where the bar is, before that layout. A failed ASSERT in here
    // leaves only the lambda, not the test.
    const auto expectAfterLayout = [&](const char* what, const auto& expected) {
        EXPECT_EQ(pushed(), expected) << what;
        ASSERT_EQ(view->CurrentSection, &Doc().GetSection(0)) << what;
        view->FormatMeasures(-1, -1);
        EXPECT_EQ(pushed(), expected) << what << ", laid out again";
    };
    expectAfterLayout("pushed", push);
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    expectAfterLayout("Undo", unpushed);
    ASSERT_TRUE(Run(view, ID_EDIT_REDO));
    expectAfterLayout("Redo", push);

    // The answer has to be queued before the command asks for it. It moves section 1 ahead, so
    // section 0 is Galliard until the Undo, and bar() finds the pushed measure again only after
    // that.
    dialogs->reorderSections.answers.push_back(
        std::function<void(CVelmaroDoc&)>([](CVelmaroDoc& doc) { doc.MoveSection(1, true); }));
    ASSERT_TRUE(Run(view, ID_EDIT_REORDER_SECTIONS));
    ASSERT_EQ(HeadingPlainText(Doc().GetSection(0).title), QStringLiteral("Galliard"));
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    expectAfterLayout("Reorder Sections undone", push);

    const QString path = QDir(scratch.Folder()).filePath(QStringLiteral("pushed.qv3"));
    ASSERT_TRUE(Doc().OnSaveDocument(path));
    auto reopened = std::make_unique<CVelmaroDoc>();
    ASSERT_TRUE(reopened->OnOpenDocument(path));
    view = Open(std::move(reopened));
    expectAfterLayout("saved and opened again", push);
}

} // namespace
