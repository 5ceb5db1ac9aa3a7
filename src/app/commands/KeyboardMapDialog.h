// Help > Keyboard Map: the edit window's own keys, then every command with its keys and what it
// does, grouped by its menu (the key-only commands last), narrowed by a search over the names, keys
// and descriptions, and printed through the program's printing (a printer, or a PDF file on the
// virtual printer).
#pragma once

#include <QDialog>

class CMainFrame;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class KeyboardMapDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeyboardMapDialog(CMainFrame& frame);

    QLineEdit* SearchField() const { return m_search; }
    QTreeWidget* Map() const { return m_map; }
    // The map as it prints: the groups and commands the search leaves, as an HTML text.
    QString PrintedText() const;
    // Asks for the printer and the pages and prints; false when nothing was printed.
    bool Print();

private:
    QTreeWidgetItem* AddGroup(const QString& title);
    void Fill(const CMainFrame& frame);
    void Filter(const QString& text);

    QLineEdit* m_search;
    QTreeWidget* m_map;
};
