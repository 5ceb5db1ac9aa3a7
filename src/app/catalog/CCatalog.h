// File > Catalog: the catalog of the user's document files as a tree of files and their
// sections, narrowed by text filters and by solo or ensemble; a double click opens a section in
// the editor or shows its annotations. The dialog also edits the list of catalog folders.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QTimer>

class CMyVSListBox;
class CVelmaroApp;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
struct CatalogFile;
struct CatalogSection;

class CCatalog : public QDialog {
    Q_OBJECT
public:
    // What a tree item stands for, kept with the item under kKindRole.
    enum NodeKind {
        FileNode, SectionNode,
        PathLine, ModifiedLine, FootnoteLine, TitleLine, SubtitleLine, AuthorLine, AnnotationsLine
    };
    static constexpr int kKindRole = Qt::UserRole;
    // A file node's full path, a section node's index in its document, an annotations line's
    // annotations.
    static constexpr int kValueRole = Qt::UserRole + 1;
    // The pause after the last change of a text filter before the tree is filled again.
    static constexpr int kFilterDelay = 1000;

    explicit CCatalog(CVelmaroApp& app, QWidget* parent = nullptr);

    // Fills the tree again from the catalog as it stands, through the filters.
    void FillTree();
    // A double click: a file or section node opens its document at that section; an
    // annotations line shows the annotations.
    void OnTreeDblClk(QTreeWidgetItem* item);

    QTreeWidget* Tree() const { return m_tree; }
    CMyVSListBox* FolderList() const { return m_folders; }
    const QTimer& FilterTimer() const { return m_filterTimer; }

    int ShowSolo = 1;
    int ShowEnsemble = 1;
    QString TitleFilter;
    QString SubtitleFilter;
    QString AuthorFilter;
    QString FileCountText;

private:
    void OnInitDialog();
    // The controls into the members (save) or the members into the controls.
    void DoDataExchange(bool save);
    void OnFilterChange();
    void OnFoldersEdited(const QStringList& folders);
    void MakeImages();
    bool Shows(const CatalogSection& section) const;
    // The file's node with its detail lines and the sections that pass the filters; none when no
    // section passes (a document whose sections carry no text passes while no text filter is set).
    QTreeWidgetItem* FileNodeFor(const QString& fullPath, const CatalogFile& file) const;
    QTreeWidgetItem* SectionNodeFor(const CatalogSection& section) const;

    CVelmaroApp& m_app;
    QTreeWidget* m_tree;
    QLineEdit* m_titleEdit;
    QLineEdit* m_subtitleEdit;
    QLineEdit* m_authorEdit;
    QCheckBox* m_soloBox;
    QCheckBox* m_ensembleBox;
    QLabel* m_fileCount;
    CMyVSListBox* m_folders;
    QTimer m_filterTimer;
    // The file and the section image, cut from the images' strip stretched to the screen.
    QIcon m_fileImage;
    QIcon m_sectionImage;
};
