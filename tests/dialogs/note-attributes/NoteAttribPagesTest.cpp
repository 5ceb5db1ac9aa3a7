/*
 * Checks what the ornament, sign and mark buttons ask of the host or write into the bars. Ornament
 * and sign codes go to the recording host, which stores no flags, so that test compares the list
 * of codes; the sign-side button and the marks change flag words in the section, which the tests
 * read back with GetNoteFlags. The marks fixture gives one staff two layers with different column
 * widths, so the same moment falls on different column numbers. Bars are filled before the click,
 * which acts at the place the host's caret names.
 */
#include "NoteBoxTesting.h"

#include "dialogs/note-attributes/CNoteAttrPage1.h"
#include "dialogs/note-attributes/CNoteAttrPage3.h"
#include "dialogs/note-attributes/CNoteAttrPage5.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"

#include <QTabWidget>

namespace {
namespace NF = NoteFlags;

// A staff-notation column with a quarter note on a staff line under a clef, and its flag word.
void PutStaffNote(CBar& bar, int column, int line, int clef, quint32 flags)
{
    while (bar.GetLastColumn() < column)
        bar.AppendBlankColumn();
    BarColumn& c = *bar.GetColumn(column);
    c[BarColumn::kRhythmByte] = '4';
    c[BarColumn::Staff::NoteByte(0)] = quint8(ClefStep(clef) - line);
    c.SetStaffFlags(0, flags);
}
} // namespace

TEST_F(NoteBoxTest, OrnamentAndSignButtonsApplyTheirCodesAndGiveTheFocusBack)
{
    PutTabChord();
    // The recording host stores nothing: the letter has an ornament for the side button.
    Bar(kTab).SetNoteFlags(0, BarColumn::Tab::kFirstCourse, 0x800);
    OpenBox();
    for (const int control : {228, 341, 354, 246, 302})
        Click(box->Ornaments(), control);
    // Five clicks leave four codes: 302 goes to ToggleOrnamentSide instead, and 246 sends 0.
    EXPECT_EQ(host.codes, (std::vector<int>{0x400, 0x4A00, 0x3800, 0}));
    EXPECT_EQ(host.sideToggles, 1);
    EXPECT_EQ(host.focusReturns, 5);

    MoveCaret(kStaff, 0, 0, 0);
    host.codes.clear();
    for (const int control : {384, 246, 404, 401})
        Click(box->Signs(), control);
    EXPECT_EQ(host.codes, (std::vector<int>{0x10000, 0, 0xB8000, 0xA0000}));
}

TEST_F(NoteBoxTest, SignSideTurnsOverTheSignOfTheCaretsChord)
{
    CBar& bar = Bar(kStaff);
    PutStaffNote(bar, 0, 3, kTreble, 0x30000);
    // A second note of the chord, two lines lower.
    bar.GetColumn(0)->bytes[BarColumn::Staff::NoteByte(1)] = quint8(ClefStep(kTreble) - 5);
    PutStaffNote(bar, 1, 3, kTreble, NF::GraceSign);
    MoveCaret(kStaff, 0, 0, 3);
    OpenBox();
    Click(box->Signs(), 475);
    EXPECT_EQ(bar.GetNoteFlags(0, 0) & NoteAttributeCode::SignOtherSide, NoteAttributeCode::SignOtherSide);
    EXPECT_EQ(host.modified, 1);
    EXPECT_EQ(host.hints, (std::vector<int>{NoteBoxHint::CaretColumn}));
    Click(box->Signs(), 475);
    // The whole word is compared, so turning back must leave the sign's other bits as they were.
    EXPECT_EQ(bar.GetNoteFlags(0, 0), 0x30000u) << "a second press turns it back";

    MoveCaret(kStaff, 0, 0, 5);
    Click(box->Signs(), 475);
    EXPECT_EQ(bar.GetNoteFlags(0, 0), 0x30000u | NoteAttributeCode::SignOtherSide)
        << "the caret on the chord's other note turns the sign over its first note";
    MoveCaret(kStaff, 0, 1, 3);
    Click(box->Signs(), 475);
    // The grace sign is not turned, so its word stays as set; the focus still returns, which makes
    // 4 returns for 3 changes.
    EXPECT_EQ(bar.GetNoteFlags(1, 0), NF::GraceSign) << "sign 0x8000";
    EXPECT_EQ(host.modified, 3);
    EXPECT_EQ(host.snapshots, (std::vector<int>(3, kCaretMeasureSnapshot)))
        << "each turn is an undo step, a refused one none";
    EXPECT_EQ(host.focusReturns, 4);
}

