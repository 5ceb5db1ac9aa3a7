#include "platform/gui/desktop/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The timer that watches a shown window until its window manager has framed it.
const char* const kFrameWatch = "screenFitFrameWatch";
// How often, and how long, a shown window is looked at for its frame.
constexpr int kFrameWatchIntervalMs = 50;
constexpr int kFrameWatchTicks = 200;

// Platforms whose "screen" is no desktop: nothing there is moved.
bool ScreenlessPlatform()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

bool Framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

// Main windows and dialogs: not menus, tooltips and the like, which their toolkit places, nor
// tool windows or splash screens.
bool MainOrDialog(Qt::WindowType type)
{
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Drawer;
}

// The windows kept on the screen: main windows, dialogs and the splash screen, but not windows
// that fill the screen, nor tool windows (the attribute boxes), which keep the places their user
// gave them on the screen themselves.
bool Kept(const QWidget& window)
{
    if (!window.isWindow() || window.testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    if (!MainOrDialog(window.windowType()) && window.windowType() != Qt::SplashScreen)
        return false;
    return !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// The window a window belongs to (its parent's window), when it is on the screen.
const QWidget* Owner(const QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    const QWidget* owner = parent ? parent->window() : nullptr;
    return owner && owner->isVisible() ? owner : nullptr;
}

QMargins MarginsBetween(const QRect& frame, const QRect& client)
{
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QScreen* ScreenFor(const QWidget& window, const QRect& frame)
{
    if (const QWidget* owner = Owner(window); owner && owner->screen())
        return owner->screen();
    if (QScreen* under = QGuiApplication::screenAt(frame.center()))
        return under;
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

QTimer* FrameWatchOf(const QWidget& window)
{
    return window.findChild<QTimer*>(QLatin1String(kFrameWatch), Qt::FindDirectChildrenOnly);
}

// The watch may be stopped from its own timeout: it leaves the window at once and goes later.
void StopFrameWatch(QWidget& window)
{
    if (QTimer* watch = FrameWatchOf(window)) {
        watch->stop();
        watch->setParent(nullptr);
        watch->deleteLater();
    }
}

// Windows that a window manager frames: main windows, dialogs and tool windows, unless frameless.
bool FramedByWindowManager(const QWidget& window)
{
    if (window.windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint))
        return false;
    return MainOrDialog(window.windowType()) || window.windowType() == Qt::Tool;
}

// True once the window system knows the window's frame. The widget learns its frame from the
// moves and resizes that the window system reports, so a window framed after its last one believes
// it has none: such a window is given its frame here.
bool TookFrame(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (!handle || handle->frameMargins().isNull())
        return false;
    if (!Framed(window)) {
        QMoveEvent refresh(handle->position(), handle->position());
        QCoreApplication::sendEvent(handle, &refresh);
    }
    return true;
}

// Where the window manager put the frame, now that it is known: a window it left reaching beyond
// the available area is moved inside.
void FrameArrived(QWidget& window)
{
    StopFrameWatch(window);
    if (Kept(window) && !window.screen()->availableGeometry().contains(window.frameGeometry()))
        FitWindowOnScreen(window);
}

// Looks at a shown window until its frame is known, as its moves and resizes may all have come
// before it.
void WatchForFrame(QWidget& window)
{
    StopFrameWatch(window);
    auto* watch = new QTimer(&window);
    watch->setObjectName(QLatin1String(kFrameWatch));
    watch->setInterval(kFrameWatchIntervalMs);
    QObject::connect(watch, &QTimer::timeout, &window, [&window, ticks = 0]() mutable {
        if (TookFrame(window))
            FrameArrived(window);
        else if (++ticks >= kFrameWatchTicks)
            StopFrameWatch(window);
    });
    watch->start();
}

} // namespace

QRect FitToScreen(const QRect& frame, QSize minimum, const QRect& available)
{
    const QSize size = frame.size().boundedTo(available.size()).expandedTo(minimum);
    const int x = std::clamp(frame.x(), available.left(), std::max(available.left(), available.right() + 1 - size.width()));
    const int y = std::clamp(frame.y(), available.top(), std::max(available.top(), available.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

QMargins FrameMarginsOf(const QWidget& window)
{
    if (Framed(window))
        return MarginsBetween(window.frameGeometry(), window.geometry());
    // A window system frames a program's windows alike until it has said otherwise.
    std::vector<const QWidget*> others;
    if (const QWidget* owner = Owner(window))
        others.push_back(owner);
    if (const QWidget* active = QApplication::activeWindow())
        others.push_back(active);
    for (const QWidget* other : QApplication::topLevelWidgets())
        others.push_back(other);
    for (const QWidget* other : others) {
        if (other != &window && other->isVisible() && Framed(*other) && Kept(*other))
            return MarginsBetween(other->frameGeometry(), other->geometry());
    }
    return {};
}

void FitWindowOnScreen(QWidget& window)
{
    if (ScreenlessPlatform() || !Kept(window))
        return;
    const QMargins margins = FrameMarginsOf(window);
    const QSize frameSize = window.size().grownBy(margins);
    // A window's position is where its frame begins.
    QPoint at = window.pos();
    const bool placed = window.testAttribute(Qt::WA_Moved) || window.isVisible();
    if (!placed) {
        const QWidget* owner = Owner(window);
        QScreen* screen = ScreenFor(window, QRect(at, frameSize));
        const QRect over = owner ? owner->frameGeometry() : screen ? screen->availableGeometry() : QRect();
        at = over.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
    }
    QScreen* screen = ScreenFor(window, QRect(at, frameSize));
    if (!screen)
        return;
    const QRect fitted =
        FitToScreen(QRect(at, frameSize), window.minimumSize().grownBy(margins), screen->availableGeometry());
    if (fitted.size() != frameSize)
        window.resize(fitted.size().shrunkBy(margins));
    if (!placed || fitted.topLeft() != window.pos())
        window.move(fitted.topLeft());
}

void WindowsOnScreen::Install()
{
    static WindowsOnScreen* installed = nullptr;
    if (installed || !qApp)
        return;
    installed = new WindowsOnScreen(qApp);
    qApp->installEventFilter(installed);
}

bool WindowsOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize && type != QEvent::Hide)
        return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || ScreenlessPlatform())
        return false;
    switch (type) {
    case QEvent::Show:
        if (!event->spontaneous()) {
            FitWindowOnScreen(*window);
            if (FramedByWindowManager(*window))
                WatchForFrame(*window);
        }
        break;
    case QEvent::Hide:
        StopFrameWatch(*window);
        break;
    default:
        if (window->isVisible() && FrameWatchOf(*window) && Framed(*window))
            FrameArrived(*window);
        break;
    }
    return false;
}
