/*
 * Presses editing keys in a window opened on a small laid-out document and checks what they did to
 * the piece, the caret and the undo steps. A test builds its section, hands it over through
 * LaidOutDocument and Open, places the caret, sends a key, and then reads the result back from the
 * document. SnapshotCount tells whether a press was stored as an undo step, so a key that must do
 * nothing is checked by an unchanged count as well as by unchanged content. Presses within a test
 * build on each other: caret, document and count carry over from one to the next.
 */
#include "KeyboardFixture.h"

#include "dialogs/base/CommandIds.h"

namespace {

using namespace edit_fixtures;
namespace NF = NoteFlags;

// Used both as the caret's line and as the row given to GetNoteFlags, so the two must agree for
// the French tablature of these tests.
constexpr int kBassRow = 8;
constexpr int kFrenchCourse1 = 2;

struct EditingKeys : KeyboardFixture {
    CPiece& Section() { return Doc().GetSection(0); }
    CBar& Bar(int staff, int layer, int measure) { return Section().BarAt(staff, layer, measure); }
    // The last bar's index counts from zero, so three measures give index 2 and a result of 3.
    int Measures() { return Section().GetLastBarIndex() + 1; }
};

// A column every staff carries for a bar line inside the measure: no notes, a mark in its rhythm word.
void InsertMarkColumn(CBar& bar, int column)
{
    // The column has to exist before its rhythm word, row 0, can be marked.
    bar.InsertBlankColumn(column);
    bar.SetNoteFlags(column, 0, NF::BarLineStart);
}

TEST_F(EditingKeys, EnterMovesOnOrAppendsAMeasureAtTheEnd)
{
    CVelmaroView* view = Open(LaidOutDocument(LuteSong()));
    const int measures = Measures();
    Caret(view, 1, 2, 1, 3);
    Press(view, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(view->EditCaret.Measure, 3);
    EXPECT_EQ(view->EditCaret.Column, 0);
    EXPECT_EQ(Measures(), measures);
    EXPECT_EQ(SnapshotCount(view), 0);

    // Locked, the last measure stays the last.
    Doc().locked = 1;
    Caret(view, 1, measures - 1, 0, 3);
    Press(view, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    EXPECT_EQ(Measures(), measures);
    EXPECT_EQ(SnapshotCount(view), 0);

    // With Auto Verify on the caret's measure is checked first, and selected only meanwhile.
    Doc().locked = 0;
    view->AutoVerify = 1;
    // The caret was last put in the last measure, so this Enter appends. With four measures the
    // new one has index 3 + 1 = 4, which is the old count.
    Press(view, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(Measures(), measures + 1);
    EXPECT_EQ(Section().Layer(0, 0).size(), size_t(measures + 1)) << "every staff and layer";
    EXPECT_EQ(view->EditCaret.Measure, measures);
    EXPECT_EQ(view->EditCaret.Column, 0);
    EXPECT_TRUE(view->MeasureSelection.IsEmpty());
    EXPECT_EQ(SnapshotCount(view), 1);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Measures(), measures);
}

TEST_F(EditingKeys, EnterWithAutoVerifyStaysAtAMismatchTheUserGoesOnFrom)
{
    auto song = LuteSong();
    const int last = song->GetLastBarIndex();
    // The lute's last measure holds a half note more than its meter.
    SetTab(song->BarAt(1, 0, last), {"1.a.c.a", "2.a...."});
    std::vector<std::unique_ptr<CPiece>> sections;
    // The song is moved from here, which is why its last bar index and its overlong measure are
    // dealt with above.
    sections.push_back(std::move(song));
    CVelmaroView* view = Open(LaidOutDocument(std::move(sections)));
    const int measures = Measures();
    view->AutoVerify = 1;
    // The message counts staves from one: its staff 2 is index 1, where the caret is expected
    // after Cancel.
    const QString tooLong = QStringLiteral("Measure length doesn't match meter at:\n  staff 2\n\nMeasure is too long");

    // Cancel goes on with the check: Enter appends nothing and the caret shows the mismatch.
    Caret(view, 0, last, 0, 1);
    // Queued ahead of the key, because the message is asked and answered while Press is still
    // running.
    messages->QueueAnswer(MessageAnswer::Cancel);
    Press(view, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, tooLong);
    EXPECT_EQ(messages->messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(Measures(), measures);
    EXPECT_EQ(view->EditCaret.Staff, 1);
    EXPECT_EQ(view->EditCaret.Measure, last);
    EXPECT_TRUE(view->MeasureSelection.IsEmpty());
    EXPECT_EQ(SnapshotCount(view), 0);
    EXPECT_FALSE(Doc().IsModified());

    // OK stops the check, and Enter goes on to append the next measure.
    messages->messages.clear();
    messages->QueueAnswer(MessageAnswer::Ok);
    Press(view, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(Measures(), measures + 1);
    EXPECT_EQ(view->EditCaret.Measure, measures);
    EXPECT_EQ(SnapshotCount(view), 1);
}

TEST_F(EditingKeys, InsertPutsABlankColumnBeforeTheCaret)
{
    CVelmaroView* view = Open(LaidOutDocument(FrenchLuteSolo(2)));
    const int columns = Bar(0, 0, 0).GetColumnCount();
    Caret(view, 0, 0, 1, kFrenchCourse1);
    Press(view, Qt::Key_Insert);
    // The caret keeps its index while the columns shift: the blank one is now column 1, and what
    // stood there is column 2.
    CBar& bar = Bar(0, 0, 0);
    EXPECT_EQ(bar.GetColumnCount(), columns + 1);
    EXPECT_EQ(view->EditCaret.Column, 1);
    EXPECT_TRUE(bar.IsBlankColumn(bar.GetColumn(1), false));
    EXPECT_EQ(SnapshotCount(view), 1);

    Doc().locked = 1;
    Press(view, Qt::Key_Insert);
    EXPECT_EQ(bar.GetColumnCount(), columns + 1);
}

TEST_F(EditingKeys, DeleteLeavesPlaceholdersAlone)
{
    CVelmaroView* view = Open(LaidOutDocument(Consort()));
    // AddLayer takes no staff argument, so the staff is selected first.
    Section().SelectStaff(1);
    ASSERT_TRUE(Section().AddLayer());
    Caret(view, 1, 0, 0, 4);
    // Taken after the layer is added, so the comparison covers the whole section and shows a
    // change in any staff.
    const QByteArray before = Bytes(Section());
    Press(view, Qt::Key_Delete);
    EXPECT_EQ(Bytes(Section()), before);
    EXPECT_EQ(SnapshotCount(view), 0);
}

TEST_F(EditingKeys, DeleteOnAMarkColumnTakesTheSameMarkColumnOfEveryStaff)
{
    auto piece = MakeSection(u"TTM", 1, QStringLiteral("Marks"));
    for (int staff = 0; staff < 2; ++staff) {
        SetTab(piece->BarAt(staff, 0, 0), {"3a.....", "3.a...."});
        InsertMarkColumn(piece->BarAt(staff, 0, 0), 1);
    }
    SetStaff(piece->BarAt(2, 0, 0), kTreble, {N('3', 4), N('3', 5)});
    InsertMarkColumn(piece->BarAt(2, 0, 0), 1);
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    // A blank column typed into the second lute before its mark column, not laid out yet.
    Bar(1, 0, 0).InsertBlankColumn(1);
    // The second lute's mark now stands at column 2 and the others' at column 1. Deleting by
    // column index alone would take its blank column and leave its mark.
    Caret(view, 0, 0, 1, kFrenchCourse1);
    Press(view, Qt::Key_Delete);
    for (int staff = 0; staff < 3; ++staff) {
        const CBar& bar = Bar(staff, 0, 0);
        int marks = 0;
        int notes = 0;
        for (int k = 0; k <= bar.GetLastColumn(); ++k) {
            marks += bar.GetNoteFlags(k, 0) & NF::BarLineStart ? 1 : 0;
            // A note is counted by its rhythm sign, so a blank column left in the second lute
            // would not raise the count above the two notes each staff began with.
            notes += bar.GetColumn(k)->HasRhythmSign() ? 1 : 0;
        }
        EXPECT_EQ(marks, 0) << "staff " << staff;
        EXPECT_EQ(notes, 2) << "staff " << staff;
    }
    EXPECT_EQ(SnapshotCount(view), 1);
}

TEST_F(EditingKeys, DeleteOnAContinuoMeasureWithoutSecondSignsDeletesTheColumn)
{
    auto piece = MakeSection(u"M", 1, QStringLiteral("Basso"));
    piece->Staff(0).type = 0x10;
    CBar& bass = piece->BarAt(0, 0, 0);
    SetStaff(bass, kBass, {N('3', 4), N('3', 5), N('3', 6)});
    bass.SetSecondRhythm(true);
    // Second signs are switched on for the measure but blanked in every column, so Delete finds
    // none to remove and takes the column itself: three become two.
    for (int k = 0; k <= bass.GetLastColumn(); ++k) {
        // This is a copy, and the bar changes only when SetColumn writes it back.
        BarColumn column = *bass.GetColumn(k);
        column[BarColumn::Staff::kSecondRhythmByte] = BarColumn::kBlank;
        bass.SetColumn(k, column);
    }
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    Caret(view, 0, 0, 1, 5);
    Press(view, Qt::Key_Delete);
    const CBar& bar = Bar(0, 0, 0);
    ASSERT_EQ(bar.GetColumnCount(), 2);
    EXPECT_EQ(bar.GetColumn(0)->RhythmSign(), quint8('3')) << "the first column keeps its sign";
    EXPECT_EQ(bar.GetColumn(1)->RhythmSign(), quint8('3'));
}

TEST_F(EditingKeys, DeletingTheOnlyColumnOfALayerRefillsItWithPlaceholders)
{
    auto piece = Consort();
    SetStaff(piece->BarAt(0, 1, 0), kTreble, {N('1', 7)});
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    // Caret names no layer. The staff's current layer decides that Delete works on the single note
    // of layer 1.
    Section().Staff(0).currentLayer = 1;
    Caret(view, 0, 0, 0, 7);
    Press(view, Qt::Key_Delete);
    const CBar& refilled = Bar(0, 1, 0);
    ASSERT_EQ(refilled.GetColumnCount(), Bar(0, 0, 0).GetColumnCount());
    for (int k = 0; k <= refilled.GetLastColumn(); ++k)
        EXPECT_TRUE(refilled.GetNoteFlags(k, 0) & NF::Placeholder) << "column " << k;
    EXPECT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bar(0, 1, 0).GetColumnCount(), 1);
}

TEST_F(EditingKeys, KeypadDigitsWriteBassCourseNumbers)
{
    CVelmaroView* view = Open(LaidOutDocument(FrenchLuteSolo(2)));
    view->OnColoredTabSigns();
    Caret(view, 0, 0, 0, kBassRow);
    Press(view, Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7"));
    const quint32 flags = Bar(0, 0, 0).GetNoteFlags(0, kBassRow);
    EXPECT_TRUE(flags & NF::BassFormCourseNumber);
    EXPECT_TRUE(flags & NF::TabColour);
    EXPECT_EQ(SnapshotCount(view), 1) << "the '7' the key types is dropped";

    // On a course line of Italian tablature the key does nothing itself: its digit is typed.
    view = Open(LaidOutDocument(ItalianIntavolatura()));
    Caret(view, 0, 0, 0, 6);
    Press(view, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
    EXPECT_EQ(Shown(view, 0, 0, 6), u'5');
    EXPECT_FALSE(Bar(0, 0, 0).GetNoteFlags(0, 3) & NF::BassFormCourseNumber);
}

TEST_F(EditingKeys, TheKeypadDecimalKeyTurnsANoteFlagAlsoInALockedDocument)
{
    CVelmaroView* view = Open(LaidOutDocument(FrenchLuteSolo(2)));
    Doc().locked = 1;
    Caret(view, 0, 0, 0, kFrenchCourse1);
    const quint32 before = Bar(0, 0, 0).GetNoteFlags(0, 2);
    Press(view, Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
    // Exactly one bit flips and the rest of the word must stay: 0x0 becomes 0x4, and 0x4 becomes
    // 0x0.
    EXPECT_EQ(Bar(0, 0, 0).GetNoteFlags(0, 2), before ^ 0x4);
    EXPECT_EQ(SnapshotCount(view), 1);
    EXPECT_FALSE(Doc().IsModified()) << "a locked document is not marked";

    // An empty line: nothing changes, and the key's character is not typed.
    Caret(view, 0, 0, 0, 3);
    const QByteArray unchanged = Bytes(Section());
    Press(view, Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(","));
    EXPECT_EQ(Bytes(Section()), unchanged);
    // Still the one step from the first press.
    EXPECT_EQ(SnapshotCount(view), 1);
}

} // namespace
