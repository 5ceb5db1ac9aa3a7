/*
 * Checks how a bar behaves as a row of columns while columns are appended, inserted and deleted,
 * and how its spacing, texts, beams and spans follow along. The tests build a bar with MakeBar,
 * edit it through CBar and read the result back through getters or straight from the column bytes.
 * Most cases trace a few columns by hand. The random test instead keeps a parallel list of column
 * ids, applies the same edits to both and compares them after each step, with ExpectInvariants
 * checking the rules that hold between the bar's own arrays.
 */
#include "BarFixtures.h"

#include "model/bars/BarLayout.h"
#include "model/bars/BarSpan.h"
#include "platform/files/Exceptions.h"

#include <gtest/gtest.h>

#include <random>

using namespace bar_test;
namespace NF = NoteFlags;

namespace {
// With these short names a beam list reads as a picture of the group: {S, I, E} is one beam over
// three columns, and 0 is a column outside any beam.
constexpr quint32 S = NF::BeamStart, I = NF::BeamInner, E = NF::BeamEnd;

// The bytes a test uses to tell columns apart (unused by both layouts' byte maps).
constexpr int kIdByte = 62;

// The id is stored in the column's own data, so it travels with the column when earlier ones are
// inserted or deleted. That lets a test tell a moved column from a replaced one.
quint16 Id(const CBar& bar, int column) { return quint16(bar.GetColumn(column)->Word(kIdByte, 2)); }
void SetId(CBar& bar, int column, quint16 id) { bar.GetColumn(column)->SetWord(kIdByte, 2, id); }

// Holds the rules that tie the bar's parallel arrays together, and is meant to be called after any
// edit, refused ones included. A failed ASSERT here leaves only this helper; the calling test goes
// on.
void ExpectInvariants(const CBar& bar)
{
    const int columns = bar.GetColumnCount();
    ASSERT_EQ(bar.GetLastColumn(), columns - 1);
    // The cursor of an empty bar is left out on purpose: it is -1 in a new bar but 0 after the
    // only column was deleted.
    if (columns > 0) {
        EXPECT_GE(bar.GetCurrentColumn(), 0);
        EXPECT_LE(bar.GetCurrentColumn(), bar.GetLastColumn());
    }
    // Index -1 is the start entry, the space before column 0, so a bar with n columns needs n + 1
    // spacing entries. Even an empty bar has that one.
    for (int k = -1; k < columns; ++k)
        EXPECT_NO_THROW(bar.GetColumnWidth(k)) << "no spacing entry for column " << k;
    // Only staff bars carry a text per column; a tablature bar must hold none at all.
    EXPECT_EQ(bar.ColumnTexts().size(), bar.IsStaffBar() ? columns : 0);
    // Each span has a matching screen record under the same index, so an edit that adds or drops a
    // span must do the same to its record.
    EXPECT_EQ(bar.GetSpanScreenCount(), bar.GetSpanCount());
}
} // namespace

// A new bar has no columns and a cursor of -1; the first append also moves the cursor to column 0
// and creates the spacing entry and the empty text that belong to it.
TEST(BarColumns, NewBarAndFirstBlankColumn)
{
    CBar bar(BarLayout::Staff);
    EXPECT_EQ(bar.GetLastColumn(), -1);
    EXPECT_EQ(bar.GetCurrentColumn(), -1);
    EXPECT_EQ(bar.GetStartSpace(1.0f), 0.0f);
    EXPECT_EQ(bar.GetCurrentColumnWidth(), 0.0f);
    EXPECT_EQ(bar.key, CBar::kKeyUnchanged);
    EXPECT_EQ(bar.beatCode, 4);
    EXPECT_EQ(bar.StaffFontName(), QStringLiteral("Pelagrino"));

    bar.AppendBlankColumn();
    EXPECT_EQ(bar.GetLastColumn(), 0);
    EXPECT_EQ(bar.GetCurrentColumn(), 0);
    EXPECT_EQ(*bar.GetColumn(0), BarColumn::BlankStaff());
    EXPECT_EQ(bar.GetColumnWidth(0), 1.0f);
    EXPECT_EQ(bar.GetFineOffset(0), 0.0f);
    EXPECT_EQ(bar.ColumnTexts(), QStringList{QString()});
    // Out of range, GetColumn answers null on both sides, while GetColumnWidth throws. Callers
    // have to handle the two differently.
    EXPECT_EQ(bar.GetColumn(1), nullptr);
    EXPECT_EQ(bar.GetColumn(-1), nullptr);
    EXPECT_THROW(bar.GetColumnWidth(1), InvalidArgumentException);
}

