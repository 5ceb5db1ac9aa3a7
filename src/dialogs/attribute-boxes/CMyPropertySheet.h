// The property sheet of the floating attribute boxes: pages as tabs under the application's
// title, every tab shown whole. F1 in the sheet is passed on to the main window, which shows the
// program's help.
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

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnHelpInfo();

    QTabWidget* m_pages;
};
