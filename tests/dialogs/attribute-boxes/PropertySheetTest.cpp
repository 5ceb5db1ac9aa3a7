/*
 * Exercises the property sheet as a real window: how it sizes itself to pages and tab captions,
 * whether its tabs can be brought into view, and where F1 goes. Sizes are read after
 * processEvents(), since Qt renews a layout through posted events and an earlier reading could
 * still give the old size. HelpCountingWindow plays the main window and swallows the help requests
 * it counts.
 */
#include "dialogs/attribute-boxes/CMyPropertySheet.h"

#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/HelpRequest.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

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

// A page of a given size.
QWidget* PageOf(QSize size)
{
    auto* page = new QWidget;
    page->setFixedSize(size);
    return page;
}

// The sheet keeps one size whichever of its pages is in front, and takes the size of pages and
// tab bars it may show in place of its own.
TEST(PropertySheet, KeepsTheSizeOfTheLargestPageItMayShow)
{
    CMyPropertySheet sheet;
    QWidget* small = PageOf({200, 100});
    QWidget* large = PageOf({500, 300});
    sheet.AddPage(small, QStringLiteral("Small"));
    sheet.AddPage(large, QStringLiteral("Large"));
    // Binds the window to the layout's size hint, so that it also shrinks again once a wide
    // candidate is withdrawn.
    sheet.layout()->setSizeConstraint(QLayout::SetFixedSize);
    sheet.show();
    QCoreApplication::processEvents();
    const QSize size = sheet.size();
    EXPECT_GT(size.width(), 500);
    EXPECT_GT(size.height(), 300);
    // Page 0 is in front already, so 1 comes first and each step really switches.
    for (const int tab : {1, 0}) {
        sheet.Pages()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet.size(), size) << tab;
    }

    // Only measured, not added as a page, so the test keeps ownership. It is destroyed before the
    // sheet, which by then has been given empty lists.
    std::unique_ptr<QWidget> wide(PageOf({700, 50}));
    const QStringList longTabs{QString(22, QLatin1Char('M')), QString(22, QLatin1Char('N')), QString(22, QLatin1Char('O'))};
    QTabBar longBar;
    for (const QString& caption : longTabs)
        longBar.addTab(caption);
    // The two limits give the later width check its meaning: the captions must need more room than
    // the sheet has now, yet fit the screen, whose width could otherwise cap the sheet.
    ASSERT_GT(longBar.sizeHint().width(), size.width());
    ASSERT_LT(longBar.sizeHint().width(), QGuiApplication::primaryScreen()->availableGeometry().width() - 50);
    // Each call replaces both earlier lists. The 700 x 50 page raises the width alone, as its 50
    // is below the 300 the sheet has room for.
    sheet.SetPossiblePages({wide.get()}, {});
    QCoreApplication::processEvents();
    EXPECT_GT(sheet.width(), 700);
    EXPECT_EQ(sheet.height(), size.height());
    const int widePage = sheet.width();
    sheet.SetPossiblePages({}, {longTabs});
    QCoreApplication::processEvents();
    EXPECT_GE(sheet.width(), longBar.sizeHint().width());
    sheet.SetPossiblePages({}, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.size(), size);
    EXPECT_LT(sheet.width(), widePage);
}

// Tabs wider than their pages widen the sheet, so that every tab shows whole; wider than the
// screen, they scroll, and each tab comes into sight as it is chosen with the arrow keys.
TEST(PropertySheet, EveryTabCanBeReached)
{
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    // Five titles of 12 letters outgrow the 150 wide pages but are meant to fit the screen. Five
    // titles of screenWidth / 20 letters hold screenWidth / 4 letters together, too wide as soon
    // as a letter takes more than 4 pixels.
    for (const int titleLength : {12, screenWidth / 20}) {
        SCOPED_TRACE(titleLength);
        CMyPropertySheet sheet;
        for (const char* title : {"A", "B", "C", "D", "E"})
            sheet.AddPage(PageOf({150, 80}), QString(titleLength, QLatin1Char(title[0])));
        sheet.layout()->setSizeConstraint(QLayout::SetFixedSize);
        sheet.show();
        QCoreApplication::processEvents();
        EXPECT_LE(sheet.frameGeometry().width(), screenWidth);
        QTabBar* tabs = sheet.Pages()->tabBar();
        const bool whole = titleLength == 12;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tab > 0)
                QTest::keyClick(tabs, Qt::Key_Right);
            ASSERT_EQ(tabs->currentIndex(), tab);
            QCoreApplication::processEvents();
            // The bar can be longer than the tab widget that clips it, so the widget's rectangle
            // is moved into the bar's coordinates and only the common part counts as visible.
            const QRect shown = tabs->rect().intersected(sheet.Pages()->rect().translated(-tabs->pos()));
            EXPECT_TRUE(shown.contains(tabs->tabRect(tab))) << tab;
            if (whole) {
                EXPECT_TRUE(shown.contains(tabs->tabRect(0))) << "every tab shows at once";
                EXPECT_TRUE(shown.contains(tabs->tabRect(tabs->count() - 1))) << "every tab shows at once";
            }
        }
    }
}

TEST(PropertySheet, F1IsPassedOnToTheMainWindow)
{
    HelpCountingWindow main;
    main.show();
    // Declared after its parent and so destroyed before it; in the other order main would delete
    // an object on the stack.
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
