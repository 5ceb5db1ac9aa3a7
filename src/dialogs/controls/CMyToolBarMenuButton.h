// A toolbar button with a command and a popup menu, as the rich-text format bar uses it: the
// button's face shows and gives the command, its arrow opens the menu. Without a command the whole
// button opens the menu.
#pragma once

#include <QToolButton>

class QIcon;
class QMenu;

class CMyToolBarMenuButton : public QToolButton {
    Q_OBJECT
public:
    CMyToolBarMenuButton(int commandId, QMenu* popup, const QIcon& image, QWidget* parent = nullptr);

    // The command of the button's face; 0 for none.
    int CommandId() const { return m_commandId; }
    // The face gives another command from now on and shows its image.
    void SetCommand(int commandId, const QIcon& image);

signals:
    // The face was clicked: its command is to run.
    void CommandClicked(int commandId);

private:
    int m_commandId;
};
