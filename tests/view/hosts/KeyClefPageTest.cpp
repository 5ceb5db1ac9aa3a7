/*
 * Checks that key, mode and clef choices change the section from the caret's measure on, and that
 * a refused choice leaves its bytes and the list as they were. Each test opens a fresh box over
 * the trio, places the caret, sets the staves and notes options and picks a list row; the results
 * are read straight from the bars. All staves must be unticked before unchanged notes are asked
 * for: with the lute among the staves that option is disabled, and clicking a disabled button does
 * nothing.
 */
#include "MeasureBoxFixture.h"

#include "dialogs/measure-attributes/CBarAttrPage4.h"
#include "model/sections/SectionStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <functional>

namespace {

using namespace edit_fixtures;
using K = CBarAttrPage4;

constexpr int kMeasures = 4;
// A row less 7 is the code of the major key: C is 7 - 7 = 0, G is 1, D is 2, B is 12 - 7 = 5, and
// row 0 gives -7.
constexpr int kItemC = 7;
constexpr int kItemG = 8;
constexpr int kItemD = 9;
constexpr int kItemB = 12;
// Note codes: F above middle C, and G below it (the G above would be the blank's code).
constexpr int kCodeF = 31;
// Codes rise by one for each scale step, so this G lies 31 - 6 = 25.
constexpr int kCodeLowG = 25;

// Two staff-notation staves (the first with one layer, the second with two) over a lute, four
// measures in C; the voices hold an F, a rest and a G flat.
std::unique_ptr<CVelmaroDoc> Trio()
{
    auto piece = MakeSection(u"MMT", kMeasures, QStringLiteral("Trio"));
    // AddLayer works on the selected staff, so staff 1 is selected for it and staff 0 again before
    // the document is laid out.
    piece->SelectStaff(1);
    piece->AddLayer();
    for (int i = 0; i < kMeasures; ++i) {
        // N takes 10 less the code, so the F is passed as 10 - 31 = -21. The tests count on this
        // order: column 0 the F, 1 the rest, 2 the G flat.
        SetStaff(piece->BarAt(0, 0, i), kTreble, {N('4', 10 - kCodeF), Rest('4'), N('4', 10 - kCodeLowG, NoteFlags::Flat)});
        for (int l = 0; l < 2; ++l)
            SetStaff(piece->BarAt(1, l, i), kTreble, {N('3', 10 - kCodeF)});
        // The rhythm comes first, then six courses. The open sixth course in the second chord
        // cannot go down a semitone, which the refusal and Retry tests depend on.
        SetTab(piece->BarAt(2, 0, i), {"3c.....", "3.....a"});
    }
    piece->SelectStaff(0);
    return LaidOutDocument(std::move(piece));
}

// Starts each test with the box open on the Key / Clef page and nothing chosen yet: all staves are
// ticked and the notes are transposed.
struct KeyClefPage : MeasureBoxFixture {
    void SetUp() override
    {
        OpenWithBox(Trio());
        ShowTab(KeyClef);
    }
    K& Page() { return *box->KeyClefPage(); }
    // Acts as a user's pick from a list. setCurrentIndex does not emit activated, so the signal is
    // sent by hand.
    void Choose(int id, int item)
    {
        auto* list = Find<QComboBox>(KeyClef, id);
        ASSERT_TRUE(list->isEnabled());
        list->setCurrentIndex(item);
        emit list->activated(item);
    }
    // One key per measure of a layer; 255 stands for a measure that brings no key change.
    std::vector<int> Keys(int staff, int layer)
    {
        std::vector<int> keys;
        for (int i = 0; i < kMeasures; ++i)
            keys.push_back(Bar(staff, layer, i).key);
        return keys;
    }
    // Byte 1 of a staff-notation column is the code of its first note.
    quint8 Code(int staff, int layer, int measure, int column) { return (*Bar(staff, layer, measure).GetColumn(column))[1]; }
    // Courses count from 0 at the top. Letters are stored as digits, so a "c" reads back as '2'.
    quint8 TabCharacter(int measure, int column, int course)
    {
        return (*Bar(2, 0, measure).GetColumn(column))[BarColumn::Tab::kFirstCourse + course];
    }
};

TEST_F(KeyClefPage, TheKeyCodeFollowsTheItemAndTheMode)
{
    Click(KeyClef, K::IDC_ALL_STAVES);   // the caret staff alone
    Click(KeyClef, K::IDC_NOTES_UNCHANGED);
    Caret(0, 1, 0);
    Choose(K::IDC_KEY, kItemG);
    // In major the code is the row less 7; minor moves it 10 further from zero. G goes from 1 to
    // 11, D from 2 to 12, and row 0 from -7 to -17.
    EXPECT_EQ(Bar(0, 0, 1).key, 1);
    Click(KeyClef, K::IDC_MINOR);
    EXPECT_EQ(Bar(0, 0, 1).key, 11);
    Click(KeyClef, K::IDC_MINOR);
    EXPECT_EQ(Bar(0, 0, 1).key, 11) << "twice is once";
    Choose(K::IDC_KEY, kItemD);
    EXPECT_EQ(Bar(0, 0, 1).key, 12);
    Choose(K::IDC_KEY, 0);
    EXPECT_EQ(Bar(0, 0, 1).key, -17);
    Click(KeyClef, K::IDC_MAJOR);
    EXPECT_EQ(Bar(0, 0, 1).key, -7);
    // The key in effect again changes nothing.
    Doc().SetModifiedFlag(false);
    // With the flag cleared and the bytes kept, a needless rewrite of the same key would show in
    // one of the two checks below.
    const QByteArray before = Bytes(Section());
    Choose(K::IDC_KEY, 0);
    EXPECT_EQ(Bytes(Section()), before);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(KeyClefPage, AKeyRepeatedOnALaterMeasureIsNoChangeAndLaterRepetitionsGo)
{
    // This click has no effect, since the option is disabled while all staves are ticked; the
    // assertion below confirms the state.
    Click(KeyClef, K::IDC_NOTES_UNCHANGED);
    ASSERT_FALSE(Find(KeyClef, K::IDC_NOTES_UNCHANGED)->isEnabled()) << "a lute among the staves";
    Click(KeyClef, K::IDC_NOTES_REWRITTEN);
    // Measures 2 and 3 get G directly in the model, so that a G chosen on measure 1 turns them
    // into repetitions.
    for (int s = 0; s < 3; ++s)
        for (int l = 0; l <= Section().Staff(s).lastLayer; ++l)
            for (const int i : {2, 3})
                Section().BarAt(s, l, i).key = 1;
    Caret(0, 1, 0);
    Choose(K::IDC_KEY, kItemG);
    for (int s = 0; s < 3; ++s)
        for (int l = 0; l <= Section().Staff(s).lastLayer; ++l)
            EXPECT_EQ(Keys(s, l), (std::vector<int>{0, 1, 255, 255})) << s << l;
    Caret(0, 2, 0);
    Choose(K::IDC_KEY, kItemC);
    // C differs from the G in effect at measure 2, so it is stored there as 0. Choosing G again
    // repeats measure 1, and the entry goes back to 255.
    EXPECT_EQ(Keys(0, 0), (std::vector<int>{0, 1, 0, 255}));
    Choose(K::IDC_KEY, kItemG);
    EXPECT_EQ(Keys(0, 0), (std::vector<int>{0, 1, 255, 255}));
}

TEST_F(KeyClefPage, RewrittenNotesKeepSoundingAndTheLuteStaysAsItIs)
{
    Click(KeyClef, K::IDC_NOTES_REWRITTEN);
    Caret(0, 2, 0);
    // Copies the lute's columns by value, so the picture taken before the change stays comparable
    // after it.
    const auto columns = [this] {
        std::vector<BarColumn> all;
        for (int k = 0; k < Bar(2, 0, 2).GetColumnCount(); ++k)
            all.push_back(*Bar(2, 0, 2).GetColumn(k));
        return all;
    };
    const std::vector<BarColumn> lute = columns();
    Choose(K::IDC_KEY, kItemG);
    for (const int i : {2, 3}) {
        const BarColumn& f = *Bar(0, 0, i).GetColumn(0);
        // Accidental flags count against the signature: G major makes the F sharp, and the flat
        // lowers it back to natural. The G flat becomes code 25 - 1 = 24, an F that the signature
        // already sharpens, so it needs no flag.
        EXPECT_EQ(f.StaffFlags(0) & NoteFlags::Flat, NoteFlags::Flat) << "F keeps sounding natural";
        const BarColumn& g = *Bar(0, 0, i).GetColumn(2);
        EXPECT_EQ(g[1], kCodeLowG - 1) << "G flat is F sharp";
        EXPECT_EQ(g.StaffFlags(0) & NoteFlags::Accidentals, 0u);
    }
    EXPECT_EQ(Code(0, 0, 1, 0), kCodeF);
    EXPECT_EQ(Bar(0, 0, 1).GetColumn(0)->StaffFlags(0) & NoteFlags::Flat, 0u) << "before the caret nothing changes";
    EXPECT_TRUE(columns() == lute);
    EXPECT_EQ(Bar(2, 0, 2).key, 1) << "the new key stands on every staff";
}

// The letter "c" on the first course falls to "b", stored '1'. Measures 1 to 3 all change, and a
// single restore must bring them all back.
TEST_F(KeyClefPage, TransposingALuteFromCToBMovesItsNotesDownASemitoneAsOneUndoStep)
{
    Click(KeyClef, K::IDC_ALL_STAVES);   // the caret staff alone
    Caret(2, 1, 0);
    // No open sixth course in the lute's measures from 1 on.
    for (int i = 1; i < kMeasures; ++i)
        SetTab(Bar(2, 0, i), {"3c.....", "3...d.."});
    const QByteArray before = Bytes(Section());
    Choose(K::IDC_KEY, kItemB);
    EXPECT_EQ(TabCharacter(1, 0, 0), quint8('1'));
    EXPECT_EQ(TabCharacter(0, 0, 0), quint8('2')) << "before the caret nothing changes";
    EXPECT_EQ(Bar(2, 0, 1).key, 5);
    EXPECT_TRUE(Doc().IsModified());
    view->RestoreUndoState();
    EXPECT_EQ(Bytes(Section()), before);
}

// Both cases stop the move to B, one because the sixth course has no pitch, the other because its
// open note cannot go lower and the user aborts.
TEST_F(KeyClefPage, GivingUpATranspositionLeavesTheSectionAsItWas)
{
    Click(KeyClef, K::IDC_ALL_STAVES);
    Caret(2, 1, 0);
    struct Case {
        const char* what;
        bool missingCourse;
        MessageAnswer answer;
    };
    const Case cases[] = {
        {"a course the tuning lacks", true, MessageAnswer::Ok},
        {"notes that do not fit, Abort", false, MessageAnswer::Abort},
    };
    for (const Case& c : cases) {
        if (c.missingCourse)
            Section().Staff(2).tuning.pitch[5] = 0;
        else
            Section().Staff(2).tuning = StaffTuning::Default();
        messages->QueueAnswer(c.answer);
        const QByteArray before = Bytes(Section());
        Choose(K::IDC_KEY, kItemB);
        EXPECT_EQ(Bytes(Section()), before) << c.what;
        EXPECT_EQ(Page().KeyInEffect(), 0) << c.what;
        EXPECT_EQ(Find<QComboBox>(KeyClef, K::IDC_KEY)->currentIndex(), kItemC) << c.what;
        ASSERT_FALSE(messages->messages.empty());
        // Emptied for each case, or the second could pass on the first one's message.
        messages->messages.clear();
    }
}

// The caret on a voice, the key for every staff, Notes transposed: the lute lacks a course, the
// change is refused, and the list chosen from with the keyboard shows the key stored again.
TEST_F(KeyClefPage, ARefusedKeyPutsTheListBackToTheStoredKey)
{
    Caret(0, 1, 0);
    ASSERT_TRUE(Find<QCheckBox>(KeyClef, K::IDC_ALL_STAVES)->isChecked());
    Section().Staff(2).tuning.pitch[5] = 0;
    const QByteArray before = Bytes(Section());
    auto* list = Find<QComboBox>(KeyClef, K::IDC_KEY);
    // A widget receives the keyboard focus only in the active window, so the box is activated
    // first.
    QApplication::setActiveWindow(box);
    list->setFocus();
    // A real key press moves the list from C to G by the widget's own path, unlike Choose, which
    // sets the row itself.
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(Bytes(Section()), before);
    EXPECT_EQ(list->currentIndex(), kItemC);
    EXPECT_EQ(Page().KeyInEffect(), 0);
}

TEST_F(KeyClefPage, RetryOffersTheTuningOfTheStaffThatFailedAndStartsAgain)
{
    // Stays installed until the end of the test, when its destructor puts the previous sheet back.
    ScopedTuningSheet sheet;
    // The caret on the first voice; the lute's open sixth course cannot go down.
    Caret(0, 1, 0);
    messages->QueueAnswer(MessageAnswer::Retry);
    StaffTuning lower = StaffTuning::Default();
    lower.pitch[5] = 41;
    sheet->answers.push_back(lower);
    Choose(K::IDC_KEY, kItemB);
    // The tuning offered is that of staff 2, where the move failed, although the caret is on staff
    // 0.
    EXPECT_EQ(sheet->staves, std::vector<int>{2});
    EXPECT_EQ(sheet->titles, QStringList{QStringLiteral("Instrument Tuning")});
    EXPECT_EQ(Section().Staff(2).tuning.pitch[5], 41);
    EXPECT_EQ(Section().Staff(2).tuning.octave, StaffTuning::Default().octave);
    EXPECT_EQ(Bar(0, 0, 1).key, 5);
    EXPECT_EQ(Bar(2, 0, 1).key, 5);
    // The voices moved once, up to B: six steps.
    EXPECT_EQ(Code(0, 0, 1, 0), kCodeF + 6);
    EXPECT_EQ(Code(1, 1, 1, 0), kCodeF + 6);
}

TEST_F(KeyClefPage, ClefChangesMoveCodesOrSpansAndMarkTheOtherStaves)
{
    Caret(0, 1, 0);
    const quint8 before = Code(0, 0, 2, 0);
    Click(KeyClef, K::IDC_ALL_STAVES);
    Click(KeyClef, K::IDC_NOTES_UNCHANGED);
    Choose(K::IDC_CLEF, kBass - 1);
    // Unchanged notes keep their place on the staff, so their codes take on the new clef's
    // pitches: from treble to bass is 12 steps down, 31 to 19.
    for (const int i : {1, 2, 3})
        EXPECT_EQ(Code(0, 0, i, 0), quint8(before - 12)) << i;
    EXPECT_EQ(Code(0, 0, 0, 0), before);
    EXPECT_EQ(Bar(0, 0, 1).clef, kBass);
    // -1 marks a measure whose clef change stands on another staff; once the change is gone, the
    // mark returns to 0.
    EXPECT_EQ(Bar(1, 0, 1).clef, -1);
    EXPECT_EQ(Bar(1, 1, 1).clef, -1);
    EXPECT_EQ(Bar(2, 0, 1).clef, -1);
    // The rest of the single-layer staff goes to the bass clef's middle line.
    EXPECT_EQ(qint8(Code(0, 0, 1, 1)), ClefStep(kBass) - 4);
    EXPECT_EQ(Page().ClefInEffect(), kBass);

    // Back to the treble clef of the measure before: no change there any more.
    Click(KeyClef, K::IDC_NOTES_TRANSPOSED);
    // Added after the move to bass, so the step back to treble is the only one it goes through.
    // Its position moves by 12 while the codes stay at 19.
    Bar(0, 0, 2).AddSpan(0, 0, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0);
    const int start = Bar(0, 0, 2).SpanAt(0).StartPosition();
    Choose(K::IDC_CLEF, kTreble - 1);
    EXPECT_EQ(Bar(0, 0, 1).clef, 0);
    EXPECT_EQ(Bar(1, 0, 1).clef, 0);
    EXPECT_EQ(Bar(0, 0, 2).SpanAt(0).StartPosition(), start + 12);
    EXPECT_EQ(Code(0, 0, 2, 0), quint8(before - 12)) << "transposed: the codes stay";
}

TEST_F(KeyClefPage, AClefChangeThatWouldPushANoteOutOfItsByteIsRefused)
{
    Caret(0, 1, 0);
    Click(KeyClef, K::IDC_ALL_STAVES);
    Click(KeyClef, K::IDC_NOTES_UNCHANGED);
    (*Bar(0, 0, 3).GetColumn(0))[1] = quint8(qint8(-120));
    Doc().SetModifiedFlag(false);
    const QByteArray before = Bytes(Section());
    // Codes are signed bytes: -120 - 12 = -132 falls below -128. Measures 1 and 2 would fit, yet
    // nothing at all may change.
    Choose(K::IDC_CLEF, kBass - 1);
    EXPECT_EQ(Bytes(Section()), before);
    EXPECT_EQ(SnapshotCount(view), 0) << "no undo step";
    ASSERT_EQ(messages->messages.size(), 1u);
    // Index 3 is named to the user as measure 4.
    EXPECT_TRUE(messages->messages[0].text.contains(QStringLiteral("measure 4"))) << messages->messages[0].text.toStdString();
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Find<QComboBox>(KeyClef, K::IDC_CLEF)->currentIndex(), kTreble - 1);
}

// A key or clef reaches the measures after the caret's: Undo brings every one of them back at once.
TEST_F(KeyClefPage, KeyModeAndClefChangesAreOneUndoStepEach)
{
    struct Case {
        const char* what;
        int notes;
        std::function<void(KeyClefPage&)> change;
    };
    const Case cases[] = {
        {"a key with the notes rewritten", K::IDC_NOTES_REWRITTEN,
         [](KeyClefPage& t) { t.Choose(K::IDC_KEY, kItemG); }},
        {"a key", K::IDC_NOTES_UNCHANGED, [](KeyClefPage& t) { t.Choose(K::IDC_KEY, kItemD); }},
        {"the mode", K::IDC_NOTES_UNCHANGED, [](KeyClefPage& t) { t.Click(KeyClef, K::IDC_MINOR); }},
        {"a clef with the notes moved", K::IDC_NOTES_UNCHANGED,
         [](KeyClefPage& t) { t.Choose(K::IDC_CLEF, kBass - 1); }},
    };
    for (const Case& c : cases) {
        Caret(0, 1, 0);
        Click(KeyClef, c.notes);
        // An older step of another measure, which must stay where it is.
        ASSERT_TRUE(view->SaveUndoState(UndoMode::CaretMeasure));
        const QByteArray before = Bytes(Section());
        c.change(*this);
        // Without a real change the undo check below would prove nothing.
        EXPECT_NE(Bytes(Section()), before) << c.what;
        // The older step and exactly one for the change. Discarding the history at the end lets
        // the next case count from zero again.
        EXPECT_EQ(SnapshotCount(view), 2) << c.what;
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO)) << c.what;
        EXPECT_EQ(Bytes(Section()), before) << c.what;
        view->DiscardUndoHistory();
    }
}

// The lute on staff 2 has no clef to choose, while the voice on staff 1 does.
TEST_F(KeyClefPage, TheClefListServesStaffNotationOnly)
{
    Caret(2, 1, 0);
    EXPECT_FALSE(Find<QComboBox>(KeyClef, K::IDC_CLEF)->isEnabled());
    Caret(1, 1, 0);
    EXPECT_TRUE(Find<QComboBox>(KeyClef, K::IDC_CLEF)->isEnabled());
}

} // namespace
