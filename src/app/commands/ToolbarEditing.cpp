/*
 * Turns presses and moves on toolbar buttons into drags, and drops on toolbars into edits of the
 * ToolbarSet. One event filter serves buttons and bars: a press and a long enough move on a button
 * queue StartDrag, which sends id, source toolbar and entry index along as text, and the bar under
 * the drop reads them back and inserts the button. The old place is cleared in Drop when the
 * button came from another toolbar, or in StartDrag when no target took the drag. An edit makes a
 * toolbar's buttons anew, so Watch has to run again after it.
 */
#include "app/commands/ToolbarEditing.h"

#include "app/commands/ToolbarSet.h"
#include "platform/gui/desktop/CommandRouter.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

namespace {
struct DraggedCommand {
    int id = 0;
    QString source;
    int index = -1;
};

// Entry 3 of "UserToolbar1" holding command 120 becomes "120;UserToolbar1;3"; a command from a
// list has no source and becomes "120;;-1". An object name must hold no ';', or Decode finds more
// than three parts.
QByteArray Encode(const DraggedCommand& command)
{
    return QStringLiteral("%1;%2;%3").arg(command.id).arg(command.source).arg(command.index).toUtf8();
}

// Text without exactly three parts leaves id 0, which Drop ignores. An index that is no number
// becomes -1, so that no entry is removed for it.
DraggedCommand Decode(const QByteArray& bytes)
{
    const QStringList parts = QString::fromUtf8(bytes).split(u';');
    DraggedCommand command;
    if (parts.size() != 3)
        return command;
    command.id = parts[0].toInt();
    command.source = parts[1];
    bool ok = false;
    command.index = parts[2].toInt(&ok);
    if (!ok)
        command.index = -1;
    return command;
}

QToolBar* ToolbarOf(const QToolButton* button) { return qobject_cast<QToolBar*>(button->parentWidget()); }
} // namespace

ToolbarEditing::ToolbarEditing(ToolbarSet& toolbars) : QObject(&toolbars), m_toolbars(toolbars) {}

void ToolbarEditing::Watch(QToolBar* bar)
{
    if (!bar)
        return;
    bar->setAcceptDrops(true);
    // Installing the same filter twice on an object does not make it run twice, so Watch can be
    // repeated on a bar it already knows.
    bar->installEventFilter(this);
    const auto buttons = bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolButton* button : buttons)
        button->installEventFilter(this);
}

QMimeData* ToolbarEditing::CommandData(int id)
{
    auto* data = new QMimeData;
    data->setData(kMimeType, Encode({id, QString(), -1}));
    return data;
}

// Goes by the middle of each button. With buttons 20 wide from x 0, 20 and 40, the centres are 9,
// 29 and 49: a drop at x 25 gives 1, one at 55 gives 3, the end. Fill adds the actions in entry
// order, so the result serves as an entry index for InsertButton.
int ToolbarEditing::DropIndex(const QToolBar& bar, const QPoint& pos)
{
    const auto actions = bar.actions();
    for (int index = 0; index < actions.size(); ++index) {
        const QRect place = bar.actionGeometry(actions[index]);
        // An action without a place on the bar, such as a hidden one, has no centre to compare
        // with.
        if (!place.isValid())
            continue;
        const bool before = bar.orientation() == Qt::Horizontal ? pos.x() < place.center().x()
                                                                  : pos.y() < place.center().y();
        if (before)
            return index;
    }
    return int(actions.size());
}

bool ToolbarEditing::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* button = qobject_cast<QToolButton*>(watched))
        return ButtonEvent(button, event);
    if (auto* bar = qobject_cast<QToolBar*>(watched))
        return BarEvent(bar, event);
    return false;
}

