// The attribute boxes under a window manager, which frames them, places them and reports where
// their frames stand: F2 and F3 close a box and open it again at the very place of its frame, at
// every corner of the screen and away from them, however often, and F2 pressed in the Note
// Attributes box too; a box keeps its frame as its tabs are clicked and as the caret moves between
// staves of another kind, and opens whole on the screen.
// They run on X11 with a window manager: the CTest tests boxes_under_a_window_manager and
// boxes_on_a_small_screen start one on a virtual display of 1400 x 900 and of 1024 x 768, and
// there a box that no window manager frames fails them. Elsewhere they are skipped.
#include "MeasureBoxFixture.h"
#include "support/WindowManagerFrames.h"

#include "dialogs/note-attributes/CNoteAttrPage3.h"
#include "dialogs/note-attributes/CNoteAttribDialog.h"
#include "model/sections/StaffAttributes.h"
#include "platform/gui/device-context/InformationContext.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <cstdlib>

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
    static void PutInLowerRightCorner(QWidget& window)
    {
        const QRect screen = Screen(window);
        const QSize size = WindowManagerFrames::Settled(window).size();
        MoveFrame(window, screen.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height()));
    }
    // A click in the score on the first measure of a staff, which puts the caret there.
    void ClickStaff(int staff)
    {
        DeviceInfo device;
        device.dpiX = view->LogPixelsX;
        device.dpiY = view->LogPixelsY;
        device.pixels = view->viewport()->size();
        device.physicalPixels = device.pixels;
        InformationContext dc(device);
        view->OnPrepareDC(dc);
        const PageLine& line = *view->CurrentPageLine;
        const bool tablature = Section().GetStaffKind(staff) == StaffAttributes::Tablature;
        const int pitch = std::abs(tablature ? view->TabLinePitch : view->StaffLinePitch);
        const int x = line.MeasureX(0) + int(Bar(staff, 0, 0).GetStartSpace(float(view->TabLinePitch))) + pitch / 2;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, dc.LPtoDP(QPoint(x, line.StaffY(staff) - 2 * pitch)));
        QCoreApplication::processEvents();
        ASSERT_EQ(view->EditCaret.Staff, staff);
    }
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

// In the lower right corner, where a change of size would move its left and upper edges, the
// Measure Attributes box keeps its frame and its tabs where they were as each tab is clicked.
TEST_F(BoxesUnderAWindowManager, TheMeasureBoxKeepsItsFrameAsItsTabsAreClicked)
{
    if (!OpenFramed())
        return SkipUnframed();
    ASSERT_NO_FATAL_FAILURE(PutInLowerRightCorner(*box));
    const QRect frame = WindowManagerFrames::Settled(*box);
    QTabBar* tabs = box->Sheet()->Pages()->tabBar();
    const QPoint tabsAt = tabs->mapToGlobal(QPoint(0, 0));
    for (const Tab tab : {Text, Meter, KeyClef, Notes, Endings}) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        ASSERT_EQ(tabs->currentIndex(), tab);
        EXPECT_EQ(FrameText(WindowManagerFrames::Settled(*box)), FrameText(frame)) << "tab " << tab;
        EXPECT_EQ(tabs->mapToGlobal(QPoint(0, 0)), tabsAt) << "tab " << tab;
    }
}

// The Note Attributes box in the lower right corner: clicks in the score on the voice and on the
// lute leave its frame, the page in front and the buttons of that page, which both staves show,
// where they were; closed with F3 on one staff and opened on the other, it stands whole on the
// screen in the same frame.
TEST_F(BoxesUnderAWindowManager, TheNoteBoxKeepsItsFrameAndPageAsTheCaretMovesBetweenStaffKinds)
{
    if (!OpenFramed())
        return SkipUnframed();
    auto* noteBox = dynamic_cast<CNoteAttribDialog*>(view->NoteBox);
    ASSERT_NO_FATAL_FAILURE(PutInLowerRightCorner(*noteBox));
    const QRect frame = WindowManagerFrames::Settled(*noteBox);
    QTabWidget& pages = *noteBox->Sheet().Pages();
    constexpr int kMarks = 2;
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(kMarks).center());
    ASSERT_EQ(pages.currentWidget(), &noteBox->Marks());
    const auto* mark = noteBox->Marks().findChild<QAbstractButton*>();
    ASSERT_NE(mark, nullptr);
    const QPoint markAt = mark->mapToGlobal(QPoint(0, 0));
    constexpr int kLute = 0;
    constexpr int kVoice = 1;
    for (const int staff : {kVoice, kLute, kVoice, kLute}) {
        ASSERT_NO_FATAL_FAILURE(ClickStaff(staff));
        EXPECT_EQ(FrameText(WindowManagerFrames::Settled(*noteBox)), FrameText(frame)) << "staff " << staff;
        EXPECT_EQ(pages.currentWidget(), &noteBox->Marks()) << "staff " << staff;
        EXPECT_EQ(mark->mapToGlobal(QPoint(0, 0)), markAt) << "staff " << staff;
    }
    for (const int staff : {kVoice, kLute}) {
        ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
        ASSERT_EQ(view->NoteBox, nullptr);
        QTest::qWait(WindowManagerFrames::kStillMs);
        ASSERT_NO_FATAL_FAILURE(ClickStaff(staff));
        ASSERT_TRUE(Run(view, ID_VIEW_NOTE_ATTRIBUTES));
        QWidget* reopened = Box(ID_VIEW_NOTE_ATTRIBUTES);
        ASSERT_NE(reopened, nullptr);
        const QRect shown = WindowManagerFrames::Settled(*reopened);
        EXPECT_TRUE(Screen(*reopened).contains(shown)) << "opened on staff " << staff << " at " << FrameText(shown);
        EXPECT_EQ(FrameText(shown), FrameText(frame)) << "opened on staff " << staff;
    }
}

} // namespace
