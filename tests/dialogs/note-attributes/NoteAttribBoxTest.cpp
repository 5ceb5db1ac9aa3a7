/*
 * Drives a live Note Attributes box over a small section and checks which pages it shows, what its
 * buttons arm, when it asks for a repaint and where it opens. Clicks go through real buttons found
 * by control id; results are read from the box's armed note code and span kind, or from the
 * counters and lists of the recording host. MoveCaret changes the section's selection and the
 * host's caret before it tells an open box to update its pages. Host counters add up over a whole
 * test, so some tests take a reading first and compare the difference.
 */
#include "NoteBoxTesting.h"

#include "ButtonPictureChecks.h"
#include "support/LayoutFaults.h"

#include "dialogs/attribute-boxes/AttributeBoxWindow.h"
#include "dialogs/attribute-boxes/CMyPropertySheet.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/note-attributes/CNoteAttrPage1.h"
#include "dialogs/note-attributes/CNoteAttrPage10.h"
#include "dialogs/note-attributes/CNoteAttrPage2.h"
#include "dialogs/note-attributes/CNoteAttrPage4.h"
#include "dialogs/note-attributes/CNoteAttrPage7.h"
#include "dialogs/note-attributes/CNoteAttrPage8.h"
#include "dialogs/note-attributes/CNoteAttrPage9.h"
#include "dialogs/note-attributes/NoteAttributeCodes.h"
#include "model/document/ProfileSections.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/Profile.h"

#include <QComboBox>
#include <QTabWidget>

#include <algorithm>
#include <span>

namespace {
// Captions in tab order for each kind of staff. A caption's position is the index the tests pass
// to setCurrentIndex: Slurs is 3 here, and Marks is 2 here but 1 in the continuo set.
const QStringList kTabSet = {"Ornaments", "Fingering", "Marks", "Slurs"};
const QStringList kGermanSet = {"Ornaments", "Fingering", "Marks"};
const QStringList kStaffSet = {"Signs", "Fingering", "Marks", "Slurs / Forks", "Guitar"};
const QStringList kContinuoSet = {"Signs", "Marks", "Slurs / Forks", "Continuo"};
} // namespace

// The rows run in sequence on one box, so each starts from the page set the row before it left. A
// page both sets share stays in front wherever it now sits; otherwise the index is kept, held to
// the fourth tab and to the last tab of the new set.
TEST_F(NoteBoxTest, PageSetsFollowTheCaretStaffAndKeepTheActivePageOrTabUpToTheFourth)
{
    // The fixture already has staves 0 and 1, so the two added here become 2 and 3; MakeContinuo
    // addresses its staff by index and needs it to exist.
    section->AddStaff(StaffAttributes::StaffNotation);
    MakeContinuo(2);
    section->AddStaff(StaffAttributes::Tablature);
    const int kContinuo = 2;
    const int kTab2 = 3;
    struct Move {
        int staff;
        int format;
        int activeBefore;
        QStringList pages;
        int activeAfter;
    };
    const Move moves[] = {
        {kStaff, 1, 4 - 1, kStaffSet, 3},       // tablature to staff notation at the fourth tab
        {kContinuo, 1, 2, kContinuoSet, 1},     // a page both sets show stays in front: Marks
        {kTab, 1, 1, kTabSet, 2},               // Marks
        {kStaff, 1, 2, kStaffSet, 2},           // Marks
        {kContinuo, 1, 3, kContinuoSet, 2},     // Slurs / Forks
        {kStaff, 1, 2, kStaffSet, 3},           // Slurs / Forks
        {kContinuo, 1, 4, kContinuoSet, 3},     // Guitar (fifth) to the continuo set: at most the fourth
        {kTab, 1, 1, kTabSet, 2},               // Marks
        {kTab2, 1, 2, kTabSet, 2},              // another tablature staff: no rebuild
        {kStaff, 4, 3, kStaffSet, 3},
        {kTab, 4, 3, kGermanSet, 2},            // German from the fourth tab: the last tab
        {kContinuo, 4, 0, kContinuoSet, 0},
    };
    OpenBox();
    EXPECT_EQ(Captions(*box), kTabSet);
    for (const Move& move : moves) {
        section->tabFormat = move.format;
        // The tab is chosen while the old set still stands. MoveCaret then runs UpdatePages, which
        // meets the new staff and the new format together.
        box->Sheet().Pages()->setCurrentIndex(move.activeBefore);
        MoveCaret(move.staff, 0, 0, 0);
        EXPECT_EQ(Captions(*box), move.pages) << move.staff;
        EXPECT_EQ(box->ActiveTab(), move.activeAfter) << move.staff;
    }
}

