/*
 * Shows the application's catalog as a filtered tree and edits the folders it is collected from.
 * FillTree is the centre: it copies the controls into the filter members, builds a node for each
 * file that passes, sorts the nodes and writes the count back. Text edits reach it through a
 * timer, check boxes directly, and folder edits after a rebuild of the catalog. Each tree item
 * carries its kind and sometimes a value under two data roles, and the double-click handler relies
 * on these alone to decide what to open.
 */
#include "app/catalog/CCatalog.h"

#include "app/AppStrings.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/catalog/CMyVSListBox.h"
#include "app/catalog/CShowText.h"
#include "app/CVelmaroApp.h"
#include "app/catalog/CatalogFile.h"
#include "app/windows/DocumentSession.h"
#include "app/catalog/ScaleBitmapToScreen.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/InterfaceLocale.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/WaitCursor.h"
#include "view/CVelmaroView.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The tree's two images, drawn side by side for 96 dots per inch: a file and a section.
constexpr int kImageSide = 16;
const QString kFileImage = QStringLiteral(":/icons/catalog-file.svg");
const QString kSectionImage = QStringLiteral(":/icons/catalog-section.svg");

// A text on one tree line: line ends become blanks.
QString OneLine(QString text)
{
    // The pair goes first so that it becomes one blank rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

// The line is returned without a parent; the caller must add it to a node, which then owns it.
QTreeWidgetItem* DetailLine(CCatalog::NodeKind kind, int labelId, const QString& text)
{
    auto* line = new QTreeWidgetItem(QStringList{LoadString(labelId) + QStringLiteral(": ") + OneLine(text)});
    line->setData(0, CCatalog::kKindRole, kind);
    return line;
}

bool Matches(const QString& text, const QString& filter)
{
    return filter.isEmpty() || text.contains(filter, Qt::CaseInsensitive);
}

// The caption-less window that says the catalog is being rebuilt, shown over a window while
// it lives.
class UpdatingNotice {
public:
    explicit UpdatingNotice(QWidget* over)
        : m_window(QCoreApplication::translate("CCatalog", "Updating the catalog"), over,
                   Qt::Tool | Qt::FramelessWindowHint)
    {
        m_window.setAlignment(Qt::AlignCenter);
        m_window.setFrameStyle(QFrame::Box);
        m_window.setMargin(24);
        m_window.adjustSize();
        // Centres the notice on the other window: a centre of (500, 400) and a notice of 200 x 80,
        // whose own centre is (99, 39), give (401, 361). This needs a top-level window, whose
        // geometry is in screen coordinates.
        if (over)
            m_window.move(over->geometry().center() - m_window.rect().center());
        m_window.show();
        // Paints at once, since the work that follows does not return to the event loop to let a
        // normal update through.
        m_window.repaint();
    }

private:
    QLabel m_window;
};

} // namespace