TEST(BarColumns, BlankTemplatesAndBlankTest)
{
    const BarColumn tab = BarColumn::BlankTab();
    // Bytes 0 to 8 are the rhythm sign and the eight positions, blanked with the space character;
    // the flag and offset bytes after them start at zero.
    for (int i = 0; i < BarColumn::kSize; ++i)
        EXPECT_EQ(tab[i], i <= 8 ? ' ' : 0) << i;
    const BarColumn staff = BarColumn::BlankStaff();
    // Byte 36 holds the second rhythm sign in the two-rhythm layout, so it is a space even in a
    // template used for bars with one rhythm line.
    for (int i = 0; i < BarColumn::kSize; ++i)
        EXPECT_EQ(staff[i], i <= 7 || i == 36 ? ' ' : 0) << i;

    auto bar = MakeBar(BarLayout::Tablature, 1);
    BarColumn c = tab;
    EXPECT_TRUE(bar->IsBlankColumn(&c, false));
    // A flag without a letter is enough to make the column count as used in the full test, while
    // the notes-only test looks past it.
    c.SetTabFlags(3, NF::LeftHandFingering);
    EXPECT_FALSE(bar->IsBlankColumn(&c, false));
    EXPECT_TRUE(bar->IsBlankColumn(&c, true)) << "notes only: flags do not count";
    c[0] = 3;
    EXPECT_FALSE(bar->IsBlankColumn(&c, true)) << "a rhythm sign is never blank";
    EXPECT_FALSE(bar->IsBlankColumn(nullptr, true));
}

// Once the last column is gone the cursor stays at 0, which is no valid index, so the column count
// has to be consulted before the cursor is used. Further edits at bad positions answer false and
// do not throw.
TEST(BarColumns, DeletingTheOnlyColumn)
{
    auto bar = MakeBar(BarLayout::Staff, 1);
    EXPECT_TRUE(bar->DeleteColumn(0));
    EXPECT_EQ(bar->GetLastColumn(), -1);
    EXPECT_EQ(bar->GetCurrentColumn(), 0);
    EXPECT_TRUE(bar->ColumnTexts().isEmpty());
    EXPECT_FALSE(bar->DeleteColumn(0));
    EXPECT_FALSE(bar->InsertBlankColumn(-1));
}

TEST(BarColumns, FineOffsetsAreClampedAndTruncated)
{
    auto bar = MakeBar(BarLayout::Tablature, 2);
    struct Case {
        float value;
        int column;
        float stored; // in 1/31 units
    } cases[] = {{5.0f, 0, 124}, {-0.05f, 1, -1}, {-9.0f, 1, -124}, {0.5f, -1, 15}};
    for (const Case& c : cases) {
        bar->SetFineOffset(c.value, c.column);
        EXPECT_FLOAT_EQ(bar->GetFineOffset(c.column), c.stored / 31.0f) << c.value;
    }
    // The start entry counts in 1/63 units, subtracted.
    bar->SetStartSpace(2.0f, 2);
    // Setting 2.0 with a divisor of 2 gives a start space of 1.0. The 15 steps left in the start
    // entry by the last case above take off 15/63, so a unit of 10 yields about 7.62.
    EXPECT_FLOAT_EQ(bar->GetStartSpace(10.0f), (1.0f - 15 / 63.0f) * 10.0f);
    // Column 5 does not exist in this bar of two columns. The value 1.0 is exactly 31 steps, so
    // nothing is lost to truncation.
    bar->SetFineOffset(1.0f, 5);
    EXPECT_FLOAT_EQ(bar->GetFineOffset(5), 1.0f) << "setting grows the array";
    // The second argument divides the first, so zero is refused with an exception.
    EXPECT_THROW(bar->SetStartSpace(1.0f, 0), InvalidArgumentException);
}

