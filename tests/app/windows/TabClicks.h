// A click on a tab, sent to the tab bar itself as the window system delivers it.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTabBar>

inline void ClickTab(QTabBar& tabs, int index)
{
    const QPoint at = tabs.tabRect(index).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, tabs.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&tabs, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, tabs.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&tabs, &release);
}
