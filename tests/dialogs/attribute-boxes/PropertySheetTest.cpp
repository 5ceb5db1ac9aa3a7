#include "dialogs/attribute-boxes/CMyPropertySheet.h"

#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/HelpRequest.h"

#include <QMainWindow>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A main window that counts the help requests it receives.
class HelpCountingWindow : public QMainWindow {
public:
    int requests = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == HelpRequestEvent::EventType()) {
            ++requests;
            return true;
        }
        return QMainWindow::event(event);
    }
};

TEST(PropertySheet, CarriesTheApplicationsTitleAndShowsItsFirstPage)
{
    CMyPropertySheet sheet;
    EXPECT_EQ(sheet.windowTitle(), LoadString(IDS_APP_TITLE));
    EXPECT_EQ(sheet.AddPage(new QWidget, QStringLiteral("Measure")), 0);
    EXPECT_EQ(sheet.AddPage(new QWidget, QStringLiteral("Layout")), 1);
    EXPECT_EQ(sheet.Pages()->currentIndex(), 0);
}

TEST(PropertySheet, F1IsPassedOnToTheMainWindow)
{
    HelpCountingWindow main;
    main.show();
    CMyPropertySheet sheet(&main);
    sheet.AddPage(new QWidget, QStringLiteral("Measure"));
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    QTest::keyClick(&sheet, Qt::Key_F1);
    EXPECT_EQ(main.requests, 1);
    QTest::keyClick(&sheet, Qt::Key_F2);
    EXPECT_EQ(main.requests, 1) << "other keys are the sheet's own";
    EXPECT_TRUE(sheet.isVisible());
}

} // namespace
