/*
 * Builds a dialog of three tabs whose changes take effect at once, so there is a Close button and
 * nothing to confirm or undo. The toolbar page wires check boxes straight to the bars' visibility,
 * the keyboard page is a read-only listing, and the mouse page writes its choice to the profile on
 * each change. The command lists come from walking the MenuLayout tree recursively, with texts
 * translated and stripped of mnemonics on the way. Shortcuts are looked up through the frame's
 * router, and the double-click commands are those that an edit view says it handles.
 */
#include "app/CustomizeDialog.h"

#include "app/CMDIVelmaroChild.h"
#include "app/CMainFrame.h"
#include "app/MenuLayout.h"
#include "dialogs/CommandIds.h"
#include "model/ProfileSections.h"
#include "model/VelmaroDoc.h"
#include "platform/Profile.h"
#include "platform/gui/CommandRouter.h"
#include "view/CVelmaroView.h"
#include "view/ViewProfile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {
QString Translated(const char* text) { return QCoreApplication::translate(MenuLayout::kContext, text); }

// A doubled ampersand stands for a literal one, so it is parked as \x01 while the single ones are
// removed, then put back: "Cu&t && Paste" becomes "Cut & Paste". Removing first would lose the
// literal one.
QString WithoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// One row per command of the menus, under its menu's title.
void AddCommands(QTreeWidgetItem* parent, const std::vector<MenuItem>& items, CommandRouter& router)
{
    for (const MenuItem& item : items) {
        // An item with children becomes a branch and is walked in turn; one without children needs
        // both an id and a text, so anything else adds no row.
        if (!item.items.empty()) {
            auto* sub = new QTreeWidgetItem(parent, {WithoutMnemonic(Translated(item.text))});
            AddCommands(sub, item.items, router);
        } else if (item.id && item.text) {
            const QAction* action = router.FindAction(item.id);
            // A command the router has no action for is still listed, with an empty key column.
            const QString keys = action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
            new QTreeWidgetItem(parent, {WithoutMnemonic(Translated(item.text)), keys});
        }
    }
}
// The commands of the menus that an edit view handles, as "Menu > Command", in menu order.
void AddViewCommands(QComboBox* box, const QString& path, const std::vector<MenuItem>& items, const CVelmaroView& view)
{
    // A submenu adds no entry of its own but lengthens the path handed down. The command id goes
    // in as item data, which is what the mouse page saves and searches for.
    for (const MenuItem& item : items) {
        if (!item.items.empty())
            AddViewCommands(box, path + WithoutMnemonic(Translated(item.text)) + QStringLiteral(" > "), item.items, view);
        else if (item.id && item.text && view.HasHandler(item.id))
            box->addItem(path + WithoutMnemonic(Translated(item.text)), item.id);
    }
}
} // namespace

CustomizeDialog::CustomizeDialog(CMainFrame* frame, Page page) : QDialog(frame), m_pages(new QTabWidget(this))
{
    // The tabs show whole: the window grows to them rather than scrolling them out of sight.
    m_pages->setUsesScrollButtons(false);
    setWindowTitle(tr("Customize"));
    // The tabs must be added in the order of the Page values, because the page is used as a tab
    // index below: KeyboardPage is 1, the second tab. Each builder returns a widget without a
    // parent, and addTab takes it over.
    m_pages->addTab(MakeToolbarsPage(frame), tr("Toolbars"));
    m_pages->addTab(MakeKeyboardPage(frame), tr("Keyboard"));
    m_pages->addTab(MakeMousePage(frame), tr("Mouse"));
    m_pages->setCurrentIndex(page);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so it is the rejected signal that ends the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    resize(460, 420);
}

QWidget* CustomizeDialog::MakeToolbarsPage(CMainFrame* frame)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto addToggle = [&](QWidget* bar, const QString& title) {
        auto* box = new QCheckBox(title, page);
        // isVisibleTo asks whether the bar would show with the frame, so a frame that is itself
        // hidden does not make the bar read as off. The state is set before the connection, so
        // filling the box does not touch the bar.
        box->setChecked(bar->isVisibleTo(frame));
        connect(box, &QCheckBox::toggled, bar, &QWidget::setVisible);
        layout->addWidget(box);
    };
    for (QToolBar* bar : frame->Toolbars())
        addToggle(bar, bar->windowTitle());
    // The label is borrowed from the menu entry, so the menu layout must contain
    // ID_VIEW_STATUS_BAR.
    addToggle(frame->statusBar(), WithoutMnemonic(Translated(MenuLayout::Find(ID_VIEW_STATUS_BAR)->text)));
    layout->addStretch();
    return page;
}

QWidget* CustomizeDialog::MakeKeyboardPage(CMainFrame* frame)
{
    auto* tree = new QTreeWidget;
    tree->setHeaderLabels({tr("Command"), tr("Keys")});
    tree->setRootIsDecorated(true);
    for (const MenuItem& menu : MenuLayout::MainMenu()) {
        auto* top = new QTreeWidgetItem(tree, {WithoutMnemonic(Translated(menu.text))});
        AddCommands(top, menu.items, frame->Router());
    }
    // Commands listed by KeyCommands get a branch of their own, built by the same walk as the
    // menus.
    auto* keysOnly = new QTreeWidgetItem(tree, {tr("Keys Only")});
    AddCommands(keysOnly, MenuLayout::KeyCommands(), frame->Router());
    tree->expandAll();
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    return tree;
}

QWidget* CustomizeDialog::MakeMousePage(CMainFrame* frame)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(tr("A double click in the edit window runs:"), page);
    auto* commands = new QComboBox(page);
    label->setBuddy(commands);
    // This entry must stay first with the value 0: it is both the profile default and the row used
    // when a saved command is not found.
    commands->addItem(tr("(nothing)"), 0);
    // The active document window's view, or else a view of no document, knows the commands every
    // edit view handles.
    const CMDIVelmaroChild* child = frame->ActiveChild();
    const CVelmaroView* active = child ? CVelmaroView::Of(child->EditView()) : nullptr;
    // Declared before the probe so that it is destroyed after it: the view made from this document
    // never outlives it.
    CVelmaroDoc empty;
    std::unique_ptr<CVelmaroView> probe;
    if (!active)
        probe = std::make_unique<CVelmaroView>(empty);
    for (const MenuItem& menu : MenuLayout::MainMenu())
        AddViewCommands(commands, WithoutMnemonic(Translated(menu.text)) + QStringLiteral(" > "), menu.items,
                        active ? *active : *probe);
    Profile& profile = Profile::Instance();
    const int chosen = profile.GetInt(ProfileSection::kDefaults, ViewProfile::kDoubleClickCommand, 0);
    // findData gives -1 for a command that is not in the list, and max turns that into row 0. The
    // signal is connected only afterwards, so showing the fallback does not overwrite the saved
    // value.
    commands->setCurrentIndex(std::max(commands->findData(chosen), 0));
    connect(commands, &QComboBox::currentIndexChanged, this, [commands] {
        Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kDoubleClickCommand,
                                     commands->currentData().toInt());
    });
    layout->addWidget(label);
    layout->addWidget(commands);
    layout->addStretch();
    return page;
}
