/*
 * Builds a dialog of four pages whose changes take effect at once; there is a Close button but
 * nothing to cancel with. The Toolbars page acts on the frame's live toolbars through ToolbarSet,
 * whose Changed signal refills the list. The Keyboard page copies the frame's CommandKeys, changes
 * the copy and hands it back through SetCommandKeys, while the Mouse page writes straight to the
 * profile. The group lists follow the order of CommandCatalog::Groups(), so a row number there
 * serves as an index into a freshly built catalog.
 */
#include "app/commands/CustomizeDialog.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/commands/CommandCatalog.h"
#include "app/commands/MenuLayout.h"
#include "app/commands/ToolbarEditing.h"
#include "app/commands/ToolbarSet.h"
#include "dialogs/base/CommandIds.h"
#include "model/document/ProfileSections.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"
#include "view/ViewProfile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {
// The item data under this role differs by list: a command id, a toolbar as QObject pointer, or a
// key in portable text.
constexpr int kIdRole = Qt::UserRole;

// The commands of the menus that an edit view handles, as "Menu > Command", in menu order.
void AddViewCommands(QComboBox* box, const QString& path, const std::vector<MenuItem>& items, const CVelmaroView& view)
{
    // The path grows with each level: inside the submenu "Sections" of "Edit" it is "Edit >
    // Sections > ". Entries the view has no handler for are passed over, and a submenu without any
    // handled command adds nothing.
    for (const MenuItem& item : items) {
        if (!item.items.empty())
            AddViewCommands(box,
                            path + CommandCatalog::WithoutMnemonic(MenuLayout::Translated(item.text))
                                + QStringLiteral(" > "),
                            item.items, view);
        else if (item.id && item.text && view.HasHandler(item.id))
            box->addItem(path + CommandCatalog::WithoutMnemonic(MenuLayout::Translated(item.text)), item.id);
    }
}

// A list of commands that hands a dragged command to the toolbars.
class DraggedCommandList : public QListWidget {
public:
    explicit DraggedCommandList(QWidget* parent) : QListWidget(parent)
    {
        // Commands can be dragged out, but nothing can be dropped here, so the list itself stays
        // as it was filled.
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
    }

protected:
    QStringList mimeTypes() const override { return {ToolbarEditing::kMimeType}; }
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override
    {
        // One command travels per drag, the first of the items. A null result makes Qt start no
        // drag.
        return items.isEmpty() ? nullptr : ToolbarEditing::CommandData(items.first()->data(kIdRole).toInt());
    }
};

QString KeyText(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

// The name of a command as the lists show it, empty for an unknown one.
QString CommandName(int id)
{
    // The catalog is built anew for the call, in the language in force. A command that stands in
    // several groups is named after the first of them.
    for (const CommandGroup& group : CommandCatalog::Groups()) {
        for (const CommandEntry& command : group.commands) {
            if (command.id == id)
                return group.title + QStringLiteral(" > ") + command.text;
        }
    }
    return {};
}
} // namespace

CustomizeDialog::CustomizeDialog(CMainFrame* frame, Page page)
    : QDialog(frame), m_frame(*frame), m_pages(new QTabWidget(this))
{
    // The tabs show whole: the window grows to them rather than scrolling them out of sight.
    m_pages->setUsesScrollButtons(false);
    setWindowTitle(tr("Customize"));
    m_pages->addTab(MakeToolbarsPage(), tr("Toolbars"));
    m_pages->addTab(MakeCommandsPage(), tr("Commands"));
    m_pages->addTab(MakeKeyboardPage(), tr("Keyboard"));
    m_pages->addTab(MakeMousePage(), tr("Mouse"));
    // The page value is used as a tab index, so the enumeration and the order of the addTab calls
    // above must agree.
    m_pages->setCurrentIndex(page);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in QDialogButtonBox, so the button arrives as rejected, not
    // accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    // Connected after the pages are made, because FillToolbarList needs the list and the buttons
    // of the first page.
    connect(&m_frame.ToolbarLayouts(), &ToolbarSet::Changed, this, &CustomizeDialog::FillToolbarList);
    resize(560, 460);
}

CustomizeDialog::~CustomizeDialog()
{
    // The key field hands over a key still being typed when it loses the focus, which its own
    // deletion takes away: by then the dialog is no longer there to follow it.
    disconnect(m_newKey, nullptr, this, nullptr);
}

