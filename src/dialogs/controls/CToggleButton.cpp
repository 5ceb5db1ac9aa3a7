/*
 * Flips the clicked button first and then releases the others, so clicking a pressed button leaves
 * its whole group unpressed.
 */
#include "dialogs/controls/CToggleButton.h"

#include <QButtonGroup>

CToggleButton::CToggleButton(const QString& text, QWidget* parent) : QPushButton(text, parent) { setCheckable(true); }

void CToggleButton::nextCheckState()
{
    QPushButton::nextCheckState();
    const QButtonGroup* buttons = group();
    if (!buttons)
        return;
    const auto members = buttons->buttons();
    for (QAbstractButton* other : members) {
        if (other != this)
            other->setChecked(false);
    }
}
