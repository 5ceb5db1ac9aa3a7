/*
 * These tests run the staff group dialog on a real document whose section has five staves, and
 * check the stored groups after every click. Open() builds the document, section and dialog; Run()
 * then plays a table of steps, typing staff numbers, pressing a button and comparing everything
 * visible or stored with the row. The steps of a table share one dialog and one section, so each
 * row starts from what the previous one left. Add, Change and Remove write to the section at once,
 * while the kind buttons alter only what the dialog shows until Add or Change stores it.
 */
#include "dialogs/DialogTesting.h"

#include "dialogs/small/CDialogGroupStaff.h"
#include "model/sections/StaffAttributes.h"
#include "model/sections/StaffGroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Both texts are compared in full with what the dialog says, line break included.
const QString kNoStaff = QStringLiteral("Staff number does not exist");
const QString kIntersects = QStringLiteral("Cannot add group:\nnew group intersects an old one");

enum class Do { Add, Change, Remove, Previous, Next, KindUp, KindDown };

// One step of the user's: the staves typed (nullptr leaves the field as it is), then a button.
struct Step {
    // An empty string is not the same as nullptr: it clears the field, which the dialog then
    // refuses as no staff number.
    const char* first;
    const char* last;
    Do action;
    // What follows: the section's groups as "first-last:kind", the message shown (none when
    // empty), whether the document is modified from this step on, the group shown and the kind.
    QStringList groups;
    QString message;
    // Once true it stays true for the later rows of a table, even for a refused step, since
    // nothing resets the flag between steps.
    bool modified;
    // Zero-based position in the section's groups, or -1 when there is none to show.
    int current;
    int kind;
};

class StaffGroups : public DialogTest {
protected:
    // A section of five staves with these groups, and the dialog on it.
    void Open(std::initializer_list<quint32> groups)
    {
        ASSERT_TRUE(doc.OnNewDocument());
        section = doc.GetCurrentSection();
        // The new document's section already has one staff, so four more make the five that the
        // tests count on.
        for (int staff = 1; staff < 5; ++staff)
            section->AddStaff(StaffAttributes::Tablature);
        ASSERT_EQ(section->GetStaffCount(), 5);
        for (const quint32 group : groups)
            section->staffGroups.push_back(group);
        // Cleared after the setup, so that a modified document can only come from the dialog's own
        // edits.
        doc.SetModifiedFlag(false);
        dialog = std::make_unique<CDialogGroupStaff>(doc, *section);
        changes = 0;
        QObject::connect(dialog.get(), &CDialogGroupStaff::GroupsChanged, [this] { ++changes; });
        dialog->show();
    }

    QStringList Groups() const
    {
        // Groups are listed in stored order, not sorted by staff: Make(2, 3, 2) followed by
        // Make(1, 5, 2) reads "2-3:2", "1-5:2".
        QStringList words;
        for (const quint32 group : section->staffGroups)
            words << QStringLiteral("%1-%2:%3")
                         .arg(StaffGroup::FirstStaff(group))
                         .arg(StaffGroup::LastStaff(group))
                         .arg(StaffGroup::Kind(group));
        return words;
    }

    QPushButton* Button(Do action) const
    {
        // The kind buttons are not covered and give nullptr; Run() clicks them itself before it
        // would get here.
        switch (action) {
        case Do::Add: return dialog->AddButton();
        case Do::Change: return dialog->ChangeButton();
        case Do::Remove: return dialog->RemoveButton();
        case Do::Previous: return dialog->PreviousButton();
        case Do::Next: return dialog->NextButton();
        default: return nullptr;
        }
    }

    void Run(const std::vector<Step>& steps)
    {
        int number = 0;
        for (const Step& step : steps) {
            ++number;
            if (step.first)
                Type(*dialog->FirstStaffField(), QString::fromLatin1(step.first));
            if (step.last)
                Type(*dialog->LastStaffField(), QString::fromLatin1(step.last));
            // Taken before the click, so that the difference afterwards counts only this step's
            // signals.
            const int changesBefore = changes;
            if (step.action == Do::KindUp)
                dialog->KindUpButton()->click();
            else if (step.action == Do::KindDown)
                dialog->KindDownButton()->click();
            else
                Button(step.action)->click();
            EXPECT_EQ(Groups(), step.groups) << "step " << number;
            EXPECT_EQ(Said(), step.message.isEmpty() ? QStringList() : QStringList{step.message}) << "step " << number;
            EXPECT_EQ(doc.IsModified(), step.modified) << "step " << number;
            const bool edits = step.action == Do::Add || step.action == Do::Change || step.action == Do::Remove;
            // An accepted edit must signal exactly once; refusals, moves and kind clicks must not
            // signal at all. A Change row therefore has to change something, because a Change that
            // alters nothing is silent and would fail here.
            EXPECT_EQ(changes - changesBefore, edits && step.message.isEmpty() ? 1 : 0)
                << "step " << number << ": the views are redrawn after each change";
            EXPECT_EQ(dialog->CurrentGroup(), step.current) << "step " << number;
            EXPECT_EQ(dialog->Kind(), step.kind) << "step " << number;
            // Converted to int because the unsigned size of an empty list minus 1 would wrap
            // round. With no groups the current index is -1 and count - 1 is -1 too, so Next is
            // expected to be disabled.
            const int count = int(section->staffGroups.size());
            EXPECT_EQ(dialog->PreviousButton()->isEnabled(), step.current > 0) << "step " << number;
            EXPECT_EQ(dialog->NextButton()->isEnabled(), step.current < count - 1) << "step " << number;
            EXPECT_EQ(dialog->RemoveButton()->isEnabled(), step.current >= 0) << "step " << number;
            EXPECT_EQ(dialog->ChangeButton()->isEnabled(), step.current >= 0) << "step " << number;
        }
    }

