// The Instrument page: which row of the tuning list a staff's tuning selects, the first courses of
// the lutes and the chitarrone, the user's own tunings from the profile, the custom tuning and the
// staff list, driven as the user drives them.
#include "dialogs/PageOptionsTesting.h"
#include "dialogs/TuningTesting.h"

#include "dialogs/base/ContextHelp.h"
#include "dialogs/section-options/CInstrumentTuningSheet.h"
#include "dialogs/section-options/COptsPage6.h"
#include "dialogs/tunings/BuiltInTunings.h"
#include "dialogs/tunings/CDialogCustomTuning.h"
#include "dialogs/tunings/UserTunings.h"
#include "model/sections/StaffAttributes.h"
#include "platform/strings/StringTable.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

namespace BT = BuiltInTunings;
using Binding = COptsPage6::Binding;

// Shows the page without its sheet, on a section that starts with one tablature staff. Tests that
// need more staves add them to the section and build the page themselves, because ShowPage() fills
// a single tuning copy.
class InstrumentPage : public DialogTest {
protected:
    // A page of the Section Options sheet on staff 0 of a section of one tablature staff.
    std::unique_ptr<COptsPage6> ShowPage(const StaffTuning& tuning, Binding binding = Binding::BoundToView)
    {
        // The staff and the page's copy get the same tuning, and the copies are filled before
        // SetSection() names staff 0 as the one to show. The page edits TuningCopies, so there has
        // to be one entry for each staff, in staff order.
        section.Staff(0).tuning = tuning;
        auto page = std::make_unique<COptsPage6>(binding);
        page->TuningCopies = {tuning};
        page->SetSection(&section, section.GetLastStaffIndex(), 0);
        page->show();
        return page;
    }

    // The page gets a pointer to this section. As a member of the fixture it outlives the page,
    // which is a local of the test body.
    CPiece section{QStringLiteral("Fantasia"), QString(), QString()};
};

// The order matters, since tests compare it with the list's entries and use indexOf() to find the
// entry to pick. For the lutes the names stand for first courses of 72, 69, 67, 65, 64 and 62.
const QStringList kRenaissanceCourses = {"C", "A", "G", "F", "E", "D"};
const QStringList kChitarroneCourses = {"A", "G", "D"};

TEST_F(InstrumentPage, SelectsTheRowThatHoldsTheStaffsPitches)
{
    // Stores a user tuning equal to built-in row 27, so two rows fit the same staff. The case that
    // uses this tuning expects row 27, which means the built-in row wins.
    UserTunings::Write(QStringLiteral("Mandora again"), BT::Rows()[27].tuning);
    // The same six pitches as the default tuning, but without its octave strings on courses 5 and
    // 6. It still has to select the six-course lute, as rows are matched by pitch alone.
    StaffTuning plainLute = Tuning({67, 62, 57, 53, 48, 43});
    // Built-in rows take 0 to kCount - 1 and the one user tuning written above takes kCount, so
    // the custom row, which comes last, is kCount + 1.
    const int customRow = BT::kCount + 1;
    const struct {
        const char* name;
        StaffTuning tuning;
        int row;
        QStringList firstCourses;
        QString firstCourse;
    } cases[] = {
        {"six courses on G", StaffTuning::Default(), BT::kRenaissance6, kRenaissanceCourses, "G"},
        {"six courses on C", Tuning({72, 67, 62, 58, 53, 48}), BT::kRenaissance6, kRenaissanceCourses, "C"},
        {"six courses on F", Tuning({65, 60, 55, 51, 46, 41}), BT::kRenaissance6, kRenaissanceCourses, "F"},
        {"seven courses on D", Tuning({62, 57, 52, 48, 43, 38, 33}), BT::kRenaissance7, kRenaissanceCourses, "D"},
        {"a semitone lower: no first course of the lutes", Tuning({66, 61, 56, 52, 47, 42}), customRow, {}, ""},
        {"archlute", BT::Rows()[BT::kArchlute].tuning, BT::kArchlute, {}, ""},
        {"chitarrone a tone lower",
         Tuning({55, 50, 57, 53, 48, 43, 41, 39, 38, 36, 34, 33, 31, 29, 27, 26}), BT::kChitarrone,
         kChitarroneCourses, "G"},
        {"a user row after row 4 comes after the built-in row", BT::Rows()[27].tuning, 27, {}, ""},
        {"octave strings do not count", plainLute, BT::kRenaissance6, kRenaissanceCourses, "G"},
    };
    for (const auto& c : cases) {
        const auto page = ShowPage(c.tuning);
        EXPECT_EQ(page->TuningList()->currentRow(), c.row) << c.name;
        EXPECT_EQ(Entries(*page->FirstCourseList()), c.firstCourses) << c.name;
        EXPECT_EQ(page->FirstCourseList()->currentText(), c.firstCourse) << c.name;
        EXPECT_EQ(page->FirstCourseList()->isEnabled(), !c.firstCourses.isEmpty()) << c.name;
        EXPECT_EQ(page->CurrentTuning(), c.tuning) << c.name << ": matching changes nothing";
        // The custom row is filled with the staff's tuning even when another row is selected, so
        // that Modify Custom Tuning can start from what the staff has.
        EXPECT_EQ(page->Rows().back().tuning, c.tuning) << c.name << ": the custom row holds the tuning";
    }
}

