// View > Toolbars > Customize: the toolbars (shown or hidden; the user's own made, renamed,
// deleted; any of them reset), the commands to drag onto a toolbar, the keys of every command,
// and the edit view's command that a double click runs. Every change takes effect at once and is
// kept in the profile. While it is open every toolbar button can be dragged along a toolbar, onto
// another or off.
#pragma once

#include "app/commands/CommandKeys.h"

#include <QDialog>

class CMainFrame;
class QCheckBox;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolBar;

class CustomizeDialog : public QDialog {
    Q_OBJECT
public:
    enum Page { ToolbarsPage = 0, CommandsPage = 1, KeyboardPage = 2, MousePage = 3 };

    explicit CustomizeDialog(CMainFrame* frame, Page page = ToolbarsPage);
    ~CustomizeDialog() override;

    // ---- Toolbars page ----
    QListWidget* ToolbarList() const { return m_toolbarList; }
    // Makes a toolbar of the user's with that name, or asks for the name when none is given.
    void NewToolbar(const QString& name = QString());
    void RenameToolbar(const QString& name = QString());
    void DeleteToolbar();
    void ResetToolbar();

    // ---- Commands page: the commands of the chosen menu, to drag onto the toolbars ----
    QListWidget* CommandList() const { return m_commandList; }
    void ShowCommandGroup(int group);

    // ---- Keyboard page ----
    // Chooses the command whose keys the page shows and changes.
    bool SelectKeyCommand(int id);
    QListWidget* CurrentKeys() const { return m_currentKeys; }
    QKeySequenceEdit* NewKey() const { return m_newKey; }
    // Gives the key typed in the new-key field to the chosen command; a key that another command
    // holds moves only when the user agrees.
    bool AssignKey();
    // Takes the chosen key of the current keys off the command.
    void RemoveKey();
    // Every command gets its keys out of the box back, when the user agrees.
    void ResetAllKeys();

private:
    QWidget* MakeToolbarsPage();
    QWidget* MakeCommandsPage();
    QWidget* MakeKeyboardPage();
    QWidget* MakeMousePage();
    void FillToolbarList();
    QToolBar* ChosenToolbar() const;
    void FollowToolbarChoice();
    void FillKeyCommands(int group);
    void ShowKeys();
    void FollowNewKey();
    int ChosenKeyCommand() const;

    CMainFrame& m_frame;
    QTabWidget* m_pages;
    QListWidget* m_toolbarList = nullptr;
    QCheckBox* m_statusBar = nullptr;
    QPushButton* m_newToolbar = nullptr;
    QPushButton* m_renameToolbar = nullptr;
    QPushButton* m_deleteToolbar = nullptr;
    QPushButton* m_resetToolbar = nullptr;
    QListWidget* m_commandGroups = nullptr;
    QListWidget* m_commandList = nullptr;
    QComboBox* m_keyGroups = nullptr;
    QListWidget* m_keyCommands = nullptr;
    QLabel* m_keyDescription = nullptr;
    QListWidget* m_currentKeys = nullptr;
    QKeySequenceEdit* m_newKey = nullptr;
    QLabel* m_keyHolder = nullptr;
    QPushButton* m_assignKey = nullptr;
    QPushButton* m_removeKey = nullptr;
};
