// The catalog dialog's list of catalog folders: New adds a folder chosen in a folder chooser,
// Remove takes the selected one away, and an entry can be edited in place, with a browse button
// in its editor. Every change is reported at once.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QToolButton;

class CMyVSListBox : public QWidget {
    Q_OBJECT
public:
    enum Button { NewButton = 0, RemoveButton = 1 };

    explicit CMyVSListBox(QWidget* parent = nullptr);

    void SetFolders(const QStringList& folders);
    QStringList Folders() const;
    QListWidget* List() const { return m_list; }

    // New (append the chosen folder) or Remove (the selected entry).
    void OnClickButton(int button);

    // Chooses a folder for New and for the browse button; empty when the user cancels. A folder
    // chooser unless replaced (tests answer by script).
    std::function<QString(QWidget* parent)> ChooseFolder;

signals:
    // The folders after an entry was added, removed or edited.
    void FoldersEdited(const QStringList& folders);

private:
    void OnItemChanged(QListWidgetItem* item);
    QListWidgetItem* AddItem(const QString& folder);

    QListWidget* m_list;
};
