/*
 * Checks the start-up splash from two sides: its geometry and notice line, through plain
 * calculation and recorded drawing calls, and its life inside a started application. The
 * application tests call InitInstance and then follow the splash through CSplashWnd::Instance(),
 * which gives null once it is down. Timer expiry, a key press and a mouse press each take it down,
 * while an event the program sends itself does not. The last test starts with flags that keep it
 * from opening.
 */
#include "support/ScratchProfile.h"

#include "app/windows/CMainFrame.h"
#include "app/startup/CSplashWnd.h"
#include "app/CVelmaroApp.h"
#include "app/startup/HelpPage.h"
#include "app/startup/HelpWindow.h"
#include "dialogs/base/CommandIds.h"
#include "platform/services/MessageService.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SplashGeometry, PictureAndNoticeLineFollowTheScreensDotsPerInch)
{
    struct Case {
        double dpiX, dpiY;
        SplashGeometry expected;
    };
    const QSize picture(660, 250);
    // Each factor is the dots per inch over 96. At 120 it is 1.25: the picture's height of 250
    // becomes 312.5 and is cut to 312, and the notice's height of 14 becomes 17.5 and is cut to
    // 17.
    const Case cases[] = {
        {96, 96, {1.0, QSize(660, 250), QPoint(330, 120), 14}},
        {144, 144, {1.5, QSize(990, 375), QPoint(495, 180), 21}},
        // Truncated, as the window's pixels are whole.
        {120, 120, {1.25, QSize(825, 312), QPoint(412, 150), 17}},
        // The notice line goes by the horizontal factor alone.
        {96, 192, {1.0, QSize(660, 500), QPoint(330, 120), 14}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSplashWnd::Geometry(picture, c.dpiX, c.dpiY), c.expected) << c.dpiX << " x " << c.dpiY;
}

TEST(SplashGeometry, NoticeLineIsCentredItalicTextInTheBarFontsFace)
{
    RecordingDeviceContext dc;
    // At 144 dots per inch the factor is 1.5, so the position and font height expected below are
    // those of the second case above.
    CSplashWnd::DrawNotice(dc, CSplashWnd::Geometry(QSize(660, 250), 144, 144), QStringLiteral("Velmaro"));
    const std::vector<DrawnText> texts = dc.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Velmaro"));
    EXPECT_EQ(texts[0].at, QPoint(495, 180));
    EXPECT_EQ(texts[0].align, TextAlign::Center | TextAlign::Top);
    EXPECT_EQ(texts[0].font.height, 21);
    EXPECT_TRUE(texts[0].font.italic);
    EXPECT_EQ(texts[0].font.weight, 0);
    EXPECT_EQ(texts[0].font.faceName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(dc.CallsOf(DcOp::TextOut).front().bkMode, BkMode::Transparent);
}

// Members are built from top to bottom and destroyed in reverse, so the profile and the scripted
// messages are in place for the application's whole life.
struct SplashFixture : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
};

TEST_F(SplashFixture, StartUpLaysTheSplashOverTheShownMainWindowForTwoSeconds)
{
    ASSERT_TRUE(app.InitInstance({}));
    CSplashWnd* splash = CSplashWnd::Instance();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_EQ(splash->parentWidget(), app.MainFrame());
    EXPECT_EQ(splash->geometry().center(), app.MainFrame()->frameGeometry().center());
    EXPECT_TRUE(splash->Timer().isActive());
    EXPECT_EQ(splash->Timer().interval(), 2000);

    // A picture for people to look at.
    const QString folder = QStringLiteral(VELMARO_TEST_OUTPUT);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(splash->grab().save(QDir(folder).filePath(QStringLiteral("app-splash.png"))));

    CSplashWnd::OpenSplash(app.MainFrame());
    EXPECT_EQ(CSplashWnd::Instance(), splash) << "a second splash is never opened";
}

TEST_F(SplashFixture, TheTimersExpiryTakesTheSplashDown)
{
    ASSERT_TRUE(app.InitInstance({}));
    // A QPointer turns null when its object is destroyed, so the last check can tell a destroyed
    // splash from one merely taken down.
    QPointer<CSplashWnd> splash = CSplashWnd::Instance();
    ASSERT_TRUE(splash);
    // Hidden first, so that its being visible later can only come from the splash closing.
    app.MainFrame()->hide();
    // Fires the timer's signal by name, which spares the test the two seconds' wait.
    QMetaObject::invokeMethod(&splash->Timer(), "timeout");
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    EXPECT_TRUE(app.MainFrame()->isVisible()) << "closing the splash shows the main window";
    // No event loop runs here, so a deletion put off with deleteLater has to be carried out by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash) << "the splash window is destroyed";
}

TEST_F(SplashFixture, TheFirstKeyPressTakesTheSplashDownAndNeverReachesTheMainWindow)
{
    ASSERT_TRUE(app.InitInstance({}));
    CMainFrame* frame = app.MainFrame();
    // F1 needs a page to show, so a scratch program folder gets an empty one; the test looks at
    // whether the help window is visible, not at its content.
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("help")));
    QFile page(HelpPage::Path(program.path() + u'/'));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    app.ProgramFolder = program.path() + u'/';
    const auto helpShown = [] { return HelpPage::Window() && HelpPage::Window()->isVisible(); };
    // The main window has the keyboard, as the splash takes none.
    frame->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), frame);
    frame->Router().UpdateAll();
    // The splash's timer may run while events are processed above, so this makes sure the key
    // press still meets a splash.
    ASSERT_NE(CSplashWnd::Instance(), nullptr);

    QTest::keyClick(frame, Qt::Key_F1);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    EXPECT_FALSE(helpShown()) << "F1 (Help > Contents) did not act";

    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), frame);
    QTest::keyClick(frame, Qt::Key_F1);
    EXPECT_TRUE(helpShown()) << "once the splash is gone the key acts";
}

TEST_F(SplashFixture, AMouseButtonPressAnywhereTakesTheSplashDown)
{
    ASSERT_TRUE(app.InitInstance({}));
    // The press goes to the main window's document area, not to the splash itself.
    QTest::mousePress(app.MainFrame()->DocumentArea(), Qt::RightButton);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    // A button left down would turn every later test's pointer move into a drag.
    QTest::mouseRelease(app.MainFrame()->DocumentArea(), Qt::RightButton);
}

TEST_F(SplashFixture, EventsTheProgramSendsItselfLeaveTheSplashUp)
{
    ASSERT_TRUE(app.InitInstance({}));
    // sendEvent marks an event as not spontaneous, whereas QTest's clicks arrive as if from the
    // window system.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(app.MainFrame(), &press);
    EXPECT_NE(CSplashWnd::Instance(), nullptr);
}

// Does without the fixture, whose single application would stand beside the ones started here:
// each flag needs an application of its own, ended before the next begins.
TEST(Splash, NoSplashWhenStartedForEmbeddingOrAutomationOrWithoutLogo)
{
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    for (const QString& flag : {QStringLiteral("-Embedding"), QStringLiteral("/Automation"), QStringLiteral("-nologo")}) {
        CVelmaroApp started;
        ASSERT_TRUE(started.InitInstance({flag}));
        EXPECT_EQ(CSplashWnd::Instance(), nullptr) << qPrintable(flag);
        EXPECT_TRUE(started.MainFrame()->isVisible()) << qPrintable(flag);
        started.ExitInstance(0);
    }
}

} // namespace