TEST_F(NoteBoxTest, DottedDigitsFollowTheTablatureFormatOnShowAndCaretMove)
{
    section->tabFormat = TabFormat::French;
    PutTabChord();
    OpenBox();
    const auto enabled = [&] { return box->Ornaments().Button(350)->isEnabled(); };
    EXPECT_FALSE(enabled());
    section->tabFormat = TabFormat::Italian;
    // Staff and column stay the same here; the new format is picked up through the UpdatePages
    // call that MoveCaret makes on an open box.
    MoveCaret(kTab, 0, 0, 3);
    EXPECT_TRUE(enabled()) << "a caret move";
    section->tabFormat = TabFormat::French;
    // Hiding and showing the page, with no UpdatePages call, has to refresh the buttons too.
    box->Ornaments().hide();
    box->Ornaments().show();
    EXPECT_FALSE(enabled()) << "the page shown again";
    for (const int control : {351, 352, 353})
        EXPECT_FALSE(box->Ornaments().Button(control)->isEnabled());
}

// The armed values as clicks leave them.
TEST_F(NoteBoxTest, FingeringButtonsArmTheNoteCode)
{
    OpenBox();
    box->Sheet().Pages()->setCurrentIndex(1);
    auto& page = box->TabFingering();
    Click(page, 240);
    EXPECT_EQ(box->ArmedNoteCode(), 128u);
    Click(page, 240);
    EXPECT_EQ(box->ArmedNoteCode(), 0u) << "digit 3 twice";
    EXPECT_EQ(page.Pressed(), nullptr);
    Click(page, 238);
    Click(page, 244);
    EXPECT_EQ(box->ArmedNoteCode(), 8u) << "1 then two dots";
    EXPECT_EQ(page.Pressed()->control, 244);
    box->Sheet().Pages()->setCurrentIndex(2);
    EXPECT_EQ(box->ArmedNoteCode(), 0u) << "leaving the tab";
    box->Sheet().Pages()->setCurrentIndex(1);
    EXPECT_EQ(page.Pressed(), nullptr);
    Click(page, 246);
    EXPECT_EQ(box->ArmedNoteCode(), 0x200u);

    MoveCaret(kStaff, 0, 0, 0);
    Click(box->StaffFingering(), 467);
    EXPECT_EQ(box->ArmedNoteCode(), 0x20000000u);
    // The second button replaces the first one's code; had the bits been combined, the result
    // would be 0x21000000.
    Click(box->StaffFingering(), 450);
    EXPECT_EQ(box->ArmedNoteCode(), 0x1000000u);
}

TEST_F(NoteBoxTest, ArcButtonsSwapInItalianTablatureAtTheClick)
{
    OpenBox();
    box->Sheet().Pages()->setCurrentIndex(3);
    // No caret move separates the format changes from the clicks, so the span kind must be worked
    // out at each click: 247 arms 6 under Italian and 1 under French.
    section->tabFormat = TabFormat::Italian;
    Click(box->Slurs(), 247);
    EXPECT_EQ(box->ArmedSpanKind(), 6);
    section->tabFormat = TabFormat::French;
    Click(box->Slurs(), 293);
    EXPECT_EQ(box->ArmedSpanKind(), 6);
    Click(box->Slurs(), 247);
    EXPECT_EQ(box->ArmedSpanKind(), 1);
    MoveCaret(kStaff, 0, 0, 0);
    section->tabFormat = TabFormat::Italian;
    // Click searches inside the page it is given, so the same control id can serve on both slur
    // pages.
    Click(box->SlursForks(), 247);
    EXPECT_EQ(box->ArmedSpanKind(), 1) << "staff notation never swaps";
}

TEST_F(NoteBoxTest, ToolsShowTheHandlesUntilADrawingKindIsChosen)
{
    OpenBox();
    box->Sheet().Pages()->setCurrentIndex(3);
    Click(box->Slurs(), 252);
    EXPECT_EQ(box->ArmedSpanKind(), 7);
    EXPECT_EQ(host.repaints, 1);
    Click(box->Slurs(), 251);
    EXPECT_EQ(box->ArmedSpanKind(), 4);
    EXPECT_EQ(host.repaints, 2) << "the handles hidden";
    // Kind 4 shows no handles, so letting its button up leaves nothing to hide and the count stays
    // at 2.
    Click(box->Slurs(), 251);
    EXPECT_EQ(box->ArmedSpanKind(), 0);
    EXPECT_EQ(host.repaints, 2);
}

