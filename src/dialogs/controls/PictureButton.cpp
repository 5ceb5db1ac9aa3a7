/*
 * Builds a tool button whose icon is made from the given picture at the button's fixed icon size.
 */
#include "dialogs/controls/PictureButton.h"

#include "dialogs/base/DialogControls.h"

PictureButton::PictureButton(int id, const PictureSpec& picture, const QString& tooltip, QWidget* parent)
    : QToolButton(parent), m_picture(picture)
{
    SetControlId(*this, id);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setAutoRaise(false);
    // Reached by Tab only; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setIconSize(QSize(kSize, kSize));
    setIcon(m_picture.Icon(kSize));
}
