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

TEST_F(EndingsPage, TogglesTheirMarksOnTheirStavesAndOffAgain)
{
    struct Case {
        int id;
        quint16 set;
        bool everyStaff;
    };
    const Case cases[] = {
        {P::IDC_HIDDEN_BAR, 0x0200, false},     {P::IDC_DASHED_BAR, 0x0800, false},
        {P::IDC_SHORT_BAR, 0x1800, false},      {P::IDC_DOTTED_DOUBLE_BAR, 0x0100, false},
        {P::IDC_DOUBLE_BAR, 0x0080, true},      {P::IDC_FINAL_BAR, 0x0180, true},
        {P::IDC_OPENING_DOUBLE_BAR, 0x1000, true},
    };
    for (const bool breakAtLast : {false, true}) {
        Doc().breakStavesAtLastBar = breakAtLast ? 1 : 0;
        for (const Case& c : cases) {
            Caret(1, 2, 0);
            Click(Endings, c.id);
            const bool others = c.everyStaff && !breakAtLast;
            EXPECT_EQ(Flags(2), (std::vector<quint16>{quint16(others ? c.set : 0), c.set, c.set})) << c.id;
            Click(Endings, c.id);
            EXPECT_EQ(Flags(2), (std::vector<quint16>{0, 0, 0})) << c.id;
        }
    }
    // A field takes the new value in place of another.
    Caret(1, 2, 0);
    Click(Endings, P::IDC_DOUBLE_BAR);
    Click(Endings, P::IDC_FINAL_BAR);
    EXPECT_EQ(Flags(2)[1], 0x0180);
    Caret(1, 3, 0);
    Click(Endings, P::IDC_FLOURISH);
    EXPECT_EQ(Flags(3), (std::vector<quint16>{0, 0x0400, 0x0400}));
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
}

TEST_F(EndingsPage, RepeatSignsInsideAMeasureStandAtTheSameTimeOnEveryStaffAndLayer)
{
    struct Case {
        const char* what;
        int id;
        quint32 bit;
        int column;
        std::vector<float> lute, voice;
        // Where the mark column stands in the lute's and the voice's measure.
        int luteMark, voiceMark;
    };
    const Case cases[] = {
        {"closing after the second chord", P::IDC_REPEAT_CLOSING, NoteFlags::BarLineEnd, 1, {1, 1, 1, 1}, {2, 2}, 2, 1},
        {"closing past the voice's end", P::IDC_REPEAT_CLOSING, NoteFlags::BarLineEnd, 2, {1, 1, 1, 1}, {1, 1}, 3, 2},
        {"opening before the third chord", P::IDC_REPEAT_OPENING, NoteFlags::BarLineStart, 2, {1, 1, 1, 1}, {2, 2}, 2,
         1},
        {"opening after columns of no width", P::IDC_REPEAT_OPENING, NoteFlags::BarLineStart, 2, {0, 0, 2, 2}, {2, 2},
         0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Widths(1, c.lute, c.voice);
        Caret(0, 1, c.column);
        Click(Endings, c.id);
        EXPECT_EQ(MarkColumns(Bar(0, 0, 1), c.bit), std::vector<int>{c.luteMark}) << c.what;
        for (const int l : {0, 1})
            EXPECT_EQ(MarkColumns(Bar(1, l, 1), c.bit), std::vector<int>{c.voiceMark}) << c.what;
        const QByteArray after = Bytes(Section());
        Click(Endings, c.id);
        EXPECT_EQ(Bytes(Section()), after) << c.what << ": a second press changes nothing";
        EXPECT_EQ(Flags(1), (std::vector<quint16>{0, 0, 0})) << c.what;
    }
}

TEST_F(EndingsPage, EndingsFollowThePreviousMeasure)
{
    struct Case {
        const char* what;
        quint16 previous;
        int id;
        quint16 result;
    };
    const Case cases[] = {
        {"second ending without an ending before", 0, P::IDC_SECOND_ENDING, 0},
        {"second ending after a first ending closing a repeat", 0x20 | 0x10, P::IDC_SECOND_ENDING, 0x40},
        {"second ending after a first ending", 0x20, P::IDC_SECOND_ENDING, 0x60},
        {"first ending", 0, P::IDC_FIRST_ENDING, 0x20},
        {"first ending after an ending", 0x40, P::IDC_FIRST_ENDING, 0x60},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const int s : {0, 1})
            for (int l = 0; l <= Section().Staff(s).lastLayer; ++l)
                Section().BarAt(s, l, 1).SetBarFlags(c.previous);
        Caret(0, 2, 0);
        Click(Endings, c.id);
        EXPECT_EQ(Flags(2), (std::vector<quint16>{c.result, c.result, c.result})) << c.what;
        EXPECT_EQ(Doc().IsModified(), c.result != 0) << c.what;
    }
    Caret(0, 0, 0);
    Click(Endings, P::IDC_SECOND_ENDING);
    EXPECT_EQ(Flags(0), (std::vector<quint16>{0, 0, 0}));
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