CCatalog::CCatalog(CVelmaroApp& app, QWidget* parent)
    : QDialog(parent),
      m_app(app),
      m_tree(new QTreeWidget(this)),
      m_titleEdit(new QLineEdit(this)),
      m_subtitleEdit(new QLineEdit(this)),
      m_authorEdit(new QLineEdit(this)),
      m_soloBox(new QCheckBox(tr("Solo pieces"), this)),
      m_ensembleBox(new QCheckBox(tr("Ensemble pieces"), this)),
      m_fileCount(new QLabel(this)),
      m_folders(new CMyVSListBox(this))
{
    setWindowTitle(tr("Velmaro catalog"));
    m_titleEdit->setObjectName(QStringLiteral("titleFilter"));
    m_subtitleEdit->setObjectName(QStringLiteral("subtitleFilter"));
    m_authorEdit->setObjectName(QStringLiteral("authorFilter"));
    m_soloBox->setObjectName(QStringLiteral("soloPieces"));
    m_ensembleBox->setObjectName(QStringLiteral("ensemblePieces"));
    m_fileCount->setObjectName(QStringLiteral("fileCount"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setDragEnabled(false);

    auto* filters = new QGroupBox(tr("Filters"), this);
    auto* texts = new QFormLayout;
    texts->addRow(tr("Title"), m_titleEdit);
    texts->addRow(tr("Subtitle"), m_subtitleEdit);
    texts->addRow(tr("Author"), m_authorEdit);
    auto* filterLayout = new QVBoxLayout(filters);
    filterLayout->addLayout(texts);
    filterLayout->addWidget(m_soloBox);
    filterLayout->addWidget(m_ensembleBox);

    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(tr("Files in the catalog:"), this));
    count->addWidget(m_fileCount, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(filters);
    side->addLayout(count);
    side->addWidget(m_folders, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tree, 3);
    layout->addLayout(side, 2);
    resize(800, 520);

    m_filterTimer.setSingleShot(true);
    m_filterTimer.setInterval(kFilterDelay);
    connect(&m_filterTimer, &QTimer::timeout, this, [this] { RunReported([this] { FillTree(); }); });
    // textEdited reports only the user's typing, so the setText calls in DoDataExchange do not
    // start the timer again.
    for (QLineEdit* edit : {m_titleEdit, m_subtitleEdit, m_authorEdit})
        connect(edit, &QLineEdit::textEdited, this, &CCatalog::OnFilterChange);
    for (QCheckBox* box : {m_soloBox, m_ensembleBox})
        connect(box, &QCheckBox::toggled, this, [this] { RunReported([this] { FillTree(); }); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { RunReported([this, item] { OnTreeDblClk(item); }); });
    connect(m_folders, &CMyVSListBox::FoldersEdited, this,
            [this](const QStringList& folders) { RunReported([this, &folders] { OnFoldersEdited(folders); }); });

    // Comes last because it fills the controls created and laid out above.
    OnInitDialog();
}

void CCatalog::OnInitDialog()
{
    // The images must exist before FillTree, which gives them to the nodes.
    MakeImages();
    m_folders->SetFolders(m_app.CatalogFolders.Folders());
    // The members go into the controls before the first FillTree, which begins by reading them
    // back. Without this the still unchecked boxes would set ShowSolo and ShowEnsemble to 0 and
    // the tree would come out empty.
    DoDataExchange(false);
    CatalogScan::UnreadableFiles unreadable;
    // A catalog that has entries and no pending change is shown as it is, without a scan of the
    // folders.
    if (m_app.Catalog.IsEmpty() || m_app.CatalogChanged) {
        m_app.ReadCatalog();
        unreadable = m_app.RescanCatalog();
    }
    FillTree();
    CVelmaroApp::ReportUnreadableCatalogFiles(unreadable);
}

void CCatalog::MakeImages()
{
    QImage strip(2 * kImageSide, kImageSide, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    {
        // The inner block ends the painting before the strip is read.
        QPainter painter(&strip);
        painter.drawPixmap(0, 0, QIcon(kFileImage).pixmap(kImageSide, kImageSide));
        painter.drawPixmap(kImageSide, 0, QIcon(kSectionImage).pixmap(kImageSide, kImageSide));
    }
    QImage stretched;
    ScaleBitmapToScreen(strip, stretched);
    // Square images as wide as the stretched strip is high.
    const int side = stretched.height();
    // Both images are cut by the stretched height: a 32 x 16 strip stretched to 64 x 32 gives side
    // 32, with the file image at x = 0 and the section image at x = 32.
    m_fileImage = QIcon(QPixmap::fromImage(stretched.copy(0, 0, side, side)));
    m_sectionImage = QIcon(QPixmap::fromImage(stretched.copy(side, 0, side, side)));
    m_tree->setIconSize(QSize(side, side));
}

void CCatalog::DoDataExchange(bool save)
{
    if (save) {
        ShowSolo = m_soloBox->isChecked() ? 1 : 0;
        ShowEnsemble = m_ensembleBox->isChecked() ? 1 : 0;
        TitleFilter = m_titleEdit->text();
        SubtitleFilter = m_subtitleEdit->text();
        AuthorFilter = m_authorEdit->text();
        return;
    }
    // toggled also fires for changes made by code, so without the blockers setting a box here
    // would call FillTree, which calls this method again.
    const QSignalBlocker soloQuiet(m_soloBox);
    const QSignalBlocker ensembleQuiet(m_ensembleBox);
    m_soloBox->setChecked(ShowSolo != 0);
    m_ensembleBox->setChecked(ShowEnsemble != 0);
    const std::pair<QLineEdit*, const QString*> edits[] = {
        {m_titleEdit, &TitleFilter}, {m_subtitleEdit, &SubtitleFilter}, {m_authorEdit, &AuthorFilter}};
    for (const auto& [edit, text] : edits) {
        // An unchanged text is left alone. Otherwise the cursor is put back, because setText moves
        // it to the end and would disturb someone still typing.
        if (edit->text() == *text)
            continue;
        const int cursor = edit->cursorPosition();
        edit->setText(*text);
        edit->setCursorPosition(cursor);
    }
    m_fileCount->setText(FileCountText);
}

// Starting a running timer begins its wait anew: edits at 0, 400 and 900 ms lead to one fill, at
// 1900 ms.
void CCatalog::OnFilterChange() { m_filterTimer.start(); }

void CCatalog::FillTree()
{
    // This fill reads the current texts as well, so a pending text edit needs no second one.
    m_filterTimer.stop();
    DoDataExchange(true);

    m_tree->clear();
    // The nodes are owned here until the tree takes them, so an exception during building or
    // sorting does not leak them.
    std::vector<std::unique_ptr<QTreeWidgetItem>> nodes;
    for (auto entry = m_app.Catalog.begin(); entry != m_app.Catalog.end(); ++entry) {
        if (QTreeWidgetItem* node = FileNodeFor(entry.key(), entry.value()))
            nodes.emplace_back(node);
    }
    // File nodes in the order of their names; two files of one name in the order of their paths.
    std::sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
        const int byName = a->text(0).compare(b->text(0), Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a->data(0, kValueRole).toString() < b->data(0, kValueRole).toString();
    });
    QList<QTreeWidgetItem*> shown;
    for (auto& node : nodes)
        shown.append(node.release());
    m_tree->addTopLevelItems(shown);

    // Counts the files that pass the filters, not all those in the catalog.
    FileCountText = QString::number(shown.size());
    DoDataExchange(false);
}

bool CCatalog::Shows(const CatalogSection& section) const
{
    // The Ensemble value picks which box applies: a section with 0 needs ShowSolo, any other value
    // needs ShowEnsemble. A section without content is hidden whatever the filters say.
    if (section.IsEmpty() || (section.Ensemble == 0 ? ShowSolo == 0 : ShowEnsemble == 0))
        return false;
    return Matches(section.Title, TitleFilter) && Matches(section.Subtitle, SubtitleFilter)
        && Matches(section.Author, AuthorFilter);
}

QTreeWidgetItem* CCatalog::FileNodeFor(const QString& fullPath, const CatalogFile& file) const
{
    // The node is built in full before it is known whether it will be shown; if no section passes,
    // the unique_ptr deletes it with its children.
    auto node = std::make_unique<QTreeWidgetItem>(QStringList{file.Name});
    node->setIcon(0, m_fileImage);
    node->setData(0, kKindRole, FileNode);
    node->setData(0, kValueRole, fullPath);
    node->addChild(DetailLine(PathLine, IDS_CATALOG_PATH, file.Path));
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(file.Modified);
    node->addChild(DetailLine(ModifiedLine, IDS_CATALOG_MODIFIED,
                              InterfaceLocale().toString(modified, QLocale::LongFormat)));
    if (!file.Footnote.isEmpty())
        node->addChild(DetailLine(FootnoteLine, IDS_CATALOG_FOOTNOTE, file.Footnote));
    bool anyShown = false;
    for (const CatalogSection& section : file.Sections) {
        if (!Shows(section))
            continue;
        node->addChild(SectionNodeFor(section));
        anyShown = true;
    }
    // A document none of whose sections carries a text is listed by its file alone, while no
    // text filter asks for one.
    if (file.Sections.empty() && TitleFilter.isEmpty() && SubtitleFilter.isEmpty() && AuthorFilter.isEmpty()
        && (ShowSolo != 0 || ShowEnsemble != 0))
        anyShown = true;
    // On release the caller becomes the owner; FillTree wraps the pointer again at once.
    return anyShown ? node.release() : nullptr;
}

QTreeWidgetItem* CCatalog::SectionNodeFor(const CatalogSection& section) const
{
    // The subtitle stands in for a missing title. With both empty the label is blank, and the
    // detail lines below still tell the section apart.
    auto* node = new QTreeWidgetItem(QStringList{OneLine(section.Title.isEmpty() ? section.Subtitle : section.Title)});
    node->setIcon(0, m_sectionImage);
    node->setData(0, kKindRole, SectionNode);
    // The section's own index is kept, because its place in the tree shifts when filters leave out
    // earlier sections.
    node->setData(0, kValueRole, section.Index);
    const struct {
        NodeKind kind;
        int labelId;
        const QString& text;
    } lines[] = {
        {TitleLine, IDS_CATALOG_TITLE, section.Title},
        {SubtitleLine, IDS_CATALOG_SUBTITLE, section.Subtitle},
        {AuthorLine, IDS_CATALOG_AUTHOR, section.Author},
        {AnnotationsLine, IDS_CATALOG_ANNOTATIONS, section.Annotations},
    };
    for (const auto& line : lines) {
        if (line.text.isEmpty())
            continue;
        QTreeWidgetItem* detail = DetailLine(line.kind, line.labelId, line.text);
        // The visible line has its line ends turned into blanks, so the original annotations are
        // stored for the window that shows them in full.
        if (line.kind == AnnotationsLine)
            detail->setData(0, kValueRole, line.text);
        node->addChild(detail);
    }
    return node;
}

void CCatalog::OnTreeDblClk(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QTreeWidgetItem* fileNode = nullptr;
    int section = -1;
    // An item without a stored kind would read as 0, which is FileNode, so every item put in the
    // tree must have its kind set.
    switch (item->data(0, kKindRole).toInt()) {
    case FileNode: fileNode = item; break;
    case SectionNode:
        // The path is stored on the file node alone, so a section takes it from its parent.
        fileNode = item->parent();
        section = item->data(0, kValueRole).toInt();
        break;
    case AnnotationsLine: {
        CShowText window(CShowText::AnnotationLines(item->data(0, kValueRole).toString()), this);
        window.exec();
        return;
    }
    // The other detail lines do nothing on a double click.
    default: return;
    }
    if (!fileNode)
        return;
    DocumentSession* session = m_app.OpenDocumentFile(fileNode->data(0, kValueRole).toString());
    if (!session || session->Frames().empty())
        return;
    CMDIVelmaroChild* frame = session->Frames().front();
    if (CMainFrame* mainFrame = m_app.MainFrame())
        mainFrame->ActivateChild(frame);
    // A double click on a file stops here, with -1 still in section; only a section node moves the
    // view.
    if (section < 0)
        return;
    if (CVelmaroView* view = CVelmaroView::Of(frame->EditView()))
        view->GoToSection(section, 0, 1);
}

void CCatalog::OnFoldersEdited(const QStringList& folders)
{
    // The new list must be in the application before the rebuild, which takes its folders from
    // there.
    m_app.CatalogFolders.SetFolders(folders);
    CatalogScan::UnreadableFiles unreadable;
    {
        // The block limits the wait cursor and the notice to the rebuild; both are gone before any
        // message about unreadable files appears.
        const WaitCursor wait;
        const UpdatingNotice notice(m_app.MainFrame() ? static_cast<QWidget*>(m_app.MainFrame()) : this);
        unreadable = m_app.RebuildCatalog();
    }
    FillTree();
    // Once the scan is over and the tree holds what could be read.
    CVelmaroApp::ReportUnreadableCatalogFiles(unreadable);
}
