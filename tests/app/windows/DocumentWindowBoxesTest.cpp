#include "support/ScratchProfile.h"

#include "app/NewDocumentAnswered.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "dialogs/attribute-boxes/AttributeBox.h"
#include "dialogs/attribute-boxes/CMyPropertySheet.h"
#include "dialogs/base/CommandIds.h"
#include "dialogs/note-attributes/CNoteAttribDialog.h"
#include "platform/services/MessageService.h"
#include "view/CVelmaroView.h"
#include "view/options/ViewDialogs.h"

#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A floating box: a window of its own, owned by the view.
class FakeBox : public QWidget, public AttributeBox {
public:
    explicit FakeBox(QWidget* view) : QWidget(view, Qt::Tool) {}
    void UpdatePages() override {}
};

struct BoxesFixture : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
    std::vector<CMDIVelmaroChild*> windows;

    void SetUp() override
    {
        ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(NewDocumentWithDefaults(app), nullptr);
        windows = app.MainFrame()->Children();
        ASSERT_EQ(windows.size(), 3u);
    }
    CVelmaroView& View(int window) { return *CVelmaroView::Of(windows[window]->EditView()); }
    // Gives a window both boxes, hidden.
    std::pair<QPointer<FakeBox>, QPointer<FakeBox>> GiveBoxes(int window)
    {
        auto* measure = new FakeBox(&View(window));
        auto* note = new FakeBox(&View(window));
        View(window).MeasureBox = measure;
        View(window).NoteBox = note;
        return {measure, note};
    }
};

TEST_F(BoxesFixture, TheWindowLeftHidesItsBoxesAndTheWindowEnteredShowsItsOwn)
{
    const auto [aMeasure, aNote] = GiveBoxes(0);
    const auto [bMeasure, bNote] = GiveBoxes(1);
    // Window 2 has no boxes; entering and leaving it changes no box of the others but the one left.
    struct Step {
        int activate;
        bool aShown, bShown;
    };
    const Step steps[] = {{1, false, true}, {0, true, false}, {2, false, false}, {1, false, true}, {2, false, false}};
    for (const Step& step : steps) {
        app.MainFrame()->ActivateChild(windows[step.activate]);
        ASSERT_EQ(app.MainFrame()->ActiveChild(), windows[step.activate]);
        EXPECT_EQ(aMeasure->isVisible(), step.aShown) << "window " << step.activate;
        EXPECT_EQ(aNote->isVisible(), step.aShown) << "window " << step.activate;
        EXPECT_EQ(bMeasure->isVisible(), step.bShown) << "window " << step.activate;
        EXPECT_EQ(bNote->isVisible(), step.bShown) << "window " << step.activate;
    }
}

TEST_F(BoxesFixture, AWindowWithOneBoxClosedShowsTheOtherOnly)
{
    auto [measure, note] = GiveBoxes(0);
    // The user closed the Note Attributes box: the view no longer knows it.
    View(0).NoteBox = nullptr;
    app.MainFrame()->ActivateChild(windows[0]);
    EXPECT_TRUE(measure->isVisible());
    EXPECT_FALSE(note->isVisible());
}

// The boxes shown over a document's window stay shown over the window File > New opens; the
// window left keeps its own, hidden with it.
TEST_F(BoxesFixture, FileNewKeepsTheBoxesShown)
{
    CVelmaroView& before = View(2);
    app.MainFrame()->ActivateChild(windows[2]);
    ASSERT_TRUE(before.OnCmdMsg(ID_VIEW_MEASURE_ATTRIBUTES));
    ASSERT_TRUE(before.OnCmdMsg(ID_VIEW_NOTE_ATTRIBUTES));
    ASSERT_EQ(before.ShownAttributeBoxes().size(), 2u);
    WithSectionOptionsTaken([this] { return app.OnCmdMsg(ID_FILE_NEW); });
    CMDIVelmaroChild* opened = app.MainFrame()->ActiveChild();
    ASSERT_NE(opened, windows[2]);
    const CVelmaroView* view = CVelmaroView::Of(opened->EditView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ShownAttributeBoxes(),
              (std::vector<AttributeBoxKind>{AttributeBoxKind::Measure, AttributeBoxKind::Note}));
    EXPECT_TRUE(before.ShownAttributeBoxes().empty()) << "hidden with the window left";
    app.MainFrame()->ActivateChild(windows[2]);
    EXPECT_EQ(before.ShownAttributeBoxes().size(), 2u);
}

