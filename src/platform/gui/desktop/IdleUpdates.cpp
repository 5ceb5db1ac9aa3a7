#include "platform/gui/desktop/IdleUpdates.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

namespace {
// The events that can change a command's state, whatever their receiver. Painting, layout,
// hovering, tool tips and the toolkit's own animation and blink timers are left out: they are
// what an update pass itself may start.
bool IsStateEventType(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationStateChange:
    case QEvent::Close:
    case QEvent::DeferredDelete:
    case QEvent::MetaCall:
        return true;
    default:
        return type >= QEvent::User && type <= QEvent::MaxUser;
    }
}
} // namespace

IdleUpdates& IdleUpdates::Instance()
{
    static QPointer<IdleUpdates> instance;
    if (!instance)
        instance = new IdleUpdates;
    return *instance;
}

IdleUpdates::IdleUpdates() : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &IdleUpdates::OnAboutToBlock);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &IdleUpdates::Request);
}

bool IdleUpdates::ChangesCommandStates(const QObject* receiver, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Timer:
        // The program's timers are QTimers; the toolkit's blinking and animations are not.
        return qobject_cast<const QTimer*>(receiver) != nullptr;
    case QEvent::MouseMove:
        // A drag selects; a mouse moved over the windows changes nothing.
        return static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
    default:
        return IsStateEventType(event->type());
    }
}

bool IdleUpdates::eventFilter(QObject* watched, QEvent* event)
{
    // What the pass itself sends is its own doing.
    if (!m_running && !m_pending && ChangesCommandStates(watched, event))
        m_pending = true;
    return false;
}

void IdleUpdates::OnAboutToBlock()
{
    if (!m_pending || m_running)
        return;
    m_pending = false;
    const QScopedValueRollback running(m_running, true);
    emit Idle();
}
