/*
 * Follows the Measure Attributes box through its life: opened and closed by its command or with
 * its window, placed from the profile, refreshed as the caret moves, and changing the document
 * from its pages. Each test opens a document with the fixture, drives the box with clicks, keys
 * and caret moves, and reads the result from widgets, profile or model. Closing clears the view's
 * pointer to the box, so a test that closes it looks at the view or the profile afterwards and
 * opens a new box before using one again.
 */
#include "MeasureBoxFixture.h"

#include "dialogs/controls/PictureButton.h"
#include "dialogs/measure-attributes/CBarAttrPage1.h"
#include "dialogs/measure-attributes/CBarAttrPage3.h"
#include "dialogs/measure-attributes/CBarAttrPage4.h"
#include "dialogs/measure-attributes/CBarAttrPage5.h"
#include "dialogs/note-attributes/ButtonPictureChecks.h"
#include "model/document/ProfileSections.h"
#include "platform/services/Profile.h"
#include "support/LayoutFaults.h"
#include "support/ModalRuns.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

using namespace edit_fixtures;

std::unique_ptr<CVelmaroDoc> Solo() { return LaidOutDocument(FrenchLuteSolo(4)); }

// The place as stored in the profile, written "x,y".
QString SavedPosition()
{
    return Profile::Instance().GetString(ProfileSection::kDefaults, CBarAttribDialog::kPositionEntry);
}

struct MeasureBox : MeasureBoxFixture {};

TEST_F(MeasureBox, F2OpensTheBoxAtItsSavedPlaceAndClosesItSavingThePlace)
{
    // A place far off the screen, which must not be taken as it stands: the box comes up at 1,1
    // instead.
    Profile::Instance().WriteString(ProfileSection::kDefaults, CBarAttribDialog::kPositionEntry,
                                    QStringLiteral("5000,5000"));
    OpenWithBox(Solo());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Measure Attributes"));
    EXPECT_TRUE(box->windowFlags() & Qt::Tool);
    EXPECT_EQ(box->pos(), QPoint(1, 1));
    const QStringList tabs = {"Endings", "Meter", "Text", "Key / Clef", "Notes"};
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(box->Sheet()->Pages()->tabText(i), tabs[i]);
    // While the box is open its menu command shows a tick.
    CommandUpdate update(ID_VIEW_MEASURE_ATTRIBUTES);
    view->OnUpdateCmdUI(update);
    EXPECT_EQ(update.Checked(), std::optional<bool>(true));

    box->move(300, 200);
    // The same command run a second time closes the box and stores where it was moved to.
    ASSERT_TRUE(Run(view, ID_VIEW_MEASURE_ATTRIBUTES));
    EXPECT_EQ(view->MeasureBox, nullptr);
    EXPECT_EQ(SavedPosition(), QStringLiteral("300,200"));
}

// Every page lays its controls out side by side within the box, its pictures drawn from our music
// fonts and our SVG pictures.
TEST_F(MeasureBox, EveryPageFitsItsControlsIntoTheBoxAndShowsPicturesOfOurs)
{
    OpenWithBox(Solo());
    for (const Tab tab : {Endings, Meter, Text, KeyClef, Notes}) {
        // A page is shown before it is measured, since the fixture's event processing then lets
        // its layout settle.
        ShowTab(tab);
        EXPECT_EQ(LayoutFaults(*box), QStringList()) << tab;
    }
    const QList<PictureButton*> buttons = box->findChildren<PictureButton*>();
    // The count also guards the loop below, which would pass on an empty list.
    EXPECT_EQ(buttons.size(), 26);
    for (const PictureButton* button : buttons)
        EXPECT_EQ(MissingPictureParts(button->Picture()), QStringList()) << button->objectName().toStdString();
}

