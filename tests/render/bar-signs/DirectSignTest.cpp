/*
 * Checks the sign a staff bar draws for the first of its columns that has a note: its place, the
 * accidentals before it and its ledger lines. AddColumn builds the bar note by note, Draw clears
 * the recorded calls and draws once, and the tests compare what was recorded with positions
 * computed from the pitches. Steps count downwards from the top staff line in half pitches, and as
 * y grows upwards both pitches are negative.
 */
#include "model/bars/Bar.h"
#include "model/bars/BarLayout.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/BarDrawParams.h"

#include <gtest/gtest.h>

namespace {
using namespace Qt::StringLiterals;
using namespace NoteFlags;

constexpr int kX = 5000;
constexpr int kY = -1000;
constexpr int kTabPitch = -116;
constexpr int kStaffPitch = -84;
constexpr int kTreble = 1;
// 0.4 of the tablature pitch, cut to 46 units. A sign without an accidental moves left by this
// much, and accidentals stand further left by the same amount.
constexpr int kO = int(-kTabPitch * 0.4);

class DirectSignTest : public ::testing::Test {
protected:
    DirectSignTest() : bar(BarLayout::Staff)
    {
        params.staffPitch = kStaffPitch;
        params.tabPitch = kTabPitch;
        params.staffStyle = 1;
        params.musicFont = Font(params.MusicFontDescription(u"Pelagrino"_s, -150));
        dc.SetMapMode(MapMode::HiEnglish);
    }

    // A column of the given rhythm sign whose first note stands on a staff step of the treble clef.
    void AddColumn(quint8 rhythm, int step, quint32 flags = 0)
    {
        BarColumn column = BarColumn::BlankStaff();
        column[BarColumn::kRhythmByte] = rhythm;
        // The stored byte runs against the step: it is the clef's own step less the one asked for.
        // kNoStaffNote leaves the blank column's byte as it is.
        if (step != CBar::kNoStaffNote)
            column[BarColumn::Staff::NoteByte(0)] = quint8(ClefStep(kTreble) - step);
        column.SetStaffFlags(0, flags);
        bar.AppendColumn(column);
        bar.SetColumnText(bar.GetLastColumn(), QString());
    }
    void Draw(int keyCode)
    {
        dc.Clear();
        bar.DrawDirectSign(dc, params, kX, kY, kTreble, keyCode);
    }
    // The accidental stands 0.9 of a step below its note, and the sum is cut only once, at the
    // end: step 7 gives -1331, where the sign itself stands at -1294.
    static int AccidentalY(int step) { return int((step + 0.9) * kStaffPitch * 0.5 + kY); }