TEST_F(InstrumentPage, FirstCourseMovesTheLuteOrChitarrone)
{
    const auto page = ShowPage(StaffTuning::Default());
    ClickRow(*page->TuningList(), BT::kRenaissance7);
    EXPECT_EQ(Entries(*page->FirstCourseList()), kRenaissanceCourses);
    EXPECT_EQ(page->FirstCourseList()->currentText(), "G");
    // Clicking a row takes its tuning as stored, which for this lute has its first course on G.
    EXPECT_EQ(page->CurrentTuning(), BT::Rows()[BT::kRenaissance7].tuning);
    Pick(*page->FirstCourseList(), kRenaissanceCourses.indexOf("D"));
    // Going from G to D lowers each course by 5, so 67 becomes 62. Only the pitches are compared
    // here because the expected tuning is built without octave strings; the next check covers
    // those.
    EXPECT_EQ(page->CurrentTuning().pitch, Tuning({62, 57, 52, 48, 43, 38, 33}).pitch);
    EXPECT_EQ(page->CurrentTuning().octave, BT::Rows()[BT::kRenaissance7].tuning.octave) << "octave strings stay";

    ClickRow(*page->TuningList(), BT::kChitarrone);
    EXPECT_EQ(Entries(*page->FirstCourseList()), kChitarroneCourses);
    EXPECT_EQ(page->FirstCourseList()->currentText(), "A");
    Pick(*page->FirstCourseList(), kChitarroneCourses.indexOf("G"));
    const StaffTuning chitarrone = BT::Rows()[BT::kChitarrone].tuning;
    // Going from A to G lowers the pitches by 2, for example 57 to 55 on the first course. The
    // loop covers all the courses, so the low basses have to move together with the fingered ones.
    for (int c = 0; c < StaffTuning::kCourses; ++c)
        EXPECT_EQ(page->CurrentTuning().pitch[size_t(c)], chitarrone.pitch[size_t(c)] - 2) << "course " << c + 1;
    EXPECT_TRUE(page->IsModified());

    // The archlute has no choice of first course, so the list that the chitarrone filled must be
    // disabled again.
    ClickRow(*page->TuningList(), BT::kArchlute);
    EXPECT_FALSE(page->FirstCourseList()->isEnabled());
}