// The list index is added to 19 to give the span kind: index 0 arms 19, index 4 arms 23 and index
// 17, the last of 18 entries, arms 36.
TEST_F(NoteBoxTest, BarreKindFollowsTheListWhileItsButtonIsDown)
{
    MoveCaret(kStaff, 0, 0, 0);
    OpenBox();
    box->Sheet().Pages()->setCurrentIndex(4);
    CNoteAttrPage8& guitar = box->Guitar();
    EXPECT_EQ(guitar.BarreList().count(), 18);
    EXPECT_EQ(guitar.BarreList().itemText(17), "C XVIII");
    Pick(guitar.BarreList(), 4);
    EXPECT_EQ(box->ArmedSpanKind(), 0) << "C V with the button up";
    Click(guitar, 462);
    EXPECT_EQ(box->ArmedSpanKind(), 23);
    Pick(guitar.BarreList(), 17);
    EXPECT_EQ(box->ArmedSpanKind(), 36) << "while the button is down";
    Pick(guitar.BarreList(), 0);
    EXPECT_EQ(box->ArmedSpanKind(), 19);
}

TEST_F(NoteBoxTest, SlurPagesEndDisplacementModeAndGuitarLeavesIt)
{
    MoveCaret(kStaff, 0, 0, 0);
    OpenBox();
    box->Sheet().Pages()->setCurrentIndex(4);
    // The host starts with displacementMode at 1 and only SetMeasureDisplacementOff sets it to 0,
    // so a 1 after this click shows that the Guitar page made no such call.
    Click(box->Guitar(), 453);
    EXPECT_EQ(box->ArmedSpanKind(), 13);
    EXPECT_EQ(host.displacementMode, 1);
    box->Sheet().Pages()->setCurrentIndex(3);
    EXPECT_EQ(box->ArmedSpanKind(), 0) << "leaving Guitar disarms";
    Click(box->SlursForks(), 365);
    EXPECT_EQ(box->ArmedSpanKind(), 9);
    EXPECT_EQ(host.displacementMode, 0);
}

TEST_F(NoteBoxTest, LeavingATabWithACurvatureToolHidesTheHandles)
{
    MoveCaret(kStaff, 0, 0, 0);
    OpenBox();
    box->Sheet().Pages()->setCurrentIndex(3);
    Click(box->SlursForks(), 328);
    ASSERT_EQ(box->ArmedSpanKind(), 42);
    // Read after the click, so the difference below counts just the repaint caused by leaving the
    // tab.
    const int repaints = host.repaints;
    box->Sheet().Pages()->setCurrentIndex(0);
    EXPECT_EQ(box->ArmedSpanKind(), 0);
    EXPECT_EQ(host.repaints, repaints + 1);
    EXPECT_EQ(box->SlursForks().Pressed(), nullptr);
}

TEST_F(NoteBoxTest, ActivationDerivesTheArmedValueFromThePressedButton)
{
    OpenBox();
    box->Sheet().Pages()->setCurrentIndex(1);
    // A button went down without its handler; activation derives the armed code from it.
    box->TabFingering().Button(241)->setChecked(true);
    ASSERT_EQ(box->ArmedNoteCode(), 0u);
    // The host window is activated first so that the box then changes from inactive to active;
    // processEvents lets each change be delivered before the next step.
    host.window.show();
    host.window.activateWindow();
    QCoreApplication::processEvents();
    box->activateWindow();
    QCoreApplication::processEvents();
    if (!box->isActiveWindow())
        GTEST_SKIP() << "the window system activates no window";
    EXPECT_EQ(box->ArmedNoteCode(), 256u);
}