    CBar bar;
    BarDrawParams params;
    RecordingDeviceContext dc;
};

TEST_F(DirectSignTest, AccidentalTheNoteNeedsAgainstTheKey)
{
    constexpr int kF = 7;  // steps of the treble clef
    constexpr int kB = 4;
    constexpr int kG = 6;
    struct Case {
        const char* name;
        int step;
        quint32 flags;
        int keyCode;
        int style;
        const char* glyphs;  // accidentals, then the sign
    };
    // The flags alter the note from what the key makes it. A flat on F in one sharp gives a
    // natural, and a flat on B in two flats gives a double flat, written as two glyphs. Key code
    // 10 brings no accidentals of its own, like 0.
    const Case cases[] = {
        {"flat F in one sharp: natural", kF, Flat, 1, 1, "2O"},
        {"flat B in two flats: double flat", kB, Flat, -2, 1, "11O"},
        {"flat B in two flats, style 3", kB, Flat, -2, 3, "00O"},
        {"sharp F in one sharp: double sharp", kF, Sharp, 1, 1, "5O"},
        {"sharp B in one flat: natural", kB, Sharp, -1, 3, "IO"},
        {"sharp G in C", kG, Sharp, 0, 1, "4O"},
        {"sharp G in a minor key of nought", kG, Sharp, 10, 3, "NO"},
        {"flat B in one sharp", kB, Flat, 1, 1, "1O"},
        {"altered by the key, no flag", kB, 0, -2, 1, "O"},
    };
    for (const Case& c : cases) {
        bar.RemoveAll();
        AddColumn('3', c.step, c.flags);
        params.staffStyle = c.style;
        Draw(c.keyCode);
        QString glyphs;
        for (const DrawnText& text : dc.Texts())
            glyphs += text.text;
        EXPECT_EQ(glyphs, QString::fromLatin1(c.glyphs)) << c.name;
        const std::vector<DrawnText> texts = dc.Texts();
        const DrawnText& sign = texts.back();
        const bool accidental = texts.size() > 1;
        // Without an accidental the sign stands at 4954, otherwise at kX, 5000. The accidental
        // next to it is then at 4862 and the first of two at 4792.
        EXPECT_EQ(sign.at, QPoint(accidental ? kX : kX - kO, kY + c.step * (kStaffPitch / 2))) << c.name;
        EXPECT_EQ(sign.font, params.musicFont.Description());
        if (accidental) {
            const DrawnText& last = texts[texts.size() - 2];
            EXPECT_EQ(last.at, QPoint(kX - int(-0.8 * kTabPitch) - kO, AccidentalY(c.step))) << c.name;
        }
        if (texts.size() == 3) {
            EXPECT_EQ(texts[0].at.x(), kX - int(-1.4 * kTabPitch) - kO) << c.name;
        }
    }
}

TEST_F(DirectSignTest, EditorialAccidentalGetsNoneAndTheSignMovesLeft)
{
    // A sharp on this step in C would get a glyph; the editorial flag suppresses it, and the sign
    // takes the place of one without an accidental.
    AddColumn('3', 6, Sharp | EditorialAccidental);
    Draw(0);
    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts()[0].at.x(), kX - kO);
}

TEST_F(DirectSignTest, LedgerLinesOutsideTheStaff)
{
    struct Case {
        int step;
        std::vector<int> lines;  // in pitches below the top line
    };
    // Ledger lines lie at even steps outside 0 to 8, so -1 and 9 touch the staff and need none.
    // Step 13 lies below the lines at steps 10 and 12, which are 5 and 6 pitches down.
    const Case cases[] = {
        {-4, {-1, -2}}, {-1, {}}, {-3, {-1}}, {0, {}}, {8, {}}, {9, {}}, {10, {5}}, {13, {5, 6}},
    };
    const Pen pen = Pen::Simple(PenStyle::Solid, 5, Rgb(1, 2, 3));
    dc.SelectPen(pen);
    for (const Case& c : cases) {
        bar.RemoveAll();
        AddColumn('2', c.step);
        Draw(0);
        const int x = kX - kO;
        std::vector<DrawnLine> expected;
        // As the pitch is negative, a line runs from 84 units right of the sign to 84 units left
        // of it. It is drawn with the pen the caller had selected.
        for (const int n : c.lines)
            expected.push_back({{x - kStaffPitch, kY + n * kStaffPitch}, {x + kStaffPitch, kY + n * kStaffPitch}, pen});
        EXPECT_EQ(dc.Lines(), expected) << c.step;
    }
}

TEST_F(DirectSignTest, TheFirstColumnWithANoteGivesTheSign)
{
    AddColumn(BarColumn::kBlank, CBar::kNoStaffNote);
    AddColumn('3', 2, Rest);
    AddColumn('3', CBar::kNoStaffNote);
    Draw(0);
    EXPECT_TRUE(dc.Calls().empty()) << "blanks, rests and columns without a note draw nothing, select nothing";

    // These follow three columns that give no sign, so the note at step 3 is in column 3, and the
    // one at step 5 must not be reached.
    AddColumn('4', 3);
    AddColumn('4', 5);
    Draw(0);
    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts()[0].at.y(), kY + 3 * (kStaffPitch / 2));
    EXPECT_EQ(bar.GetCurrentColumn(), 3) << "the cursor stays at the note's column";
    EXPECT_FALSE(dc.CurrentFont().IsSameObject(params.musicFont)) << "the entry font is selected again";
}

TEST_F(DirectSignTest, NothingOnATablatureBar)
{
    CBar tab(BarLayout::Tablature);
    tab.AppendBlankColumn();
    tab.DrawDirectSign(dc, params, kX, kY, kTreble, 0);
    EXPECT_TRUE(dc.Texts().empty());
}

} // namespace