TEST_F(InstrumentPage, ListsTheUsersTuningsThatAStaffCanHold)
{
    Profile& profile = Profile::Instance();
    const QString section = UserTunings::kSection;
    const StaffTuning mine = Tuning({70, 65, 60, 55});
    const QByteArray block = UserTunings::Block(mine);
    // One letter and 39 more make 40 characters, the longest name here that is still listed. The
    // list shows only its first 39, while the profile keeps all 40, so deleting has to use the
    // stored name and not the row's text.
    const QString forty = QStringLiteral("C") + QString(39, u'x');
    profile.WriteBinary(section, QStringLiteral("A lute \\ low"), block);
    profile.WriteBinary(section, QStringLiteral("B/flat lute"), block);
    profile.WriteBinary(section, forty, block);
    // 10 characters and 31 more make 41, one above the longest name accepted, so this entry is not
    // listed although its block is valid.
    profile.WriteBinary(section, QStringLiteral("D too long") + QString(31, u'x'), block);
    // The block has a fixed size: one byte too few here and one too many in the next entry both
    // keep a tuning out of the list.
    profile.WriteBinary(section, QStringLiteral("E short"), block.left(31));
    profile.WriteBinary(section, QStringLiteral("F long"), block + '\0');
    // The same bytes written as hexadecimal text. An entry that is not stored as binary data is
    // passed over.
    profile.WriteString(section, QStringLiteral("G text"), QString::fromLatin1(block.toHex()));
    QByteArray highPitch = block;
    // Pitch bytes come first in the block. One byte of 128 is enough to reject the whole tuning,
    // even though the other courses are valid.
    highPitch[0] = char(128);
    profile.WriteBinary(section, QStringLiteral("H pitch 128"), highPitch);
    QByteArray octaveTwo = block;
    // The octave flags follow the pitches, so the flag of course 1 is at offset kCourses. A flag
    // is 0 or 1, and a 2 rejects the entry.
    octaveTwo[StaffTuning::kCourses] = 2;
    profile.WriteBinary(section, QStringLiteral("I octave 2"), octaveTwo);

    const auto page = ShowPage(StaffTuning::Default());
    CMyTuningList& list = *page->TuningList();
    const QStringList rows = Entries(list);
    // Of the nine entries written, A, B and C are accepted. Those three and the custom row make
    // the 4 rows after the built-in ones.
    ASSERT_EQ(rows.size(), BT::kCount + 4);
    EXPECT_EQ(rows.mid(BT::kCount), (QStringList{"A lute \\ low", "B/flat lute", forty.left(39), "Custom tuning"}));
    EXPECT_EQ(rows[BT::kCount - 1], "Classical guitar");
    // Italics mark the user's own tunings. The built-in rows before them and the custom row after
    // them stay upright.
    for (int row = 0; row < list.count(); ++row)
        EXPECT_EQ(list.item(row)->font().italic(), row >= BT::kCount && row < list.count() - 1) << row;

    QPushButton& remove = Ctl<QPushButton>(*page, COptsPage6::IDC_DELETE_TUNING);
    EXPECT_FALSE(remove.isEnabled());
    // Deletes from the bottom up, because removing a row moves the later ones: taking out kCount +
    // 1 first would leave no user row at kCount + 2.
    for (const int row : {BT::kCount + 2, BT::kCount + 1}) {
        ClickRow(list, row);
        EXPECT_EQ(page->CurrentTuning(), mine);
        ASSERT_TRUE(remove.isEnabled());
        remove.click();
    }
    EXPECT_EQ(Entries(list).mid(BT::kCount), (QStringList{"A lute \\ low", "Custom tuning"}));
    EXPECT_FALSE(profile.Contains(section, forty)) << "the whole stored name is deleted";
    EXPECT_FALSE(profile.Contains(section, QStringLiteral("B/flat lute")));
    EXPECT_TRUE(profile.Contains(section, QStringLiteral("A lute \\ low")));
    // The entries A, B and C all hold the same tuning. With C and B gone, the staff's pitches are
    // still found in A, so that row is selected and not the custom one.
    EXPECT_EQ(list.currentRow(), BT::kCount) << "the staff's tuning stays, found in the user row left";
    EXPECT_EQ(page->SelectedUserTuningName(), "A lute \\ low");

    // A built-in row and the custom row, which is now the last: neither is a stored user tuning,
    // so there is nothing to delete.
    for (const int row : {BT::kRenaissance6, list.count() - 1}) {
        ClickRow(list, row);
        EXPECT_FALSE(remove.isEnabled()) << row;
    }
}

