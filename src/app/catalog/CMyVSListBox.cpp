/*
 * Shows the catalog folders as an editable list and reports the whole list through FoldersEdited
 * after the user changes it. A click on New or Remove goes through OnClickButton, while an
 * in-place edit reaches OnItemChanged by way of the delegate and the list's itemChanged signal.
 * Where the code itself sets an item's text or flags, the list's signals are blocked, so that this
 * does not come back as an edit. Chosen and edited folders are normalised before they are
 * reported; SetFolders takes its folders as given.
 */
#include "app/catalog/CMyVSListBox.h"

#include "app/AppStrings.h"
#include "app/catalog/CatalogFolderList.h"
#include "platform/strings/StringTable.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The in-place editor of a folder entry: the folder's text and a browse button that puts a
// chosen folder in its place.
class FolderEditDelegate : public QStyledItemDelegate {
public:
    explicit FolderEditDelegate(CMyVSListBox* owner) : QStyledItemDelegate(owner), m_owner(owner) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QWidget(parent);
        // Without a filled background the item's own text would show through behind the editor.
        editor->setAutoFillBackground(true);
        auto* text = new QLineEdit(editor);
        text->setObjectName(QStringLiteral("folderText"));
        text->setFrame(false);
        auto* browse = new QToolButton(editor);
        browse->setObjectName(QStringLiteral("browse"));
        browse->setText(QStringLiteral("..."));
        auto* layout = new QHBoxLayout(editor);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(text);
        layout->addWidget(browse);
        // The view gives focus to the editor widget, so the proxy passes it on to the text field
        // and typing works at once.
        editor->setFocusProxy(text);
        QObject::connect(browse, &QToolButton::clicked, editor, [this, editor, text] {
            const QString folder = m_owner->ChooseFolder ? m_owner->ChooseFolder(editor) : QString();
            if (folder.isEmpty())
                return;
            // Changes the editor only; the list item gets the text when setModelData runs.
            text->setText(folder);
            text->setFocus();
        });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* text = editor->findChild<QLineEdit*>())
            text->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (const auto* text = editor->findChild<QLineEdit*>())
            model->setData(index, text->text(), Qt::EditRole);
    }

private:
    CMyVSListBox* m_owner;
};

} // namespace

CMyVSListBox::CMyVSListBox(QWidget* parent) : QWidget(parent), m_list(new QListWidget(this))
{
    ChooseFolder = [](QWidget* parent) { return QFileDialog::getExistingDirectory(parent); };

    auto* caption = new QLabel(LoadString(IDS_CATALOG_FOLDERS), this);
    auto* newButton = new QToolButton(this);
    newButton->setObjectName(QStringLiteral("newFolder"));
    newButton->setText(tr("New"));
    auto* removeButton = new QToolButton(this);
    removeButton->setObjectName(QStringLiteral("removeFolder"));
    removeButton->setText(tr("Remove"));
    connect(newButton, &QToolButton::clicked, this, [this] { OnClickButton(NewButton); });
    connect(removeButton, &QToolButton::clicked, this, [this] { OnClickButton(RemoveButton); });

    // setItemDelegate does not take ownership; the parent passed here deletes the delegate.
    m_list->setItemDelegate(new FolderEditDelegate(this));
    connect(m_list, &QListWidget::itemChanged, this, &CMyVSListBox::OnItemChanged);

    auto* header = new QHBoxLayout;
    header->addWidget(caption, 1);
    header->addWidget(newButton);
    header->addWidget(removeButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addWidget(m_list);
}

void CMyVSListBox::SetFolders(const QStringList& folders)
{
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const QString& folder : folders)
        AddItem(folder);
}

QStringList CMyVSListBox::Folders() const
{
    QStringList folders;
    for (int i = 0; i < m_list->count(); ++i)
        folders.append(m_list->item(i)->text());
    return folders;
}

QListWidgetItem* CMyVSListBox::AddItem(const QString& folder)
{
    // Giving the list as parent appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(folder, m_list);
    // Items are not editable by default. Setting flags on an item already in the list emits
    // itemChanged, so callers block the list's signals first.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

void CMyVSListBox::OnClickButton(int button)
{
    if (button == NewButton) {
        const QString chosen = ChooseFolder ? ChooseFolder(this) : QString();
        if (chosen.isEmpty())
            return;
        // Normalised before the comparison, so that choosing "/music/" finds an existing "/music"
        // and adds nothing.
        const QString folder = CatalogFolderList::Normalised(chosen);
        if (Folders().contains(folder))
            return;
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentItem(AddItem(folder));
    } else {
        // The row is -1 when no entry is current; nothing is then removed or reported.
        const int row = m_list->currentRow();
        if (row < 0)
            return;
        // takeItem hands the item over to the caller, which must delete it.
        delete m_list->takeItem(row);
    }
    emit FoldersEdited(Folders());
}

void CMyVSListBox::OnItemChanged(QListWidgetItem* item)
{
    const QString folder = CatalogFolderList::Normalised(item->text());
    if (folder != item->text()) {
        // setText emits itemChanged again; unblocked, it would re-enter this method and report the
        // same edit twice.
        const QSignalBlocker quiet(m_list);
        item->setText(folder);
    }
    emit FoldersEdited(Folders());
}
