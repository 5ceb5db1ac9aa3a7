/*
 * Runs the commands on layers and staves: merging and exploding staves, shifting note heads,
 * choosing, adding and deleting layers, hiding staves, and switching options that go to the
 * profile. Sections are built and given their layers first, then moved into a laid-out document,
 * after which Section() reaches them. Staves count from 0 in the caret and the bars but from 1 in
 * the staff groups, which Groups() returns as pairs of first and last staff. Where a command
 * changes no music, the bytes and the modified flag have to stay as they were.
 */
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/document/ProfileSections.h"
#include "model/sections/StaffGroup.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroCntrItem.h"
#include "platform/services/Profile.h"
#include "support/PngPicture.h"
#include "view/ViewProfile.h"

namespace {

using namespace edit_fixtures;

// Staff-notation staves of two measures, each measure a half note and two quarters.
std::unique_ptr<CPiece> Voices(int staves)
{
    auto piece = MakeSection(QString(staves, u'M'), 2, QStringLiteral("Voices"));
    for (int s = 0; s < piece->GetStaffCount(); ++s) {
        for (int i = 0; i < 2; ++i)
            SetStaff(piece->BarAt(s, 0, i), kTreble, {N('2', 6), N('3', 7), N('3', 8)});
    }
    return piece;
}

struct LayerCommands : EditingFixture {
    CPiece& Section() { return Doc().GetSection(0); }
    // The list gives the number of layers for each staff from the top, including the one a staff
    // starts with: 3 means two calls of AddLayer. Staves beyond the list keep one layer. AddLayer
    // works on the selected staff, so that staff is selected first, and staff 0 is selected again
    // before the document opens.
    CVelmaroView* OpenVoices(int staves, const std::vector<int>& layersOfStaff = {})
    {
        auto piece = Voices(staves);
        for (size_t s = 0; s < layersOfStaff.size(); ++s) {
            piece->SelectStaff(int(s));
            for (int l = 0; l < layersOfStaff[s] - 1; ++l)
                piece->AddLayer();
            piece->SelectLayer(0);
        }
        piece->SelectStaff(0);
        return Open(LaidOutDocument(std::move(piece)));
    }
    std::vector<std::pair<int, int>> Groups()
    {
        std::vector<std::pair<int, int>> groups;
        for (const quint32 entry : Section().staffGroups.vector())
            groups.emplace_back(StaffGroup::FirstStaff(entry), StaffGroup::LastStaff(entry));
        return groups;
    }
};

TEST_F(LayerCommands, MergeStavesEnablingAndGroups)
{
    CVelmaroView* view = OpenVoices(5, {2, 3, 1, 1, 1});
    PutCaret(view, 0, 0, 0);
    EXPECT_FALSE(Enabled(view, ID_EDIT_MERGE_STAVES)) << "five layers together";
    PutCaret(view, 4, 0, 0);
    EXPECT_FALSE(Enabled(view, ID_EDIT_MERGE_STAVES)) << "the last staff";

    // Staves 1-based: staff 2 current takes staff 3 in.
    Section().staffGroups.vector() = {StaffGroup::Make(3, 5, 1), StaffGroup::Make(2, 3, 2), StaffGroup::Make(1, 2, 0)};
    PutCaret(view, 1, 0, 0);
    Doc().SetModifiedFlag(false);
    ASSERT_TRUE(Run(view, ID_EDIT_MERGE_STAVES));
    EXPECT_EQ(Section().GetStaffCount(), 4);
    EXPECT_EQ(Section().Staff(1).lastLayer, 3);
    // Staff 3 goes into staff 2, so the old staves 4 and 5 become 3 and 4. The group 3 to 5 now
    // ends at 4, the group 2 to 3 shrinks to a single staff and is dropped, and 1 to 2 stays as it
    // is.
    EXPECT_EQ(Groups(), (std::vector<std::pair<int, int>>{{3, 4}, {1, 2}}));
    EXPECT_EQ(view->LastStaffIndex, 3);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Section().GetStaffCount(), 5);
    EXPECT_EQ(Groups().size(), 3u);
}

TEST_F(LayerCommands, MergeRefusedOnTablature)
{
    auto piece = MakeSection(u"MT", 1, QStringLiteral("Mixed"));
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    // The caret is on the staff-notation staff and there is a staff below it to take in, but that
    // one is tablature, which is enough to disable the command.
    PutCaret(view, 0, 0, 0);
    EXPECT_FALSE(Enabled(view, ID_EDIT_MERGE_STAVES));
}

