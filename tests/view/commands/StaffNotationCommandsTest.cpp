/*
 * Checks the octave commands and the grouping of staves on staff notation, comparing the section's
 * bytes before and after to prove what moved and what stayed. OpenConsort builds the document,
 * adds a slur and clears the modified flag, so a flag or undo step seen later belongs to the
 * command under test. Dialog answers are queued before the command that asks for them runs.
 */
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/BarSpan.h"

namespace {

using namespace edit_fixtures;

constexpr int kTrebleStaff = 0;

struct StaffNotationCommands : EditingFixture {
    CVelmaroView* view = nullptr;

    // The consort: three staff-notation staves, the first of two layers, with a slur on it.
    void OpenConsort()
    {
        frames.clear();
        auto consort = Consort();
        // The slur starts at position 7; positions grow downwards, so an octave lower makes it 7 +
        // 7 = 14, while a note's code falls by 7.
        consort->BarAt(kTrebleStaff, 1, 2).AddSpan(0, 7, 1, 1, SpanKind::Slur, 1, 0, 0, 0, 0);
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(consort));
        view = Open(LaidOutDocument(std::move(sections)));
        Doc().SetModifiedFlag(false);
    }
    CPiece& Section() { return Doc().GetSection(0); }
    int FirstCode(int layer, int measure)
    {
        // The stored byte is unsigned but the code is signed: a byte of 130 reads as -126. Without
        // the cast, differences across zero would come out wrong.
        return qint8((*Section().BarAt(kTrebleStaff, layer, measure).GetColumn(0))[BarColumn::Staff::NoteByte(0)]);
    }
};

TEST_F(StaffNotationCommands, AnOctaveDownAndUpAgain)
{
    OpenConsort();
    PutCaret(view, kTrebleStaff, 2, 1);
    const QByteArray before = Bytes(Section());
    const QByteArray otherStaves = Bytes(Section().BarAt(1, 0, 2));
    const int code = FirstCode(1, 2);
    const int lastCode = FirstCode(0, 7);

    ASSERT_TRUE(Run(view, ID_EDIT_OCTAVE_LOWER));
    EXPECT_EQ(FirstCode(1, 2), code - 7) << "every layer";
    EXPECT_EQ(FirstCode(0, 7), lastCode - 7) << "every measure";
    EXPECT_EQ(Section().BarAt(kTrebleStaff, 1, 2).SpanAt(0).StartPosition(), 14) << "the slur starts an octave lower";
    EXPECT_EQ(Bytes(Section().BarAt(1, 0, 2)), otherStaves) << "the other staves stay";
    EXPECT_EQ(SnapshotCount(view), 1) << "one undo step for the whole staff";
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(view->EditCaret.Measure, 2);

    ASSERT_TRUE(Run(view, ID_EDIT_OCTAVE_HIGHER));
    EXPECT_EQ(Bytes(Section()), before);
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    // Each octave command is a step of its own, so two Undos are needed: the first returns to the
    // lowered staff, the second to the start.
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Section()), before);
}

TEST_F(StaffNotationCommands, AStaffThatWouldLeaveItsRangeStaysWhole)
{
    struct Case {
        const char* what;
        int command;
        std::function<void(CPiece&)> spoil;
    };
    // Every case passes the end of a signed byte by one octave: 125 + 7 = 132, -126 - 7 = -133,
    // and 124 + 7 = 131 for the slur. One such value anywhere in the staff must hold back the
    // whole move, whichever layer or measure it is in.
    const Case cases[] = {
        {"a note too high in the last measure", ID_EDIT_OCTAVE_HIGHER,
         [](CPiece& p) { (*p.BarAt(kTrebleStaff, 1, 7).GetColumn(1))[BarColumn::Staff::NoteByte(0)] = quint8(125); }},
        {"a note too low", ID_EDIT_OCTAVE_LOWER,
         [](CPiece& p) { (*p.BarAt(kTrebleStaff, 0, 5).GetColumn(0))[BarColumn::Staff::NoteByte(0)] = quint8(-126); }},
        {"a slur's start out of reach", ID_EDIT_OCTAVE_LOWER,
         [](CPiece& p) { p.BarAt(kTrebleStaff, 1, 2).SpanAt(0).SetStartPosition(124); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenConsort();
        // The value is spoiled before the bytes are taken, so the comparison sees the command's
        // work alone.
        c.spoil(Section());
        PutCaret(view, kTrebleStaff, 0, 0);
        const QByteArray before = Bytes(Doc());
        ASSERT_TRUE(Run(view, c.command));
        EXPECT_EQ(Bytes(Doc()), before);
        EXPECT_EQ(SnapshotCount(view), 0);
        EXPECT_FALSE(Doc().IsModified());
    }
}

TEST_F(StaffNotationCommands, OctavesNeedAStaffNotationStaff)
{
    frames.clear();
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(LuteSong());
    view = Open(LaidOutDocument(std::move(sections)));
    PutCaret(view, 0, 0, 0);
    EXPECT_TRUE(Enabled(view, ID_EDIT_OCTAVE_LOWER));
    PutCaret(view, 1, 0, 0);
    EXPECT_FALSE(Enabled(view, ID_EDIT_OCTAVE_HIGHER));
    // Calling the handler directly goes round the enabling, so the handler itself has to refuse a
    // staff that is not staff notation.
    view->OnOctaveHigher();
    EXPECT_EQ(SnapshotCount(view), 0);
}

TEST_F(StaffNotationCommands, GroupStaves)
{
    OpenConsort();
    EXPECT_TRUE(Enabled(view, ID_EDIT_GROUP_STAVES));
    // The scripted dialog runs this on the piece it is given, in place of a user's choice of
    // groups.
    const std::function<void(CPiece&)> grouped = [](CPiece& p) {
        p.staffGroups.vector() = {StaffGroup::Make(1, 2, 3)};
    };
    const std::vector<quint32> before = Section().staffGroups.vector();
    Doc().SetModifiedFlag(false);
    dialogs->groupStaves.answers.push_back(grouped);
    ASSERT_TRUE(Run(view, ID_EDIT_GROUP_STAVES));
    EXPECT_EQ(Section().staffGroups.vector(), (std::vector<quint32>{StaffGroup::Make(1, 2, 3)}));
    EXPECT_TRUE(Doc().IsModified()) << "the groups changed";
    view->RestoreUndoState();
    EXPECT_EQ(Section().staffGroups.vector(), before) << "one undo step";

    frames.clear();
    UseDocument(NewDocument(1));
    CVelmaroView* single = OpenWindow();
    EXPECT_FALSE(Enabled(single, ID_EDIT_GROUP_STAVES)) << "one staff and no group";
    // With one staff the command is enabled by the group alone, since otherwise a leftover group
    // could not be taken away.
    Doc().GetSection(0).staffGroups.vector() = {StaffGroup::Make(1, 2, 1)};
    EXPECT_TRUE(Enabled(single, ID_EDIT_GROUP_STAVES)) << "a group left to remove";
}

} // namespace
