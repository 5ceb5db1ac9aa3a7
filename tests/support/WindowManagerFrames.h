// Waiting for a window manager on a virtual display: it frames and places a shown window in its
// own time, which on a machine loaded with other tests can take seconds.
#pragma once

#include <QElapsedTimer>
#include <QRect>
#include <QTest>
#include <QWidget>

namespace WindowManagerFrames {

// How long a window manager may take to frame a window before the window counts as unframed.
inline constexpr int kPatienceMs = 30000;
// A frame that stood still this long has been placed.
inline constexpr int kStillMs = 100;

// Where the window's frame stands once the window manager has framed it and the frame stood
// still; the window's own geometry when no frame came within the patience.
inline QRect Settled(QWidget& window)
{
    QElapsedTimer waited;
    waited.start();
    if (!QTest::qWaitForWindowExposed(&window, kPatienceMs))
        return window.frameGeometry();
    QRect last = window.frameGeometry();
    while (waited.elapsed() < kPatienceMs) {
        QTest::qWait(kStillMs);
        const QRect now = window.frameGeometry();
        if (now == last && now != window.geometry())
            break;
        last = now;
    }
    return last;
}

} // namespace WindowManagerFrames
