// The idle pass runs once after an event that can change a command's state, and never because of
// what a pass draws or lays out.
#include "platform/gui/desktop/IdleUpdates.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Spins a nested event loop for the given milliseconds, so that posted events, and a pass that
// follows them, are delivered before the test reads its counters.
void Rest(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the signals of the shared IdleUpdates instance while a real, exposed window is up. A test
// sets `passes` to zero, posts its events, rests and then compares the count.
struct IdleFixture : ::testing::Test {
    QWidget window;
    int passes = 0;
    QMetaObject::Connection counting;

    void SetUp() override
    {
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        counting = QObject::connect(&IdleUpdates::Instance(), &IdleUpdates::Idle, [this] { ++passes; });
        // Showing the window brings events of its own that may start passes. They run off here,
        // and the count starts from zero afterwards.
        Rest(50);
        passes = 0;
    }
    // The connection has no context object and its lambda captures this fixture, so Qt would not
    // drop it by itself. Left connected, a pass in a later test would write into a destroyed
    // fixture.
    void TearDown() override { QObject::disconnect(counting); }
};

// Made on the heap because postEvent takes ownership of the event and deletes it after delivery.
QMouseEvent* Mouse(QEvent::Type type, Qt::MouseButtons buttons)
{
    const QPointF at(10, 10);
    return new QMouseEvent(type, at, at, buttons & Qt::LeftButton ? Qt::LeftButton : Qt::NoButton, buttons,
                           Qt::NoModifier);
}

TEST_F(IdleFixture, OnePassAfterAnEventThatCanChangeACommandsStateNoneAfterDrawing)
{
    QTimer programTimer;
    QWidget closing;
    const struct {
        const char* event;
        QObject* receiver;
        std::function<QEvent*()> make;
        int passes;
    } cases[] = {
        {"a key", &window, [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }, 1},
        {"a click", &window, [] { return Mouse(QEvent::MouseButtonPress, Qt::LeftButton); }, 1},
        {"a drag", &window, [] { return Mouse(QEvent::MouseMove, Qt::LeftButton); }, 1},
        {"the mouse passing over", &window, [] { return Mouse(QEvent::MouseMove, Qt::NoButton); }, 0},
        {"a window closing", &closing, [] { return new QCloseEvent; }, 1},
        {"the program's timer", &programTimer, [] { return new QTimerEvent(1); }, 1},
        {"the toolkit's blink timer", &window, [] { return new QTimerEvent(1); }, 0},
        {"the program's own message", &window, [] { return new QEvent(QEvent::Type(QEvent::User + 7)); }, 1},
        {"a paint", &window, [] { return new QPaintEvent(QRect(0, 0, 10, 10)); }, 0},
        {"a layout request", &window, [] { return new QEvent(QEvent::LayoutRequest); }, 0},
        {"a repaint request", &window, [] { return new QEvent(QEvent::UpdateRequest); }, 0},
    };
    // Each event is posted twice before the loop runs, so an expected count of 1 also shows that
    // events waiting together share one pass. The two timer rows differ only in their receiver: a
    // QTimer counts, a widget does not.
    for (const auto& c : cases) {
        passes = 0;
        QCoreApplication::postEvent(c.receiver, c.make());
        QCoreApplication::postEvent(c.receiver, c.make());
        Rest(30);
        EXPECT_EQ(passes, c.passes) << c.event;
    }
}

TEST_F(IdleFixture, WhatAPassDrawsAndLaysOutStartsNoFurtherPass)
{
    auto* pane = new QLabel(QStringLiteral("Fantasia"), &window);
    pane->show();
    // Every pass changes the window, as a pass whose handlers flip a state would.
    int flips = 0;
    // The lambda holds local variables by reference, so it is disconnected before the test
    // returns.
    const QMetaObject::Connection flipping = QObject::connect(&IdleUpdates::Instance(), &IdleUpdates::Idle, [&] {
        pane->setText(QString::number(++flips));
        pane->adjustSize();
    });
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    // Long enough for the layout and paint that the new text causes to be delivered. If they
    // started a pass, that pass would change the text again and the count would climb past 1.
    Rest(200);
    QObject::disconnect(flipping);
    EXPECT_EQ(passes, 1);
}

} // namespace
