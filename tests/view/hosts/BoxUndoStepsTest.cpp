// What the user changes through the Measure and Note Attributes boxes and the Section Options is
// an undo step of its own: an Undo after it takes back that change and leaves the edits before it,
// and an Undo of an older edit never takes a later change of the boxes along. Keys typed into one
// field are one step.
#include "MeasureBoxFixture.h"
#include "view/undo/UndoMusic.h"

#include "dialogs/measure-attributes/CBarAttrPage1.h"
#include "dialogs/measure-attributes/CBarAttrPage2.h"
#include "dialogs/measure-attributes/CBarAttrPage3.h"
#include "dialogs/measure-attributes/CBarAttrPage5.h"
#include "dialogs/note-attributes/CNoteAttrPage1.h"
#include "dialogs/note-attributes/CNoteAttrPage3.h"
#include "dialogs/note-attributes/CNoteAttribDialog.h"
#include "dialogs/note-attributes/NoteAttributeCodes.h"
#include "dialogs/section-options/SectionOptions.h"
#include "dialogs/tunings/BuiltInTunings.h"
#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"

#include <QPlainTextEdit>
#include <QTest>

#include <functional>

namespace {

using namespace edit_fixtures;
using E = CBarAttrPage1;
using M = CBarAttrPage2;
using T = CBarAttrPage3;
using N = CBarAttrPage5;

constexpr int kVoice = 0;
constexpr int kLute = 1;
constexpr int kFirstCourse = BarColumn::Tab::kFirstCourse;

struct BoxSteps : MeasureBoxFixture {
    // A fret typed through the view's keys on the lute's first course: the older edit.
    void TypeFret(int measure)
    {
        PutCaret(view, kLute, measure, 0);
        view->EditCaret.Line = kFirstCourse;
        QTest::keyClick(view, Qt::Key_E);
        view->MeasureBox->UpdatePages();
    }
    void Type(Tab tab, int id, const QString& text)
    {
        QTest::keyClicks(Find<QPlainTextEdit>(tab, id), text);
    }
    quint16 MeterOf(int staff, int measure) { return Bar(staff, 0, measure).TestBarFlags(BarFlags::MeterMask); }
    // Undo, and the music is as it was.
    void ExpectUndoTo(const QByteArray& state, const char* what)
    {
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO)) << what;
        EXPECT_TRUE(SameMusic(Bytes(Doc()), state)) << what;
    }
};

