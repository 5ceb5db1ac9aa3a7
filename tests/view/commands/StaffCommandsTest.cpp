/*
 * Checks the commands that move, delete and add staves, and what has to move along: names,
 * pictures, staff groups, the caret and the staff counts kept by the view. A picture refers to its
 * staff by index, so moving or deleting a staff must renumber the pictures too. The tests open the
 * same quartet, put the caret on a staff, run a command and read names and pictures back by staff.
 * The quartet is section 0; the second section is there to show that its staves are left alone.
 * Undo is compared by bytes or by names and pictures.
 */
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/document/TextTarget.h"
#include "pages/score-texts/CMyEdit3.h"
#include "support/PngPicture.h"

#include <QColor>

#include <map>

namespace {

using namespace edit_fixtures;

struct StaffCommands : EditingFixture {
    // Set by OpenQuartet, which a test must call before it uses the view.
    CVelmaroView* view = nullptr;

    // A quartet: a voice, a lute, a second voice and a bass, named, of four measures; a second
    // section with named staves of its own.
    void OpenQuartet()
    {
        frames.clear();
        auto quartet = MakeSection(u"MTMM", 4, QStringLiteral("Quartet"));
        // The numbers in the names are the original positions, so a list of names shows directly
        // how the staves were reordered.
        for (int s = 0; s < 4; ++s)
            quartet->Staff(s).name = QStringLiteral("staff %1").arg(s);
        for (int m = 0; m < 4; ++m) {
            SetStaff(quartet->BarAt(0, 0, m), kTreble, {N('2', 4), N('2', 3)});
            SetTab(quartet->BarAt(1, 0, m), {"2a.....", "2c....."});
            SetStaff(quartet->BarAt(2, 0, m), kTreble, {N('1', 5)});
            SetStaff(quartet->BarAt(3, 0, m), kTreble, {N('1', 6)});
        }
        auto other = LuteSong();
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(quartet));
        sections.push_back(std::move(other));
        view = Open(LaidOutDocument(std::move(sections)));
        // Clears the flag so that a modified document later on is the work of the command under
        // test.
        Doc().SetModifiedFlag(false);
    }
    // Looks the section up on each call, so that no reference is held across a command or an Undo.
    CPiece& Quartet() { return Doc().GetSection(0); }
    QStringList Names(int section)
    {
        QStringList names;
        const CPiece& piece = Doc().GetSection(section);
        for (int s = 0; s < piece.GetStaffCount(); ++s)
            names.append(piece.Staff(s).name);
        return names;
    }
    // A picture on a staff of the quartet, told apart by its colour.
    CVelmaroCntrItem* AddPicture(int staff, QColor colour)
    {
        CVelmaroCntrItem* item = Doc().CreateClientItem(CVelmaroCntrItem::PictureObjectData(PngPicture({4, 4}, colour)));
        // These three fields place the picture: the target says it belongs to a staff line, index
        // names the section, and position the staff.
        item->textTarget = TextTargetStaffLine;
        item->index = 0;
        item->position = staff;
        return item;
    }
    // The staves of the quartet's pictures, by colour.
    std::map<int, int> PictureStaves()
    {
        // The picture's colour is the key because it stays the same while the staff index changes.
        // A test must give its pictures different colours, or one entry would overwrite the other.
        std::map<int, int> staves;
        for (const auto& item : Doc().Items()) {
            if (!item->IsOnStaffLine(0))
                continue;
            QImage picture;
            picture.loadFromData(item->PictureData());
            // The mask drops the alpha byte, so that an opaque red pixel equals kRed.
            staves[int(picture.pixel(0, 0) & 0xFFFFFF)] = item->position;
        }
        return staves;
    }
};

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;

