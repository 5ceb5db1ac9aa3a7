/*
 * Keeps the popup mode matched to the command id, both at construction and when SetCommand changes
 * it.
 */
#include "dialogs/controls/CMyToolBarMenuButton.h"

#include <QIcon>
#include <QMenu>

CMyToolBarMenuButton::CMyToolBarMenuButton(int commandId, QMenu* popup, const QIcon& image, QWidget* parent)
    : QToolButton(parent), m_commandId(commandId)
{
    setMenu(popup);
    setIcon(image);
    setPopupMode(commandId != 0 ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    // Reads the member at each click rather than the constructor's argument, so a command set
    // later is the one emitted.
    connect(this, &QToolButton::clicked, this, [this] {
        if (m_commandId != 0)
            emit CommandClicked(m_commandId);
    });
}

void CMyToolBarMenuButton::SetCommand(int commandId, const QIcon& image)
{
    m_commandId = commandId;
    setIcon(image);
    setPopupMode(commandId != 0 ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
}