// ---- Toolbars ----

QWidget* CustomizeDialog::MakeToolbarsPage()
{
    // Made without a parent; addTab in the constructor hands the page to the tab widget, which
    // then owns it.
    auto* page = new QWidget;
    m_toolbarList = new QListWidget(page);
    m_statusBar = new QCheckBox(
        CommandCatalog::WithoutMnemonic(MenuLayout::Translated(MenuLayout::Find(ID_VIEW_STATUS_BAR)->text)), page);
    m_newToolbar = new QPushButton(tr("&New..."), page);
    m_renameToolbar = new QPushButton(tr("Ren&ame..."), page);
    m_deleteToolbar = new QPushButton(tr("&Delete"), page);
    m_resetToolbar = new QPushButton(tr("&Reset"), page);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_newToolbar, m_renameToolbar, m_deleteToolbar, m_resetToolbar}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // click one of them.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* lists = new QHBoxLayout;
    lists->addWidget(m_toolbarList, 1);
    lists->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("&Toolbars:"), page));
    layout->addLayout(lists);
    layout->addWidget(m_statusBar);
    // The label was added to the layout first, so item 0 is the label. A widget or layout put
    // above it would make this cast wrong.
    static_cast<QLabel*>(layout->itemAt(0)->widget())->setBuddy(m_toolbarList);

    // isVisibleTo asks whether the bar would show with the frame, so the box is right even while
    // the frame is hidden. It is set before the connection below, so that opening the dialog
    // changes nothing.
    m_statusBar->setChecked(m_frame.statusBar()->isVisibleTo(&m_frame));
    connect(m_statusBar, &QCheckBox::toggled, m_frame.statusBar(), &QWidget::setVisible);
    // itemChanged reports any change of an item's data, not just of its check mark, which is why
    // FillToolbarList blocks the list's signals while it builds the items.
    connect(m_toolbarList, &QListWidget::itemChanged, this, [](QListWidgetItem* item) {
        if (auto* bar = qobject_cast<QToolBar*>(item->data(kIdRole).value<QObject*>()))
            bar->setVisible(item->checkState() == Qt::Checked);
    });
    connect(m_toolbarList, &QListWidget::currentRowChanged, this, &CustomizeDialog::FollowToolbarChoice);
    // Called without a name, NewToolbar and RenameToolbar ask the user for one; callers that pass
    // a name get no prompt.
    connect(m_newToolbar, &QPushButton::clicked, this, [this] { NewToolbar(); });
    connect(m_renameToolbar, &QPushButton::clicked, this, [this] { RenameToolbar(); });
    connect(m_deleteToolbar, &QPushButton::clicked, this, &CustomizeDialog::DeleteToolbar);
    connect(m_resetToolbar, &QPushButton::clicked, this, &CustomizeDialog::ResetToolbar);
    // Comes last because it ends in FollowToolbarChoice, which sets the state of all four buttons.
    FillToolbarList();
    return page;
}