bool ToolbarEditing::ButtonEvent(QToolButton* button, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !(m_customizing || mouse->modifiers().testFlag(Qt::AltModifier)))
            return false;
        // The press is kept from the button, so it neither goes down nor runs its command.
        m_pressed = button;
        m_pressPos = mouse->position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressed != button || !mouse->buttons().testFlag(Qt::LeftButton))
            return false;
        // With a start distance of 10, a move of 4 across and 5 down makes 9 and is swallowed
        // without a drag.
        if ((mouse->position().toPoint() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return true;
        // Cleared before the drag is queued, so further moves cannot queue a second one.
        m_pressed = nullptr;
        QToolBar* bar = ToolbarOf(button);
        const int index = bar ? int(bar->actions().indexOf(button->defaultAction())) : -1;
        // The drag runs once the button's own event has returned: a drop may rebuild the toolbar.
        if (bar && index >= 0)
            QMetaObject::invokeMethod(this, [this, toolbar = QPointer<QToolBar>(bar), index] {
                // The toolbar may have been deleted between the queuing and this call.
                if (toolbar)
                    StartDrag(toolbar, index);
            }, Qt::QueuedConnection);
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (m_pressed != button)
            return false;
        // A press that moved nothing runs nothing either.
        if (event->type() == QEvent::MouseButtonRelease)
            m_pressed = nullptr;
        return true;
    default: return false;
    }
}

bool ToolbarEditing::BarEvent(QToolBar* bar, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The enter and move events derive from QDropEvent, so one cast serves both.
        auto* drag = static_cast<QDropEvent*>(event);
        if (!drag->mimeData()->hasFormat(kMimeType))
            return false;
        drag->setDropAction(Qt::MoveAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasFormat(kMimeType))
            return false;
        Drop(bar, *drop->mimeData(), drop->position().toPoint());
        // An accepted move makes exec in StartDrag return something other than IgnoreAction, so
        // StartDrag does not remove the button as well.
        drop->setDropAction(Qt::MoveAction);
        drop->accept();
        return true;
    }
    default: return false;
    }
}

void ToolbarEditing::Drop(QToolBar* bar, const QMimeData& data, const QPoint& pos)
{
    const DraggedCommand command = Decode(data.data(kMimeType));
    if (command.id <= 0)
        return;
    const int index = DropIndex(*bar, pos);
    // Within one toolbar InsertButton moves the button it finds, so nothing is left to remove.
    if (!command.source.isEmpty() && command.source == bar->objectName()) {
        m_toolbars.InsertButton(bar, command.id, index);
        return;
    }
    QToolBar* source = nullptr;
    for (QToolBar* candidate : m_toolbars.All()) {
        if (!command.source.isEmpty() && candidate->objectName() == command.source)
            source = candidate;
    }
    m_toolbars.InsertButton(bar, command.id, index);
    // A button moved from another toolbar leaves it.
    const std::vector<int> left = m_toolbars.Buttons(source);
    // The entry is removed only if it still holds the dragged command, as the index dates from the
    // start of the drag.
    if (source && command.index >= 0 && command.index < int(left.size()) && left[size_t(command.index)] == command.id)
        m_toolbars.RemoveButton(source, command.index);
}

void ToolbarEditing::StartDrag(QToolBar* bar, int index)
{
    const std::vector<int> buttons = m_toolbars.Buttons(bar);
    // The call was queued, so the index may no longer fit; separators (0) are not dragged.
    if (index >= int(buttons.size()) || buttons[size_t(index)] == 0)
        return;
    const int id = buttons[size_t(index)];
    auto* data = new QMimeData;
    data->setData(kMimeType, Encode({id, bar->objectName(), index}));
    auto* drag = new QDrag(bar);
    drag->setMimeData(data);
    if (QWidget* button = bar->widgetForAction(bar->actions().value(index)))
        drag->setPixmap(button->grab());
    // exec runs its own event loop, in which the toolbar can be deleted.
    const QPointer<QToolBar> source(bar);
    if (drag->exec(Qt::MoveAction) != Qt::IgnoreAction || !source)
        return;
    // Dropped off every toolbar: the button goes.
    const std::vector<int> now = m_toolbars.Buttons(source);
    // Drops handled during exec may have changed the list, so the entry is compared again.
    if (index < int(now.size()) && now[size_t(index)] == id)
        m_toolbars.RemoveButton(source, index);
}