// A beam group needs at least two columns, from a start to an end. Deleting a member cuts the
// group there and does not close the gap: from {S, I, I, E} without column 1, the lone start loses
// its beam and the remaining two become a group of their own.
TEST(BarColumns, DeletingABeamedColumnMendsItsGroup)
{
    struct Case {
        const char* name;
        std::vector<quint32> beams;
        int deleted;
        std::vector<quint32> expected;
    } cases[] = {
        {"middle of three", {S, I, E}, 1, {0, 0}},
        {"second of four", {S, I, I, E}, 1, {0, S, E}},
        {"first of two", {S, E}, 0, {0}},
        {"last of three", {S, I, E}, 2, {S, E}},
        {"outside any group", {0, S, E}, 0, {S, E}},
    };
    for (const Case& c : cases) {
        auto bar = MakeBar(BarLayout::Tablature, int(c.beams.size()));
        for (int k = 0; k < int(c.beams.size()); ++k)
            SetRhythm(*bar, k, 4, c.beams[size_t(k)]);
        ASSERT_TRUE(bar->DeleteColumn(c.deleted));
        EXPECT_EQ(Beams(*bar), c.expected) << c.name;
    }
}

// The two sides of the cut are mended independently. Column 0 keeps its inner bits because of the
// placeholder flag, while the old column 2, now at index 1, turns from inner to start.
TEST(BarColumns, BeamMendingStopsAtAPlaceholder)
{
    auto bar = MakeBar(BarLayout::Staff, 3);
    SetRhythm(*bar, 0, '4', I | NF::Placeholder);
    SetRhythm(*bar, 1, '4', I);
    SetRhythm(*bar, 2, '4', I);
    bar->DeleteColumn(1);
    EXPECT_EQ(Beam(*bar, 0), I) << "the placeholder is not mended";
    EXPECT_EQ(Beam(*bar, 1), S);
}

TEST(BarColumns, SpansFollowInsertedAndDeletedColumns)
{
    auto bar = MakeBar(BarLayout::Tablature, 8);
    // The arguments are column, position, count, position delta, kind and line order, then four
    // offsets. The count is a distance, so column 3 with count 2 ends at column 5.
    ASSERT_TRUE(bar->AddSpan(3, 2, 2, 0, SpanKind::Slur, 1, 0, 0, 0, 0));   // 0: slur 3..5
    ASSERT_TRUE(bar->AddSpan(3, 3, 2, 0, SpanKind::FirstBarre, 1, 0, 0, 0, 0)); // 1: barré at 3
    ASSERT_TRUE(bar->AddSpan(2, 4, 2, 0, SpanKind::Bracket, 1, 0, 0, 0, 0)); // 2: bracket 2..4

    bar->InsertBlankColumn(3);
    EXPECT_EQ(bar->SpanAt(0).StartColumn(), 4) << "a slur starting at the column moves";
    EXPECT_EQ(bar->SpanAt(1).StartColumn(), 3) << "a barré sign keeps its column";
    EXPECT_EQ(bar->SpanAt(2).ColumnCount(), 3) << "a column inserted inside lengthens the span";

    // Deleting the column just after a span's reach leaves its length.
    auto other = MakeBar(BarLayout::Tablature, 6);
    other->AddSpan(1, 2, 2, 0, SpanKind::Slur, 1, 0, 0, 0, 0); // reaches to column 3
    // Column 3 is start plus count, the far end itself. The column behind it slides into its
    // place, so the count stays 2.
    other->DeleteColumn(3);
    EXPECT_EQ(other->SpanAt(0).ColumnCount(), 2);
    // Column 2 now lies strictly between start 1 and end 3, so the distance between them shrinks
    // by one.
    other->DeleteColumn(2);
    EXPECT_EQ(other->SpanAt(0).ColumnCount(), 1) << "a column deleted inside shortens it";
    other->DeleteColumn(1);
    EXPECT_EQ(other->GetSpanCount(), 0) << "a slur goes with its start column";
}