TEST_F(LayerCommands, ExplodeStaffGrowsTheGroupsThatReachIt)
{
    CVelmaroView* view = OpenVoices(3, {1, 3, 1});
    Section().staffGroups.vector() = {StaffGroup::Make(1, 2, 1), StaffGroup::Make(2, 3, 2)};
    PutCaret(view, 1, 0, 0);
    ASSERT_TRUE(Run(view, ID_EDIT_EXPLODE_STAFF));
    EXPECT_EQ(Section().GetStaffCount(), 5);
    // Staff 2 with its three layers becomes staves 2, 3 and 4, and the old staff 3 becomes 5. A
    // group that ends on the exploded staff takes in the new ones, so 1 to 2 becomes 1 to 4, and 2
    // to 3 becomes 2 to 5.
    EXPECT_EQ(Groups(), (std::vector<std::pair<int, int>>{{1, 4}, {2, 5}}));
    EXPECT_EQ(view->LastStaffIndex, 4);
    EXPECT_FALSE(Enabled(view, ID_EDIT_EXPLODE_STAFF));
}

TEST_F(LayerCommands, ExplodeRefusedAtTheLargestNumberOfStavesChangesNothing)
{
    auto piece = Voices(CPiece::kMaxStaves - 1);
    piece->AddStaff(StaffAttributes::StaffNotation);
    piece->SelectStaff(0);
    piece->AddLayer();
    piece->SelectLayer(0);
    piece->staffGroups.vector() = {StaffGroup::Make(1, 3, 1)};
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    PutCaret(view, 0, 0, 0);
    Doc().SetModifiedFlag(false);
    const QByteArray before = Bytes(Section());
    const int snapshots = SnapshotCount(view);

    // Staff 0 holds two layers in a section that is already full, so this would need one staff
    // more. Run still returns true; the refusal shows in the message and in what stays the same.
    ASSERT_TRUE(Run(view, ID_EDIT_EXPLODE_STAFF));

    ASSERT_FALSE(messages->messages.empty());
    EXPECT_EQ(messages->messages.back().text, "A section can hold at most 128 staves.");
    EXPECT_EQ(Bytes(Section()), before);
    EXPECT_EQ(SnapshotCount(view), snapshots);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(LayerCommands, NoteHeadsStepLeftCentreRight)
{
    CVelmaroView* view = OpenVoices(1);
    PutCaret(view, 0, 0, 0);
    CBar& bar = Section().BarAt(0, 0, 0);
    // GetNote takes no column, so the current column is set first. The mask keeps the two bits
    // that place the head: 0x200000 for right, 0x400000 for left, and neither for centre.
    const auto heads = [&bar] {
        bar.SetCurrentColumn(0);
        quint8 character = 0;
        quint32 flags = 0;
        bar.GetNote(0, character, flags, 1);
        return flags & 0x600000;
    };
    ASSERT_EQ(heads(), 0u);
    EXPECT_TRUE(Run(view, ID_EDIT_SHIFT_NOTES_RIGHT));
    EXPECT_EQ(heads(), 0x200000u);
    EXPECT_TRUE(Run(view, ID_EDIT_SHIFT_NOTES_RIGHT));
    EXPECT_EQ(heads(), 0x200000u) << "stays right";
    EXPECT_TRUE(Run(view, ID_EDIT_SHIFT_NOTES_LEFT));
    EXPECT_EQ(heads(), 0u);
    EXPECT_TRUE(Run(view, ID_EDIT_SHIFT_NOTES_LEFT));
    EXPECT_EQ(heads(), 0x400000u);
}

TEST_F(LayerCommands, LayersWrapRoundAndAddDelete)
{
    CVelmaroView* view = OpenVoices(1, {3});
    PutCaret(view, 0, 1, 2);
    // From layer 0 of three, going back wraps round to index 2 and puts the caret on column 0;
    // going on from 2 leads to 0 again.
    ASSERT_TRUE(Run(view, ID_VIEW_PREVIOUS_LAYER));
    EXPECT_EQ(Section().GetCurrentLayer(), 2);
    EXPECT_EQ(view->EditCaret.Column, 0);
    ASSERT_TRUE(Run(view, ID_VIEW_NEXT_LAYER));
    EXPECT_EQ(Section().GetCurrentLayer(), 0);

    ASSERT_TRUE(Run(view, ID_EDIT_ADD_LAYER));
    EXPECT_EQ(Section().Staff(0).lastLayer, 3);
    EXPECT_EQ(Section().GetCurrentLayer(), 3);
    EXPECT_FALSE(Enabled(view, ID_EDIT_ADD_LAYER)) << "four layers";

    ASSERT_TRUE(Run(view, ID_EDIT_DELETE_LAYER));
    EXPECT_EQ(Section().Staff(0).lastLayer, 2);
    EXPECT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Section().Staff(0).lastLayer, 3);
    EXPECT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Section().Staff(0).lastLayer, 2) << "Add Layer is an undo step of its own";
}

