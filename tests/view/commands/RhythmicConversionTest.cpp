// The note values of a section under a change of its rhythmic relation: when a conversion is
// asked for, what it may do, and what it does to every staff.
#include "view/commands/RhythmicConversion.h"

#include "model/bars/BarColumn.h"
#include "render/FormatFixtures.h"

#include <gtest/gtest.h>

namespace {
using namespace format_test;
using RhythmicConversion::Direction;

// A tablature staff with one bar of the given signs (kNoSign: a chord without sign) and a staff
// of staff notation with one bar of the given characters.
std::unique_ptr<CPiece> Section(const std::vector<int>& tablature, const std::string& staff = "")
{
    // Without staff characters the section holds the tablature staff alone, so bar (1, 0, 0)
    // exists only when the string is not empty.
    auto section = MakeSection(staff.empty() ? u"T" : u"TM", 1);
    std::vector<TabColumn> tab;
    for (int value : tablature)
        tab.push_back({value});
    SetTabColumns(section->BarAt(0, 0, 0), tab);
    if (!staff.empty()) {
        std::vector<StaffColumn> notes;
        for (char sign : staff)
            notes.push_back({sign});
        SetStaffColumns(section->BarAt(1, 0, 0), notes);
    }
    return section;
}

// Reads the signs back in column order. GetLastColumn is an index, not a count, hence the
// inclusive loop. A tablature column made with kNoSign comes back as kBlank, and staff notation
// comes back as character codes.
std::vector<int> Signs(const CBar& bar)
{
    std::vector<int> signs;
    for (int k = 0; k <= bar.GetLastColumn(); ++k)
        signs.push_back(bar.GetColumn(k)->RhythmSign());
    return signs;
}

TEST(RhythmicConversion, TheTablaturesExtremeSignsDecideWhetherTheValuesMustChange)
{
    constexpr int kBlank = BarColumn::kBlank;
    struct Case {
        std::vector<int> signs;
        int before, after;
        Direction expected;
        const char* why;
    };
    // A higher number is a shorter value. From relation 0 to 1 a 7 asks for Double, which makes it
    // 6; from 1 to 0 a 0 asks for Halve, which makes it 1.
    const Case cases[] = {
        {{3, 7, kNoSign}, 0, 1, Direction::Double, "the shortest sign cannot take the half-note relation"},
        {{3, 6}, 0, 1, Direction::None, "no shortest sign: the relation changes alone"},
        {{0, 4}, 1, 0, Direction::Halve, "the longest sign cannot go back to the quarter-note relation"},
        {{1, 7}, 1, 0, Direction::None, "no longest sign"},
        {{7}, 1, 1, Direction::None, "an unchanged relation converts nothing"},
        {{kBlank}, 0, 1, Direction::None, "blanks are no signs"},
    };
    for (const Case& c : cases) {
        const auto section = Section(c.signs);
        EXPECT_EQ(RhythmicConversion::Needed(*section, c.before, c.after), c.expected) << c.why;
    }
}

TEST(RhythmicConversion, StaffNotationSignsDoNotAskForAConversion)
{
    // The tablature's 3 is at neither extreme, while a 7 there would ask for Double. The two '7'
    // characters of the staff would show if they were counted.
    const auto section = Section({3}, "77");
    EXPECT_EQ(RhythmicConversion::Needed(*section, 0, 1), Direction::None);
}

TEST(RhythmicConversion, DoublingMovesEverySignAndTempoValueOfEveryStaff)
{
    auto section = Section({7, kNoSign, 3}, "74");
    CBar& tab = section->BarAt(0, 0, 0);
    CBar& staff = section->BarAt(1, 0, 0);
    // The tempo value moves by two and against the signs: doubling takes 4 to 6, and halving takes
    // it back to 4. The same step would take the staff's 7 to 9, so it stays at 7.
    tab.beatCode = 4;
    staff.beatCode = 7;
    ASSERT_TRUE(RhythmicConversion::CanConvert(*section, Direction::Double));
    RhythmicConversion::Convert(*section, Direction::Double);
    EXPECT_EQ(Signs(tab), (std::vector<int>{6, BarColumn::kBlank, 2}));
    EXPECT_EQ(Signs(staff), (std::vector<int>{'6', '3'}));
    EXPECT_EQ(tab.beatCode, 6);
    EXPECT_EQ(staff.beatCode, 7) << "the tempo value stays within its range";

    RhythmicConversion::Convert(*section, Direction::Halve);
    EXPECT_EQ(Signs(tab), (std::vector<int>{7, BarColumn::kBlank, 3}));
    EXPECT_EQ(Signs(staff), (std::vector<int>{'7', '4'}));
    EXPECT_EQ(tab.beatCode, 4);
}

TEST(RhythmicConversion, NoSignIsTakenOutOfTheRangeOfTheSigns)
{
    struct Case {
        std::vector<int> tablature;
        std::string staff;
        Direction direction;
        bool possible;
    };
    // One sign at the limit on either staff refuses the conversion of the whole section. Doubling
    // lowers a sign, so 0 and '0' block it; halving raises it, so 7 and '7' block it. {7, 1} can
    // double to {6, 0}, but the '0' in "40" stops the same tablature.
    const Case cases[] = {
        {{7, 0}, "", Direction::Double, false},
        {{7, 1}, "", Direction::Double, true},
        {{7, 1}, "40", Direction::Double, false},
        {{0, 7}, "", Direction::Halve, false},
        {{0, 6}, "37", Direction::Halve, false},
        {{0, 6}, "36", Direction::Halve, true},
    };
    for (const Case& c : cases) {
        const auto section = Section(c.tablature, c.staff);
        EXPECT_EQ(RhythmicConversion::CanConvert(*section, c.direction), c.possible)
            << "tablature " << c.tablature.front() << ", staff \"" << c.staff << "\"";
    }
}

} // namespace