// A span that reaches past the last column is still open, and its count goes up by one with each
// appended column. Here the bar has two columns, so a tuplet from 0 with count 5 grows to 6.
TEST(BarColumns, AppendingGrowsOpenSpansUpTo255)
{
    auto bar = MakeBar(BarLayout::Tablature, 2);
    BarSpan span;
    span.position = BarSpan::MakePosition(1, 255, 2, 0);
    span.kind = SpanKind::Slur;
    // The record is added directly because AddSpan refuses counts above 127. Start and count are
    // packed into one value, so a careless 255 + 1 could also disturb the start column, hence the
    // check on it below.
    bar->AppendSpanRecord(span);
    bar->AddSpan(0, 2, 5, 0, SpanKind::Tuplet, 1, 0, 0, 0, 0);
    bar->AddSpan(0, 2, 5, 0, SpanKind::Arc, 1, 0, 0, 0, 0);
    bar->AppendBlankColumn();
    EXPECT_EQ(bar->SpanAt(0).ColumnCount(), 255) << "the count is a byte: it stays at 255";
    EXPECT_EQ(bar->SpanAt(0).StartColumn(), 1);
    EXPECT_EQ(bar->SpanAt(1).ColumnCount(), 6);
    EXPECT_EQ(bar->SpanAt(2).ColumnCount(), 5) << "arcs do not grow with appended columns";
}

// Random edits run against a simple model: ids lists the expected column order and slurStarts the
// expected starting column of each slur, in span order.
TEST(BarColumns, RandomEditsKeepTheInvariants)
{
    for (const int layout : {BarLayout::Tablature, BarLayout::Staff}) {
        // A fixed seed for each layout makes a failing run repeat exactly, so the step number in
        // the trace is enough to find it again.
        std::mt19937 random(layout + 17);
        auto bar = MakeBar(layout, 1);
        std::vector<quint16> ids{1};
        // At most one column is created per step, so the ids stay far below the 16-bit limit and
        // never repeat.
        quint16 nextId = 2;
        SetId(*bar, 0, 1);
        // The id of the column each slur starts at, while that column lives.
        std::vector<quint16> slurStarts;
        for (int step = 0; step < 600; ++step) {
            const int n = bar->GetColumnCount();
            const int op = int(random() % 4);
            // Positions run from -1 to n + 1, which tries bad values on both sides as well as the
            // valid ones. With four columns that is -1 to 5.
            const int at = int(random() % quint32(n + 3)) - 1;
            SCOPED_TRACE(testing::Message() << "layout " << layout << " step " << step << " op " << op << " at " << at);
            if (op == 0 && bar->InsertBlankColumn(at)) {
                // An accepted position beyond the end means the new column went in last, so the
                // model limits it to n.
                const int index = std::min(at, n);
                SetId(*bar, index, nextId);
                ids.insert(ids.begin() + index, nextId++);
            } else if (op == 1) {
                bar->AppendBlankColumn();
                SetId(*bar, n, nextId);
                ids.push_back(nextId++);
            } else if (op == 2 && bar->DeleteColumn(at)) {
                ids.erase(ids.begin() + at);
            } else if (op == 3 && n > 0 && at >= 0 && at < n) {
                // Counts run from -2 to 3, so slurs are also entered backwards.
                const int count = int(random() % 6) - 2;
                // A backward slur is stored from its left end: entered at column 4 with count -2,
                // it belongs to column 2. The model records only what AddSpan accepted.
                if (bar->AddSpan(at, 2 + int(random() % 6), count, 1, SpanKind::Slur, 1, 0, 0, 0, 0))
                    slurStarts.push_back(ids[size_t(std::max(at + std::min(count, 0), 0))]);
            }
            ExpectInvariants(*bar);
            // The sizes must agree before the loop below may index ids, so a mismatch ends the
            // test.
            ASSERT_EQ(bar->GetColumnCount(), int(ids.size()));
            for (int k = 0; k < bar->GetColumnCount(); ++k)
                ASSERT_EQ(Id(*bar, k), ids[size_t(k)]) << "column order";
            // Slurs that survive still start at the column they were attached to.
            slurStarts.erase(std::remove_if(slurStarts.begin(), slurStarts.end(),
                                            [&](quint16 id) { return std::find(ids.begin(), ids.end(), id) == ids.end(); }),
                             slurStarts.end());
            // A slur has to vanish exactly when its start column does; several slurs may share one
            // start, so the same id can appear more than once in the list.
            ASSERT_EQ(bar->GetSpanCount(), int(slurStarts.size()));
            for (int s = 0; s < bar->GetSpanCount(); ++s)
                EXPECT_EQ(Id(*bar, bar->SpanAt(s).StartColumn()), slurStarts[size_t(s)]);
            // The empty bar has just passed the checks; one new column gives the next step
            // something to insert before, delete or attach a slur to.
            if (bar->GetColumnCount() == 0) {
                bar->AppendBlankColumn();
                SetId(*bar, 0, nextId);
                ids.push_back(nextId++);
            }
        }
    }
}