TEST_F(LayerCommands, HideStaffChoosesTheNextVisibleStaffElseTheOneBefore)
{
    CVelmaroView* view = OpenVoices(4);
    PutCaret(view, 1, 0, 0);
    ASSERT_TRUE(Run(view, ID_VIEW_HIDE_STAFF));
    EXPECT_EQ(view->EditCaret.Staff, 2);
    PutCaret(view, 3, 0, 0);
    ASSERT_TRUE(Run(view, ID_VIEW_HIDE_STAFF));
    // Staff 3 is the last, so the choice falls back to 2. Next, with 1 and 3 hidden, nothing
    // visible follows staff 2, and the way back skips 1 and reaches 0.
    EXPECT_EQ(view->EditCaret.Staff, 2);
    ASSERT_TRUE(Run(view, ID_VIEW_HIDE_STAFF));
    EXPECT_EQ(view->EditCaret.Staff, 0);
    EXPECT_FALSE(Enabled(view, ID_VIEW_HIDE_STAFF)) << "the only visible staff";

    // Showing the staves again keeps every stored column, also where a staff grew meanwhile: the
    // document is as it was, unmodified, without a step.
    Section().BarAt(0, 0, 1).AppendBlankColumn();
    Doc().SetModifiedFlag(false);
    // Taken while three staves are still hidden. The same bytes after showing them mean that
    // visibility is no part of what is compared.
    const QByteArray shown = Bytes(Doc());
    ASSERT_TRUE(Run(view, ID_VIEW_SHOW_ALL_STAVES));
    for (int s = 0; s < 4; ++s)
        EXPECT_TRUE(Section().IsStaffVisible(s));
    EXPECT_EQ(Bytes(Doc()), shown);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(SnapshotCount(view), 0);
    EXPECT_FALSE(Enabled(view, ID_VIEW_SHOW_ALL_STAVES));
}

TEST_F(LayerCommands, OptionTogglesReachTheProfileAtOnce)
{
    CVelmaroView* view = OpenVoices(1);
    struct Case {
        int command;
        const QString& entry;
        int& flag;
    };
    const Case cases[] = {
        {ID_EDIT_REPLACE_NOTES, ViewProfile::kReplaceNotes, view->ReplaceNotes},
        {ID_EDIT_AUTO_REBEAM, ViewProfile::kAutoRebeam, view->AutoRebeam},
        {ID_VIEW_HIDDEN_NOTES, ViewProfile::kHiddenNotes, view->HiddenNotes},
        {ID_VIEW_HIGHLIGHT_LAYER, ViewProfile::kHighlightLayer, view->HighlightLayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        const int before = c.flag;
        ASSERT_TRUE(Run(view, c.command));
        EXPECT_EQ(c.flag, 1 - before);
        // The default of -1 is neither 0 nor 1, so a missing entry cannot pass for a stored one.
        EXPECT_EQ(Profile::Instance().GetInt(ProfileSection::kDefaults, c.entry, -1), c.flag);
    }
    const bool repeats = shell->playRepeats;
    ASSERT_TRUE(Run(view, ID_OPTIONS_PLAY_REPEATS));
    EXPECT_EQ(shell->playRepeats, !repeats);
}

// Staff pictures go with their staves: each picture is known by its width, the staff it was put on.
TEST_F(LayerCommands, PicturesStayWithTheirStaves)
{
    CVelmaroView* view = OpenVoices(4, {1, 2, 1, 1});
    for (int staff = 0; staff < 4; ++staff) {
        CVelmaroCntrItem* item = Doc().CreateClientItem(CVelmaroCntrItem::PictureObjectData(PngPicture({4, 4}, Qt::red)));
        item->textTarget = TextTargetStaffLine;
        item->index = 0;
        item->position = staff;
        item->width = staff;
    }
    const auto pictures = [this] {
        std::vector<std::pair<int, int>> found;
        for (const auto& item : Doc().Items())
            found.emplace_back(item->width, item->position);
        std::sort(found.begin(), found.end());
        return found;
    };
    using Places = std::vector<std::pair<int, int>>;
    PutCaret(view, 1, 0, 0);
    ASSERT_TRUE(Run(view, ID_EDIT_EXPLODE_STAFF));
    // The exploded staff takes up places 1 and 2. Its picture stays at 1, and those of staves 2
    // and 3 move on by one.
    EXPECT_EQ(pictures(), (Places{{0, 0}, {1, 1}, {2, 3}, {3, 4}}));
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(pictures(), (Places{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));

    PutCaret(view, 1, 0, 0);
    ASSERT_TRUE(Run(view, ID_EDIT_MERGE_STAVES));
    EXPECT_EQ(pictures(), (Places{{0, 0}, {1, 1}, {3, 2}})) << "the merged staff's picture goes";
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(pictures(), (Places{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
}

TEST_F(LayerCommands, NoteHeadsStayPastTheLastColumn)
{
    CVelmaroView* view = OpenVoices(1);
    // The measure's columns are 0 to 2, so 3 is the place after the last chord, where there is no
    // head to shift.
    PutCaret(view, 0, 0, 3);
    Doc().SetModifiedFlag(false);
    const QByteArray before = Bytes(Section());
    ASSERT_TRUE(Run(view, ID_EDIT_SHIFT_NOTES_RIGHT));
    EXPECT_EQ(Bytes(Section()), before);
    EXPECT_FALSE(Doc().IsModified());
}

} // namespace
