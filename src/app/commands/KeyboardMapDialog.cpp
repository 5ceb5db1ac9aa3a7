/*
 * Shows the keys of the edit window and of the catalogue's commands in a tree, filters it and
 * prints what is left. The constructor fills the tree once from the frame's keys and actions, so a
 * key changed later does not appear in a dialog already made. From then on the tree holds the
 * state: Filter() hides items in it as the search text changes, PrintedText() reads those hidden
 * flags to build HTML, and Print() lays that HTML out on the printer's pages.
 */
#include "app/commands/KeyboardMapDialog.h"

#include "app/windows/CMainFrame.h"
#include "app/commands/CommandCatalog.h"
#include "app/commands/CommandKeys.h"
#include "app/commands/EditWindowKeys.h"
#include "pages/printing/PrintStringIds.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrinterSettings.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "platform/gui/device-context/PaperSizes.h"
#include "view/options/ViewDialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// These are positions in the header labels and in the text list of each item, so all of them must
// change together.
enum Column { kCommand, kKeys, kDescription };

QString KeysText(const QList<QKeySequence>& keys)
{
    QStringList texts;
    for (const QKeySequence& key : keys)
        texts << key.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}
} // namespace

KeyboardMapDialog::KeyboardMapDialog(CMainFrame& frame)
    : QDialog(&frame), m_search(new QLineEdit(this)), m_map(new QTreeWidget(this))
{
    setWindowTitle(tr("Keyboard Map"));
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(m_search);
    m_search->setClearButtonEnabled(true);
    m_search->setPlaceholderText(tr("Command, key or description"));
    // This also sets the column count to three, so it has to come before the resize modes, which
    // name columns by index.
    m_map->setHeaderLabels({tr("Command"), tr("Keys"), tr("Description")});
    m_map->setRootIsDecorated(true);
    m_map->setUniformRowHeights(true);
    Fill(frame);
    m_map->header()->setSectionResizeMode(kCommand, QHeaderView::ResizeToContents);
    m_map->header()->setSectionResizeMode(kKeys, QHeaderView::ResizeToContents);
    m_map->header()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* print = buttons->addButton(tr("&Print..."), QDialogButtonBox::ActionRole);
    // Enter in the search field clicks an auto-default button of the dialog; this keeps Print from
    // being chosen for it.
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &KeyboardMapDialog::Print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_search, &QLineEdit::textChanged, this, &KeyboardMapDialog::Filter);

    auto* search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(m_search);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_map);
    layout->addWidget(buttons);
    resize(760, 560);
}

// Constructing the item with m_map as parent adds it to the tree, which then owns it. The span is
// kept by the tree, so it can only be set once the item is in there.
QTreeWidgetItem* KeyboardMapDialog::AddGroup(const QString& title)
{
    auto* groupItem = new QTreeWidgetItem(m_map, {title});
    QFont bold = groupItem->font(kCommand);
    bold.setBold(true);
    groupItem->setFont(kCommand, bold);
    groupItem->setFirstColumnSpanned(true);
    return groupItem;
}

void KeyboardMapDialog::Fill(const CMainFrame& frame)
{
    // The keys that move the caret and enter notes come first: a newcomer looks for them.
    QTreeWidgetItem* editWindow = AddGroup(EditWindowKeys::Title());
    for (const EditWindowKey& key : EditWindowKeys::Keys())
        new QTreeWidgetItem(editWindow, {key.name, key.keys, key.description});
    const CommandKeys& keys = frame.Keys();
    for (const CommandGroup& group : CommandCatalog::Groups()) {
        QTreeWidgetItem* groupItem = AddGroup(group.title);
        for (const CommandEntry& command : group.commands) {
            // A command that the router has no action for still gets its row, with an empty
            // description.
            const QAction* action = frame.Router().FindAction(command.id);
            auto* item = new QTreeWidgetItem(groupItem, {command.text, KeysText(keys.Keys(command.id)),
                                                         action ? action->statusTip() : QString()});
            item->setData(kCommand, Qt::UserRole, command.id);
        }
    }
    m_map->expandAll();
}

