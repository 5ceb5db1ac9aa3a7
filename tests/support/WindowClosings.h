// The ways a user closes a window: Esc in the control that has the keyboard, the window's own
// close (as its close box does), and the window system's close, which the title bar's button sends
// the window from outside.
#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <array>

struct WindowClosing {
    const char* how;
    void (*close)(QWidget& window, QWidget& focused);
};

inline const std::array<WindowClosing, 3>& WindowClosings()
{
    static const std::array<WindowClosing, 3> closings = {{
        {"Esc", [](QWidget&, QWidget& focused) { QTest::keyClick(&focused, Qt::Key_Escape); }},
        {"the close box", [](QWidget& window, QWidget&) { window.close(); }},
        {"the window system",
         [](QWidget& window, QWidget&) {
             QCloseEvent close;
             QCoreApplication::sendEvent(window.windowHandle(), &close);
         }},
    }};
    return closings;
}
