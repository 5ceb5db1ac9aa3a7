// The property sheet of the floating attribute boxes: pages as tabs under the application's
// title. The sheet is as large as the largest page it may show, and as wide as the widest of the
// tab bars it may show wherever its screen allows, so that neither another tab nor another page
// set moves its controls; on a screen too narrow for its tabs they scroll. F1 in the sheet is
// passed on to the main window, which shows the program's help.
#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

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
    // The pages and the sets of tabs the sheet may show in place of those it holds: it takes the
    // size of the largest of them too.
    void SetPossiblePages(const std::vector<QWidget*>& pages, const std::vector<QStringList>& tabSets);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnHelpInfo();

    QTabWidget* m_pages;
};