// Each control is one step (typing into a field one for all its keys); Undo takes it back and
// leaves the fret typed before it, a second Undo takes the fret; Redo brings both again.
TEST_F(BoxSteps, EachControlOfTheMeasureBoxIsAStepOfItsOwn)
{
    struct Case {
        const char* what;
        Tab tab;
        std::function<void(BoxSteps&)> act;
        int steps;
    };
    const Case cases[] = {
        {"a meter", Meter, [](BoxSteps& t) { t.Click(Meter, M::IDC_METER_3); }, 1},
        {"a meter, then another", Meter,
         [](BoxSteps& t) {
             t.Click(Meter, M::IDC_METER_C);
             t.Click(Meter, M::IDC_METER_3);
         },
         2},
        {"a first ending", Endings, [](BoxSteps& t) { t.Click(Endings, E::IDC_FIRST_ENDING); }, 1},
        {"a double bar line", Endings, [](BoxSteps& t) { t.Click(Endings, E::IDC_DOUBLE_BAR); }, 1},
        {"a dashed bar line", Endings, [](BoxSteps& t) { t.Click(Endings, E::IDC_DASHED_BAR); }, 1},
        {"a text typed, which its first key stores", Text,
         [](BoxSteps& t) {
             t.Click(Text, T::IDC_NEW);
             t.Type(Text, T::IDC_TEXT, QStringLiteral("Lento"));
         },
         1},
        {"a footnote typed", Notes,
         [](BoxSteps& t) {
             t.Click(Notes, N::IDC_NEW);
             t.Type(Notes, N::IDC_FOOTNOTE, QStringLiteral("ms. c"));
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWithBox(LuteAndVoice(true));
        ShowTab(c.tab);
        const QByteArray untyped = Bytes(Doc());
        TypeFret(1);
        const QByteArray typed = Bytes(Doc());
        const int snapshots = SnapshotCount(view);
        Caret(kVoice, 1, 0);
        c.act(*this);
        const QByteArray changed = Bytes(Doc());
        ASSERT_FALSE(SameMusic(changed, typed));
        EXPECT_EQ(SnapshotCount(view), snapshots + c.steps);

        for (int step = 0; step < c.steps; ++step)
            ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_TRUE(SameMusic(Bytes(Doc()), typed)) << "the box's change goes, the fret stays";
        ExpectUndoTo(untyped, "then the fret");
        for (int step = 0; step <= c.steps; ++step)
            ASSERT_TRUE(Run(view, ID_EDIT_REDO));
        EXPECT_TRUE(SameMusic(Bytes(Doc()), changed));
    }
}

// A key typed into a field after a caret move, or after an edit elsewhere, starts a step of its
// own; the box refreshing its fields as the caret moves takes none.
TEST_F(BoxSteps, TypingInAFieldContinuesItsStepOnlyWhereItStarted)
{
    OpenWithBox(LuteAndVoice(true));
    ShowTab(Text);
    Caret(kVoice, 1, 0);
    Click(Text, T::IDC_NEW);
    Type(Text, T::IDC_TEXT, QStringLiteral("Len"));
    const int snapshots = SnapshotCount(view);
    for (int measure : {2, 1})
        Caret(kVoice, measure, 0);
    EXPECT_EQ(SnapshotCount(view), snapshots) << "refreshing the fields changes nothing";
    TypeFret(3);
    const QByteArray fretted = Bytes(Doc());
    Caret(kVoice, 1, 0);
    Find<QPlainTextEdit>(Text, T::IDC_TEXT)->moveCursor(QTextCursor::End);
    Type(Text, T::IDC_TEXT, QStringLiteral("to"));
    EXPECT_EQ(Bar(kVoice, 0, 1).Texts()[0].text, QStringLiteral("Lento"));
    EXPECT_EQ(SnapshotCount(view), snapshots + 2);
    ExpectUndoTo(fretted, "the keys typed after the fret");
}

// F5's Instrument page, then F2's meter: one Undo takes the meter alone, the next the instrument.
TEST_F(BoxSteps, AnInstrumentChangeAndALaterMeterAreUndoneApart)
{
    OpenWithBox(LuteAndVoice(true));
    const StaffTuning seven = BuiltInTunings::Rows()[size_t(BuiltInTunings::kRenaissance7)].tuning;
    dialogs->sectionOptions.answers.push_back(DialogScript<SectionOptions>::Reply::Make([&](const SectionOptions& shown) {
        SectionOptions chosen = shown;
        chosen.instrument->tunings[size_t(kLute)] = seven;
        return std::optional(chosen);
    }));
    ASSERT_TRUE(Run(view, ID_OPTIONS_SECTION));
    ASSERT_EQ(Section().Staff(kLute).tuning, seven);
    const QByteArray tuned = Bytes(Doc());
    ShowTab(Meter);
    Caret(kVoice, 2, 0);
    Click(Meter, M::IDC_METER_3);
    ASSERT_EQ(MeterOf(kVoice, 2), kMeterThree);

    ExpectUndoTo(tuned, "the meter goes");
    EXPECT_EQ(Section().Staff(kLute).tuning, seven) << "the instrument stays";
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_NE(Section().Staff(kLute).tuning, seven);
}

// Meters and a text, then a change of the tablature's format on F5: Undo takes the format back
// alone, and the caret stays on the staff's lines.
TEST_F(BoxSteps, AStyleChangeIsUndoneApartFromTheMetersAndTextBeforeIt)
{
    OpenWithBox(LuteAndVoice(true));
    ShowTab(Meter);
    Caret(kVoice, 1, 0);
    Click(Meter, M::IDC_METER_C);
    Caret(kVoice, 2, 0);
    Click(Meter, M::IDC_METER_CUT_C);
    ShowTab(Text);
    Caret(kVoice, 1, 0);
    Click(Text, T::IDC_NEW);
    Type(Text, T::IDC_TEXT, QStringLiteral("Lento"));
    const QByteArray written = Bytes(Doc());
    const int format = Section().tabFormat;
    const int other = format == TabFormat::Italian ? TabFormat::French : TabFormat::Italian;
    PutCaret(view, kLute, 1, 0);
    view->EditCaret.Line = 7;
    dialogs->sectionOptions.answers.push_back(DialogScript<SectionOptions>::Reply::Make([&](const SectionOptions& shown) {
        SectionOptions chosen = shown;
        chosen.styles.tabFormat = other;
        return std::optional(chosen);
    }));
    ASSERT_TRUE(Run(view, ID_OPTIONS_SECTION));
    ASSERT_EQ(Section().tabFormat, other);

    ExpectUndoTo(written, "the format goes, the meters and the text stay");
    EXPECT_EQ(Section().tabFormat, format);
    EXPECT_EQ(MeterOf(kVoice, 1), kMeterC);
    EXPECT_EQ(MeterOf(kVoice, 2), kMeterCutC);
    ASSERT_EQ(Bar(kVoice, 0, 1).Texts().size(), 1);
    EXPECT_EQ(Bar(kVoice, 0, 1).Texts()[0].text, QStringLiteral("Lento"));
    EXPECT_EQ(view->EditCaret.Staff, kLute);
    EXPECT_EQ(view->EditCaret.Line, ::EditCaret::kTablatureStartLine) << "the caret on the staff";
}

struct NoteBoxSteps : BoxSteps {
    CNoteAttribDialog* noteBox = nullptr;

    void OpenWithNoteBox()
    {
        frames.clear();
        dialogs->boxes.offered = true;
        dialogs->boxes.realNoteBox = true;
        view = Open(LuteAndVoice(false));
        ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
        noteBox = dynamic_cast<CNoteAttribDialog*>(view->NoteBox);
        ASSERT_NE(noteBox, nullptr);
        QCoreApplication::processEvents();
    }
    void ClickIn(QWidget& page, int control)
    {
        QTest::mouseClick(FindControl<QAbstractButton>(page, control), Qt::LeftButton);
    }
};

// An ornament, then a segno on the Marks page: one Undo takes the segno alone. A mark removed
// comes back with Undo.
TEST_F(NoteBoxSteps, AMarkIsAStepOfItsOwn)
{
    constexpr int kLuteStaff = 0;
    constexpr int kTrill = 229;
    constexpr int kSegno = 258;
    constexpr int kMarksTab = 2;
    OpenWithNoteBox();
    const auto mark = [&] { return Bar(kLuteStaff, 0, 0).GetNoteFlags(1, 0) & RhythmMark::Mask; };
    PutCaret(view, kLuteStaff, 0, 0);
    view->EditCaret.Line = kFirstCourse;
    ClickIn(noteBox->Ornaments(), kTrill);
    ASSERT_NE(NoteFlags::Ornament(Bar(kLuteStaff, 0, 0).GetNoteFlags(0, kFirstCourse)), 0u);
    const QByteArray trilled = Bytes(Doc());
    noteBox->Sheet().Pages()->setCurrentIndex(kMarksTab);
    QCoreApplication::processEvents();
    PutCaret(view, kLuteStaff, 0, 1);
    ClickIn(noteBox->Marks(), kSegno);
    ASSERT_EQ(mark(), RhythmMark::Segno);
    const QByteArray marked = Bytes(Doc());

    ExpectUndoTo(trilled, "the segno goes, the trill stays");
    ASSERT_TRUE(Run(view, ID_EDIT_REDO));
    ClickIn(noteBox->Marks(), NoteAttribControl::Remove);
    ASSERT_EQ(mark(), 0u);
    ExpectUndoTo(marked, "the removed segno comes back");

    const int snapshots = SnapshotCount(view);
    PutCaret(view, kLuteStaff, 0, 2);
    ClickIn(noteBox->Marks(), NoteAttribControl::Remove);
    EXPECT_EQ(SnapshotCount(view), snapshots) << "nothing to remove, no step";
}

} // namespace
