/*
 * Turns clicks on two stacked arrows and the Up and Down keys into one signal, Stepped. It holds
 * no value and knows no limits, so the receiver must check the range.
 */
#include "dialogs/controls/UpDownControl.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton* MakeArrow(QWidget& parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(&parent);
    button->setArrowType(arrow);
    // A button held down keeps emitting clicked, and each repeat is one more step.
    button->setAutoRepeat(true);
    // The arrows take no focus, so the keys reach keyPressEvent of the control around them.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}
} // namespace

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), m_up(MakeArrow(*this, Qt::UpArrow)), m_down(MakeArrow(*this, Qt::DownArrow))
{
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { emit Stepped(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit Stepped(-1); });
}

void UpDownControl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up && isEnabled()) {
        emit Stepped(1);
    } else if (event->key() == Qt::Key_Down && isEnabled()) {
        emit Stepped(-1);
    } else {
        QWidget::keyPressEvent(event);
    }
}
