// The property sheet of the floating attribute boxes: pages as tabs under the application's
// title. The sheet is as large as the page it shows, not as its largest page, and as wide as its
// tabs wherever its screen allows; on a screen too narrow for them the tabs scroll. F1 in the
// sheet is passed on to the main window, which shows the program's help.
#pragma once

#include <QDialog>

class QTabWidget;

class CMyPropertySheet : public QDialog {
    Q_OBJECT
public:
    explicit CMyPropertySheet(QWidget* parent = nullptr);

    // Adds a page as the last tab; returns its index. The first page is shown first.
    int AddPage(QWidget* page, const QString& title);
    QTabWidget* Pages() const { return m_pages; }
    // The window takes the size of the shown page at once, with the controls the page just put in.
    void TakeSizeOfPage();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnHelpInfo();

    QTabWidget* m_pages;
};
