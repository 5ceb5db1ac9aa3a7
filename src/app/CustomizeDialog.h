// Toolbar and keyboard customisation: shows and hides the toolbars and the status bar, and
// lists every command with its shortcut.
#pragma once

#include <QDialog>

class CMainFrame;
class QTabWidget;

class CustomizeDialog : public QDialog {
    Q_OBJECT
public:
    enum Page { ToolbarsPage = 0, KeyboardPage = 1 };

    explicit CustomizeDialog(CMainFrame* frame, Page page = ToolbarsPage);

private:
    QWidget* MakeToolbarsPage(CMainFrame* frame);
    QWidget* MakeKeyboardPage(CMainFrame* frame);

    QTabWidget* m_pages;
};