TEST_F(InstrumentPage, ModifyCustomTuningWritesEachCourseAndSaves)
{
    const auto page = ShowPage(StaffTuning::Default());
    // The handler has to be in place before the click on line Modify Custom Tuning below, since
    // the dialog is worked and closed while that click is still being handled.
    WhenModal<CDialogCustomTuning>([](CDialogCustomTuning& dialog) {
        QStringList texts;
        QList<bool> octaves;
        for (int c = 0; c < StaffTuning::kCourses; ++c) {
            texts << dialog.CourseEdit(c)->text();
            octaves << dialog.OctaveBox(c)->isChecked();
        }
        // Pitches are shown as note names with C5 at 60, so 67 reads G5, 53 reads F4 and 43 reads
        // G3. Course 7 is absent in this tuning and shows as an empty field.
        EXPECT_EQ(texts.mid(0, 7), (QStringList{"G5", "D5", "A4", "F4", "C4", "G3", ""}));
        EXPECT_EQ(octaves.mid(0, 7), (QList<bool>{false, false, false, false, true, true, false}));
        EXPECT_TRUE(dialog.NameEdit()->text().isEmpty());
        // Save needs a name, so it stays disabled until one is typed.
        EXPECT_FALSE(dialog.SaveButton()->isEnabled());
        // Small letters are accepted: a5 is read as 69 and d3 as 38. Typing into the empty seventh
        // field adds a course to the tuning.
        Retype(*dialog.CourseEdit(0), QStringLiteral("a5"));
        Retype(*dialog.CourseEdit(6), QStringLiteral("d3"));
        dialog.OctaveBox(6)->click();
        Retype(*dialog.NameEdit(), QStringLiteral("My lute"));
        EXPECT_TRUE(dialog.SaveButton()->isEnabled());
        dialog.SaveButton()->click();
    });
    Ctl<QPushButton>(*page, COptsPage6::IDC_MODIFY_CUSTOM_TUNING).click();

    StaffTuning expected = Tuning({69, 62, 57, 53, 48, 43, 38});
    // Courses 5 and 6 keep the octave strings they had, and course 7 gets one from the click on
    // its box.
    expected.octave = {0, 0, 0, 0, 1, 1, 1};
    EXPECT_EQ(page->CurrentTuning(), expected) << "Save also takes the tuning for the staff";
    const std::vector<UserTunings::UserTuning> saved = UserTunings::Read();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "My lute");
    EXPECT_EQ(saved[0].tuning, expected);
    // After Save the page has to read the user's tunings again, so that the new row exists and can
    // be selected by the staff's new pitches.
    EXPECT_EQ(page->TuningList()->currentItem()->text(), "My lute");
    EXPECT_TRUE(page->TuningList()->currentItem()->font().italic());
    EXPECT_EQ(page->SelectedUserTuningName(), "My lute");
    EXPECT_TRUE(page->IsModified());
}

