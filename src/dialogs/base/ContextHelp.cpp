/*
 * Answers context-menu events on a dialog and its listed controls with a "What's This" text. The
 * event filter maps the point into the dialog's coordinates, ControlAt looks there for a listed
 * control, and that control's object name, read back as a number, selects the text.
 */
#include "dialogs/base/ContextHelp.h"

#include "dialogs/base/DialogControls.h"
#include "platform/strings/StringTable.h"

#include <QContextMenuEvent>
#include <QWhatsThis>
#include <QWidget>

ContextHelp::ContextHelp(QWidget& dialog, QList<int> controlIds)
    : QObject(&dialog), m_dialog(dialog), m_controlIds(std::move(controlIds))
{
    m_dialog.installEventFilter(this);
    for (const int id : std::as_const(m_controlIds)) {
        if (QWidget* control = FindControl<QWidget>(m_dialog, id))
            control->installEventFilter(this);
    }
}

QWidget* ContextHelp::ControlAt(QPoint pos) const
{
    for (const int id : m_controlIds) {
        QWidget* control = FindControl<QWidget>(m_dialog, id);
        // A control inside a hidden parent is passed over, so it cannot claim a point where
        // another control shows.
        if (!control || !control->isEnabled() || !control->isVisibleTo(&m_dialog))
            continue;
        const QRect area(control->mapTo(&m_dialog, QPoint(0, 0)), control->size());
        if (area.contains(pos))
            return control;
    }
    return nullptr;
}

QString ContextHelp::Text(int controlId) { return LoadString(kTextBase + controlId); }

bool ContextHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != &m_dialog && !m_dialog.isAncestorOf(widget)))
        return false;
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    const QPoint pos = widget->mapTo(&m_dialog, menu->pos());
    if (const QWidget* control = ControlAt(pos)) {
        const int id = control->objectName().toInt();
        QWhatsThis::showText(menu->globalPos(), Text(id), &m_dialog);
        emit Shown(id);
    }
    // Consumed even when no control matched, so a listed line edit does not open its own edit
    // menu.
    return true;
}