void KeyboardMapDialog::Filter(const QString& text)
{
    const QString wanted = text.trimmed();
    const auto matches = [&](const QString& field) { return field.contains(wanted, Qt::CaseInsensitive); };
    for (int g = 0; g < m_map->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = m_map->topLevelItem(g);
        // A match on the menu's title keeps all of its commands, even those that do not match
        // themselves; an empty search keeps everything.
        const bool wholeGroup = wanted.isEmpty() || matches(group->text(kCommand));
        bool anyShown = false;
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem* item = group->child(c);
            const bool shown = wholeGroup || matches(item->text(kCommand)) || matches(item->text(kKeys))
                               || matches(item->text(kDescription));
            item->setHidden(!shown);
            anyShown = anyShown || shown;
        }
        // A heading stays only while one of its rows does, and PrintedText() skips the hidden ones
        // too.
        group->setHidden(!anyShown);
    }
}

// Goes by the hidden flags alone, so a group that is merely collapsed still prints. The texts are
// escaped because an "&" or "<" in them would otherwise be read as HTML.
QString KeyboardMapDialog::PrintedText() const
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(windowTitle().toHtmlEscaped());
    for (int g = 0; g < m_map->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = m_map->topLevelItem(g);
        if (group->isHidden())
            continue;
        html += QStringLiteral("<h3>%1</h3><table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">")
                    .arg(group->text(kCommand).toHtmlEscaped());
        for (int c = 0; c < group->childCount(); ++c) {
            const QTreeWidgetItem* item = group->child(c);
            if (item->isHidden())
                continue;
            // The three texts go into one arg() call, which replaces all markers in one pass; with
            // chained calls a "%2" inside a command's text would be replaced as well.
            html += QStringLiteral("<tr><td width=\"35%\">%1</td><td width=\"20%\"><b>%2</b></td><td>%3</td></tr>")
                        .arg(item->text(kCommand).toHtmlEscaped(), item->text(kKeys).toHtmlEscaped(),
                             item->text(kDescription).toHtmlEscaped());
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

bool KeyboardMapDialog::Print()
{
    ViewDialogs* dialogs = ViewDialogs::Installed();
    if (!dialogs)
        return false;
    const std::unique_ptr<QPrinter> printer = MakePrinter(ApplicationPrinter());
    // The map is laid out at the printer's resolution, on its pages.
    QTextDocument document;
    // Set before the text is laid out, so that fonts are measured at the printer's resolution and
    // agree with the page size in device pixels below.
    document.documentLayout()->setPaintDevice(printer.get());
    document.setHtml(PrintedText());
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    document.setPageSize(page.size());
    // At least 1, since the clamps below need an upper bound that is not under their lower one.
    const int pages = std::max(document.pageCount(), 1);
    if (!dialogs->Print(this, *printer, 1, pages))
        return false;
    if (printer->outputFormat() == QPrinter::PdfFormat && printer->outputFileName().isEmpty()) {
        const QString file = dialogs->PrintToFile(this, QString());
        if (file.isEmpty())
            return false;
        printer->setOutputFileName(file);
    }
    int first = 1;
    int last = pages;
    // With 5 pages, a range of 2 to 9 prints 2 to 5, and 4 to 2 prints page 4 alone; an end of 0
    // means up to the last page.
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        first = std::clamp(printer->fromPage(), 1, pages);
        last = std::clamp(printer->toPage() > 0 ? printer->toPage() : pages, first, pages);
    }
    QPainter painter;
    if (!painter.begin(printer.get())) {
        ShowMessage(IDS_PRINT_JOB_NOT_STARTED, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    for (int number = first; number <= last; ++number) {
        // The painter starts on a fresh page, so a new one is asked for only between pages.
        if (number > first)
            printer->newPage();
        // The document is one tall strip: with pages 1000 high, page 3 starts at 2000 and is moved
        // up by that much. Without save and restore the shifts would add up from page to page.
        const qreal top = (number - 1) * page.height();
        painter.save();
        painter.translate(0, -top);
        document.drawContents(&painter, QRectF(0, top, page.width(), page.height()));
        painter.restore();
    }
    return painter.end();
}
