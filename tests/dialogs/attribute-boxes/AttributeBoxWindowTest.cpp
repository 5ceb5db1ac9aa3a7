/*
 * Checks where an attribute box opens, which position it saves and which keys it turns into
 * commands. The first tests are tables fed to static functions, with the monitors given as plain
 * rectangles, so the expected points do not depend on the desktop of the machine. The
 * BoxWindowTest cases then show, move and close real windows, whose position travels to the next
 * box through the TestBoxPos profile entry, as text of the form "x,y".
 */
#include "dialogs/DialogTesting.h"

#include "dialogs/attribute-boxes/AttributeBoxWindow.h"
#include "dialogs/base/CommandIds.h"
#include "model/document/ProfileSections.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <vector>

namespace {

const QRect kScreen(0, 0, 1920, 1080);
// Two monitors, the second left of the first.
const QRect kLeftScreen(-1920, 0, 3840, 1080);

// Each axis is judged by itself: a coordinate before the near edge, or closer than 50 pixels to
// the far one, becomes the near edge plus 1. On kScreen 1920 - 50 = 1870 is the last x kept and
// 1080 - 50 = 1030 the last y; on kLeftScreen -3000 becomes -1920 + 1 = -1919.
TEST(AttributeBoxWindow, ShowsAtTheSavedPositionBroughtBackOntoTheVirtualScreen)
{
    struct Case {
        const char* saved;
        QRect screen;
        // No value means that the text holds no position, which is not the same as 0,0: a lone "0"
        // gives none, while "300,x" counts its unreadable second part as 0.
        std::optional<QPoint> shown;
    };
    const Case cases[] = {
        {"5000,5000", kScreen, QPoint(1, 1)},
        {"0,0", kScreen, QPoint(0, 0)},       // closed in the top left corner
        {"abc", kScreen, std::nullopt},       // malformed: nothing saved
        {"", kScreen, std::nullopt},
        {"0", kScreen, std::nullopt},
        {"300,x", kScreen, QPoint(300, 0)},   // read as far as it goes
        {"1870,1030", kScreen, QPoint(1870, 1030)},
        {"1871,1031", kScreen, QPoint(1, 1)},
        {"-500,100", kLeftScreen, QPoint(-500, 100)},
        {"-3000,5", kLeftScreen, QPoint(-1919, 5)},
        {"-5,5", kScreen, QPoint(1, 5)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttributeBoxWindow::ShowPosition(QString::fromLatin1(c.saved), c.screen), c.shown) << c.saved;
}

// A box is moved by just as much as it overhangs: 1800 + 300 passes the right edge, so x becomes
// 1920 - 300 = 1620. On kLeftScreen x may go down to -1920, so -800 stays there, while -50 becomes
// 0 on kScreen.
TEST(AttributeBoxWindow, SavesAPositionThatKeepsTheWholeWindowOnTheVirtualScreen)
{
    struct Case {
        QRect frame;
        QRect screen;
        QPoint saved;
    };
    const Case cases[] = {
        {{100, 200, 300, 150}, kScreen, {100, 200}},
        {{1800, 100, 300, 150}, kScreen, {1620, 100}}, // half off the right edge
        {{100, 1000, 300, 150}, kScreen, {100, 930}},
        {{-50, -20, 300, 150}, kScreen, {0, 0}},
        {{-2000, 10, 300, 150}, kLeftScreen, {-1920, 10}},
        {{-800, 10, 300, 150}, kLeftScreen, {-800, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttributeBoxWindow::SavedPosition(c.frame, c.screen), c.saved);
}

// A monitor of 1400 x 900 with a panel at its foot, the main window over it below its caption.
const AttributeBoxWindow::Desktop kLaptop{
    {QRect(0, 0, 1400, 900)}, QRect(0, 0, 1400, 870), QRect(0, 30, 1400, 840), {QRect(0, 0, 1400, 870)}};
// A wide monitor and a smaller one to its right, the main window on the first.
const AttributeBoxWindow::Desktop kTwoMonitors{
    {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720)}, QRect(0, 0, 1920, 1080), QRect(200, 100, 1200, 800), {}};

// Without a usable saved place the box goes 24 pixels inside the given corner of the main window,
// after that window has been cut to its screen. For the laptop and measureBox this is x = 1400 -
// 230 - 24 = 1146 and y = 30 + 24 = 54; for noteBox at the bottom it is 1046 and 870 - 420 - 24 =
// 426.
TEST(AttributeBoxWindow, OpensWhollyOnTheMainWindowsScreenOrWhollyOnTheScreenOfAReachableSavedPlace)
{
    const QSize measureBox(230, 180);
    const QSize noteBox(330, 420);
    struct Case {
        const char* what;
        AttributeBoxWindow::Desktop desktop;
        std::optional<QPoint> saved;
        QSize frame;
        Qt::Corner corner;
        QPoint placed;
    };
    // A reachable saved place is pushed back inside its monitor, as y from 800 to 870 - 420 = 450
    // above the panel. One that lies on no monitor, starts above the screen or leaves only -200 +
    // 230 = 30 pixels of width in view is dropped for the corner rule.
    const Case cases[] = {
        {"first, top right", kLaptop, std::nullopt, measureBox, Qt::TopRightCorner, {1146, 54}},
        {"first, bottom right", kLaptop, std::nullopt, noteBox, Qt::BottomRightCorner, {1046, 426}},
        {"first, the main window partly off the screen",
         {kLaptop.screens, kLaptop.ownerScreen, QRect(1000, 600, 900, 700), kLaptop.available}, std::nullopt, noteBox,
         Qt::BottomRightCorner, {1046, 426}},
        {"first, on the second monitor",
         {kTwoMonitors.screens, QRect(1920, 0, 1280, 720), QRect(2000, 50, 800, 500), {}},
         std::nullopt, measureBox, Qt::TopRightCorner, {2546, 74}},
        {"saved", kLaptop, QPoint(300, 200), noteBox, Qt::BottomRightCorner, {300, 200}},
        {"saved, hanging over the panel at the foot", kLaptop, QPoint(300, 800), noteBox, Qt::BottomRightCorner,
         {300, 450}},
        {"saved, hanging over the right edge", kLaptop, QPoint(1300, 100), noteBox, Qt::BottomRightCorner, {1070, 100}},
        {"saved on the second monitor", kTwoMonitors, QPoint(2500, 100), measureBox, Qt::TopRightCorner, {2500, 100}},
        {"saved on the second monitor, hanging over its foot", kTwoMonitors, QPoint(2500, 600), measureBox,
         Qt::TopRightCorner, {2500, 540}},
        {"saved below the second monitor", kTwoMonitors, QPoint(2500, 900), measureBox, Qt::TopRightCorner, {1146, 124}},
        {"saved, the caption above the screen", kLaptop, QPoint(300, -40), measureBox, Qt::TopRightCorner, {1146, 54}},
        {"saved, only the corner on the screen", kLaptop, QPoint(-200, 100), measureBox, Qt::TopRightCorner, {1146, 54}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttributeBoxWindow::Placement(c.saved, c.frame, c.desktop, c.corner), c.placed) << c.what;
}

// A box that changes size keeps the corner of the screen it stands in: a smaller page in the lower
// right corner leaves it there, not at its old left edge.
TEST(AttributeBoxWindow, KeepsTheCornerOfTheScreenItStandsInAsItChangesSize)
{
    const QRect screen(0, 0, 1400, 870);
    struct Case {
        const char* what;
        QRect before;
        QSize now;
        QPoint at;
    };
    // The first box ends at 1015 + 385 = 1400 and 584 + 286 = 870, the screen's lower right
    // corner, so at 300 x 200 it starts at 1100 and 670. In the last case 1500 exceeds the
    // screen's width, and the left edge wins: x is 0, not 1400 - 1500 = -100.
    const Case cases[] = {
        {"lower right, smaller", {1015, 584, 385, 286}, {300, 200}, {1100, 670}},
        {"lower right, larger", {1015, 584, 385, 286}, {558, 300}, {842, 570}},
        {"upper left, smaller", {10, 20, 385, 286}, {300, 200}, {10, 20}},
        {"upper right, larger", {1015, 20, 385, 286}, {558, 300}, {842, 20}},
        {"lower left, larger", {10, 584, 385, 286}, {558, 300}, {10, 570}},
        {"upper left, larger than the screen is wide", {10, 20, 385, 286}, {1500, 300}, {0, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AttributeBoxWindow::KeptCorner(c.before, c.now, screen), c.at) << c.what;
}

struct BoxWindowTest : DialogTest {
    // A box of a fixed size over a main window.
    AttributeBoxWindow* OpenBox(QWidget& owner, Qt::Corner corner)
    {
        auto* box = new AttributeBoxWindow(&owner, QStringLiteral("TestBoxPos"), kScreen, corner);
        // Callers hold the box in a unique_ptr, so a close must not delete it as well.
        box->setAttribute(Qt::WA_DeleteOnClose, false);
        box->setFixedSize(200, 150);
        box->show();
        return box;
    }
};

TEST_F(BoxWindowTest, AFreshProfileOpensTheBoxAtTheMainWindowsCornerWhollyOnItsScreen)
{
    QWidget main;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    main.setGeometry(screen.adjusted(40, 40, -40, -40));
    main.show();
    const std::unique_ptr<AttributeBoxWindow> box(OpenBox(main, Qt::BottomRightCorner));
    EXPECT_TRUE(screen.contains(box->frameGeometry()));
    EXPECT_EQ(box->frameGeometry().bottomRight(), main.geometry().bottomRight() - QPoint(24, 24));
}

TEST_F(BoxWindowTest, TheBoxStaysWhereItWasDroppedAndReopensThere)
{
    QWidget main;
    Profile::Instance().WriteString(ProfileSection::kDefaults, QStringLiteral("TestBoxPos"), QStringLiteral("40,60"));
    std::unique_ptr<AttributeBoxWindow> box(OpenBox(main, Qt::TopRightCorner));
    EXPECT_EQ(box->pos(), QPoint(40, 60));
    box->move(300, 200);
    // The document window is left and entered again.
    box->hide();
    box->show();
    EXPECT_EQ(box->pos(), QPoint(300, 200));
    box->move(250, 120);
    box->CloseBox();
    // The new box is built before reset() deletes the old one, so the position has to be in the
    // profile by the end of CloseBox(), not only once the old box is destroyed.
    box.reset(OpenBox(main, Qt::TopRightCorner));
    EXPECT_EQ(box->pos(), QPoint(250, 120));
}


// The keys are sent to the line edit, yet the nine special ones reach the runner, and the letter
// reaches only the field. Escape gives the same command as F2; as the runner merely records it,
// the box stays visible.
TEST_F(BoxWindowTest, FunctionKeysReachTheCommandsBeforeTheFocusedControl)
{
    auto* box = new AttributeBoxWindow(nullptr, QStringLiteral("TestBoxPos"), kScreen);
    auto* field = new QLineEdit(box);
    (new QVBoxLayout(box))->addWidget(field);
    std::vector<int> ran;
    box->SetCommandRunner([&](int command) { ran.push_back(command); });
    box->show();
    for (const int key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9,
                          Qt::Key_Escape})
        PressKey(*field, key);
    PressKey(*field, Qt::Key_A, QStringLiteral("a"));
    const std::vector<int> expected = {ID_VIEW_MEASURE_ATTRIBUTES,
                                       ID_VIEW_NOTE_ATTRIBUTES,
                                       ID_OPTIONS_MIDI,
                                       ID_OPTIONS_SECTION,
                                       ID_OPTIONS_PAGE_LAYOUT,
                                       ID_OPTIONS_NOTATION_STYLE,
                                       ID_OPTIONS_FONTS,
                                       ID_OPTIONS_ALTERNATIVE_SYMBOLS,
                                       ID_VIEW_MEASURE_ATTRIBUTES};
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(field->text(), QStringLiteral("a"));
    EXPECT_TRUE(box->isVisible());
    box->move(1800, 100);
    box->CloseBox();
    // The frame's size comes from the layout and the platform, so the expected text is computed: x
    // stays 1800 only if the frame is at most 120 wide, and is 1920 minus its width otherwise.
    const QPoint saved = AttributeBoxWindow::SavedPosition(QRect(QPoint(1800, 100), box->frameGeometry().size()), kScreen);
    EXPECT_EQ(Profile::Instance().GetString(ProfileSection::kDefaults, QStringLiteral("TestBoxPos")),
              QStringLiteral("%1,%2").arg(saved.x()).arg(saved.y()));
    // No event loop runs here, so a deletion posted by the close would stay pending; naming the
    // event type delivers it before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
