// The repairs that the drawing relies on, made when a document opens and after edits.
#include "model/document/DrawingMends.h"

#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/sections/StaffGroup.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {
using namespace NoteFlags;

// A document of one section of a tablature and a staff-notation staff, two bars.
struct Mends : ::testing::Test {
    Mends()
    {
        doc.OnNewDocument();
        CPiece& piece = section();
        piece.AddStaff(StaffAttributes::StaffNotation);
        piece.AppendBar();
        doc.SetModifiedFlag(false);
    }
    CPiece& section() { return doc.GetSection(0); }

    CVelmaroDoc doc;
};

TEST_F(Mends, GroupsAreCutBackToTheLastStaff)
{
    section().staffGroups.vector() = {StaffGroup::Make(1, 2, 3), StaffGroup::Make(2, 9, 1)};
    EXPECT_TRUE(DrawingMends::MendDocument(doc));
    EXPECT_EQ(section().staffGroups[0], StaffGroup::Make(1, 2, 3));
    EXPECT_EQ(section().staffGroups[1], StaffGroup::Make(2, 2, 1));
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(false);
    EXPECT_FALSE(DrawingMends::MendDocument(doc)) << "mended once";
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Mends, RestsLoseTheirBeamBitsOnEveryKindOfStaff)
{
    CBar& tab = section().BarAt(0, 0, 1);
    CBar& staff = section().BarAt(1, 0, 0);
    tab.SetNoteFlags(0, 0, Rest | BeamStart | Dot);
    staff.SetNoteFlags(0, 0, Rest | BeamInner | BeamEnd);
    staff.AppendBlankColumn();
    staff.SetNoteFlags(1, 0, BeamEnd);
    EXPECT_TRUE(DrawingMends::MendSection(section()));
    EXPECT_EQ(tab.GetNoteFlags(0, 0), Rest | Dot);
    EXPECT_EQ(staff.GetNoteFlags(0, 0), Rest);
    EXPECT_EQ(staff.GetNoteFlags(1, 0), BeamEnd) << "a note keeps its beam";
}

TEST_F(Mends, ALockedDocumentIsMendedButNotMarkedModified)
{
    doc.locked = 1;
    section().staffGroups.vector() = {StaffGroup::Make(1, 5, 2)};
    EXPECT_TRUE(DrawingMends::MendDocument(doc));
    EXPECT_EQ(StaffGroup::LastStaff(section().staffGroups[0]), 2);
    EXPECT_FALSE(doc.IsModified());
}

// Courses 1 to 6 of a tablature column: '.' no note, 'o' a note, a digit a note with that mark (1 to
// 4: 0x2 to 0x10). The notes are numbered as note entry numbers them, which German tablature takes
// for the rows it shows them in, one under the other.
BarColumn MarkedColumn(const char* courses)
{
    BarColumn c = BarColumn::BlankTab();
    int ordinal = BarColumn::Tab::kFirstCourse;
    for (int course = 0; course < 6; ++course) {
        if (courses[course] == '.')
            continue;
        const int position = BarColumn::Tab::kFirstCourse + course;
        c[position] = '0';
        quint32 word = quint32(ordinal++) << OrdinalShift;
        if (courses[course] != 'o')
            word |= 1u << (courses[course] - '0');
        c.SetTabFlags(position, word);
    }
    return c;
}

constexpr int kFormats[] = {TabFormat::Italian, TabFormat::French, TabFormat::Spanish, TabFormat::Neapolitan,
                            TabFormat::GermanWithVariant(0), TabFormat::GermanWithVariant(1),
                            TabFormat::GermanWithVariant(2)};