// With nothing saved the box opens at the main window's top right corner, whole on its screen, at
// the size its first page gives it.
TEST_F(MeasureBox, AFreshProfileOpensTheBoxWholeAtTheMainWindowsCorner)
{
    OpenWithBox(Solo());
    const QRect screen = view->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box->frameGeometry()));
    // 24 pixels in from the right edge and 24 down from the top of the window's visible part.
    EXPECT_EQ(box->frameGeometry().topRight(), view->geometry().intersected(screen).topRight() + QPoint(-24, 24));
}

TEST_F(MeasureBox, EscAndF2InAPageCloseTheBoxAndF3ToF9GoToTheView)
{
    for (const int key : {Qt::Key_Escape, Qt::Key_F2}) {
        OpenWithBox(Solo());
        QLineEdit* offset = box->EndingsPage()->OffsetField();
        // Bar numbering enables the offset field. The pages are refreshed after it, because a
        // disabled field could not take the focus.
        Section().barNumberingBase = 1;
        box->UpdatePages();
        offset->setFocus();
        // The key goes to the field, not the box, so this proves that a page's control does not
        // swallow it.
        QTest::keyClick(offset, Qt::Key(key));
        EXPECT_EQ(view->MeasureBox, nullptr) << key;
        // Carries out deletions queued by deleteLater, so that none is left over when the next
        // round opens its document.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // F3 to F9 run the view's commands; those it does not know yet leave the box as it is.
    OpenWithBox(Solo());
    for (const int key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
        QTest::keyClick(box->EndingsPage(), Qt::Key(key));
    EXPECT_EQ(view->MeasureBox, box);
}

// Here the main window goes first and the box with it; the place must be saved on that path too.
TEST_F(MeasureBox, ClosingTheWindowSavesThePlaceAndForgetsTheBox)
{
    OpenWithBox(Solo());
    box->move(400, 300);
    frames.clear();
    EXPECT_EQ(SavedPosition(), QStringLiteral("400,300"));
}

TEST_F(MeasureBox, TheRefreshReachesOnlyThePagesShownAndKeepsTheFocus)
{
    auto doc = Solo();
    doc->GetSection(0).barNumberingBase = 1;
    doc->GetSection(0).BarAt(0, 0, 2).SetBarNumberOffset(5);
    // Offset and text are put on measure 2 before the box opens, so its pages meet them through a
    // caret move or on being shown.
    doc->GetSection(0).BarAt(0, 0, 2).Texts().push_back({QStringLiteral("Da capo"), 0, 0, 12, 0, 400, 0, {}});
    OpenWithBox(std::move(doc));
    EXPECT_TRUE(box->EndingsPage()->WasShown());
    EXPECT_FALSE(box->TextPage()->WasShown());
    EXPECT_FALSE(box->KeyClefPage()->WasShown());
    EXPECT_FALSE(box->NotesPage()->WasShown());
    QLineEdit* offset = box->EndingsPage()->OffsetField();
    QApplication::setActiveWindow(box);
    offset->setFocus();
    // The visible page follows the caret to measure 2, while the Text page stays untouched and the
    // focus stays in the field.
    Caret(0, 2, 0);
    EXPECT_EQ(offset->text(), QStringLiteral("5"));
    EXPECT_FALSE(box->TextPage()->WasShown());
    EXPECT_EQ(QApplication::focusWidget(), offset);

    // On being shown, the page fills itself from the caret's measure without a further caret move.
    ShowTab(Text);
    auto* wording = Find<QPlainTextEdit>(Text, CBarAttrPage3::IDC_TEXT);
    EXPECT_EQ(wording->toPlainText(), QStringLiteral("Da capo"));
    Caret(0, 1, 0);
    EXPECT_EQ(wording->toPlainText(), QString());
    EXPECT_FALSE(wording->isEnabled());
    // Filling the fields by program must not count as an edit.
    EXPECT_FALSE(Doc().IsModified());
}

// Without bar numbers the offset is greyed, and shows each measure's own offset, which stays.
TEST_F(MeasureBox, AGreyedOffsetShowsTheMeasuresOwn)
{
    auto doc = Solo();
    doc->GetSection(0).barNumberingBase = 0;
    doc->GetSection(0).numberEveryStaff = 0;
    doc->GetSection(0).BarAt(0, 0, 2).SetBarNumberOffset(5);
    OpenWithBox(std::move(doc));
    QLineEdit* offset = box->EndingsPage()->OffsetField();
    Caret(0, 2, 0);
    EXPECT_FALSE(offset->isEnabled());
    EXPECT_EQ(offset->text(), QStringLiteral("5"));
    Caret(0, 1, 0);
    EXPECT_EQ(offset->text(), QStringLiteral("0"));
    // Showing 0 for measure 1 must not be written back over the 5 of measure 2.
    EXPECT_EQ(Section().BarAt(0, 0, 2).GetBarNumberOffset(), 5);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(MeasureBox, EveryChangeReachesTheDocumentsOtherWindow)
{
    OpenWithBox(Solo());
    CVelmaroView* other = OpenWindow(600, 300);
    // Watches the second window, the one the box was not opened from.
    PaintRecorder painted(other->viewport());
    struct Case {
        Tab tab;
        int id;
    };
    const Case cases[] = {
        {Endings, CBarAttrPage1::IDC_DOUBLE_BAR},
        {Endings, CBarAttrPage1::IDC_DASHED_BAR},
        {Endings, CBarAttrPage1::IDC_SHORT_BAR},
        {Endings, CBarAttrPage1::IDC_OPENING_DOUBLE_BAR},
        {Endings, CBarAttrPage1::IDC_HIDDEN_BAR},
        {Endings, CBarAttrPage1::IDC_FIRST_ENDING},
        {Meter, 204},
        {Notes, CBarAttrPage5::IDC_NEW},
    };
    for (const Case& c : cases) {
        ShowTab(c.tab);
        // Showing the tab may itself cause painting, so the record is emptied just before the
        // click.
        painted.Reset();
        Click(c.tab, c.id);
        // Qt gathers update requests and paints them from the event loop, so the paint must be let
        // through before it is checked.
        QCoreApplication::processEvents();
        EXPECT_FALSE(painted.Nothing()) << c.id;
    }
}

// Tries one change on each of three pages; the lock is set after opening, so the box is already up
// when it takes effect.
TEST_F(MeasureBox, ALockedDocumentIsNeverMarkedModified)
{
    OpenWithBox(Solo());
    Doc().locked = 1;
    Click(Endings, CBarAttrPage1::IDC_DOUBLE_BAR);
    ShowTab(Meter);
    Click(Meter, 204);
    ShowTab(Notes);
    Click(Notes, CBarAttrPage5::IDC_NEW);
    EXPECT_FALSE(Doc().IsModified());
}

// With four measures, the button is enabled at index 3 and greyed at 0 to 2.
TEST_F(MeasureBox, TheFlourishIsEnabledOnTheLastMeasureOnly)
{
    OpenWithBox(Solo());
    for (int measure = 0; measure < 4; ++measure) {
        Caret(0, measure, 0);
        EXPECT_EQ(Find(Endings, CBarAttrPage1::IDC_FLOURISH)->isEnabled(), measure == 3) << measure;
    }
}

TEST_F(MeasureBox, PicturesOfThePages)
{
    OpenWithBox(LaidOutDocument(LuteSong()));
    // In the order of the Tab values, which index this array: a page added to one needs its name
    // in the other.
    const char* names[] = {"measure-endings", "measure-meter", "measure-text", "measure-key-clef", "measure-notes"};
    const QString folder = QStringLiteral(VELMARO_TEST_OUTPUT "/dialogs");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int tab = Endings; tab <= Notes; ++tab) {
        ShowTab(Tab(tab));
        EXPECT_TRUE(box->grab().save(QDir(folder).filePath(QString::fromLatin1(names[tab]) + QStringLiteral(".png"))));
    }
}

} // namespace
