/*
 * A tool button with a menu: a nonzero command number gives the menu its own arrow part, while
 * with 0 the whole button opens it.
 */
#include "dialogs/CMyToolBarMenuButton.h"

#include <QIcon>
#include <QMenu>

CMyToolBarMenuButton::CMyToolBarMenuButton(int commandId, QMenu* popup, const QIcon& image, QWidget* parent)
    : QToolButton(parent), m_commandId(commandId)
{
    setMenu(popup);
    setIcon(image);
    setPopupMode(commandId != 0 ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
}
