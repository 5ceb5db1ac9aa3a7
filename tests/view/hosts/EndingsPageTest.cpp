#include "MeasureBoxFixture.h"

#include "dialogs/measure-attributes/CBarAttrPage1.h"
#include "support/ModalRuns.h"

namespace {

using namespace edit_fixtures;
using P = CBarAttrPage1;

struct EndingsPage : MeasureBoxFixture {
    void SetUp() override { OpenWithBox(LuteAndVoice(false)); }
    P& Page() { return *box->EndingsPage(); }
    // Every staff's and layer's measure i: its flag word.
    std::vector<quint16> Flags(int measure)
    {
        return {Bar(0, 0, measure).TestBarFlags(0xFFFF), Bar(1, 0, measure).TestBarFlags(0xFFFF),
                Bar(1, 1, measure).TestBarFlags(0xFFFF)};
    }
    // The lute's columns one unit wide, the voice's two units: both measures four units long.
    void Widths(int measure, std::vector<float> lute, std::vector<float> voice)
    {
        for (size_t k = 0; k < lute.size(); ++k)
            Bar(0, 0, measure).SetColumnSpacing(lute[k], int(k));
        for (int l = 0; l < 2; ++l) {
            for (size_t k = 0; k < voice.size(); ++k)
                Bar(1, l, measure).SetColumnSpacing(voice[k], int(k));
        }
    }
    // The columns of a measure that carry a mark bit.
    static std::vector<int> MarkColumns(const CBar& bar, quint32 bit)
    {
        std::vector<int> columns;
        for (int k = 0; k < bar.GetColumnCount(); ++k) {
            if (bar.GetNoteFlags(k, 0) & bit)
                columns.push_back(k);
        }
        return columns;
    }
    // A blank mark column inserted into a measure.
    static void InsertMark(CBar& bar, int column, quint32 bit)
    {
        bar.InsertBlankColumn(column);
        bar.SetNoteFlags(column, 0, bit);
    }
};

// Bar lines are the same on every staff, whichever staff the caret is on; only the closing and
// opening double bars stay on the caret staff while the staves break at the section's last measure.
TEST_F(EndingsPage, TogglesTheirMarksOnEveryStaffAndOffAgain)
{
    struct Case {
        int id;
        quint16 set;
        bool caretStaffWhenBroken;
    };
    const Case cases[] = {
        {P::IDC_HIDDEN_BAR, 0x0200, false},     {P::IDC_DASHED_BAR, 0x0800, false},
        {P::IDC_SHORT_BAR, 0x1800, false},      {P::IDC_DOTTED_DOUBLE_BAR, 0x0100, false},
        {P::IDC_DOUBLE_BAR, 0x0080, true},      {P::IDC_FINAL_BAR, 0x0180, true},
        {P::IDC_OPENING_DOUBLE_BAR, 0x1000, true},
    };
    for (const bool breakAtLast : {false, true}) {
        Doc().breakStavesAtLastBar = breakAtLast ? 1 : 0;
        for (const int staff : {0, 1}) {
            for (const Case& c : cases) {
                Caret(staff, 2, 0);
                Click(Endings, c.id);
                const quint16 others = c.caretStaffWhenBroken && breakAtLast ? 0 : c.set;
                const std::vector<quint16> expected =
                    staff == 0 ? std::vector<quint16>{c.set, others, others} : std::vector<quint16>{others, c.set, c.set};
                EXPECT_EQ(Flags(2), expected) << c.id << " on staff " << staff << (breakAtLast ? ", broken" : "");
                Click(Endings, c.id);
                EXPECT_EQ(Flags(2), (std::vector<quint16>{0, 0, 0})) << c.id;
            }
        }
    }
    Doc().breakStavesAtLastBar = 0;
    // The caret's measure decides: a mark that only another staff had goes to every staff, and a
    // second click takes it from every staff.
    Bar(0, 0, 2).SetBarFlags(0x0800);
    Caret(1, 2, 0);
    Click(Endings, P::IDC_DASHED_BAR);
    EXPECT_EQ(Flags(2), (std::vector<quint16>{0x0800, 0x0800, 0x0800}));
    Click(Endings, P::IDC_DASHED_BAR);
    EXPECT_EQ(Flags(2), (std::vector<quint16>{0, 0, 0}));
    // A field takes the new value in place of another.
    Click(Endings, P::IDC_DOUBLE_BAR);
    Click(Endings, P::IDC_FINAL_BAR);
    EXPECT_EQ(Flags(2), (std::vector<quint16>{0x0180, 0x0180, 0x0180}));
    Caret(1, 3, 0);
    Click(Endings, P::IDC_FLOURISH);
    EXPECT_EQ(Flags(3), (std::vector<quint16>{0x0400, 0x0400, 0x0400}));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(EndingsPage, RepeatSignsAtTheEdgesFlipTheMeasureFlagsOfEveryStaff)
{
    Caret(0, 1, 3);
    Click(Endings, P::IDC_REPEAT_CLOSING);
    EXPECT_EQ(Flags(1), (std::vector<quint16>{0x10, 0x10, 0x10}));
    Click(Endings, P::IDC_REPEAT_CLOSING);
    EXPECT_EQ(Flags(1), (std::vector<quint16>{0, 0, 0}));
    Caret(1, 1, 0);
    Click(Endings, P::IDC_REPEAT_OPENING);
    EXPECT_EQ(Flags(1), (std::vector<quint16>{0x08, 0x08, 0x08}));
    EXPECT_EQ(Bar(0, 0, 1).GetColumnCount(), 4);
    // The caret's measure decides what every staff gets.
    Bar(0, 0, 2).SetBarFlags(0x10);
    Caret(1, 2, 1);
    Click(Endings, P::IDC_REPEAT_CLOSING);
    EXPECT_EQ(Flags(2), (std::vector<quint16>{0x10, 0x10, 0x10}));
}

// A repeat sign inside a measure stands at the same time on every staff and layer, whichever staff
// the caret is on: after (closing) or before (opening) the caret's column where no staff holds a
// note across, and at the measure's edge as the measure's own sign when that is the nearest.
TEST_F(EndingsPage, RepeatSignsInsideAMeasureStandAtTheSameTimeOnEveryStaffAndLayer)
{
    struct Case {
        const char* what;
        int id;
        quint32 bit;
        int staff, column;
        std::vector<float> lute, voice;
        // Where the mark column stands in the lute's and the voice's measure; -1: none, the
        // measure's flag instead.
        int luteMark, voiceMark;
        quint16 flag;
    };
    const quint32 closing = NoteFlags::BarLineEnd;
    const quint32 opening = NoteFlags::BarLineStart;
    const Case cases[] = {
        {"closing after the second chord", P::IDC_REPEAT_CLOSING, closing, 0, 1, {1, 1, 1, 1}, {2, 2}, 2, 1, 0},
        {"closing after the voice's first note", P::IDC_REPEAT_CLOSING, closing, 1, 0, {1, 1, 1, 1}, {2, 2}, 2, 1, 0},
        {"closing after the first chord, the voice's note going on", P::IDC_REPEAT_CLOSING, closing, 0, 0,
         {1, 1, 1, 1}, {2, 2}, 2, 1, 0},
        {"closing after the third chord, the voice's note going on to the end", P::IDC_REPEAT_CLOSING, closing, 0, 2,
         {1, 1, 1, 1}, {2, 2}, -1, -1, 0x10},
        {"closing past the voice's end", P::IDC_REPEAT_CLOSING, closing, 0, 2, {1, 1, 1, 1}, {1, 1}, 3, 2, 0},
        {"opening before the third chord", P::IDC_REPEAT_OPENING, opening, 0, 2, {1, 1, 1, 1}, {2, 2}, 2, 1, 0},
        {"opening before the voice's second note", P::IDC_REPEAT_OPENING, opening, 1, 1, {1, 1, 1, 1}, {2, 2}, 2, 1,
         0},
        {"opening before the fourth chord, the voice's note begun before", P::IDC_REPEAT_OPENING, opening, 0, 3,
         {1, 1, 1, 1}, {2, 2}, 2, 1, 0},
        {"opening before the second chord, the voice's note begun with the measure", P::IDC_REPEAT_OPENING, opening, 0,
         1, {1, 1, 1, 1}, {2, 2}, -1, -1, 0x08},
        {"opening after columns of no width", P::IDC_REPEAT_OPENING, opening, 0, 2, {0, 0, 2, 2}, {2, 2}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Widths(1, c.lute, c.voice);
        Caret(c.staff, 1, c.column);
        Click(Endings, c.id);
        const auto marks = [](int at) { return at < 0 ? std::vector<int>{} : std::vector<int>{at}; };
        EXPECT_EQ(MarkColumns(Bar(0, 0, 1), c.bit), marks(c.luteMark)) << c.what;
        for (const int l : {0, 1})
            EXPECT_EQ(MarkColumns(Bar(1, l, 1), c.bit), marks(c.voiceMark)) << c.what;
        EXPECT_EQ(Flags(1), (std::vector<quint16>{c.flag, c.flag, c.flag})) << c.what;
        const QByteArray after = Bytes(Section());
        Click(Endings, c.id);
        EXPECT_EQ(Bytes(Section()), after) << c.what << ": a second press changes nothing";
    }
}

// An ending goes on over the caret's measure when the bracket open before it has the same number
// (and no repeat closed it); otherwise a bracket of that number starts there.
TEST_F(EndingsPage, EndingsFollowThePreviousMeasure)
{
    struct Case {
        const char* what;
        quint16 first, previous;
        int id;
        quint16 result;
    };
    const Case cases[] = {
        {"second ending without an ending before", 0, 0, P::IDC_SECOND_ENDING, 0},
        {"second ending after a first ending closing a repeat", 0, 0x20 | 0x10, P::IDC_SECOND_ENDING, 0x40},
        {"second ending after a first ending", 0, 0x20, P::IDC_SECOND_ENDING, 0x40},
        {"second ending after a second ending", 0, 0x40, P::IDC_SECOND_ENDING, 0x60},
        {"second ending after a second ending going on", 0x40, 0x60, P::IDC_SECOND_ENDING, 0x60},
        {"second ending after a first ending going on", 0x20, 0x60, P::IDC_SECOND_ENDING, 0x40},
        {"first ending", 0, 0, P::IDC_FIRST_ENDING, 0x20},
        {"first ending after a first ending", 0, 0x20, P::IDC_FIRST_ENDING, 0x60},
        {"first ending after a first ending closing a repeat", 0, 0x20 | 0x10, P::IDC_FIRST_ENDING, 0x20},
        {"first ending after a second ending", 0, 0x40, P::IDC_FIRST_ENDING, 0x20},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const int s : {0, 1}) {
            for (int l = 0; l <= Section().Staff(s).lastLayer; ++l) {
                Section().BarAt(s, l, 0).SetBarFlags(c.first);
                Section().BarAt(s, l, 1).SetBarFlags(c.previous);
            }
        }
        Caret(1, 2, 0);
        Click(Endings, c.id);
        EXPECT_EQ(Flags(2), (std::vector<quint16>{c.result, c.result, c.result})) << c.what;
        EXPECT_EQ(Doc().IsModified(), c.result != 0) << c.what;
    }
    Caret(0, 0, 0);
    Click(Endings, P::IDC_SECOND_ENDING);
    EXPECT_EQ(Flags(0), (std::vector<quint16>{0, 0, 0}));
}

// A first ending put by mistake on the measure of the second is mended by the second ending.
TEST_F(EndingsPage, TheSecondEndingTakesBackAFirstEndingPutOnItsMeasure)
{
    for (const int s : {0, 1}) {
        for (int l = 0; l <= Section().Staff(s).lastLayer; ++l) {
            Section().BarAt(s, l, 1).SetBarFlags(0x20);
            Section().BarAt(s, l, 2).SetBarFlags(0x40 | 0x0180);
        }
    }
    Caret(0, 2, 0);
    Click(Endings, P::IDC_FIRST_ENDING);
    EXPECT_EQ(Flags(2), (std::vector<quint16>{0x60 | 0x0180, 0x60 | 0x0180, 0x60 | 0x0180}));
    Click(Endings, P::IDC_SECOND_ENDING);
    EXPECT_EQ(Flags(2), (std::vector<quint16>{0x40 | 0x0180, 0x40 | 0x0180, 0x40 | 0x0180}));
}

TEST_F(EndingsPage, RemoveAllKeepsTheMeterAndPlacesTheCaret)
{
    for (const int s : {0, 1})
        for (int l = 0; l <= Section().Staff(s).lastLayer; ++l)
            Section().BarAt(s, l, 1).SetBarFlags(kMeterC | 0x0010 | 0x0080 | 0x0020);
    // The lute: a mark column before the caret's chord and one after it; the voice: one mark
    // column in each layer, both before the caret's time.
    InsertMark(Bar(0, 0, 1), 1, NoteFlags::BarLineStart);
    InsertMark(Bar(0, 0, 1), 4, NoteFlags::BarLineEnd);
    InsertMark(Bar(1, 0, 1), 1, NoteFlags::BarLineStart);
    InsertMark(Bar(1, 1, 1), 1, NoteFlags::BarLineStart);
    Caret(0, 1, 3);
    Click(Endings, P::IDC_REMOVE_ALL);
    EXPECT_EQ(Flags(1), (std::vector<quint16>{kMeterC, kMeterC, kMeterC}));
    for (const CBar* bar : {&Bar(0, 0, 1), &Bar(1, 0, 1), &Bar(1, 1, 1)})
        EXPECT_TRUE(MarkColumns(*bar, NoteFlags::BarLineMarks).empty());
    EXPECT_EQ(Bar(0, 0, 1).GetColumnCount(), 4);
    // One mark column stood before the caret's column in its layer: the caret moves one left.
    EXPECT_EQ(view->EditCaret.Column, 2);
}

TEST_F(EndingsPage, TheOffsetFieldTakesWhatTheUserTypes)
{
    Section().barNumberingBase = 1;
    Caret(0, 2, 0);
    QLineEdit* field = Page().OffsetField();
    ASSERT_TRUE(field->isEnabled());
    struct Case {
        const char* typed;
        const char* shown;
        int stored;
    };
    // A measure holds -63..63; a number beyond is shown and stored as the limit.
    const Case cases[] = {
        {"-70", "-63", -63}, {"1a", "1", 1}, {"-", "-", 1}, {"", "", 1}, {"64", "63", 63}, {"-0", "0", 0},
    };
    for (const Case& c : cases) {
        Retype(*field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(Bar(0, 0, 2).GetBarNumberOffset(), c.stored) << c.typed;
    }
    Section().barNumberingBase = 0;
    Caret(0, 1, 0);
    EXPECT_FALSE(field->isEnabled());
}

} // namespace