TEST_F(NoteBoxTest, SignSideReadsTheNoteInATrebleClefSetAfterABassClef)
{
    section->AppendBar();
    Bar(kStaff, 0, 0).clef = 4;
    Bar(kStaff, 0, 1).clef = kTreble;
    // Bar takes staff, layer, measure, while MoveCaret takes staff, measure, column, line: both
    // calls here mean the second measure.
    CBar& bar = Bar(kStaff, 0, 1);
    PutStaffNote(bar, 0, 2, kTreble, 0x58000);
    MoveCaret(kStaff, 1, 0, 2);
    OpenBox();
    Click(box->Signs(), 475);
    EXPECT_EQ(bar.GetNoteFlags(0, 0), 0x58000u | NoteAttributeCode::SignOtherSide);
}

// ---- Marks ----

class MarksTest : public NoteBoxTest {
protected:
    // A tablature staff and a two-layer staff-notation staff; every bar has three note columns
    // and a blank column at the end; the staff-notation layers have other widths.
    void SetUp() override
    {
        NoteBoxTest::SetUp();
        // AddLayer works on the selected staff, so staff notation is selected first; layer 0 is
        // selected again for the tests.
        section->SelectStaff(kStaff);
        section->AddLayer();
        section->SelectLayer(0);
        for (int staff : {kTab, kStaff}) {
            for (int layer = 0; layer < (staff == kTab ? 1 : 2); ++layer) {
                CBar& bar = Bar(staff, layer);
                while (bar.GetLastColumn() < 3)
                    bar.AppendBlankColumn();
                for (int c = 0; c < 3; ++c) {
                    BarColumn column = BarColumn::Blank(bar.GetLayout());
                    column[BarColumn::kRhythmByte] = staff == kTab ? 3 : '3';
                    if (staff == kStaff)
                        column[BarColumn::Staff::NoteByte(0)] = 7;
                    else
                        column[BarColumn::Tab::CharByte(2)] = 'a';
                    column.SetRhythmWord(bar.GetLayout(), 0);
                    bar.SetColumn(c, column);
                    bar.SetColumnSpacing(1.0f, c);
                }
                bar.SetColumn(3, BarColumn::Blank(bar.GetLayout()));
            }
        }
        // Layer 1 of staff notation: one column as wide as the first two of the others.
        Bar(kStaff, 1).SetColumnSpacing(2.0f, 0);
        // With the widths 1, 1, 1 in layer 0 and 2, 1, 1 in layer 1, the note columns end at 1, 2,
        // 3 and at 2, 3, 4.
        Bar(kStaff, 1).SetColumnSpacing(1.0f, 1);
        MoveCaret(kTab, 0, 1, 0);
        OpenBox();
        box->Sheet().Pages()->setCurrentIndex(2);
    }

    quint32 Mark(int staff, int layer, int column)
    {
        return Bar(staff, layer).GetNoteFlags(column, 0) & RhythmMark::Mask;
    }
};

TEST_F(MarksTest, MarkTogglesOnTheCaretStaffAndReplacesAnotherMark)
{
    Click(box->Marks(), 258);
    EXPECT_EQ(Mark(kTab, 0, 1), RhythmMark::Segno);
    EXPECT_EQ(Mark(kStaff, 0, 1), 0u) << "other staves keep theirs";
    EXPECT_EQ(host.reformats, 1);
    EXPECT_EQ(host.hints, (std::vector<int>{NoteBoxHint::CaretMeasure}));
    Click(box->Marks(), 258);
    EXPECT_EQ(Mark(kTab, 0, 1), 0u) << "segno twice";
    Click(box->Marks(), 260);
    Click(box->Marks(), 258);
    EXPECT_EQ(Mark(kTab, 0, 1), RhythmMark::Segno) << "segno over a coda";
}

TEST_F(MarksTest, EveryLayerMarksTheColumnAtTheCaretsTime)
{
    MoveCaret(kStaff, 0, 1, 0);
    Click(box->Marks(), 257);
    // Layer 0's column 1 ends at time 2, and so does layer 1's column 0; layer 1's column 1 ends
    // at 3 and stays bare.
    EXPECT_EQ(Mark(kStaff, 0, 1), RhythmMark::Congruence);
    EXPECT_EQ(Mark(kStaff, 1, 0), RhythmMark::Congruence) << "layer 1's first column reaches the same time";
    EXPECT_EQ(Mark(kStaff, 1, 1), 0u);
}

TEST_F(MarksTest, ABarEndingBeforeTheCaretsTimeGetsNoMark)
{
    // Layer 1 ends after two columns of width 1, before the third column's time.
    Bar(kStaff, 1).SetColumnSpacing(1.0f, 0);
    while (Bar(kStaff, 1).GetLastColumn() > 1)
        Bar(kStaff, 1).DeleteColumn(Bar(kStaff, 1).GetLastColumn());
    // The caret's column ends at time 3, but layer 1 now ends at 2, so no column there reaches it.
    MoveCaret(kStaff, 0, 2, 0);
    Click(box->Marks(), 260);
    EXPECT_EQ(Mark(kStaff, 0, 2), RhythmMark::Coda);
    EXPECT_EQ(Mark(kStaff, 1, 0) | Mark(kStaff, 1, 1), 0u);
}