// After a rebuild only the page now at the active tab keeps a value armed.
TEST_F(NoteBoxTest, RebuildsKeepOnlyWhatTheShownPagesArm)
{
    section->AddStaff(StaffAttributes::StaffNotation);
    MakeContinuo(2);
    OpenBox();
    // The remove tool on Slurs (fourth tab), then staff notation: Slurs / Forks has no button down.
    box->Sheet().Pages()->setCurrentIndex(3);
    Click(box->Slurs(), 252);
    int repaints = host.repaints;
    MoveCaret(kStaff, 0, 0, 0);
    EXPECT_EQ(box->ArmedSpanKind(), 0);
    EXPECT_EQ(host.repaints, repaints + 1) << "the handles go";

    // Slurs / Forks armed with kind 7, then the continuo set, which shows the page too: the
    // continuo staff has no spans, and the tool is put down.
    Click(box->SlursForks(), 252);
    repaints = host.repaints;
    MoveCaret(2, 0, 0, 0);
    // Slurs / Forks moves from index 3 to index 2 here yet stays the current widget, so this is
    // the case where no page is left and the armed value still has to go.
    EXPECT_EQ(box->Sheet().Pages()->currentWidget(), &box->SlursForks());
    EXPECT_EQ(box->ArmedSpanKind(), 0);
    EXPECT_EQ(box->SlursForks().Pressed(), nullptr);
    EXPECT_GT(host.repaints, repaints) << "the handles go";

    // Remove-fingering armed on the second tab, then the continuo set, whose second tab is Marks.
    MoveCaret(kStaff, 0, 0, 0);
    box->Sheet().Pages()->setCurrentIndex(1);
    Click(box->StaffFingering(), 246);
    ASSERT_EQ(box->ArmedNoteCode(), 0x200u);
    MoveCaret(2, 0, 0, 0);
    EXPECT_EQ(box->ArmedNoteCode(), 0u);
    // The tablature set from the second tab: the tablature Fingering page has no button down.
    MoveCaret(kStaff, 0, 0, 0);
    box->Sheet().Pages()->setCurrentIndex(1);
    Click(box->StaffFingering(), 246);
    // Both Fingering pages sit at index 1 but are separate widgets with their own buttons, so the
    // index survives the move and the armed code does not.
    MoveCaret(kTab, 0, 0, 2);
    EXPECT_EQ(box->ArmedNoteCode(), 0u);
}

TEST_F(NoteBoxTest, ClosingWithAToolArmedRepaintsTheView)
{
    struct Case {
        int control;
        // Repaint requests made by close() itself: 1 for the tools that show the handles, 0 for
        // the drawing kind 4.
        int repaintsAtClose;
    };
    for (const Case& c : {Case{252, 1}, Case{327, 1}, Case{328, 1}, Case{251, 0}}) {
        OpenBox();
        box->Sheet().Pages()->setCurrentIndex(3);
        Click(box->Slurs(), c.control);
        const int repaints = host.repaints;
        // OpenBox turns WA_DeleteOnClose off, so the armed kind can still be read from the closed
        // box.
        box->close();
        EXPECT_EQ(host.repaints - repaints, c.repaintsAtClose) << c.control;
        EXPECT_EQ(box->ArmedSpanKind(), c.repaintsAtClose ? 0 : 4) << c.control;
        // OpenBox builds the new box before its assignment destroys the old one; the reset keeps
        // two from existing together.
        box.reset();
    }
}

TEST_F(NoteBoxTest, FunctionKeysGoToTheViewAndEscClosesThisBox)
{
    OpenBox();
    QWidget& focus = *box->Ornaments().Button(228);
    for (const int key : {Qt::Key_Escape, Qt::Key_F2, Qt::Key_F3, Qt::Key_F9})
        PressKey(focus, key);
    // One entry for each key in the order pressed: Esc runs the same command as F3.
    EXPECT_EQ(host.commands, (std::vector<int>{ID_VIEW_NOTE_ATTRIBUTES, ID_VIEW_MEASURE_ATTRIBUTES,
                                               ID_VIEW_NOTE_ATTRIBUTES, ID_OPTIONS_ALTERNATIVE_SYMBOLS}));
    PressKey(focus, Qt::Key_F10);
    EXPECT_EQ(host.commands.size(), 4u);
}

TEST(NoteBoxPosition, OnlyTwoNumbersMoveTheBox)
{
    for (const char* saved : {"5000,20", "-3, 7", "0,0"})
        EXPECT_TRUE(CNoteAttribDialog::ReadsAsPosition(saved)) << saved;
    for (const char* saved : {"12", "a,b", "", "1,2,3", "4,x"})
        EXPECT_FALSE(CNoteAttribDialog::ReadsAsPosition(saved)) << saved;
    // On a screen 1920 wide, x 5000 lies outside and becomes 1, while y 20 fits and is kept.
    EXPECT_EQ(AttributeBoxWindow::ShowPosition("5000,20", QRect(0, 0, 1920, 1080)), QPoint(1, 20));
}

TEST_F(NoteBoxTest, AMalformedPositionLeavesTheBoxWhereItIs)
{
    Profile::Instance().WriteString(ProfileSection::kDefaults, "NoteAttribPos", "40,60");
    OpenBox();
    EXPECT_EQ(box->pos(), QPoint(40, 60));
    box->hide();
    box->move(70, 90);
    // The malformed text arrives while the box is hidden, so the next show meets it; 70,90 from
    // the move must survive.
    Profile::Instance().WriteString(ProfileSection::kDefaults, "NoteAttribPos", "12");
    box->show();
    EXPECT_EQ(box->pos(), QPoint(70, 90));
}