void CustomizeDialog::FillToolbarList()
{
    // Read before clear() deletes the items, so that the same toolbar can be chosen again after
    // the refill.
    const QToolBar* chosen = ChosenToolbar();
    // Without the blocker, setData below would emit itemChanged while the item has no check state
    // yet; that reads as unchecked and would hide the toolbar.
    const QSignalBlocker quiet(m_toolbarList);
    m_toolbarList->clear();
    for (QToolBar* bar : m_frame.Toolbars()) {
        auto* item = new QListWidgetItem(bar->windowTitle(), m_toolbarList);
        item->setData(kIdRole, QVariant::fromValue(static_cast<QObject*>(bar)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(bar->isVisibleTo(&m_frame) ? Qt::Checked : Qt::Unchecked);
        if (bar == chosen)
            m_toolbarList->setCurrentItem(item);
    }
    // The toolbar chosen before may be gone, or none was chosen: fall back to the first row. In an
    // empty list this chooses nothing.
    if (!m_toolbarList->currentItem())
        m_toolbarList->setCurrentRow(0);
    // Called by hand, since the blocked list did not report its new current row.
    FollowToolbarChoice();
}

QToolBar* CustomizeDialog::ChosenToolbar() const
{
    const QListWidgetItem* item = m_toolbarList ? m_toolbarList->currentItem() : nullptr;
    return item ? qobject_cast<QToolBar*>(item->data(kIdRole).value<QObject*>()) : nullptr;
}

// Sets the buttons to what the choice allows: renaming and deleting need a user toolbar, resetting
// takes any toolbar, and a new one depends on a free slot, not on the choice.
void CustomizeDialog::FollowToolbarChoice()
{
    const ToolbarSet& toolbars = m_frame.ToolbarLayouts();
    const QToolBar* bar = ChosenToolbar();
    const bool user = toolbars.IsUserToolbar(bar);
    m_renameToolbar->setEnabled(user);
    m_deleteToolbar->setEnabled(user);
    m_resetToolbar->setEnabled(bar != nullptr);
    m_newToolbar->setEnabled(toolbars.FreeSlot() >= 0);
}

void CustomizeDialog::NewToolbar(const QString& name)
{
    ToolbarSet& toolbars = m_frame.ToolbarLayouts();
    QString chosen = name;
    if (chosen.isEmpty()) {
        // The first free number names the new toolbar until the user names it.
        int number = 1;
        const auto taken = [&](const QString& title) {
            const std::vector<QToolBar*> bars = toolbars.All();
            return std::any_of(bars.begin(), bars.end(), [&](const QToolBar* bar) { return bar->windowTitle() == title; });
        };
        // With "Custom 1" and "Custom 3" present the loop stops at 2. The titles compared are the
        // translated ones, the same text the prompt then offers.
        while (taken(tr("Custom %1").arg(number)))
            ++number;
        bool ok = false;
        chosen = QInputDialog::getText(this, tr("New Toolbar"), tr("Toolbar &name:"), QLineEdit::Normal,
                                       tr("Custom %1").arg(number), &ok);
        if (!ok)
            return;
    }
    // A negative slot means that no toolbar was added, so there is nothing to choose.
    const int slot = toolbars.AddUserToolbar(chosen);
    if (slot < 0)
        return;
    // Chooses the new toolbar in the list. This relies on FillToolbarList having run since the
    // addition, by way of ToolbarSet::Changed; if no row holds the toolbar, the choice stays as it
    // is.
    for (int row = 0; row < m_toolbarList->count(); ++row) {
        if (m_toolbarList->item(row)->data(kIdRole).value<QObject*>() == toolbars.User(slot))
            m_toolbarList->setCurrentRow(row);
    }
}

void CustomizeDialog::RenameToolbar(const QString& name)
{
    ToolbarSet& toolbars = m_frame.ToolbarLayouts();
    QToolBar* bar = ChosenToolbar();
    const int slot = toolbars.UserSlot(bar);
    // Leaves before bar->windowTitle() is reached, since bar is null when no row is chosen.
    if (slot < 0)
        return;
    QString chosen = name;
    if (chosen.isEmpty()) {
        bool ok = false;
        chosen = QInputDialog::getText(this, tr("Rename Toolbar"), tr("Toolbar &name:"), QLineEdit::Normal,
                                       bar->windowTitle(), &ok);
        if (!ok)
            return;
    }
    toolbars.RenameUserToolbar(slot, chosen);
}

void CustomizeDialog::DeleteToolbar()
{
    ToolbarSet& toolbars = m_frame.ToolbarLayouts();
    const QToolBar* bar = ChosenToolbar();
    const int slot = toolbars.UserSlot(bar);
    if (slot < 0)
        return;
    // Any answer other than Yes, such as closing the message, keeps the toolbar.
    if (ShowMessage(tr("Delete the toolbar \"%1\"?").arg(bar->windowTitle()), MessageButtons::YesNo,
                    MessageIcon::Question)
        != MessageAnswer::Yes)
        return;
    toolbars.DeleteUserToolbar(slot);
}

void CustomizeDialog::ResetToolbar()
{
    if (QToolBar* bar = ChosenToolbar())
        m_frame.ToolbarLayouts().Reset(bar);
}

// ---- Commands ----

QWidget* CustomizeDialog::MakeCommandsPage()
{
    auto* page = new QWidget;
    m_commandGroups = new QListWidget(page);
    m_commandList = new DraggedCommandList(page);
    // Groups are added in catalog order with none left out, because ShowCommandGroup takes the row
    // as the group's index.
    for (const CommandGroup& group : CommandCatalog::Groups())
        m_commandGroups->addItem(group.title);
    auto* hint = new QLabel(tr("Drag a command onto any toolbar to add its button there. Drag a button along a "
                               "toolbar to move it, or off the toolbars to remove it. Without this window, hold "
                               "Alt while you drag a button."),
                            page);
    hint->setWordWrap(true);
    auto* grid = new QGridLayout(page);
    auto* groupsLabel = new QLabel(tr("C&ategories:"), page);
    auto* commandsLabel = new QLabel(tr("Co&mmands:"), page);
    groupsLabel->setBuddy(m_commandGroups);
    commandsLabel->setBuddy(m_commandList);
    grid->addWidget(groupsLabel, 0, 0);
    grid->addWidget(commandsLabel, 0, 1);
    grid->addWidget(m_commandGroups, 1, 0);
    grid->addWidget(m_commandList, 1, 1);
    grid->addWidget(hint, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(m_commandGroups, &QListWidget::currentRowChanged, this, &CustomizeDialog::ShowCommandGroup);
    // The connection above must exist by now: it is this change of row that fills the command list
    // for the first time.
    m_commandGroups->setCurrentRow(0);
    return page;
}

void CustomizeDialog::ShowCommandGroup(int group)
{
    m_commandList->clear();
    const std::vector<CommandGroup> groups = CommandCatalog::Groups();
    // The row is -1 when no group is current; the command list then stays empty.
    if (group < 0 || group >= int(groups.size()))
        return;
    for (const CommandEntry& command : groups[size_t(group)].commands) {
        // A command the router has no action for is still listed, without icon or tooltip, and can
        // be dragged by its id.
        const QAction* action = m_frame.Router().FindAction(command.id);
        auto* item = new QListWidgetItem(action ? action->icon() : QIcon(), command.text, m_commandList);
        item->setData(kIdRole, command.id);
        if (action)
            item->setToolTip(action->statusTip());
    }
}

// ---- Keyboard ----

QWidget* CustomizeDialog::MakeKeyboardPage()
{
    auto* page = new QWidget;
    m_keyGroups = new QComboBox(page);
    m_keyCommands = new QListWidget(page);
    m_keyDescription = new QLabel(page);
    m_keyDescription->setWordWrap(true);
    m_currentKeys = new QListWidget(page);
    m_newKey = new QKeySequenceEdit(page);
    m_keyHolder = new QLabel(page);
    m_keyHolder->setWordWrap(true);
    m_assignKey = new QPushButton(tr("A&ssign"), page);
    m_removeKey = new QPushButton(tr("&Remove"), page);
    auto* resetAll = new QPushButton(tr("Reset A&ll"), page);
    for (const CommandGroup& group : CommandCatalog::Groups())
        m_keyGroups->addItem(group.title);

    auto* left = new QVBoxLayout;
    auto* groupLabel = new QLabel(tr("&Category:"), page);
    groupLabel->setBuddy(m_keyGroups);
    auto* commandLabel = new QLabel(tr("Co&mmands:"), page);
    commandLabel->setBuddy(m_keyCommands);
    left->addWidget(groupLabel);
    left->addWidget(m_keyGroups);
    left->addWidget(commandLabel);
    left->addWidget(m_keyCommands, 1);
    left->addWidget(m_keyDescription);
    auto* right = new QVBoxLayout;
    auto* currentLabel = new QLabel(tr("C&urrent keys:"), page);
    currentLabel->setBuddy(m_currentKeys);
    auto* newLabel = new QLabel(tr("Press &new shortcut key:"), page);
    newLabel->setBuddy(m_newKey);
    right->addWidget(currentLabel);
    right->addWidget(m_currentKeys, 1);
    right->addWidget(newLabel);
    right->addWidget(m_newKey);
    right->addWidget(m_keyHolder);
    for (QPushButton* button : {m_assignKey, m_removeKey, resetAll}) {
        button->setAutoDefault(false);
        right->addWidget(button);
    }
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    // Connected after the groups were added: the first addItem already makes row 0 current, and
    // the signal would arrive before the page is complete.
    connect(m_keyGroups, &QComboBox::currentIndexChanged, this, &CustomizeDialog::FillKeyCommands);
    connect(m_keyCommands, &QListWidget::currentRowChanged, this, &CustomizeDialog::ShowKeys);
    // Picking a key turns Remove on, and losing the current row turns it off again.
    connect(m_currentKeys, &QListWidget::currentRowChanged, this, [this] { m_removeKey->setEnabled(m_currentKeys->currentItem()); });
    connect(m_newKey, &QKeySequenceEdit::keySequenceChanged, this, &CustomizeDialog::FollowNewKey);
    connect(m_assignKey, &QPushButton::clicked, this, &CustomizeDialog::AssignKey);
    connect(m_removeKey, &QPushButton::clicked, this, &CustomizeDialog::RemoveKey);
    connect(resetAll, &QPushButton::clicked, this, &CustomizeDialog::ResetAllKeys);
    // The combo box already stands at 0 and will not signal it, so the first group is filled by
    // hand.
    FillKeyCommands(0);
    return page;
}

void CustomizeDialog::FillKeyCommands(int group)
{
    // clear() and setCurrentRow would each report row changes and run ShowKeys in between;
    // blocked, the refill ends in the single call below.
    const QSignalBlocker quiet(m_keyCommands);
    m_keyCommands->clear();
    const std::vector<CommandGroup> groups = CommandCatalog::Groups();
    if (group >= 0 && group < int(groups.size())) {
        for (const CommandEntry& command : groups[size_t(group)].commands) {
            auto* item = new QListWidgetItem(command.text, m_keyCommands);
            item->setData(kIdRole, command.id);
        }
    }
    m_keyCommands->setCurrentRow(0);
    ShowKeys();
}

// Brings the Keyboard page to a command, choosing its group and then its row. For a command the
// catalog does not list it returns false and leaves the choice alone.
bool CustomizeDialog::SelectKeyCommand(int id)
{
    const std::vector<CommandGroup> groups = CommandCatalog::Groups();
    for (size_t g = 0; g < groups.size(); ++g) {
        for (size_t c = 0; c < groups[g].commands.size(); ++c) {
            if (groups[g].commands[c].id != id)
                continue;
            // A change of group runs FillKeyCommands before this call returns, so the rows of the
            // new group exist when the next line chooses one. Rows and catalog positions agree
            // because FillKeyCommands adds the commands in order and skips none.
            m_keyGroups->setCurrentIndex(int(g));
            m_keyCommands->setCurrentRow(int(c));
            // The row may already be the current one, for instance row 0 after a refill; no signal
            // comes then, so the keys are shown explicitly.
            ShowKeys();
            return true;
        }
    }
    return false;
}

// 0 stands for no choice; it cannot clash with a command, as the catalog leaves out entries with
// id 0.
int CustomizeDialog::ChosenKeyCommand() const
{
    const QListWidgetItem* item = m_keyCommands->currentItem();
    return item ? item->data(kIdRole).toInt() : 0;
}

void CustomizeDialog::ShowKeys()
{
    const int id = ChosenKeyCommand();
    m_currentKeys->clear();
    for (const QKeySequence& key : m_frame.Keys().Keys(id)) {
        auto* item = new QListWidgetItem(KeyText(key), m_currentKeys);
        // The visible text is in the platform's own notation; the portable text kept beside it is
        // what RemoveKey turns back into the key.
        item->setData(kIdRole, key.toString(QKeySequence::PortableText));
    }
    const QAction* action = id ? m_frame.Router().FindAction(id) : nullptr;
    m_keyDescription->setText(action ? action->statusTip() : QString());
    // The refilled list has no current key, so Remove stays off until the user picks one.
    m_removeKey->setEnabled(m_currentKeys->currentItem() != nullptr);
    // Whether the typed key can be assigned depends on the chosen command too, so it is judged
    // again here.
    FollowNewKey();
}

namespace {
// The first key of what the key field holds: a command takes one key at a time.
QKeySequence FirstKey(const QKeySequence& typed) { return typed.isEmpty() ? QKeySequence() : QKeySequence(typed[0]); }
} // namespace

void CustomizeDialog::FollowNewKey()
{
    // If "Ctrl+K, Ctrl+B" was typed, "Ctrl+K" is the key looked up and later assigned.
    const QKeySequence key = FirstKey(m_newKey->keySequence());
    // An empty field has holder 0, which also clears the text about the holder.
    const int holder = m_frame.Keys().Holder(key);
    m_keyHolder->setText(holder ? tr("Currently assigned to: %1").arg(CommandName(holder)) : QString());
    // If the chosen command holds the key already, Assign stays off although a holder is shown;
    // with another holder it is on, and AssignKey asks before taking the key away.
    m_assignKey->setEnabled(!key.isEmpty() && ChosenKeyCommand() != 0 && holder != ChosenKeyCommand());
}

// Returns true when the key was given to the command, and false without any change when a choice
// is lacking, the command already has the key or the user declines.
bool CustomizeDialog::AssignKey()
{
    const int id = ChosenKeyCommand();
    const QKeySequence key = FirstKey(m_newKey->keySequence());
    if (!id || key.isEmpty())
        return false;
    // A copy: the frame's keys change when SetCommandKeys is called, so leaving early loses
    // nothing.
    CommandKeys keys = m_frame.Keys();
    const int holder = keys.Holder(key);
    if (holder == id)
        return false;
    if (holder != 0
        && ShowMessage(tr("%1 is assigned to \"%2\".\nAssign it to \"%3\" instead?")
                           .arg(KeyText(key), CommandName(holder), CommandName(id)),
                       MessageButtons::YesNo, MessageIcon::Question)
               != MessageAnswer::Yes)
        return false;
    // Assign also takes the key from the command that held it, so no separate Remove is needed.
    keys.Assign(id, key);
    m_frame.SetCommandKeys(keys);
    // Emptied for the next key; otherwise the field would go on showing the key just assigned,
    // with its new holder beneath.
    m_newKey->clear();
    ShowKeys();
    return true;
}

void CustomizeDialog::RemoveKey()
{
    const QListWidgetItem* item = m_currentKeys->currentItem();
    const int id = ChosenKeyCommand();
    if (!item || !id)
        return;
    CommandKeys keys = m_frame.Keys();
    // Parsed with the same portable format ShowKeys stored, so the result equals the key in the
    // table.
    keys.Remove(id, QKeySequence(item->data(kIdRole).toString(), QKeySequence::PortableText));
    m_frame.SetCommandKeys(keys);
    ShowKeys();
}

void CustomizeDialog::ResetAllKeys()
{
    if (ShowMessage(tr("Give every command its keys out of the box again?\nThe keys you assigned are lost."),
                    MessageButtons::YesNo, MessageIcon::Question)
        != MessageAnswer::Yes)
        return;
    CommandKeys keys = m_frame.Keys();
    keys.ResetAll();
    m_frame.SetCommandKeys(keys);
    ShowKeys();
}

// ---- Mouse ----

QWidget* CustomizeDialog::MakeMousePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(tr("A double click in the edit window runs:"), page);
    auto* commands = new QComboBox(page);
    label->setBuddy(commands);
    // The value 0 means that no command runs, and it is also what the profile read below falls
    // back to.
    commands->addItem(tr("(nothing)"), 0);
    // The active document window's view, or else a view of no document, knows the commands every
    // edit view handles.
    const CMDIVelmaroChild* child = m_frame.ActiveChild();
    const CVelmaroView* active = child ? CVelmaroView::Of(child->EditView()) : nullptr;
    // The probe view is built on this document, so the document is declared first: locals are
    // destroyed in reverse order, and the view goes before it.
    CVelmaroDoc empty;
    std::unique_ptr<CVelmaroView> probe;
    if (!active)
        probe = std::make_unique<CVelmaroView>(empty);
    // The view is asked for its handlers during this fill and not later; the combo box keeps just
    // texts and ids, so the probe may go when the function returns.
    for (const MenuItem& menu : MenuLayout::MainMenu())
        AddViewCommands(commands,
                        CommandCatalog::WithoutMnemonic(MenuLayout::Translated(menu.text)) + QStringLiteral(" > "),
                        menu.items, active ? *active : *probe);
    Profile& profile = Profile::Instance();
    const int chosen = profile.GetInt(ProfileSection::kDefaults, ViewProfile::kDoubleClickCommand, 0);
    // findData gives -1 for a stored command the list does not hold, and max turns that into row
    // 0, "(nothing)".
    commands->setCurrentIndex(std::max(commands->findData(chosen), 0));
    // Connected after the stored choice is set, so opening the dialog does not overwrite a stored
    // command that is not in the list; a new choice by the user is written at once.
    connect(commands, &QComboBox::currentIndexChanged, this, [commands] {
        Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kDoubleClickCommand,
                                     commands->currentData().toInt());
    });
    layout->addWidget(label);
    layout->addWidget(commands);
    layout->addStretch();
    return page;
}