// In every language, switched to as Options > Language does with the box open in the lower right
// corner of the screen, the Note Attributes box shows every tab of every page set on the screen
// and within the box (or scrolls it into sight), and the arrow keys on its tab bar reach every page.
TEST(NoteBoxLanguages, EveryPageIsReachedInEveryLanguage)
{
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    // The language modules are those the build made.
    app.ProgramFolder = QFileInfo(QStringLiteral(VELMARO_TRANSLATIONS)).path();
    ASSERT_NE(app.OpenDocumentFile(QStringLiteral(VELMARO_TEST_DATA "/pavana.qv3")), nullptr);
    CVelmaroView& view = *CVelmaroView::Of(app.MainFrame()->ActiveChild()->EditView());
    ASSERT_TRUE(view.OnCmdMsg(ID_VIEW_NOTE_ATTRIBUTES));
    const int staves = view.CurrentSection->GetStaffCount();
    for (const int language : {2, 1, 3, 4, 0}) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        auto* box = dynamic_cast<QWidget*>(view.NoteBox);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        const QRect screen = box->screen()->availableGeometry();
        box->move(screen.bottomRight() + QPoint(1, 1) - QPoint(box->frameGeometry().width(), box->frameGeometry().height()));
        app.SetLanguage(language);
        const auto inCorner = [&] {
            const auto* reopened = dynamic_cast<QWidget*>(view.NoteBox);
            return reopened && reopened->frameGeometry().bottomRight() == screen.bottomRight();
        };
        EXPECT_TRUE(QTest::qWaitFor(inCorner, 1000)) << "the box keeps its corner in the new language: " << dynamic_cast<QWidget*>(view.NoteBox)->frameGeometry().right() << "," << dynamic_cast<QWidget*>(view.NoteBox)->frameGeometry().bottom();
        // Every staff, from the last to the first and back, so that every page set follows every other.
        for (int visit = 0; visit < 2 * staves; ++visit) {
            const int staff = visit < staves ? staves - 1 - visit : visit - staves;
            SCOPED_TRACE(testing::Message() << "staff " << staff);
            view.EditCaret.Staff = staff;
            view.SetCurrentStaff(staff);
            view.NoteBox->UpdatePages();
            auto* noteBox = dynamic_cast<CNoteAttribDialog*>(view.NoteBox);
            ASSERT_NE(noteBox, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(noteBox));
            // The window system moves the box after it took its new size.
            const auto onScreen = [&] { return screen.contains(noteBox->frameGeometry()); };
            EXPECT_TRUE(QTest::qWaitFor(onScreen, 1000)) << noteBox->frameGeometry().x() << "," << noteBox->frameGeometry().y();
            QTabBar* tabs = noteBox->Sheet().Pages()->tabBar();
            tabs->setCurrentIndex(0);
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tab > 0)
                    QTest::keyClick(tabs, Qt::Key_Right);
                QCoreApplication::processEvents();
                ASSERT_EQ(noteBox->Sheet().Pages()->currentIndex(), tab) << tabs->tabText(tab).toStdString();
                // The tab shows on the screen and within the box, where the mouse can take it.
                const QRect shown(tabs->mapTo(noteBox, tabs->tabRect(tab).topLeft()), tabs->tabRect(tab).size());
                EXPECT_TRUE(noteBox->rect().contains(shown)) << tabs->tabText(tab).toStdString();
                EXPECT_TRUE(screen.contains(shown.translated(noteBox->geometry().topLeft())))
                    << tabs->tabText(tab).toStdString();
                EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(tab))) << tabs->tabText(tab).toStdString();
            }
        }
    }
}

} // namespace