TEST_F(NoteBoxTest, PositionIsSavedAtCloseAndAppliedWhenShown)
{
    Profile::Instance().WriteString(ProfileSection::kDefaults, "NoteAttribPos", "40,60");
    OpenBox();
    EXPECT_EQ(box->pos(), QPoint(40, 60));
    box->move(70, 90);
    box->close();
    // The expected text is built from the box's own corner rather than from 70,90, so it holds
    // even if the window system placed the window elsewhere.
    const QPoint corner = box->frameGeometry().topLeft();
    EXPECT_EQ(Profile::Instance().GetString(ProfileSection::kDefaults, "NoteAttribPos"),
              QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y()));
    EXPECT_EQ(host.closes, 1);
}

// Every page lays its controls out side by side within the box, and every tab shows whole.
TEST_F(NoteBoxTest, EveryPageFitsItsControlsIntoTheBoxWithoutOverlap)
{
    section->AddStaff(StaffAttributes::StaffNotation);
    MakeContinuo(2);
    OpenBox();
    for (const int staff : {kTab, kStaff, 2}) {
        MoveCaret(staff, 0, 0, 0);
        for (int tab = 0; tab < box->Sheet().Pages()->count(); ++tab) {
            box->Sheet().Pages()->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            EXPECT_EQ(LayoutFaults(*box), QStringList()) << box->Sheet().Pages()->tabText(tab).toStdString();
        }
    }
}

// The pictures come from our music fonts and our SVG pictures, and the tooltips name them in
// words: a character the system font may lack shows as an empty box in either.
TEST_F(NoteBoxTest, EveryButtonShowsAPictureOfOursAndNamesItInWords)
{
    const std::span<const NoteAttribButton> tables[] = {
        kOrnamentButtons, kSignButtons,   kTabFingeringButtons, kStaffFingeringButtons,
        kSlurButtons,     kSlurForkButtons, kGuitarButtons,     kMarkButtons,
        kFigureButtons,   {&kOrnamentSideButton, 1}, {&kSignSideButton, 1},
    };
    for (const auto& table : tables) {
        for (const NoteAttribButton& button : table)
            EXPECT_EQ(MissingPictureParts(ButtonPicture(button.picture)), QStringList()) << button.control;
    }

    section->AddStaff(StaffAttributes::StaffNotation);
    MakeContinuo(2);
    OpenBox();
    for (const int staff : {kTab, kStaff, 2}) {
        MoveCaret(staff, 0, 0, 0);
        for (const NoteAttribPage* page : box->ShownPages()) {
            for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
                if (!button->icon().isNull()) {
                    const QString tip = button->toolTip();
                    EXPECT_FALSE(tip.isEmpty()) << button->objectName().toStdString();
                    // Line breaks and characters from 0x20 to 0xFF pass; U+266F, the sharp sign,
                    // would fail.
                    EXPECT_TRUE(std::all_of(tip.begin(), tip.end(), [](QChar c) { return c == u'\n' || (c.unicode() >= 0x20 && c.unicode() < 0x100); }))
                        << tip.toStdString();
                }
            }
        }
    }
}

// Pictures of every page for people to look at.
TEST_F(NoteBoxTest, PicturesOfEveryPage)
{
    ASSERT_TRUE(MusicFonts::Load());
    section->AddStaff(StaffAttributes::StaffNotation);
    MakeContinuo(2);
    struct Set {
        int staff;
        // One name for each tab in tab order. The loop below runs over the names, not the tabs, so
        // a page without a name gets no picture.
        std::vector<const char*> names;
    };
    const Set sets[] = {
        {kTab, {"ornaments", "fingering-tablature", "marks", "slurs"}},
        {kStaff, {"signs", "fingering-staff", "marks-staff", "slurs-forks", "guitar"}},
        {2, {"signs-continuo", "marks-continuo", "slurs-forks-continuo", "continuo"}},
    };
    OpenBox();
    for (const Set& set : sets) {
        MoveCaret(set.staff, 0, 0, 0);
        for (int tab = 0; tab < int(set.names.size()); ++tab) {
            box->Sheet().Pages()->setCurrentIndex(tab);
            SaveArtefact(*box, QStringLiteral("note-attributes-") + set.names[size_t(tab)]);
        }
    }
}