TEST_F(StaffCommands, MovingAStaffTakesItsPictureAndNameAlong)
{
    OpenQuartet();
    AddPicture(2, QColor(kRed));
    AddPicture(1, QColor(kBlue));
    // The name is typed into the overlay window of staff 2 and not yet stored in the staff. The
    // command has to take it over before it reorders the staves, or the old name would travel
    // instead.
    auto* window = new CMyEdit3(Qt::white, nullptr);
    view->PlaceOverlayWindow(0, 2, window);
    window->setPlainText(QStringLiteral("Altus"));
    PutCaret(view, 2, 1, 0);

    EXPECT_TRUE(view->OnCmdMsg(ID_EDIT_MOVE_STAFF_UP));
    EXPECT_EQ(Names(0), (QStringList{"staff 0", "Altus", "staff 1", "staff 3"}))
        << "the name typed into its window moves with its staff";
    // Staves 1 and 2 changed places, so both pictures are renumbered: red from 2 to 1, blue from 1
    // to 2.
    EXPECT_EQ(PictureStaves(), (std::map<int, int>{{kRed, 1}, {kBlue, 2}}));
    // No window is left at the staff's new index; the name now shows only in the staff itself.
    EXPECT_EQ(view->OverlayWindows.Window(0, 1), nullptr);
    EXPECT_EQ(view->EditCaret.Staff, 1);
    EXPECT_EQ(view->CurrentBar, &Quartet().BarAt(1, 0, 1));
    EXPECT_TRUE(Doc().IsModified());

    EXPECT_TRUE(view->OnCmdMsg(ID_EDIT_MOVE_STAFF_DOWN));
    EXPECT_EQ(Names(0), (QStringList{"staff 0", "staff 1", "Altus", "staff 3"}));
    EXPECT_EQ(PictureStaves(), (std::map<int, int>{{kRed, 2}, {kBlue, 1}}));
    EXPECT_EQ(view->EditCaret.Staff, 2);

    // Undo takes back only the last command, the move down, so the order after the move up
    // returns.
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Names(0), (QStringList{"staff 0", "Altus", "staff 1", "staff 3"})) << "Undo brings the order back";
    EXPECT_EQ(PictureStaves(), (std::map<int, int>{{kRed, 1}, {kBlue, 2}})) << "pictures and all";

    Doc().SetModifiedFlag(false);
    Doc().locked = 1;
    PutCaret(view, 0, 0, 0);
    const QByteArray before = Bytes(Doc());
    EXPECT_TRUE(view->OnCmdMsg(ID_EDIT_MOVE_STAFF_UP));
    EXPECT_EQ(Bytes(Doc()), before) << "the first staff stays first";
    // The last staff trades places with the one above it, which is "staff 1" since the Undo.
    PutCaret(view, 3, 0, 0);
    EXPECT_TRUE(view->OnCmdMsg(ID_EDIT_MOVE_STAFF_UP));
    EXPECT_EQ(Names(0), (QStringList{"staff 0", "Altus", "staff 3", "staff 1"})) << "a locked document moves too";
    EXPECT_FALSE(Doc().IsModified()) << "but is not marked";
}

TEST_F(StaffCommands, DeletingAStaffAndUndoingIt)
{
    OpenQuartet();
    // The group covers staves 2 to 4 counted from one, which are indices 1 to 3. Deleting index 1
    // leaves two of them, so the group becomes 2 to 3.
    Quartet().staffGroups.vector() = {StaffGroup::Make(2, 4, 1)};
    AddPicture(1, QColor(kRed));
    AddPicture(3, QColor(kBlue));
    const QByteArray before = Bytes(Doc());
    const QStringList otherNames = Names(1);
    PutCaret(view, 1, 2, 1);

    ASSERT_TRUE(Run(view, ID_EDIT_DELETE_STAFF));
    EXPECT_EQ(Names(0), (QStringList{"staff 0", "staff 2", "staff 3"}));
    EXPECT_EQ(Quartet().staffGroups.vector(), (std::vector<quint32>{StaffGroup::Make(2, 3, 1)}));
    // The red picture goes with its deleted staff. The blue one was on staff 3, which is now staff
    // 2, and its position must follow or it would point past the last staff.
    EXPECT_EQ(PictureStaves(), (std::map<int, int>{{kBlue, 2}})) << "the later staff's picture moves up with it";
    EXPECT_EQ(view->LastStaffIndex, 2);
    EXPECT_EQ(view->MensuralStaffCount, 3);
    // The caret goes from the deleted staff 1 to staff 0 and keeps measure 2. Its line becomes 0
    // because it is now on staff notation.
    EXPECT_EQ(view->EditCaret.Staff, 0);
    EXPECT_EQ(view->EditCaret.Line, 0);
    EXPECT_EQ(view->CurrentBar, &Quartet().BarAt(0, 0, 2));
    EXPECT_TRUE(view->MeasureSelection.IsEmpty());
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Names(1), otherNames) << "the other section keeps its staves' names";

    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Doc()), before) << "the staff, its group and every picture come back";
    EXPECT_EQ(PictureStaves(), (std::map<int, int>{{kRed, 1}, {kBlue, 3}}));
    EXPECT_EQ(view->LastStaffIndex, 3);
}

