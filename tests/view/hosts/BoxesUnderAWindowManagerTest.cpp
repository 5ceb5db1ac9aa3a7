// The attribute boxes under a window manager, which frames them, places them and reports where
// their frames stand: F2 and F3 close a box and open it again at the very place of its frame, at
// every corner of the screen and away from them, however often, and F2 pressed in the Note
// Attributes box too; a box that takes the size of another page keeps the corner it stands in.
// They run on X11 with a window manager: the CTest test boxes_under_a_window_manager starts one
// on a virtual display, and there a box that no window manager frames fails them. Elsewhere they
// are skipped.
#include "MeasureBoxFixture.h"
#include "support/WindowManagerFrames.h"

#include "dialogs/note-attributes/CNoteAttribDialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTest>

namespace {

std::string FrameText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

struct BoxesUnderAWindowManager : MeasureBoxFixture {
    // A box that creeps moves on each reopening: twice shows it.
    static constexpr int kReopenings = 2;

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            if (Required())
                FAIL() << "the window manager's display is not in use";
            GTEST_SKIP() << "needs X11 and a window manager";
        }
        MeasureBoxFixture::SetUp();
    }
    static bool Required() { return qEnvironmentVariableIsSet("VELMARO_WINDOW_MANAGER"); }

    QWidget* Box(int command) const
    {
        return dynamic_cast<QWidget*>(command == ID_VIEW_MEASURE_ATTRIBUTES ? view->MeasureBox : view->NoteBox);
    }
    // The window on a lute over a voice with both boxes open; false when no window manager framed
    // them.
    bool OpenFramed()
    {
        dialogs->boxes.realNoteBox = true;
        dialogs->boxes.virtualScreen = QGuiApplication::primaryScreen()->virtualGeometry();
        OpenWithBox(LuteAndVoice(false));
        if (!box || !Run(view, ID_VIEW_NOTE_ATTRIBUTES))
            return false;
        for (const int command : {ID_VIEW_MEASURE_ATTRIBUTES, ID_VIEW_NOTE_ATTRIBUTES}) {
            QWidget* opened = Box(command);
            if (!opened)
                return false;
            WindowManagerFrames::Settled(*opened);
            if (opened->frameGeometry() == opened->geometry())
                return false;
        }
        return true;
    }
    void SkipUnframed()
    {
        if (Required())
            FAIL() << "no window manager frames the boxes";
        else
            GTEST_SKIP() << "no window manager frames the boxes";
    }
    // Puts a box's frame at a point, as the user drags it there.
    static void MoveFrame(QWidget& window, QPoint to)
    {
        window.move(to);
        const QRect settled = WindowManagerFrames::Settled(window);
        ASSERT_EQ(settled.topLeft(), to) << FrameText(settled);
    }
    static QRect Screen(const QWidget& window) { return window.screen()->availableGeometry(); }
};

TEST_F(BoxesUnderAWindowManager, F2AndF3ReopenTheBoxesWhereTheirFramesStood)
{
    if (!OpenFramed())
        return SkipUnframed();
    for (const int command : {ID_VIEW_MEASURE_ATTRIBUTES, ID_VIEW_NOTE_ATTRIBUTES}) {
        const QRect screen = Screen(*Box(command));
        const QSize size = WindowManagerFrames::Settled(*Box(command)).size();
        const QPoint right(screen.right() + 1 - size.width(), 0);
        const QPoint bottom(0, screen.bottom() + 1 - size.height());
        const QPoint corners[] = {screen.topLeft() + QPoint(200, 150), screen.topLeft(), QPoint(right.x(), bottom.y())};
        for (const QPoint corner : corners) {
            SCOPED_TRACE(testing::Message() << (command == ID_VIEW_MEASURE_ATTRIBUTES ? "F2 " : "F3 ") << corner.x()
                                            << "," << corner.y());
            ASSERT_NO_FATAL_FAILURE(MoveFrame(*Box(command), corner));
            const QRect frame = WindowManagerFrames::Settled(*Box(command));
            for (int reopened = 1; reopened <= kReopenings; ++reopened) {
                ASSERT_TRUE(Run(view, command));
                ASSERT_EQ(Box(command), nullptr);
                QTest::qWait(WindowManagerFrames::kStillMs);
                ASSERT_TRUE(Run(view, command));
                ASSERT_NE(Box(command), nullptr);
                EXPECT_EQ(FrameText(WindowManagerFrames::Settled(*Box(command))), FrameText(frame)) << "opened again " << reopened << " times";
            }
        }
    }
}

TEST_F(BoxesUnderAWindowManager, F2InTheNoteBoxReopensTheMeasureBoxWhereItStood)
{
    if (!OpenFramed())
        return SkipUnframed();
    QWidget* measure = Box(ID_VIEW_MEASURE_ATTRIBUTES);
    const QRect screen = Screen(*measure);
    const QSize size = WindowManagerFrames::Settled(*measure).size();
    ASSERT_NO_FATAL_FAILURE(MoveFrame(*measure, screen.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height())));
    const QRect frame = WindowManagerFrames::Settled(*measure);
    // The key goes to the tab bar of the Note Attributes box, as when the user clicked it.
    QTabBar* noteTabs = dynamic_cast<CNoteAttribDialog*>(view->NoteBox)->Sheet().Pages()->tabBar();
    for (int reopened = 1; reopened <= kReopenings; ++reopened) {
        QTest::keyClick(noteTabs, Qt::Key_F2);
        ASSERT_EQ(Box(ID_VIEW_MEASURE_ATTRIBUTES), nullptr);
        QTest::qWait(WindowManagerFrames::kStillMs);
        QTest::keyClick(noteTabs, Qt::Key_F2);
        ASSERT_NE(Box(ID_VIEW_MEASURE_ATTRIBUTES), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Box(ID_VIEW_MEASURE_ATTRIBUTES)));
        EXPECT_EQ(FrameText(WindowManagerFrames::Settled(*Box(ID_VIEW_MEASURE_ATTRIBUTES))), FrameText(frame))
            << "opened again " << reopened << " times";
    }
}

// In the lower right corner, the Measure Attributes box grows to its Text page and shrinks back to
// its Endings page there, its frame where it was before.
TEST_F(BoxesUnderAWindowManager, ABoxKeepsItsCornerAsItTakesTheSizeOfItsPage)
{
    if (!OpenFramed())
        return SkipUnframed();
    const QRect screen = Screen(*box);
    const QSize size = WindowManagerFrames::Settled(*box).size();
    ASSERT_NO_FATAL_FAILURE(MoveFrame(*box, screen.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height())));
    const QRect frame = WindowManagerFrames::Settled(*box);
    QTabBar* tabs = box->Sheet()->Pages()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Text).center());
    const QRect text = WindowManagerFrames::Settled(*box);
    EXPECT_GT(text.width(), frame.width());
    EXPECT_EQ(text.bottomRight(), screen.bottomRight()) << text.x() << "," << text.y();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Endings).center());
    EXPECT_EQ(FrameText(WindowManagerFrames::Settled(*box)), FrameText(frame));
}

} // namespace
