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

#include <string>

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

// A right-hand mark goes to the lowest note of its run of notes on adjacent lines, lowest as the
// section's format draws them: towards course 6 in French, towards course 1 in Italian, where a
// four-line staff has no line for course 6. A note keeps its own mark; staff notation keeps all.
TEST_F(Mends, RightHandMarksGoToTheLowestNoteOfTheirRun)
{
    // Courses 1 to 6: '.' no note, 'o' a note, a digit a note with that mark (1 to 4: 0x2 to 0x10).
    const auto column = [](const char* courses) {
        BarColumn c = BarColumn::BlankTab();
        for (int course = 0; course < 6; ++course) {
            if (courses[course] == '.')
                continue;
            c[BarColumn::Tab::kFirstCourse + course] = '0';
            if (courses[course] != 'o')
                c.SetTabFlags(BarColumn::Tab::kFirstCourse + course, 1u << (courses[course] - '0'));
        }
        return c;
    };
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
        {"Italian run of courses 1 to 3", TabFormat::Italian, StaffLinesOption::Six, "oo3...", "3oo..."},
        {"Italian, course 6 to course 5", TabFormat::Italian, StaffLinesOption::Six, "....o2", "....2o"},
        {"Italian four lines: course 6 has no line", TabFormat::Italian, StaffLinesOption::Four, "....o2", "....o2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPiece& piece = section();
        piece.tabFormat = c.format;
        piece.Staff(0).linesOption = c.lines;
        CBar& tab = piece.BarAt(0, 0, 1);
        tab.SetColumn(0, column(c.before));
        const bool moves = std::string(c.before) != c.after;
        EXPECT_EQ(DrawingMends::MendSection(piece), moves);
        EXPECT_EQ(*tab.GetColumn(0), column(c.after));
        EXPECT_FALSE(DrawingMends::MendSection(piece)) << "mended once";
    }
    CBar& staff = section().BarAt(1, 0, 0);
    staff.SetNoteFlags(0, 1, 0x2);
    const BarColumn notation = *staff.GetColumn(0);
    EXPECT_FALSE(DrawingMends::LowerRightHandMarks(section()));
    EXPECT_EQ(*staff.GetColumn(0), notation);
}

} // namespace