TEST_F(StaffCommands, DeletingNeedsTwoStavesAndClearsHiddenFirstMeters)
{
    OpenQuartet();
    // The flags are set on the first bar of every staff, so the check after the deletion shows
    // that the meter bits are cleared on all the remaining staves and not just on the caret's.
    for (int s = 0; s < 4; ++s)
        Quartet().BarAt(s, 0, 0).SetBarFlags(7);
    PutCaret(view, 3, 0, 0);
    ASSERT_TRUE(Run(view, ID_EDIT_DELETE_STAFF));
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(Quartet().BarAt(s, 0, 0).TestBarFlags(BarFlags::MeterMask), 0) << s;
    // One staff is already gone, so two more deletions lead from three staves to the single one
    // that cannot be deleted.
    for (int left = 2; left >= 1; --left)
        ASSERT_TRUE(Run(view, ID_EDIT_DELETE_STAFF));
    EXPECT_EQ(Quartet().GetStaffCount(), 1);
    EXPECT_FALSE(Enabled(view, ID_EDIT_DELETE_STAFF));
}

TEST_F(StaffCommands, AddingStaves)
{
    OpenQuartet();
    // The caret starts on the lute's tablature staff, away from the first line, column and
    // measure, so that what is kept and what is reset can be told apart.
    PutCaret(view, 1, 2, 1);
    view->EditCaret.Line = 4;
    ASSERT_TRUE(Run(view, ID_EDIT_ADD_TABLATURE_STAFF));
    EXPECT_EQ(Quartet().GetStaffCount(), 5);
    // A new staff goes to the end, at index 4 after the four existing ones, and the caret moves to
    // it in the same measure.
    EXPECT_EQ(view->EditCaret.Staff, 4);
    EXPECT_EQ(view->EditCaret.Line, 4) << "the caret keeps its line and column on tablature";
    EXPECT_EQ(view->EditCaret.Column, 1);
    EXPECT_EQ(view->CurrentBar, &Quartet().BarAt(4, 0, 2));
    EXPECT_EQ(SnapshotCount(view), 1);

    ASSERT_TRUE(Run(view, ID_EDIT_ADD_MENSURAL_STAFF));
    EXPECT_EQ(view->EditCaret.Staff, 5);
    // On staff notation the caret starts again at line and column 0, unlike on the tablature staff
    // added before.
    EXPECT_EQ(view->EditCaret.Line, 0);
    EXPECT_EQ(view->EditCaret.Column, 0);
    EXPECT_EQ(view->MensuralStaffCount, 4);
    EXPECT_EQ(view->LastStaffIndex, 5);
    EXPECT_GE(view->PeakStaffIndex, 5);

    // Two staves were added in two undo steps, so two Undos lead back to four.
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Quartet().GetStaffCount(), 4);

    Quartet().tabFormat = TabFormat::German;
    EXPECT_FALSE(Enabled(view, ID_EDIT_ADD_TABLATURE_STAFF)) << "German tablature takes no second staff";
    EXPECT_TRUE(Enabled(view, ID_EDIT_ADD_MENSURAL_STAFF));
}

TEST_F(StaffCommands, ASectionOfTheMostStavesTakesNoMore)
{
    OpenQuartet();
    while (Quartet().GetStaffCount() < CPiece::kMaxStaves)
        Quartet().AddStaff(StaffAttributes::Tablature);
    // The staves were added to the section directly. Going to the section again makes the view
    // count them before its commands are asked for.
    view->GoToSection(0, 0, 0);
    Doc().SetModifiedFlag(false);
    const QByteArray before = Bytes(Doc());
    EXPECT_FALSE(Enabled(view, ID_EDIT_ADD_MENSURAL_STAFF));
    // The handlers are called directly, past the disabled menu state, to show that they check the
    // limit themselves. Both must answer with a message and leave no undo step behind.
    view->OnAddTablatureStaff();
    view->OnAddMensuralStaff();
    ASSERT_EQ(messages->messages.size(), 2u);
    EXPECT_EQ(messages->messages.back().text, "A section can hold at most 128 staves.");
    EXPECT_EQ(Bytes(Doc()), before);
    EXPECT_EQ(SnapshotCount(view), 0);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(view->LastStaffIndex, CPiece::kMaxStaves - 1);
}

} // namespace
