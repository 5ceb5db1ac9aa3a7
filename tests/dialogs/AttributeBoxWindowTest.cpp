/*
 * Checks where an attribute box opens, which position it saves, and how it turns keys into
 * commands. The two position rules are static functions of a saved text or frame and a screen
 * rectangle, so tables try them without a window. The last test shows a real box, sends keys to a
 * field inside it, then closes it and reads the saved position from the profile.
 */
#include "DialogTesting.h"

#include "dialogs/AttributeBoxWindow.h"
#include "dialogs/CommandIds.h"
#include "model/ProfileSections.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace {

const QRect kScreen(0, 0, 1920, 1080);
// Two monitors, the second left of the first.
const QRect kLeftScreen(-1920, 0, 3840, 1080);

TEST(AttributeBoxWindow, ShowsAtTheSavedPositionBroughtBackOntoTheVirtualScreen)
{
    struct Case {
        const char* saved;
        QRect screen;
        std::optional<QPoint> shown;
    };
    // Each axis is judged by itself. A position may come within 50 pixels of the right or bottom
    // edge: 1920 - 50 = 1870 stays, 1871 goes back to 1. Left of the screen it becomes the left
    // edge plus 1, so -3000 gives -1920 + 1 = -1919 while its y of 5 stays.
    const Case cases[] = {
        {"5000,5000", kScreen, QPoint(1, 1)},
        {"0,0", kScreen, std::nullopt},       // left where the window system puts it
        {"abc", kScreen, std::nullopt},       // malformed: read as 0,0
        {"", kScreen, std::nullopt},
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

TEST(AttributeBoxWindow, SavesAPositionThatKeepsTheWholeWindowOnTheVirtualScreen)
{
    struct Case {
        QRect frame;
        QRect screen;
        QPoint saved;
    };
    // Here the whole frame has to fit: a width of 300 allows x up to 1920 - 300 = 1620, a height
    // of 150 allows y up to 1080 - 150 = 930. Beyond the left or top edge, the edge itself is
    // saved.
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

struct BoxWindowTest : DialogTest {};

TEST_F(BoxWindowTest, FunctionKeysReachTheCommandsBeforeTheFocusedControl)
{
    auto* box = new AttributeBoxWindow(nullptr, QStringLiteral("TestBoxPos"), kScreen);
    auto* field = new QLineEdit(box);
    (new QVBoxLayout(box))->addWidget(field);
    std::vector<int> ran;
    // Only records the commands, so none takes effect and the box stays open through all the keys.
    box->SetCommandRunner([&](int command) { ran.push_back(command); });
    box->show();
    for (const int key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9,
                          Qt::Key_Escape})
        PressKey(*field, key);
    // An ordinary letter runs no command and is typed into the field.
    PressKey(*field, Qt::Key_A, QStringLiteral("a"));
    // In the order of the keys; Escape runs the same command as F2.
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
    // The frame's size depends on the platform, so the expected position is worked out from the
    // real one.
    const QPoint saved = AttributeBoxWindow::SavedPosition(QRect(QPoint(1800, 100), box->frameGeometry().size()), kScreen);
    EXPECT_EQ(Profile::Instance().GetString(ProfileSection::kDefaults, QStringLiteral("TestBoxPos")),
              QStringLiteral("%1,%2").arg(saved.x()).arg(saved.y()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
