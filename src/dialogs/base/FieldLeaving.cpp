/*
 * Hangs an event filter on an edit field and runs the caller's check on those FocusOut events that
 * mean the user moved on within the dialog. The filter returns false on every path, so the field
 * still handles its own event.
 */
#include "dialogs/base/FieldLeaving.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

// The control that takes the focus is the dialog's Cancel (or its Close): a message about the
// field would stop the click that closes the dialog.
bool GoesToCancel(const QWidget& field)
{
    // Qt has already recorded the new focus widget when it sends FocusOut, so this is the control
    // gaining the focus.
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!button || button->window() != field.window())
        return false;
    const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget());
    return box && box->buttonRole(button) == QDialogButtonBox::RejectRole;
}

class FieldLeftFilter : public QObject {
public:
    FieldLeftFilter(QLineEdit& field, std::function<void()> check) : QObject(&field), m_check(std::move(check)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut || s_checking)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const auto* field = static_cast<QLineEdit*>(watched);
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !field->isEnabled() ||
            !field->isVisible() || GoesToCancel(*field))
            return false;
        // Restores the flag on leaving the scope, also when the check throws.
        const QScopedValueRollback checking(s_checking, true);
        m_check();
        return false;
    }

private:
    std::function<void()> m_check;
    // Shared by all filters, because the focus changes made during one field's check reach the
    // filters of other fields.
    static inline bool s_checking = false;
};

} // namespace

void WhenFieldLeft(QLineEdit& field, std::function<void()> check)
{
    field.installEventFilter(new FieldLeftFilter(field, std::move(check)));
}
