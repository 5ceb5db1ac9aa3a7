// Toolbar, keyboard and mouse customisation: shows and hides the toolbars and the status bar, lists
// every command with its shortcut, and chooses the edit view's command that a double click runs
// (kept in the profile; none at first).
#pragma once

#include <QDialog>

class CMainFrame;
class QTabWidget;

class CustomizeDialog : public QDialog {
    Q_OBJECT
public:
    enum Page { ToolbarsPage = 0, KeyboardPage = 1, MousePage = 2 };

    explicit CustomizeDialog(CMainFrame* frame, Page page = ToolbarsPage);

private:
    QWidget* MakeToolbarsPage(CMainFrame* frame);
    QWidget* MakeKeyboardPage(CMainFrame* frame);
    QWidget* MakeMousePage(CMainFrame* frame);

    QTabWidget* m_pages;
};