    CVelmaroDoc doc;
    CPiece* section = nullptr;
    // Declared after doc, and so destroyed before the document it was built on.
    std::unique_ptr<CDialogGroupStaff> dialog;
    int changes = 0;
};

TEST_F(StaffGroups, OpensOnTheFirstGroupOrOnNone)
{
    Open({StaffGroup::Make(2, 3, 3), StaffGroup::Make(4, 5, 1)});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Staff Groups"));
    EXPECT_EQ(dialog->FirstStaffField()->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog->LastStaffField()->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->Kind(), 3);
    EXPECT_FALSE(dialog->PreviousButton()->isEnabled());
    EXPECT_TRUE(dialog->NextButton()->isEnabled());
    EXPECT_FALSE(dialog->Picture()->pixmap().isNull());

    Open({});
    EXPECT_EQ(dialog->CurrentGroup(), -1);
    // Without a group to take it from, the kind starts at 1.
    EXPECT_EQ(dialog->Kind(), 1);
    EXPECT_FALSE(dialog->ChangeButton()->isEnabled());
    EXPECT_FALSE(dialog->RemoveButton()->isEnabled());
    EXPECT_FALSE(dialog->NextButton()->isEnabled());
    // The two kind buttons together are 3 pixels taller than the picture. The device-independent
    // size keeps this true on scaled screens, where the pixmap holds more real pixels.
    EXPECT_EQ(dialog->KindUpButton()->height() + dialog->KindDownButton()->height(),
              dialog->Picture()->pixmap().deviceIndependentSize().toSize().height() + 3);
}

TEST_F(StaffGroups, AnEndInsideAnotherGroupIsRefused)
{
    // Staves 2-4 start on staff 2, which belongs to 1-2, so they are refused; 3-4 touches no staff
    // of it and is added and shown as group 1.
    Open({StaffGroup::Make(1, 2, 1)});
    Run({
        {"2", "4", Do::Add, {"1-2:1"}, kIntersects, false, 0, 1},
        {"3", "4", Do::Add, {"1-2:1", "3-4:1"}, {}, true, 1, 1},
    });
}

TEST_F(StaffGroups, AGroupAroundAnotherIsAcceptedAndOneSharingAStaffIsNot)
{
    // 3-5 begins inside 2-3 and is refused. 1-5 shares staves with it as well, but both its ends
    // lie outside, so it counts as nested and is accepted. The new group takes kind 2 from the
    // group that was on show.
    Open({StaffGroup::Make(2, 3, 2)});
    Run({
        {"3", "5", Do::Add, {"2-3:2"}, kIntersects, false, 0, 2},
        {"1", "5", Do::Add, {"2-3:2", "1-5:2"}, {}, true, 1, 2},
    });
}

TEST_F(StaffGroups, StaffNumbersOutsideTheSectionOrReversedAreRefused)
{
    // Valid input is 1 <= first <= last <= 5, so a group of the single staff 5 is allowed. In the
    // last row the refused Change leaves 5-5 in place, and the document is still modified from the
    // Add before it.
    Open({});
    Run({
        {"0", "2", Do::Add, {}, kNoStaff, false, -1, 1},
        {"", "2", Do::Add, {}, kNoStaff, false, -1, 1},
        {"4", "6", Do::Add, {}, kNoStaff, false, -1, 1},
        // Staff numbers are compared as typed: 257 is not staff 1.
        {"257", "258", Do::Add, {}, kNoStaff, false, -1, 1},
        {"1", "257", Do::Add, {}, kNoStaff, false, -1, 1},
        {"99999999999", "2", Do::Add, {}, kNoStaff, false, -1, 1},
        // Every key shows as typed: what is no staff number is refused, not half taken.
        {"x2", "3", Do::Add, {}, kNoStaff, false, -1, 1},
        {"-1", "2", Do::Add, {}, kNoStaff, false, -1, 1},
        {"4", "2", Do::Add, {}, kNoStaff, false, -1, 1},
        {"4", "", Do::Add, {}, kNoStaff, false, -1, 1},
        {"5", "5", Do::Add, {"5-5:1"}, {}, true, 0, 1},
        {"5", "4", Do::Change, {"5-5:1"}, kNoStaff, true, 0, 1},
    });
}

