/*
 * Sends a tooltip request to the main window's menu bar, after giving both the bar and its first
 * entry a tooltip text, and expects nothing to pop up.
 */
#include "support/ScratchProfile.h"

#include "app/windows/CMainFrame.h"
#include "app/commands/CMyMenuBar.h"
#include "app/CVelmaroApp.h"
#include "platform/services/MessageService.h"

#include <QAction>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

TEST(MenuBar, TheMainMenuBarShowsNoTooltips)
{
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    CVelmaroApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    auto* bar = qobject_cast<CMyMenuBar*>(app.MainFrame()->menuBar());
    ASSERT_NE(bar, nullptr);
    bar->setToolTip(QStringLiteral("Menu bar"));
    QAction* file = bar->actions().front();
    file->setToolTip(QStringLiteral("File commands"));
    const QPoint at = bar->actionGeometry(file).center();
    // The event carries the position twice, in the bar's own coordinates and in screen ones; both
    // must name the same point.
    QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QCoreApplication::sendEvent(bar, &help);
    EXPECT_FALSE(QToolTip::isVisible());
    QToolTip::hideText();
}

} // namespace