TEST_F(InstrumentPage, SaveReplacesATuningOfTheSameNameAndEndsLikeOk)
{
    UserTunings::Write(QStringLiteral("Mine"), StaffTuning::Default());
    CDialogCustomTuning dialog;
    // The caller fills the texts and flags before exec() and reads them and Block after it. E5
    // gives 64, B4 gives 59 and the G#4 typed later gives 56.
    dialog.CourseTexts[0] = QStringLiteral("E5");
    dialog.CourseTexts[1] = QStringLiteral("B4");
    dialog.OctaveFlags[1] = 1;
    WhenModal<CDialogCustomTuning>([](CDialogCustomTuning& shown) {
        EXPECT_FALSE(shown.SaveButton()->isEnabled());
        Retype(*shown.NameEdit(), QStringLiteral("Mine"));
        Retype(*shown.CourseEdit(2), QStringLiteral("G#4x"));
        EXPECT_EQ(shown.CourseEdit(2)->text(), "G#4") << "three characters at most";
        shown.SaveButton()->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    StaffTuning expected = Tuning({64, 59, 56});
    expected.octave[1] = 1;
    EXPECT_EQ(dialog.Block, expected);
    const std::vector<UserTunings::UserTuning> saved = UserTunings::Read();
    // The profile already held a tuning called Mine. There is still one entry, now with the new
    // pitches, so saving under an existing name overwrites it.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].tuning, expected);
    EXPECT_EQ(dialog.CourseTexts[2], "G#4");

    // Cancel saves nothing and gives nothing back.
    CDialogCustomTuning cancelled;
    WhenModal<CDialogCustomTuning>([](CDialogCustomTuning& shown) {
        Retype(*shown.NameEdit(), QStringLiteral("Other"));
        shown.reject();
    });
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
    // Still the one tuning saved above: the name typed before reject() leaves no entry behind.
    EXPECT_EQ(UserTunings::Read().size(), 1u);
}

// A course that names no pitch is not taken as an absent course without a word: OK and Save name
// it, and the dialog stays open on it.
TEST_F(InstrumentPage, ACourseThatCannotBeReadIsRefused)
{
    CDialogCustomTuning dialog;
    dialog.CourseTexts[0] = QStringLiteral("G5");
    WhenModal<CDialogCustomTuning>([this](CDialogCustomTuning& shown) {
        Retype(*shown.NameEdit(), QStringLiteral("Mine"));
        // Three texts that fit the field but are refused: a flat, octave 0 and an octave of two
        // digits. Counting with C5 at 60, C0 would come out as 0, the value that marks an absent
        // course.
        for (const char* typed : {"Bb4", "C0", "G55"}) {
            Retype(*shown.CourseEdit(1), QString::fromLatin1(typed));
            // The control with ID 1 is the OK button.
            Ctl<QPushButton>(shown, 1).click();
            EXPECT_TRUE(shown.isVisible()) << typed;
            shown.SaveButton()->click();
            EXPECT_TRUE(shown.isVisible()) << typed;
            const QString message = QStringLiteral("Enter the course as a note name and its octave, such as G5 or F#4, or leave it empty.");
            // One message comes from OK and one from Save. Each pass expects just these two, so
            // reading Said() also has to clear it, or the second text would find four.
            EXPECT_EQ(Said(), (QStringList{message, message})) << typed;
            // The focus goes to the field at fault, so the user can correct it straight away.
            EXPECT_EQ(shown.focusWidget(), shown.CourseEdit(1));
        }
        Retype(*shown.CourseEdit(1), QStringLiteral("d5"));
        Ctl<QPushButton>(shown, 1).click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.CourseTexts[1], "d5");
    // The last click was OK, which takes the tuning without storing it, so the name Mine must not
    // appear in the profile.
    EXPECT_TRUE(UserTunings::Read().empty()) << "nothing saved by the refused Save";
}

TEST_F(InstrumentPage, AStaffNotationStaffDisablesTheTuningControls)
{
    section.AddStaff(StaffAttributes::StaffNotation);
    section.AddStaff(StaffAttributes::Tablature);
    section.Staff(2).tuning = BT::Rows()[BT::kChitarrone].tuning;
    auto page = std::make_unique<COptsPage6>(Binding::BoundToView);
    // There is a copy for each staff, the staff notation one included, so that an index into the
    // copies is the same as the staff's index in the section.
    page->TuningCopies = {section.Staff(0).tuning, section.Staff(1).tuning, section.Staff(2).tuning};
    page->SetSection(&section, section.GetLastStaffIndex(), 0);
    page->show();
    EXPECT_EQ(Entries(*page->StaffList()), (QStringList{"1", "2", "3"}));
    const int tuningControls[] = {COptsPage6::IDC_FIRST_COURSE, COptsPage6::IDC_TRANSCRIBE,
                                  COptsPage6::IDC_TRANSPOSE_TRANSCRIBE, COptsPage6::IDC_TUNING_LIST,
                                  COptsPage6::IDC_MODIFY_CUSTOM_TUNING};
    // Reads the five states afresh at each call, so the same check serves before and after a
    // change of staff.
    auto enabled = [&page, &tuningControls] {
        QList<bool> states;
        for (const int id : tuningControls)
            states << Ctl<QWidget>(*page, id).isEnabled();
        return states;
    };
    EXPECT_EQ(enabled(), QList<bool>(5, true));
    Pick(*page->StaffList(), 1);
    EXPECT_EQ(enabled(), QList<bool>(5, false));
    // Picking a staff on the page also moves the section's own current staff, which is why the
    // sheet has to put it back when it closes.
    EXPECT_EQ(section.GetCurrentStaffIndex(), 1);
    Pick(*page->StaffList(), 2);
    EXPECT_EQ(enabled(), QList<bool>(5, true));
    EXPECT_EQ(page->TuningList()->currentRow(), BT::kChitarrone) << "the list shows staff 3's tuning";
    EXPECT_EQ(page->FirstCourseList()->currentText(), "A");
}

TEST_F(InstrumentPage, TheSheetPutsTheSectionsCurrentStaffBack)
{
    // Two staves added to the fixture's one make three. The middle one is made current, so neither
    // the first staff nor the one picked in the sheet could pass for the restored one.
    for (int s = 0; s < 2; ++s)
        section.AddStaff(StaffAttributes::Tablature);
    section.SelectStaff(1);
    for (const bool ok : {false, true}) {
        OptionSheet sheet(QStringLiteral("Section Options"), OptionSheet::ApplyButton::Shown);
        auto* page = new COptsPage6(Binding::BoundToView);
        page->TuningCopies.assign(3, StaffTuning::Default());
        page->SetSection(&section, section.GetLastStaffIndex(), 1);
        sheet.AddPage(page);
        WhenModal<OptionSheet>([this, ok](OptionSheet& shown) {
            auto& page = static_cast<COptsPage6&>(*shown.Pages().first());
            Pick(*page.StaffList(), 2);
            ClickRow(*page.TuningList(), BT::kArchlute);
            EXPECT_EQ(section.GetCurrentStaffIndex(), 2);
            EXPECT_TRUE(shown.ApplyNowButton()->isEnabled());
            ok ? shown.OkButton()->click() : shown.CancelButton()->click();
        });
        EXPECT_EQ(sheet.exec(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(section.GetCurrentStaffIndex(), 1) << (ok ? "OK" : "Cancel");
        // The page edits its copies in place and Cancel does not undo that, so both passes find
        // the archlute here. Code that takes the copies has to look at the result of exec() first.
        EXPECT_EQ(page->TuningCopies[2], BT::Rows()[BT::kArchlute].tuning);
        EXPECT_EQ(page->TuningCopies[1], StaffTuning::Default());
    }
}

TEST_F(InstrumentPage, TheTwoTranscriptionBoxesClearEachOther)
{
    const auto page = ShowPage(StaffTuning::Default());
    QCheckBox& transcribe = Ctl<QCheckBox>(*page, COptsPage6::IDC_TRANSCRIBE);
    QCheckBox& transpose = Ctl<QCheckBox>(*page, COptsPage6::IDC_TRANSPOSE_TRANSCRIBE);
    // Clicks alternate between the boxes, so each is seen to clear the other. Both may be off, but
    // they are not on together.
    transcribe.click();
    transpose.click();
    EXPECT_FALSE(transcribe.isChecked());
    EXPECT_TRUE(transpose.isChecked());
    transcribe.click();
    EXPECT_TRUE(transcribe.isChecked());
    EXPECT_FALSE(transpose.isChecked());
    // UpdateData(true) carries the state of the controls into Values(), so it has to come before
    // the values are read.
    ASSERT_TRUE(page->UpdateData(true));
    EXPECT_EQ(page->Values().transcribe, 1);
    EXPECT_EQ(page->Values().transposeAndTranscribe, 0);
    EXPECT_FALSE(page->IsModified()) << "the boxes alone change no tuning";
}

TEST_F(InstrumentPage, AnUnboundPageNeverMarksItselfModified)
{
    const auto page = ShowPage(StaffTuning::Default(), Binding::Unbound);
    EXPECT_FALSE(page->FirstCourseList()->isEnabled()) << "until a row is chosen";
    EXPECT_FALSE(Ctl<QCheckBox>(*page, COptsPage6::IDC_TRANSCRIBE).isEnabled());
    EXPECT_TRUE(Ctl<QCheckBox>(*page, COptsPage6::IDC_TRANSPOSE_TRANSCRIBE).isEnabled());
    // Choosing a row changes the page's tuning and enables the first course list just as on a
    // bound page; only the modified mark is left out.
    ClickRow(*page->TuningList(), BT::kRenaissance8);
    EXPECT_TRUE(page->FirstCourseList()->isEnabled());
    EXPECT_EQ(page->CurrentTuning(), BT::Rows()[BT::kRenaissance8].tuning);
    EXPECT_FALSE(page->IsModified());
}

TEST_F(InstrumentPage, EveryControlWithContextHelpHasItsText)
{
    const auto page = ShowPage(StaffTuning::Default());
    ASSERT_NE(page->Help(), nullptr);
    QList<int> ids = {COptsPage6::IDC_FIRST_COURSE,          COptsPage6::IDC_STAFF_LIST,
                      COptsPage6::IDC_TUNING_LIST,           COptsPage6::IDC_MODIFY_CUSTOM_TUNING,
                      COptsPage6::IDC_TRANSCRIBE,            COptsPage6::IDC_TRANSPOSE_TRANSCRIBE,
                      CDialogCustomTuning::IDC_SAVE};
    // The fields and octave boxes of the custom tuning dialog have consecutive IDs, so course c is
    // found by adding c to the ID of the first.
    for (int c = 0; c < StaffTuning::kCourses; ++c)
        ids << CDialogCustomTuning::IDC_FIRST_COURSE + c << CDialogCustomTuning::IDC_FIRST_OCTAVE + c;
    // The help text of a control is stored under its ID plus kTextBase. A new control with context
    // help needs a string at that number.
    for (const int id : ids)
        EXPECT_TRUE(StringTable::Instance().Has(ContextHelp::kTextBase + id)) << id;
}

// The lightness of the scroll bar's middle column at a fraction of its height.
int LightnessAt(const QImage& bar, double fraction)
{
    // Using height - 1 keeps a fraction of 1 on the last pixel row. For a bar 100 pixels high,
    // 0.05 reads row 4 and 0.95 reads row 94.
    return QColor(bar.pixel(bar.width() / 2, int(fraction * (bar.height() - 1)))).lightness();
}

// The handle of the tuning list's scroll bar stands where the list shows its rows, and it looks
// like the handle: darker than the groove around it, at the top while the top rows show, at the
// bottom while the last ones do.
TEST_F(InstrumentPage, TheScrollBarsHandleStandsWhereTheListShowsItsRows)
{
    const struct {
        const char* name;
        StaffTuning tuning;
        bool atTop;
    } cases[] = {
        {"the first row", StaffTuning::Default(), true},
        {"the custom row, last", Tuning({66, 61, 56, 52, 47, 42}), false},
    };
    for (const auto& c : cases) {
        section.Staff(0).tuning = c.tuning;
        CInstrumentTuningSheet sheet(QStringLiteral("Instrument Tuning"), InstrumentTuningSheet::Layout::TuningOnly);
        sheet.Page()->TuningCopies = {c.tuning};
        sheet.Page()->SetSection(&section, 0, 0);
        sheet.show();
        // The bar's size and the scroll position are settled only when the window is on screen, so
        // the checks and the picture wait for that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        QListWidget* list = sheet.Page()->TuningList();
        QScrollBar* bar = list->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible()) << c.name;
        // The bar counts in rows, so its maximum is the row at the top of the view when the list
        // is scrolled to its end. With 40 rows and 10 visible that would be row 30.
        EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), c.atTop ? 0 : bar->maximum()) << c.name;
        const QImage picture = bar->grab().toImage();
        const int top = LightnessAt(picture, 0.05);
        const int bottom = LightnessAt(picture, 0.95);
        // Compares two places in the same picture and not fixed colours, so the check holds for
        // different palettes as long as the handle is darker than the groove.
        if (c.atTop)
            EXPECT_LT(top, bottom) << c.name << ": the handle is the darker part";
        else
            EXPECT_GT(top, bottom) << c.name << ": the handle is the darker part";
    }
}

} // namespace