TEST_F(StaffGroups, AddThenChangeChangesTheAddedGroup)
{
    // The added group gets kind 1, the kind on show when Add is pressed, and becomes the current
    // one. The kind then goes to 2 on show only and reaches the section with the next Change.
    // After the refused 3-5, Previous drops the typed numbers and loads the group it moves to.
    Open({StaffGroup::Make(1, 2, 1), StaffGroup::Make(3, 3, 2)});
    Run({
        {"4", "5", Do::Add, {"1-2:1", "3-3:2", "4-5:1"}, {}, true, 2, 1},
        {"4", "4", Do::KindUp, {"1-2:1", "3-3:2", "4-5:1"}, {}, true, 2, 2},
        {nullptr, nullptr, Do::Change, {"1-2:1", "3-3:2", "4-4:2"}, {}, true, 2, 2},
        // The group's own staves do not overlap it; another group's do.
        {"4", "5", Do::Change, {"1-2:1", "3-3:2", "4-5:2"}, {}, true, 2, 2},
        {"3", "5", Do::Change, {"1-2:1", "3-3:2", "4-5:2"}, kIntersects, true, 2, 2},
        {nullptr, nullptr, Do::Previous, {"1-2:1", "3-3:2", "4-5:2"}, {}, true, 1, 2},
        {nullptr, nullptr, Do::Previous, {"1-2:1", "3-3:2", "4-5:2"}, {}, true, 0, 1},
        {nullptr, nullptr, Do::Next, {"1-2:1", "3-3:2", "4-5:2"}, {}, true, 1, 2},
        {"3", "3", Do::KindDown, {"1-2:1", "3-3:2", "4-5:2"}, {}, true, 1, 1},
        {nullptr, nullptr, Do::Change, {"1-2:1", "3-3:1", "4-5:2"}, {}, true, 1, 1},
    });
}

// Change on a group shown as it stands stores nothing: the entry keeps its bits, the document
// stays unmodified and the views are not told of a change.
TEST_F(StaffGroups, ChangeWithNothingChangedKeepsTheGroupAsStored)
{
    // The extra bits lie on top of what Make() gives for 1, 2 and 3, so an entry rebuilt from the
    // fields would no longer equal the stored one.
    const quint32 stored = StaffGroup::Make(1, 2, 3) | 0x5A000000u;
    Open({stored});
    dialog->ChangeButton()->click();
    EXPECT_EQ(section->staffGroups[0], stored);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(changes, 0);
}

TEST_F(StaffGroups, RemovingTheLastGroupGoesBackAndRemovingTheOnlyGroupEmptiesTheFields)
{
    // Removing entry 1 of two leaves no entry 1, so the dialog steps back to entry 0 and shows its
    // kind 3. Removing that one too gives -1 and kind 1, and a group can still be added from
    // there.
    Open({StaffGroup::Make(1, 2, 3), StaffGroup::Make(3, 5, 2)});
    Run({
        {nullptr, nullptr, Do::Next, {"1-2:3", "3-5:2"}, {}, false, 1, 2},
        {nullptr, nullptr, Do::Remove, {"1-2:3"}, {}, true, 0, 3},
        {nullptr, nullptr, Do::Remove, {}, {}, true, -1, 1},
    });
    EXPECT_TRUE(dialog->FirstStaffField()->text().isEmpty());
    EXPECT_TRUE(dialog->LastStaffField()->text().isEmpty());
    Run({
        {"2", "3", Do::Add, {"2-3:1"}, {}, true, 0, 1},
    });
}

TEST_F(StaffGroups, TheUpDownControlStopsAtBothEnds)
{
    // The kind runs from 1 to 3 and stops there instead of wrapping round. It can be set with no
    // group present, and doing so leaves the document unmodified.
    Open({});
    Run({
        {nullptr, nullptr, Do::KindUp, {}, {}, false, -1, 2},
        {nullptr, nullptr, Do::KindUp, {}, {}, false, -1, 3},
        {nullptr, nullptr, Do::KindUp, {}, {}, false, -1, 3},
        {nullptr, nullptr, Do::KindUp, {}, {}, false, -1, 3},
        {nullptr, nullptr, Do::KindDown, {}, {}, false, -1, 2},
        {nullptr, nullptr, Do::KindDown, {}, {}, false, -1, 1},
        {nullptr, nullptr, Do::KindDown, {}, {}, false, -1, 1},
    });
    // The last click above left kind 1, so the next click up gives kind 2 and must draw a
    // different picture.
    const QImage kind1 = dialog->Picture()->pixmap().toImage();
    dialog->KindUpButton()->click();
    EXPECT_NE(dialog->Picture()->pixmap().toImage(), kind1) << "the picture shows the kind";
}

} // namespace
