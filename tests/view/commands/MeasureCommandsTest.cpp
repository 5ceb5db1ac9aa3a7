/*
 * Splits, joins, inserts and deletes measures in a section of two tablature staves and follows
 * what becomes of the bars, the caret, the undo history, a second window and the page layout. The
 * measures start out with tempos of their own, 60 for measure 0 up to 67 for measure 7, so that
 * MeasureWithTempo can find one again after its index has shifted. The tables of refusals and of
 * two windows open a fresh document for each case, while the page test runs its steps in order on
 * a single one.
 */
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "pages/engine/PageEngine.h"
#include "view/UpdateHint.h"

namespace {

using namespace edit_fixtures;

constexpr int kMeasures = 8;
constexpr int kFirstTempo = 60;
// The measure whose lower staff holds a single chord.
constexpr int kOneChordMeasure = 3;

// Two tablature staves of eight measures of six chords each, the chords of both staves struck
// together; each measure's tempo tells it apart.
std::unique_ptr<CVelmaroDoc> TwoLutes()
{
    auto piece = MakeSection(u"TT", kMeasures, QStringLiteral("Duo"));
    const QStringList six = {"3a.....", "3.a....", "3..a...", "3...a..", "3....a.", "3.....a"};
    for (int i = 0; i < kMeasures; ++i) {
        SetTab(piece->BarAt(0, 0, i), six);
        SetTab(piece->BarAt(1, 0, i), i == kOneChordMeasure ? QStringList{"0ac.a.."} : six);
        piece->BarAt(0, 0, i).tempo = kFirstTempo + i;
    }
    SetMeter(*piece, 0, kMeterC);
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(std::move(piece));
    return LaidOutDocument(std::move(sections));
}

struct MeasureCommands : EditingFixture {
    CPiece& Duo() { return Doc().GetSection(0); }
    // The measure that a measure of the opened document became, by its tempo.
    int MeasureWithTempo(int tempo)
    {
        for (int i = 0; i <= Duo().GetLastBarIndex(); ++i) {
            if (Duo().BarAt(0, 0, i).tempo == tempo)
                return i;
        }
        return -1;
    }
};

TEST_F(MeasureCommands, ShapesCaretsAndRefusals)
{
    struct Case {
        const char* what;
        int command;
        int measure, column;
        int measures;
        int caretMeasure;
        std::vector<int> columns;  // of the caret's measure, by staff
        QString message;
    };
    // The split makes measures 2 and 3 of three chords each, with the caret in the right half. The
    // join adds measure 5 to measure 4, which gives 6 + 6 = 12 chords. After the last measure, 7,
    // is deleted the caret goes back to 6. An inserted measure has one column in each staff.
    const Case cases[] = {
        {"split at column 3 of 6", ID_EDIT_SPLIT_MEASURE, 2, 3, 9, 3, {3, 3}, {}},
        {"split where the other staff holds one chord", ID_EDIT_SPLIT_MEASURE, kOneChordMeasure, 3, 8,
         kOneChordMeasure, {6, 1},
         QStringLiteral("Cannot split measure in staff 2, layer 1\nbecause there is only one note")},
        {"join measure 5", ID_EDIT_JOIN_TO_LEFT, 5, 2, 7, 4, {12, 12}, {}},
        {"delete the last measure", ID_EDIT_DELETE_MEASURE, 7, 2, 7, 6, {6, 6}, {}},
        {"insert at measure 0", ID_EDIT_INSERT_MEASURE, 0, 2, 9, 0, {1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames.clear();
        CVelmaroView* view = Open(TwoLutes());
        PutCaret(view, 0, c.measure, c.column);
        // An earlier Undo leaves a redo record that a refusal must not take.
        ASSERT_TRUE(view->SaveUndoState(UndoMode::CaretMeasure));
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        // The Undo may have moved the caret and touched the modified flag, so both are set again
        // before the bytes are taken.
        PutCaret(view, 0, c.measure, c.column);
        Doc().SetModifiedFlag(false);
        const QByteArray before = Bytes(Doc());

        EXPECT_TRUE(Run(view, c.command));

        EXPECT_EQ(Duo().GetLastBarIndex() + 1, c.measures);
        EXPECT_EQ(view->EditCaret.Measure, c.caretMeasure);
        EXPECT_EQ(view->EditCaret.Column, c.message.isEmpty() ? 0 : c.column);
        // CurrentBar is a pointer kept beside the caret's indices, so it has to be renewed when
        // bars shift; here it must be the very bar that the caret names.
        EXPECT_EQ(view->CurrentBar, &Duo().BarAt(0, 0, c.caretMeasure));
        for (int staff = 0; staff < 2; ++staff)
            EXPECT_EQ(Duo().BarAt(staff, 0, c.caretMeasure).GetColumnCount(), c.columns[size_t(staff)]) << staff;
        if (!c.message.isEmpty()) {
            ASSERT_EQ(messages->messages.size(), 1u);
            EXPECT_EQ(messages->messages[0].text, c.message);
            EXPECT_EQ(Bytes(Doc()), before);
            EXPECT_FALSE(Doc().IsModified());
            EXPECT_FALSE(Enabled(view, ID_EDIT_UNDO)) << "a refusal leaves no undo step";
            EXPECT_TRUE(Enabled(view, ID_EDIT_REDO)) << "nor takes the redo record";
            continue;
        }
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_FALSE(Enabled(view, ID_EDIT_REDO));
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(Bytes(Doc()), before);
        EXPECT_EQ(view->EditCaret.Staff, 0) << "the caret keeps its staff";
    }
}

TEST_F(MeasureCommands, InsertAtZeroCarriesTheOpeningMarks)
{
    CVelmaroView* view = Open(TwoLutes());
    CBar& first = Duo().BarAt(0, 0, 0);
    const int clef = first.clef;
    PutCaret(view, 0, 0, 0);
    ASSERT_TRUE(Run(view, ID_EDIT_INSERT_MEASURE));
    // The reference `first` still stands for the former first measure, now at index 1, while
    // BarAt(0, 0, 0) gives the new one. The test relies on bars keeping their address when a
    // measure is put in before them.
    const CBar& inserted = Duo().BarAt(0, 0, 0);
    EXPECT_EQ(inserted.tempo, kFirstTempo);
    EXPECT_EQ(inserted.TestBarFlags(BarFlags::MeterMask), kMeterC);
    EXPECT_EQ(inserted.clef, clef);
    EXPECT_EQ(first.tempo, 0) << "the former first measure gives them up";
    EXPECT_EQ(first.TestBarFlags(BarFlags::MeterMask), 0);
}

TEST_F(MeasureCommands, EachIsDisabledWhereItHasNothingToDo)
{
    CVelmaroView* view = Open(TwoLutes());
    PutCaret(view, 0, 0, 0);
    EXPECT_FALSE(Enabled(view, ID_EDIT_SPLIT_MEASURE)) << "at the first column";
    EXPECT_FALSE(Enabled(view, ID_EDIT_JOIN_TO_LEFT)) << "at the first measure";
    PutCaret(view, 0, 1, 6);
    // Columns run from 0 to 5. A split at 0 would leave nothing on the left and one at 6 nothing
    // on the right, so both are disabled.
    EXPECT_FALSE(Enabled(view, ID_EDIT_SPLIT_MEASURE)) << "past the last column";
    EXPECT_TRUE(Enabled(view, ID_EDIT_JOIN_TO_LEFT));
    while (Duo().GetLastBarIndex() > 0)
        Duo().DeleteBar(Duo().GetLastBarIndex());
    PutCaret(view, 0, 0, 0);
    EXPECT_FALSE(Enabled(view, ID_EDIT_DELETE_MEASURE)) << "the only measure";
    EXPECT_TRUE(Enabled(view, ID_EDIT_INSERT_MEASURE));
    Doc().locked = 1;
    EXPECT_FALSE(Enabled(view, ID_EDIT_INSERT_MEASURE)) << "a locked document";
}

// Another window on the document keeps its caret on its music, with its measure selected, and
// its undo history, which addressed measures by index, is gone.
TEST_F(MeasureCommands, AnotherViewStaysOnItsMusic)
{
    struct Case {
        const char* what;
        int command;
        int measure, column;
        int otherMeasure;
        bool musicKept;  // the other view's measure still exists
    };
    // In the first three cases the change comes at measure 2 and the other caret stands at 5: an
    // insertion or a split moves its music to 6, a deletion to 4, and tempo 65 finds it. In the
    // last two its measure goes away, and the caret only has to land on a measure that exists.
    const Case cases[] = {
        {"insert before it", ID_EDIT_INSERT_MEASURE, 2, 0, 5, true},
        {"delete before it", ID_EDIT_DELETE_MEASURE, 2, 0, 5, true},
        {"split before it", ID_EDIT_SPLIT_MEASURE, 2, 3, 5, true},
        {"delete its own measure", ID_EDIT_DELETE_MEASURE, 5, 0, 5, false},
        {"join its measure, the last, to the one before", ID_EDIT_JOIN_TO_LEFT, 7, 0, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames.clear();
        CVelmaroView* view = Open(TwoLutes());
        CVelmaroView* other = OpenWindow(600, 300);
        PutCaret(other, 1, c.otherMeasure, 4);
        // Gives the other view an undo step, without which the later check that its history is
        // gone would prove nothing.
        ASSERT_TRUE(other->SaveUndoState(UndoMode::CaretMeasure));
        PutCaret(view, 0, c.measure, c.column);

        ASSERT_TRUE(Run(view, c.command));

        const int last = Duo().GetLastBarIndex();
        ASSERT_GE(other->EditCaret.Measure, 0);
        ASSERT_LE(other->EditCaret.Measure, last);
        EXPECT_EQ(other->CurrentBar, &Duo().BarAt(1, 0, other->EditCaret.Measure));
        if (c.musicKept) {
            EXPECT_EQ(other->EditCaret.Measure, MeasureWithTempo(kFirstTempo + c.otherMeasure));
        }
        EXPECT_FALSE(Enabled(other, ID_EDIT_UNDO));
        EXPECT_TRUE(Enabled(view, ID_EDIT_UNDO)) << "the view that made the change keeps its own";
        // Lets waiting events run while this case's windows still exist, before the next case
        // closes them.
        QCoreApplication::processEvents();
    }
}

TEST_F(MeasureCommands, ASectionAddedElsewhereEmptiesTheOtherViewsHistory)
{
    CVelmaroView* view = Open(TwoLutes());
    CVelmaroView* other = OpenWindow(600, 300);
    PutCaret(other, 1, 4, 1);
    ASSERT_TRUE(other->SaveUndoState(UndoMode::CaretMeasure));
    const QByteArray music = Bytes(Duo());
    ASSERT_TRUE(Doc().AddSection());
    view->GoToSection(1, 0, 0);
    // The section was added straight in the document, not by a command, so the test itself has to
    // tell the other view about it.
    view->UpdateAllViews(view, UpdateHint::SectionInserted, view);
    EXPECT_EQ(Bytes(Doc().GetSection(0)), music);
    EXPECT_EQ(other->CurrentSection, &Doc().GetSection(0));
    EXPECT_EQ(other->CurrentBar, &Duo().BarAt(1, 0, 4));
    EXPECT_FALSE(Enabled(other, ID_EDIT_UNDO));
}

// In page editing mode the pages are laid out again after each command and each Undo, so that the
// section's last system ends on its last measure.
TEST_F(MeasureCommands, InPageModeThePageFollowsTheMeasures)
{
    CVelmaroView* view = Open(TwoLutes());
    CVelmaroView* other = OpenWindow(600, 300);
    view->TogglePageMode();
    // Takes the last measure of the last system that belongs to section 0, or -1 if the layout has
    // none, which matches no measure.
    const auto lastLaidOut = [&] {
        int last = -1;
        for (const SystemPlace& system : view->PageLayout().Systems())
            last = system.section == 0 ? system.lastMeasure : last;
        return last;
    };
    struct Step {
        int command;
        int measure, column;
        int measures;
    };
    // Each step builds on the one before: from eight measures the count goes to 9, 8, 9, 8, 7 and
    // 8. The Undo rows leave this view's caret alone, so their measure and column go unused.
    const Step steps[] = {
        {ID_EDIT_SPLIT_MEASURE, 2, 3, 9}, {ID_EDIT_UNDO, 3, 0, 8},      {ID_EDIT_INSERT_MEASURE, 7, 0, 9},
        {ID_EDIT_DELETE_MEASURE, 8, 0, 8}, {ID_EDIT_JOIN_TO_LEFT, 7, 0, 7}, {ID_EDIT_UNDO, 6, 0, 8},
    };
    for (const Step& step : steps) {
        PutCaret(other, 1, 7, 0);
        if (step.command != ID_EDIT_UNDO)
            PutCaret(view, 0, step.measure, step.column);
        ASSERT_TRUE(Run(view, step.command)) << step.command;
        EXPECT_EQ(Duo().GetLastBarIndex() + 1, step.measures) << step.command;
        EXPECT_EQ(lastLaidOut(), Duo().GetLastBarIndex()) << step.command;
        EXPECT_TRUE(view->CurrentPageLine->Contains(view->EditCaret.Measure)) << step.command;
        EXPECT_EQ(view->CurrentBar, &Duo().BarAt(0, 0, view->EditCaret.Measure)) << step.command;
        EXPECT_EQ(other->CurrentBar, &Duo().BarAt(1, 0, other->EditCaret.Measure)) << step.command;
    }
}

} // namespace
