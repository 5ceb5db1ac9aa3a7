#include "dialogs/base/FieldLeaving.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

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
            !field->isVisible())
            return false;
        const QScopedValueRollback checking(s_checking, true);
        m_check();
        return false;
    }

private:
    std::function<void()> m_check;
    static inline bool s_checking = false;
};

} // namespace

void WhenFieldLeft(QLineEdit& field, std::function<void()> check)
{
    field.installEventFilter(new FieldLeftFilter(field, std::move(check)));
}