// A right-hand mark goes to the lowest note of its run of notes on adjacent courses, lowest as the
// section's format draws them: towards course 6, but towards course 1 in Italian. German rows do not
// make courses neighbours. The marks of a run keep their order. Staff notation keeps all.
TEST_F(Mends, RightHandMarksGoToTheLowestNoteOfTheirRun)
{
    const struct {
        const char* name;
        int format;
        int lines;
        const char* before;
        const char* after;
    } cases[] = {
        {"French run of courses 1 to 3", TabFormat::French, StaffLinesOption::Six, "1oo.o.", "oo1.o."},
        {"French, a note keeps its own mark", TabFormat::French, StaffLinesOption::Six, "13....", "13...."},
        {"French, two runs", TabFormat::French, StaffLinesOption::Six, "2o.4o.", "o2.o4."},
        {"French, two marks of a run in their order", TabFormat::French, StaffLinesOption::Six, "12oo..", "oo12.."},
        {"French, marks apart in a run", TabFormat::French, StaffLinesOption::Six, "1o2oo.", "ooo12."},
        {"Italian run of courses 1 to 3", TabFormat::Italian, StaffLinesOption::Six, "oo3...", "3oo..."},
        {"Italian, course 6 to course 5", TabFormat::Italian, StaffLinesOption::Six, "....o2", "....2o"},
        {"Italian, two marks of a run", TabFormat::Italian, StaffLinesOption::Six, "..oo12", "..12oo"},
        {"Italian four lines: course 6 belongs to its run", TabFormat::Italian, StaffLinesOption::Four, "....o2",
         "....2o"},
        {"German: rows one under the other, courses apart", TabFormat::German, StaffLinesOption::Six, "2.o..o",
         "2.o..o"},
        {"German keeps French order", TabFormat::GermanWithVariant(2), StaffLinesOption::Six, "1oo.o.", "oo1.o."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPiece& piece = section();
        piece.tabFormat = c.format;
        piece.Staff(0).linesOption = c.lines;
        CBar& tab = piece.BarAt(0, 0, 1);
        tab.SetColumn(0, MarkedColumn(c.before));
        const bool moves = std::string(c.before) != c.after;
        EXPECT_EQ(DrawingMends::MendSection(piece), moves);
        EXPECT_EQ(*tab.GetColumn(0), MarkedColumn(c.after));
        EXPECT_FALSE(DrawingMends::MendSection(piece)) << "mended once";
    }
    CBar& staff = section().BarAt(1, 0, 0);
    staff.SetNoteFlags(0, 1, 0x2);
    const BarColumn notation = *staff.GetColumn(0);
    EXPECT_FALSE(DrawingMends::LowerRightHandMarks(section()));
    EXPECT_EQ(*staff.GetColumn(0), notation);
}

// A section switched to another format and back has every mark where it had it, whichever two
// formats, on whatever number of staff lines.
TEST_F(Mends, AFormatSwitchedAndBackGivesEveryMarkBack)
{
    const char* const columns[] = {"2.o..o", "1oo.o.", "12oo..", "1o2oo.", "o3o4o1", "oooo12", "1ooooo", "4o..o3"};
    CPiece& piece = section();
    CBar& tab = piece.BarAt(0, 0, 0);
    for (size_t k = 1; k < std::size(columns); ++k)
        tab.AppendBlankColumn();
    for (const int lines : {StaffLinesOption::Six, StaffLinesOption::Four}) {
        piece.Staff(0).linesOption = quint8(lines);
        for (const int from : kFormats) {
            for (const int to : kFormats) {
                SCOPED_TRACE(testing::Message() << "format " << from << " to " << to << ", lines option " << lines);
                for (size_t k = 0; k < std::size(columns); ++k)
                    tab.SetColumn(int(k), MarkedColumn(columns[k]));
                piece.tabFormat = from;
                DrawingMends::LowerRightHandMarks(piece);
                std::vector<BarColumn> before;
                for (size_t k = 0; k < std::size(columns); ++k)
                    before.push_back(*tab.GetColumn(int(k)));
                piece.tabFormat = to;
                DrawingMends::LowerRightHandMarks(piece);
                piece.tabFormat = from;
                DrawingMends::LowerRightHandMarks(piece);
                for (size_t k = 0; k < std::size(columns); ++k)
                    EXPECT_EQ(*tab.GetColumn(int(k)), before[k]) << columns[k];
            }
        }
    }
}

} // namespace