// Switching the second line on copies each rhythm sign to byte 36 and its dots to byte 37, and
// clears the column texts. Switching it off goes by the second line: column 2 was never given a
// sign and is deleted.
TEST(BarColumns, SecondRhythmLineOnAndOff)
{
    auto bar = MakeBar(BarLayout::Staff, 3);
    SetRhythm(*bar, 0, '4', NF::Dot);
    SetRhythm(*bar, 1, '5', 0);
    bar->SetCurrentColumnText(QStringLiteral("6"));
    bar->SetSecondRhythm(true);
    EXPECT_EQ(bar->GetLayout(), BarLayout::StaffTwoRhythms);
    EXPECT_EQ((*bar->GetColumn(0))[36], '4');
    EXPECT_EQ((*bar->GetColumn(0))[37], NF::Dot);
    EXPECT_EQ(bar->ColumnTexts(), QStringList(3, QString()));

    (*bar->GetColumn(0))[37] = NF::DoubleDot;
    bar->SetSecondRhythm(false);
    EXPECT_EQ(bar->GetLayout(), BarLayout::Staff);
    EXPECT_EQ(bar->GetColumnCount(), 2) << "the column without a second rhythm sign goes";
    // Dots from byte 37 are added to those already in the first note's word, so the earlier single
    // dot and the double dot set above both remain.
    EXPECT_EQ(bar->GetColumn(0)->StaffFlags(0) & NF::DotMask, NF::Dot | NF::DoubleDot);
    EXPECT_EQ((*bar->GetColumn(0))[36], ' ');

    auto tab = MakeBar(BarLayout::Tablature, 1);
    tab->SetSecondRhythm(true);
    EXPECT_EQ(tab->GetLayout(), BarLayout::Tablature) << "tablature bars have one rhythm line";
}