TEST_F(MarksTest, AWriteOnlyInAnEarlierLayerStillMarksTheDocument)
{
    // Layer 1's column at that time is a placeholder: only layer 0 is written.
    Bar(kStaff, 1).SetNoteFlags(0, 0, NF::Placeholder);
    MoveCaret(kStaff, 0, 1, 0);
    Click(box->Marks(), 258);
    EXPECT_EQ(Mark(kStaff, 0, 1), RhythmMark::Segno);
    EXPECT_EQ(Mark(kStaff, 1, 0), 0u);
    EXPECT_EQ(host.modified, 1);
}

TEST_F(MarksTest, BlankModeMarksEveryStaffAndLayerAndOnlySets)
{
    // Column 3 is blank in every bar, which is what extends the mark to all staves and layers; the
    // second press must not take it off as it would on a note column.
    MoveCaret(kTab, 0, 3, 0);
    for (int press = 0; press < 2; ++press) {
        Click(box->Marks(), 260);
        EXPECT_EQ(Mark(kTab, 0, 3), RhythmMark::Coda) << press;
        EXPECT_EQ(Mark(kStaff, 0, 3), RhythmMark::Coda) << press;
        EXPECT_EQ(Mark(kStaff, 1, 3), RhythmMark::Coda) << press;
    }
}

TEST_F(MarksTest, CaretPastTheLastColumnAppendsABlankColumnToMark)
{
    // Column 4 is one past the last, so a blank column is appended, yet the mark goes to column 3,
    // the first blank one.
    MoveCaret(kTab, 0, 4, 0);
    Click(box->Marks(), 257);
    ASSERT_EQ(Bar(kTab).GetLastColumn(), 4);
    EXPECT_EQ(Mark(kTab, 0, 3), RhythmMark::Congruence) << "the first blank column of each bar";
    EXPECT_EQ(Mark(kStaff, 1, 3), RhythmMark::Congruence);

    const int modified = host.modified;
    MoveCaret(kTab, 0, 5, 0);
    Click(box->Marks(), 246);
    EXPECT_EQ(Bar(kTab).GetLastColumn(), 4) << "remove past the last column does nothing";
    EXPECT_EQ(host.modified, modified);
}

TEST_F(MarksTest, RemoveClearsTheCaretColumnInEveryLayerButPlaceholders)
{
    for (int layer : {0, 1})
        Bar(kStaff, layer).SetNoteFlags(2, 0, RhythmMark::Segno);
    // Overwrites the word the loop gave layer 1: the placeholder bit is what protects its Segno
    // from the removal.
    Bar(kStaff, 1).SetNoteFlags(2, 0, RhythmMark::Segno | NF::Placeholder);
    MoveCaret(kStaff, 0, 2, 0);
    Click(box->Marks(), 246);
    EXPECT_EQ(Mark(kStaff, 0, 2), 0u);
    EXPECT_EQ(Mark(kStaff, 1, 2), RhythmMark::Segno);
}

TEST_F(MarksTest, RemoveOnABlankColumnDeletesTheSameOrdinalButNoRepeatColumn)
{
    // The tablature bar gets a second blank column; the staff-notation layer 1 has a repeat
    // column as its only blank column.
    Bar(kTab).AppendBlankColumn();
    BarColumn repeat = BarColumn::Blank(Bar(kStaff, 1).GetLayout());
    repeat.SetStaffFlags(0, NF::BarLineMarks);
    Bar(kStaff, 1).SetColumn(3, repeat);
    // The caret is on the first blank column, so each bar loses its first: the tablature's last
    // column goes from 4 to 3 and layer 0's from 3 to 2.
    MoveCaret(kTab, 0, 3, 0);
    Click(box->Marks(), 246);
    EXPECT_EQ(Bar(kTab).GetLastColumn(), 3);
    EXPECT_EQ(Bar(kStaff, 0).GetLastColumn(), 2);
    EXPECT_EQ(Bar(kStaff, 1).GetLastColumn(), 3) << "the repeat column stays";

    // The tablature's second blank column has moved up to 3 and is now its first; layer 0 has no
    // blank column left to lose.
    MoveCaret(kTab, 0, 3, 0);
    Click(box->Marks(), 246);
    EXPECT_EQ(Bar(kTab).GetLastColumn(), 2);
    EXPECT_EQ(Bar(kStaff, 0).GetLastColumn(), 2) << "a bar with fewer blank columns stays";
}
