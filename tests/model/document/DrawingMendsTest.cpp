// The repairs that the drawing relies on, made when a document opens and after edits.
#include "model/document/DrawingMends.h"

#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/sections/StaffGroup.h"
#include "model/document/VelmaroDoc.h"

#include <gtest/gtest.h>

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

} // namespace