// Copying cuts the text to the given length and accepts a length beyond its end. On a tablature
// bar copying yields an empty string, whereas reading or setting the text throws.
TEST(BarColumns, ColumnTextsAreCopiedAsStrings)
{
    auto bar = MakeBar(BarLayout::Staff, 2);
    bar->SetCurrentColumn(1);
    bar->SetCurrentColumnText(QStringLiteral("Kyrie"));
    EXPECT_EQ(bar->GetCurrentColumnText(), QStringLiteral("Kyrie"));
    EXPECT_EQ(bar->CopyCurrentColumnText(3), QStringLiteral("Kyr"));
    EXPECT_EQ(bar->CopyCurrentColumnText(99), QStringLiteral("Kyrie"));
    EXPECT_THROW(bar->GetColumnText(2), InvalidArgumentException);

    auto tab = MakeBar(BarLayout::Tablature, 1);
    EXPECT_TRUE(tab->CopyCurrentColumnText(5).isEmpty());
    EXPECT_THROW(tab->GetCurrentColumnText(), InvalidArgumentException);
    EXPECT_THROW(tab->SetCurrentColumnText(QStringLiteral("x")), InvalidArgumentException);
}

// Footnotes have to be cleared with the columns, texts and spans: if the old one survived, the
// list would hold two entries after the push and the new one would not be first.
TEST(BarColumns, RemoveAllThenOneFootnote)
{
    auto bar = MakeBar(BarLayout::Staff, 3);
    BarText text;
    text.text = QStringLiteral("text");
    bar->Texts().push_back(text);
    bar->Footnotes().push_back({QStringLiteral("old"), 0, 0});
    bar->AddSpan(0, 2, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0);
    bar->RemoveAll();
    EXPECT_EQ(bar->GetLastColumn(), -1);
    EXPECT_EQ(bar->Texts().size(), 0);
    EXPECT_EQ(bar->GetSpanCount(), 0);
    EXPECT_EQ(bar->GetStartSpace(1.0f), 0.0f);
    bar->Footnotes().push_back({QStringLiteral("new"), 10, 20});
    ASSERT_EQ(bar->Footnotes().size(), 1);
    EXPECT_EQ(bar->Footnotes()[0].text, QStringLiteral("new"));
}

TEST(BarColumns, FingeringOffsetsByLineAndSlot)
{
    auto tab = MakeBar(BarLayout::Tablature, 1);
    // Italian line 2 is the sixth course (position 7); other formats use the line itself.
    EXPECT_TRUE(tab->SetFingeringPos(2, -3, 4, 0));
    EXPECT_EQ(qint8((*tab->GetColumn(0))[36 + 4 * 5]), -3);
    EXPECT_EQ(qint8((*tab->GetColumn(0))[37 + 4 * 5]), 4);
    int dx = 0, dy = 0;
    EXPECT_TRUE(tab->GetFingeringPos(7, dx, dy, 1));
    EXPECT_EQ(dx, -3);
    EXPECT_FALSE(tab->SetFingeringPos(8, 1, 1, 0)) << "Italian line 8 is position 1: no offsets";
    EXPECT_FALSE(tab->SetFingeringPos(9, 1, 1, 1));

    auto staff = MakeBar(BarLayout::Staff, 1);
    EXPECT_TRUE(staff->SetSecondFingeringPos(5, 7, -7));
    EXPECT_EQ(qint8((*staff->GetColumn(0))[59]), 7);
    // A chord has six slots, 0 to 5, so slot 6 has no bytes to write to.
    EXPECT_FALSE(staff->SetFingeringPos(6, 1, 1, 0));
    staff->SetSecondRhythm(true);
    EXPECT_FALSE(staff->SetFingeringPos(0, 1, 1, 0)) << "byte 37 holds the second rhythm's dots";
}

// Texts exist only while the bar is a staff bar: changing to Staff creates an empty one per
// column, and changing back drops them. An unknown layout code throws in the setter and the
// constructor alike.
TEST(BarColumns, LayoutChangesKeepColumnTexts)
{
    auto bar = MakeBar(BarLayout::Tablature, 2);
    bar->SetLayout(BarLayout::Staff);
    EXPECT_EQ(bar->ColumnTexts().size(), 2);
    bar->SetLayout(BarLayout::Tablature);
    EXPECT_TRUE(bar->ColumnTexts().isEmpty());
    EXPECT_THROW(bar->SetLayout(2), InvalidArgumentException);
    EXPECT_THROW(CBar(7), InvalidArgumentException);
}
