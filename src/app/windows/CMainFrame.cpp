/*
 * Builds and runs the main window: menus, toolbars, status bar, and a stack that shows either the
 * document area or the print preview. Menus, toolbars and shortcuts share the router's actions,
 * one per command id, and the router asks the window for a fresh route through the active document
 * whenever it needs targets. Activation of a document window arrives as a signal from the document
 * area and ends in a swap of the active child, whose predecessor is told first. The documents show
 * either as tabs or as separate windows, and a tiled arrangement is repeated on resize while it is
 * undisturbed. The preview takes over toolbars, keys and menu bar until EndPrintPreview puts them
 * back.
 */
#include "app/windows/CMainFrame.h"

#include "app/AppProfile.h"
#include "app/AppStrings.h"
#include "app/windows/CMDIVelmaroChild.h"
#include "app/commands/CMyMenuBar.h"
#include "app/windows/CMyMultiDocTemplate.h"
#include "app/CVelmaroApp.h"
#include "app/commands/CommandKeys.h"
#include "app/commands/CustomizeDialog.h"
#include "app/windows/DocumentSession.h"
#include "app/startup/HelpPage.h"
#include "app/commands/KeyboardMapDialog.h"
#include "app/windows/ManageWindowsDialog.h"
#include "app/commands/MenuLayout.h"
#include "app/windows/RecentFileList.h"
#include "app/windows/StatusPane.h"
#include "app/commands/ToolbarEditing.h"
#include "app/commands/ToolbarSet.h"
#include "app/windows/WindowArrangement.h"
#include "dialogs/base/CommandIds.h"
#include "model/document/DocumentStringIds.h"
#include "model/document/MusicFontCharset.h"
#include "model/document/ProfileSections.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "platform/services/Profile.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "platform/gui/desktop/HelpRequest.h"
#include "view/ViewStrings.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QCoreApplication>
#include <QFontInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabBar>
#include <QToolBar>

#include <algorithm>
#include <utility>

// Stays 0 until OnCreate has looked at the window's screen; then 1 for more than 16 bits per
// pixel.
int CMainFrame::HighColorDisplayFlag = 0;

namespace {
// The limit itself does not count as high colour: a depth of 16 leaves the flag 0, a depth of 24
// sets it to 1.
constexpr int kHighColorDepth = 16;
// The texts whose width sizes the section, position and page panes.
const QString kSectionPaneSizing(100, u' ');
const QString kPositionPaneSizing(17, u'0');
const QString kPagePaneSizing(6, u'0');
// Cleared together when the active document changes and hidden together under the print preview.
// Pane() must find a widget for each id, because its result is used without a null check.
constexpr int kDocumentPanes[] = {ID_INDICATOR_SECTION, ID_INDICATOR_PAGE, ID_INDICATOR_POSITION};
// Command ids of the framework's own commands, whose toolbar states the views leave alone.
constexpr int kFrameworkCommandsFirst = 0xF000;
// The last id is part of the range.
constexpr int kFrameworkCommandsLast = 0xF1EF;
// Ids from here upward count as framework commands too, with no upper limit.
constexpr int kFrameworkCommandsHigh = 0xFF00;
} // namespace

// The router comes first because OnCreate takes its menu, shortcut and toolbar actions from it.
CMainFrame::CMainFrame() : m_router(new CommandRouter(this))
{
    setObjectName(QStringLiteral("MainFrame"));
    OnCreate();
}

CMainFrame::~CMainFrame()
{
    // A preview still shown leaves the window first: its view deletes it with the document
    // windows, and taking it out of the stack then would show the document area while those
    // windows are half gone.
    if (m_previewState.preview)
        EndPrintPreview();
    // The document windows go first, while their title signals still reach a frame; the document
    // area's own signals must not reach it once it is gone.
    disconnect(m_documents, nullptr, this, nullptr);
    // subWindowList returns a list of its own, so windows that take themselves out of the area
    // while they are deleted do not disturb the loop.
    qDeleteAll(m_documents->subWindowList());
}

// The order matters: menus and key-only commands create the router's actions before ApplyKeys
// gives them shortcuts, and the document area exists before the route is set, because the route
// asks it for the active window. Idle updates start last, when handlers, panes and route are in
// place.
void CMainFrame::OnCreate()
{
    setWindowTitle(LoadString(IDS_APP_TITLE));
    setWindowIcon(QIcon(QStringLiteral(":/icons/velmaro.svg")));
    m_keys = std::make_unique<CommandKeys>();
    m_keys->Load(Profile::Instance());
    CreateMenus();
    // The key-only commands act through the main window's own shortcuts.
    for (const MenuItem& item : MenuLayout::KeyCommands())
        addAction(CreateCommand(item));

    m_documents = new QMdiArea(this);
    m_documents->setViewMode(QMdiArea::TabbedView);
    m_documents->setDocumentMode(true);
    m_documents->setTabsClosable(true);
    m_documents->setTabsMovable(true);
    m_documents->setTabPosition(QTabWidget::North);
    // Only possible after the switch to the tabbed view, which is what creates the tab bar.
    ConfigureDocumentTabs();
    m_central = new QStackedWidget(this);
    m_central->addWidget(m_documents);
    setCentralWidget(m_central);
    // The size that counts for tabs and tiles is the viewport's, so its resize events are caught
    // in eventFilter rather than the main window's own.
    m_documents->viewport()->installEventFilter(this);
    connect(m_documents, &QMdiArea::subWindowActivated, this, &CMainFrame::UpdateTitle);
    connect(m_documents, &QMdiArea::subWindowActivated, this, &CMainFrame::OnChildActivated);
    setAcceptDrops(true);

    const QScreen* display = screen();
    // screen() may give null, which counts as a display without high colour.
    HighColorDisplayFlag = display && display->depth() > kHighColorDepth ? 1 : 0;

    m_toolbars = new ToolbarSet(*this, *m_router, Profile::Instance());
    m_toolbarEditing = new ToolbarEditing(*m_toolbars);
    for (QToolBar* bar : m_toolbars->All())
        m_toolbarEditing->Watch(bar);
    // After a change all toolbars are handed to Watch again, the old ones included, so that a
    // toolbar added later can be edited as well.
    connect(m_toolbars, &ToolbarSet::Changed, this, [this] {
        for (QToolBar* bar : m_toolbars->All())
            m_toolbarEditing->Watch(bar);
        UpdateUserToolbarItems();
    });
    // The Changed signal was connected only after the toolbar set was constructed, so the menu
    // items are brought into line once by hand.
    UpdateUserToolbarItems();
    ApplyKeys();
    CreateStatusBar();

    SetMusicFontCharset(CheckMusicFont(LoadString(IDS_STAFF_NOTATION_FONT)));

    RegisterHandlers();
    // The route is built anew at each request, so it follows the active window without being told
    // of a change.
    m_router->SetRoute([this] { return CommandRoute(); });
    m_router->EnableIdleUpdates();
    // A starting size only; RestoreWorkspace can replace it with the saved geometry.
    resize(1024, 768);
}

void CMainFrame::CreateMenus()
{
    // QMainWindow owns the new bar and disposes of the one it replaces, which lets
    // RetranslateMenus call this again.
    setMenuBar(new CMyMenuBar(this));
    for (const MenuItem& item : MenuLayout::MainMenu())
        menuBar()->addMenu(CreateMenu(item, menuBar()));
}

void CMainFrame::RetranslateMenus()
{
    // CreateMenus makes the top menus direct children of the bar. Submenus are children of their
    // menus and go with them, so they need not be collected here.
    const auto menus = menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    menuBar()->clear();
    // The command that switched the language may run from one of these menus, which must live
    // until it returns.
    for (QMenu* menu : menus)
        menu->deleteLater();
    // Sets the texts of the shared commands again while it builds the new menus. The key-only
    // commands appear in no menu built here, so the loop below goes through them; they were added
    // to the window in OnCreate and are not added twice.
    CreateMenus();
    for (const MenuItem& item : MenuLayout::KeyCommands())
        CreateCommand(item);
    m_toolbars->Retranslate();
    UpdateUserToolbarItems();
    UpdateTitle();
    // Passing the page pane's present state keeps the page mode as it is and only renews the tips
    // in the new language. isVisibleTo gives the right answer even while the main window itself is
    // hidden.
    ShowDocumentPanes(Pane(ID_INDICATOR_PAGE)->isVisibleTo(this));
    // The tabs' close buttons keep the tip Qt gave them when they were made.
    if (const auto* tabs = m_documents->findChild<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (QWidget* close = tabs->tabButton(i, QTabBar::RightSide))
                close->setToolTip(QCoreApplication::translate("CloseButton", "Close Tab"));
        }
    }
}

QToolBar* CMainFrame::MainToolbar() const { return m_toolbars->Main(); }

QToolBar* CMainFrame::PlaybackToolbar() const { return m_toolbars->Playback(); }

std::vector<QToolBar*> CMainFrame::Toolbars() const { return m_toolbars->All(); }

// Brings the menu items of the user toolbars into line with the slots: slot n belongs to the
// command ID_VIEW_USER_TOOLBAR_FIRST + n. The action of an empty slot is hidden, not removed, so a
// later toolbar in that slot finds it again.
void CMainFrame::UpdateUserToolbarItems()
{
    for (int slot = 0; slot < ToolbarSet::kMaxUserToolbars; ++slot) {
        QAction* action = m_router->Action(ID_VIEW_USER_TOOLBAR_FIRST + slot);
        const QToolBar* bar = m_toolbars->User(slot);
        action->setVisible(bar != nullptr);
        // A single & in an action's text marks the next letter as its access key, so it is
        // doubled: a toolbar titled "A&B" gets the text "A&&B" and shows as "A&B".
        if (bar)
            action->setText(QString(bar->windowTitle()).replace(u'&', QStringLiteral("&&")));
    }
}

// The keys are copied and saved at once. If the print preview is showing, they take effect only
// when it ends, since ApplyKeys holds back until then.
void CMainFrame::SetCommandKeys(const CommandKeys& keys)
{
    *m_keys = keys;
    m_keys->Save(Profile::Instance());
    ApplyKeys();
}

void CMainFrame::ApplyKeys()
{
    // While the print preview shows the main window's keys are off; EndPrintPreview applies them.
    if (m_previewState.preview)
        return;
    // setShortcuts replaces an action's whole list, so keys that a command has lost disappear
    // along with the new ones being set.
    for (const int id : m_router->Ids())
        m_router->FindAction(id)->setShortcuts(m_keys->Keys(id));
}

// Qt calls this for a right click on the toolbar area, and the caller takes ownership of the menu,
// so a new one is made each time.
QMenu* CMainFrame::createPopupMenu()
{
    auto* menu = new QMenu(this);
    menu->addAction(m_router->Action(ID_VIEW_TOOLBAR));
    menu->addAction(m_router->Action(ID_VIEW_PLAYBACK_TOOLBAR));
    menu->addSeparator();
    for (int slot = 0; slot < ToolbarSet::kMaxUserToolbars; ++slot) {
        if (m_toolbars->User(slot))
            menu->addAction(m_router->Action(ID_VIEW_USER_TOOLBAR_FIRST + slot));
    }
    menu->addSeparator();
    menu->addAction(m_router->Action(ID_VIEW_CUSTOMIZE));
    // This menu is not handed to WatchMenu as those of CreateMenu are, so its check marks and
    // enabled states are set here before it shows.
    m_router->UpdateMenu(menu);
    return menu;
}

// Builds a menu and, by recursion, its submenus: an entry with items of its own becomes a submenu,
// an id of 0 a separator, anything else a command. The item must have at least one entry, because
// the first one is read below.
QMenu* CMainFrame::CreateMenu(const MenuItem& item, QWidget* parent)
{
    auto* menu = new QMenu(MenuLayout::Translated(item.text), parent);
    for (const MenuItem& entry : item.items) {
        if (!entry.items.empty())
            menu->addMenu(CreateMenu(entry, menu));
        else if (entry.id == 0)
            menu->addSeparator();
        else
            menu->addAction(CreateCommand(entry));
    }
    m_router->WatchMenu(menu);
    // The File menu is known by its first entry. If another command took first place there, the
    // recent files would no longer be refreshed.
    if (item.items.front().id == ID_FILE_NEW) {
        m_fileMenu = menu;
        // The recent files are written into the menu each time it is about to open, so a change of
        // the list needs no notice to the window.
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (CVelmaroApp* app = VelmaroApp())
                UpdateRecentFileMenu(app->RecentFiles());
        });
    }
    return menu;
}

namespace {
// A menu of actions of its own, each carrying its command's id, so that its texts leave the main
// menu's actions of the same commands alone.
void AddContextItems(QMenu* menu, const std::vector<MenuItem>& items, CommandRouter& router)
{
    for (const MenuItem& entry : items) {
        if (!entry.items.empty()) {
            AddContextItems(menu->addMenu(MenuLayout::Translated(entry.text)), entry.items, router);
        } else if (entry.id == 0) {
            menu->addSeparator();
        } else {
            QAction* action = menu->addAction(MenuLayout::Translated(entry.text));
            action->setData(entry.id);
            // The new action starts out enabled and unchecked; its state is asked for once here,
            // just before the menu shows.
            router.UpdateAction(action);
            // The id is captured by value, since the entry need not outlive this call; the router
            // as context ends the connection when it is destroyed.
            QObject::connect(action, &QAction::triggered, &router, [&router, id = entry.id] { router.Execute(id); });
        }
    }
}
} // namespace

void CMainFrame::ShowContextMenu(const QPoint& globalPos)
{
    // exec returns only when the menu has closed, so the menu can live on the stack. Its actions,
    // including those of the submenus, are destroyed with it.
    QMenu menu(this);
    AddContextItems(&menu, MenuLayout::ContextMenu(), *m_router);
    menu.exec(globalPos);
}

// Fetches the router's action for the command and sets its text, icon and prompts. It may be
// called again for the same command, which is how a language change reaches the existing actions.
QAction* CMainFrame::CreateCommand(const MenuItem& item)
{
    QAction* action = m_router->Action(item.id);
    // An item without a text or an icon leaves what the action already has.
    if (item.text)
        action->setText(MenuLayout::Translated(item.text));
    if (item.icon)
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(item.icon))));
    // A command's prompt is the text of its own number: the status-bar text, then after a line
    // break the toolbar button's tip.
    if (StringTable::Instance().Has(item.id)) {
        // A prompt "Opens a document\nOpen" gives the status text "Opens a document" and the tip
        // "Open". Without a line break the whole prompt is the status text and the tip is left
        // alone.
        const QString prompt = LoadString(item.id);
        action->setStatusTip(prompt.section(u'\n', 0, 0));
        if (prompt.contains(u'\n'))
            action->setToolTip(prompt.section(u'\n', 1, 1));
    }
    return action;
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    m_progress = new QProgressBar(bar);
    m_progress->setTextVisible(false);
    m_progress->setMaximumWidth(240);
    m_progress->hide();
    bar->addWidget(m_progress);
    // Menu and toolbar prompts replace the message for a while and then clear it. When the bar
    // falls empty the lasting message is put back; that call reports a text that is not empty, so
    // the handler does not start itself again.
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString& shown) {
        if (shown.isEmpty() && !m_statusMessage.isEmpty())
            statusBar()->showMessage(m_statusMessage);
    });
    AddPane(ID_INDICATOR_SECTION, kSectionPaneSizing, tr("Section title"));
    // Hidden until ShowPagePane or ShowDocumentPanes turns it on.
    AddPane(ID_INDICATOR_PAGE, kPagePaneSizing, QString())->hide();
    AddPane(ID_INDICATOR_POSITION, kPositionPaneSizing, tr("Current measure number"));
}

// Pane() later finds the label by the object name set here, so the "Pane" prefix and the number
// must stay the same in both methods. The router gets the pane under the same id for its updates.
QLabel* CMainFrame::AddPane(int id, const QString& sizingText, const QString& tip)
{
    auto* pane = new StatusPane(sizingText, statusBar());
    pane->setObjectName(QStringLiteral("Pane%1").arg(id));
    pane->setToolTip(tip);
    statusBar()->addPermanentWidget(pane);
    m_router->AddPane(id, pane);
    return pane;
}

// The search goes down through the status bar's children. It gives null for an id without a pane
// and for any id before CreateStatusBar has run.
QLabel* CMainFrame::Pane(int id) const { return findChild<QLabel*>(QStringLiteral("Pane%1").arg(id)); }

void CMainFrame::ShowPagePane(bool show) { Pane(ID_INDICATOR_PAGE)->setVisible(show); }

void CMainFrame::ShowDocumentPanes(bool pageMode)
{
    ShowPagePane(pageMode);
    Pane(ID_INDICATOR_SECTION)->setToolTip(tr("Section title"));
    Pane(ID_INDICATOR_PAGE)->setToolTip(pageMode ? tr("Current page number") : QString());
    Pane(ID_INDICATOR_POSITION)->setToolTip(tr("Current measure number"));
}

void CMainFrame::ClearDocumentPanes()
{
    for (const int id : kDocumentPanes)
        Pane(id)->clear();
}

// Takes the check marks off the main toolbar's commands when the document changes. Framework ids
// are spared: 0xF1EF and 0xFF00 keep their state, while a checkable 0xF1F0 loses it. setChecked
// does not emit triggered.
void CMainFrame::ClearToolbarChecks()
{
    const auto actions = MainToolbar()->actions();
    for (QAction* action : actions) {
        const int id = CommandRouter::IdOf(action);
        const bool frameworkCommand = (id >= kFrameworkCommandsFirst && id <= kFrameworkCommandsLast)
                                      || id >= kFrameworkCommandsHigh;
        if (!action->isSeparator() && id != 0 && !frameworkCommand && action->isCheckable())
            action->setChecked(false);
    }
}

void CMainFrame::BeginProgress(int maximum)
{
    // The range is set before the value so that 0 lies within it. With a maximum of 0 Qt shows a
    // busy indicator instead of a share done.
    m_progress->setRange(0, maximum);
    m_progress->setValue(0);
    m_progress->show();
    // Playback is what shows progress there.
    m_progress->setToolTip(tr("MIDI playback progress"));
    Pane(ID_INDICATOR_SECTION)->setToolTip(tr("MIDI playback progress"));
}

void CMainFrame::SetProgress(int value) { m_progress->setValue(value); }

// The value stays where it was; BeginProgress sets it back to 0 for the next run.
void CMainFrame::EndProgress()
{
    m_progress->hide();
    Pane(ID_INDICATOR_SECTION)->setToolTip(tr("Section title"));
}

// QFontInfo names the font actually used, so a missing face comes back as the name of its
// substitute and the comparison fails. An exact match gives the ANSI charset, anything else the
// symbol charset.
quint8 CMainFrame::CheckMusicFont(const QString& face)
{
    return QFontInfo(QFont(face)).family() == face ? kAnsiCharset : kSymbolCharset;
}

void CMainFrame::RegisterHandlers()
{
    OnCommand(ID_VIEW_TOOLBAR, [this] { ToggleBar(MainToolbar()); });
    OnCommand(ID_VIEW_PLAYBACK_TOOLBAR, [this] { ToggleBar(PlaybackToolbar()); });
    OnCommand(ID_VIEW_STATUS_BAR, [this] { ToggleBar(statusBar()); });
    OnUpdate(ID_VIEW_TOOLBAR, [this](CommandUpdate& u) { u.SetCheck(MainToolbar()->isVisibleTo(this)); });
    OnUpdate(ID_VIEW_PLAYBACK_TOOLBAR, [this](CommandUpdate& u) { u.SetCheck(PlaybackToolbar()->isVisibleTo(this)); });
    OnUpdate(ID_VIEW_STATUS_BAR, [this](CommandUpdate& u) { u.SetCheck(statusBar()->isVisibleTo(this)); });
    // The slot is the distance from the first id, so the range must run in step with the toolbar
    // slots. A command for an empty slot does nothing.
    OnCommandRange(ID_VIEW_USER_TOOLBAR_FIRST, ID_VIEW_USER_TOOLBAR_LAST, [this](int id) {
        if (QToolBar* bar = m_toolbars->User(id - ID_VIEW_USER_TOOLBAR_FIRST))
            ToggleBar(bar);
    });
    OnUpdateRange(ID_VIEW_USER_TOOLBAR_FIRST, ID_VIEW_USER_TOOLBAR_LAST, [this](CommandUpdate& u) {
        const QToolBar* bar = m_toolbars->User(u.Id() - ID_VIEW_USER_TOOLBAR_FIRST);
        u.Enable(bar != nullptr);
        u.SetCheck(bar && bar->isVisibleTo(this));
    });
    OnCommand(ID_VIEW_CUSTOMIZE, [this] { ShowCustomize(CustomizeDialog::ToolbarsPage); });
    OnCommand(ID_WINDOW_NEW, [this] { OnWindowNew(); });
    // A new window needs a document to show, so the command is enabled only while the active
    // window has a session.
    OnUpdate(ID_WINDOW_NEW, [this](CommandUpdate& u) { u.Enable(ActiveChild() && ActiveChild()->Session()); });
    // The handlers outlive the loop and therefore capture the id by value.
    for (const int id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT, ID_WINDOW_ARRANGE}) {
        OnCommand(id, [this, id] { ArrangeWindows(id); });
        // While the preview shows, the document area lies hidden behind it in the stack, so there
        // is nothing to arrange.
        OnUpdate(id, [this](CommandUpdate& u) { u.Enable(!Children().empty() && !PrintPreview()); });
    }
    OnCommand(ID_WINDOW_MANAGE, [this] { ManageWindowsDialog(*this).exec(); });
    OnCommand(ID_HELP_CONTENTS, [] { HelpPage::Show(); });
    OnCommand(ID_HELP_KEYBOARD_MAP, [this] { KeyboardMapDialog(*this).exec(); });
    OnUpdate(ID_INDICATOR_SECTION, [this](CommandUpdate& u) { OnUpdateStatusSection(u); });
    OnUpdate(ID_INDICATOR_POSITION, [this](CommandUpdate& u) { OnUpdateStatusPosition(u); });
    OnUpdate(ID_INDICATOR_PAGE, [this](CommandUpdate& u) { OnUpdateStatusPage(u); });
}

// Targets run from the nearest to the most general: view, document session, document window, main
// window, application. Entries can be null, for instance when the edit view handles no commands,
// so whoever walks the route must expect that.
std::vector<CommandTarget*> CMainFrame::CommandRoute() const
{
    std::vector<CommandTarget*> route;
    if (CMDIVelmaroChild* child = ActiveChild()) {
        route.push_back(child->ViewTarget());
        route.push_back(child->Session());
        route.push_back(child);
    }
    // The route holds targets that may be changed, while this method is const; the cast bridges
    // the two.
    route.push_back(const_cast<CMainFrame*>(this));
    route.push_back(VelmaroApp());
    return route;
}

// isVisibleTo looks at the bar's own state, so the toggle also works while the main window is not
// on screen.
void CMainFrame::ToggleBar(QWidget* bar) { bar->setVisible(!bar->isVisibleTo(this)); }

CustomizeDialog* CMainFrame::ShowCustomize(int page)
{
    // One Customize at a time, modeless over the window; while it is open the toolbars' buttons
    // move with the mouse.
    if (!m_customize) {
        // The page counts only when the dialog is made; one that is already open comes to the
        // front with the page it has.
        m_customize = new CustomizeDialog(this, CustomizeDialog::Page(page));
        m_customize->setAttribute(Qt::WA_DeleteOnClose);
        m_toolbarEditing->SetCustomizing(true);
        // Editing ends when the dialog is destroyed, in whatever way that happens. With the
        // editing object as context, the connection is gone if that object is destroyed first.
        connect(m_customize, &QObject::destroyed, m_toolbarEditing,
                [editing = m_toolbarEditing] { editing->SetCustomizing(false); });
    }
    m_customize->show();
    m_customize->raise();
    m_customize->activateWindow();
    return m_customize;
}

// The main window has no text of its own for the three document panes, so its update handlers only
// disable them.
void CMainFrame::OnUpdateStatusSection(CommandUpdate& update) { update.Enable(false); }

void CMainFrame::OnUpdateStatusPosition(CommandUpdate& update) { update.Enable(false); }

void CMainFrame::OnUpdateStatusPage(CommandUpdate& update) { update.Enable(false); }

// Null when no window is active or the active one is of another type.
CMDIVelmaroChild* CMainFrame::ActiveChild() const
{
    return qobject_cast<CMDIVelmaroChild*>(m_documents->activeSubWindow());
}

// The windows come in the order they were created, Qt's default. Tiles and the row of minimized
// windows follow that order.
std::vector<CMDIVelmaroChild*> CMainFrame::Children() const
{
    std::vector<CMDIVelmaroChild*> children;
    const auto windows = m_documents->subWindowList();
    for (QMdiSubWindow* window : windows) {
        if (auto* child = qobject_cast<CMDIVelmaroChild*>(window))
            children.push_back(child);
    }
    return children;
}

void CMainFrame::AddChild(CMDIVelmaroChild* child)
{
    // The document tabs carry the title and the close button, so the window needs no frame.
    m_documents->addSubWindow(child, Qt::FramelessWindowHint);
    connect(child, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateTitle);
    // A window maximized among the arranged windows brings the tabs back, once its own change of
    // state is over.
    connect(child, &QMdiSubWindow::windowStateChanged, this, [this, child](Qt::WindowStates, Qt::WindowStates now) {
        // As tabs the windows are normally maximized, so only a change to maximized while they
        // stand apart counts.
        if (!now.testFlag(Qt::WindowMaximized) || WindowsAsTabs())
            return;
        // The call waits in the event queue, and the window may be deleted before it runs; the
        // guarded pointer then turns null and only the switch to tabs happens.
        QMetaObject::invokeMethod(this, [this, window = QPointer<CMDIVelmaroChild>(child)] {
            ShowWindowsAsTabs();
            if (window)
                ActivateChild(window);
        }, Qt::QueuedConnection);
    });
    // If the windows stand apart at this moment, this maximizes the new one and so brings the tabs
    // back through the handler above.
    child->showMaximized();
    ActivateChild(child);
}

void CMainFrame::ConfigureDocumentTabs()
{
    // The document area makes its tab bar anew each time it shows its windows as tabs.
    if (auto* tabs = m_documents->findChild<QTabBar*>())
        tabs->setExpanding(false);
}

bool CMainFrame::WindowsAsTabs() const { return m_documents->viewMode() == QMdiArea::TabbedView; }

// Turns the tabs into single framed windows; does nothing if they already are. The active window
// is remembered because changing and showing the others can move the activation.
void CMainFrame::ShowWindowsApart()
{
    if (!WindowsAsTabs())
        return;
    QMdiSubWindow* active = m_documents->activeSubWindow();
    m_documents->setViewMode(QMdiArea::SubWindowView);
    for (CMDIVelmaroChild* child : Children()) {
        // Leaving out the frameless hint gives the window its title bar back. Changing window
        // flags hides a widget, so it has to be shown again afterwards.
        child->setWindowFlags(Qt::SubWindow);
        child->showNormal();
    }
    if (active)
        m_documents->setActiveSubWindow(active);
}

void CMainFrame::ShowWindowsAsTabs()
{
    if (WindowsAsTabs())
        return;
    QMdiSubWindow* active = m_documents->activeSubWindow();
    // The mode changes before the windows are maximized. The handler set in AddChild then finds
    // the tabs already there and does not start a second switch.
    m_documents->setViewMode(QMdiArea::TabbedView);
    ConfigureDocumentTabs();
    for (CMDIVelmaroChild* child : Children()) {
        child->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
        child->showMaximized();
    }
    if (active)
        m_documents->setActiveSubWindow(active);
    // Last, because activating one window can leave the others at their former size.
    FitChildren();
}

void CMainFrame::ArrangeWindows(int command)
{
    const std::vector<CMDIVelmaroChild*> children = Children();
    if (children.empty())
        return;
    // Comes before the windows are sorted: when it leaves the tabs it restores each window, so
    // none is minimized then. Minimized windows are found only when the windows already stood
    // apart.
    ShowWindowsApart();
    const QRect area = m_documents->viewport()->rect();
    std::vector<CMDIVelmaroChild*> open;
    std::vector<CMDIVelmaroChild*> minimized;
    for (CMDIVelmaroChild* child : children)
        (child->isMinimized() ? minimized : open).push_back(child);
    // Any arranging command forgets the earlier tiling; only Tile records a new one.
    m_tiling = Tiling();
    switch (command) {
    case ID_WINDOW_CASCADE: Cascade(open, area); break;
    case ID_WINDOW_TILE_HORZ:
    case ID_WINDOW_TILE_VERT:
        // Horizontally: one above the other, each as wide as the area; vertically: side by side.
        Tile(open, command == ID_WINDOW_TILE_HORZ);
        break;
    case ID_WINDOW_ARRANGE: {
        // The minimized windows in a row along the bottom of the area.
        int x = area.left();
        for (CMDIVelmaroChild* child : minimized) {
            const QSize size = child->size();
            // QRect::bottom() is the last row inside the area, hence the + 1. In an area 600 high
            // from 0, bottom() is 599 and a window 30 high goes to 570, ending on the last row.
            child->move(x, area.bottom() + 1 - size.height());
            x += size.width();
        }
        break;
    }
    default: break;
    }
}

// Takes the list by value because it changes the order.
void CMainFrame::Cascade(std::vector<CMDIVelmaroChild*> windows, const QRect& area)
{
    if (windows.empty())
        return;
    // The active window ends on top, where the user was working.
    const auto active = std::find(windows.begin(), windows.end(), ActiveChild());
    // Moves the active window to the end and keeps the order of the rest: A, B, C, D with B active
    // becomes A, C, D, B.
    if (active != windows.end())
        std::rotate(active, active + 1, windows.end());
    // Each window one title bar below and right of the one before, so that every title shows.
    CMDIVelmaroChild& first = *windows.front();
    QStyleOptionTitleBar title;
    title.initFrom(&first);
    // The style is asked for both sizes, so the step fits the title bars as drawn: a bar of 24 and
    // a frame of 4 give 28 pixels.
    const int step = first.style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, &first) +
                     first.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &first);
    const std::vector<QRect> places = WindowArrangement::Cascade(int(windows.size()), area, step);
    // Raising the windows in turn makes the stacking match the places, the last one on top.
    for (size_t i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(places[i]);
        windows[i]->raise();
    }
    m_documents->setActiveSubWindow(windows.back());
}

// Places the windows and records where each one was put, which is what FollowTiling later compares
// with. An empty list records no places, and there is then nothing to follow.
void CMainFrame::Tile(const std::vector<CMDIVelmaroChild*>& windows, bool rows)
{
    const std::vector<QRect> places =
        WindowArrangement::Tile(int(windows.size()), m_documents->viewport()->rect(), rows);
    m_tiling = Tiling{rows, {}};
    for (size_t i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(places[i]);
        m_tiling.placed.emplace_back(windows[i], places[i]);
    }
}

// Repeats the last tiling for the new size of the area, or forgets it once the user has changed
// the arrangement.
void CMainFrame::FollowTiling()
{
    if (m_tiling.placed.empty())
        return;
    // The windows follow only while the user left them where Tile put them.
    std::vector<CMDIVelmaroChild*> windows;
    int open = 0;
    for (const CMDIVelmaroChild* child : Children())
        open += child->isMinimized() ? 0 : 1;
    // Stopping at the first window that is gone, minimized or moved is enough: the list then stays
    // shorter than the recorded one, and the test below fails.
    for (const auto& [child, place] : m_tiling.placed) {
        if (!child || child->isMinimized() || child->geometry() != place)
            break;
        windows.push_back(child);
    }
    // Three tiled windows with one moved leave at most two in the list, not three. A fourth window
    // opened since leaves three in the list but four open. In both cases the tiling is dropped
    // until the next tile command.
    if (WindowsAsTabs() || windows.size() != m_tiling.placed.size() || int(windows.size()) != open) {
        m_tiling = Tiling();
        return;
    }
    // Also records the new places, so the next resize compares with these.
    Tile(windows, m_tiling.rows);
}

void CMainFrame::ActivateChild(CMDIVelmaroChild* child)
{
    m_documents->setActiveSubWindow(child);
    // The document area activates no window while it is hidden (documents named on the command
    // line open before the main window shows); the window is activated when the frame shows.
    m_pendingActiveChild = ActiveChild() == child ? nullptr : child;
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Taking the pending window out at once means that it is handled at one showing only, not each
    // time the main window is shown again.
    CMDIVelmaroChild* pending = std::exchange(m_pendingActiveChild, nullptr);
    if (!pending || ActiveChild() == pending)
        return;
    // A window that first shows together with the document area takes itself for active before
    // the area can take it as its active window, and then ignores being activated again; it is
    // told that it lost and regained the activation, which the area follows.
    for (const QEvent::Type change : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        QEvent activation(change);
        QCoreApplication::sendEvent(pending, &activation);
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The event arrives after the size has changed, so both methods already read the new viewport.
    // The first acts only on tabs, the second tiles only windows that stand apart. The event
    // itself is passed on.
    if (watched == m_documents->viewport() && event->type() == QEvent::Resize) {
        FitChildren();
        FollowTiling();
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::FitChildren()
{
    if (!WindowsAsTabs())
        return;
    // The document area keeps only its active window maximized and gives the others back their
    // size as single windows; as tabs they all fill the area, so that a tab shows whole at once.
    const QRect area = m_documents->viewport()->rect();
    for (CMDIVelmaroChild* child : Children()) {
        // A maximized window already fills the area, and one that has the right geometry is left
        // alone to spare it a resize.
        if (!child->isMaximized() && child->geometry() != area)
            child->setGeometry(area);
    }
}

void CMainFrame::OnChildActivated(QMdiSubWindow* window)
{
    // Runs before the check for a change, since the area can alter the sizes even when the same
    // window is reported again.
    FitChildren();
    // The area reports null when its last active window is gone; the panes and checks are then
    // cleared and no window takes over.
    auto* entered = qobject_cast<CMDIVelmaroChild*>(window);
    if (entered == m_activeChild)
        return;
    if (m_activeChild)
        m_activeChild->OnMDIActivate(false);
    // The document panes and the toolbar's check marks are the new document's; its view sets them
    // at the next update. The window that left may be closing: nothing of it is asked.
    ClearDocumentPanes();
    ClearToolbarChecks();
    m_activeChild = entered;
    if (entered)
        entered->OnMDIActivate(true);
}

// Opens a further window on the active document, through the template of its session. Returns null
// when there is no document to show.
CMDIVelmaroChild* CMainFrame::OnWindowNew()
{
    const CMDIVelmaroChild* active = ActiveChild();
    DocumentSession* session = active ? active->Session() : nullptr;
    if (!session)
        return nullptr;
    CMDIVelmaroChild* frame = session->Template()->CreateNewFrame(*session);
    session->Template()->InitialUpdateFrame(frame, session, true);
    return frame;
}

void CMainFrame::UpdateTitle()
{
    const CMDIVelmaroChild* child = ActiveChild();
    const QString application = LoadString(IDS_APP_TITLE);
    // Both texts go in with one arg() call, so a document title that contains "%1" is not taken
    // for a placeholder. The result reads like "Application - [Document]".
    setWindowTitle(child ? QStringLiteral("%1 - [%2]").arg(application, child->windowTitle()) : application);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Any URL is accepted at this point; dropEvent picks out the local files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    CVelmaroApp* app = VelmaroApp();
    const auto urls = event->mimeData()->urls();
    for (const QUrl& url : urls) {
        // The files are opened one at a time in the order of the drop, each in a reported call of
        // its own. URLs that are not local files are passed over.
        if (app && url.isLocalFile())
            RunReported([&] { app->OpenDocumentFile(url.toLocalFile()); });
    }
    event->acceptProposedAction();
}

void CMainFrame::UpdateRecentFileMenu(const RecentFileList& files)
{
    const QStringList& entries = files.Entries();
    for (int i = 0; i < RecentFileList::kSize; ++i) {
        QAction* action = m_router->Action(ID_FILE_MRU_FILE1 + i);
        // With two files the first two actions show them and the rest are hidden. With none, the
        // first action stays visible and gets back its text from the menu layout, which must
        // therefore keep an entry for ID_FILE_MRU_FILE1.
        if (i < entries.size())
            action->setText(RecentFileList::MenuText(i, entries[i]));
        else if (i == 0)
            action->setText(MenuLayout::Translated(MenuLayout::Find(ID_FILE_MRU_FILE1)->text));
        action->setVisible(i < entries.size() || i == 0);
    }
}

// saveState knows toolbars by their object names, so renaming one loses its saved place.
void CMainFrame::SaveWorkspace() const
{
    Profile& profile = Profile::Instance();
    profile.WriteBinary(ProfileSection::kSettings, AppProfile::kWindowGeometry, saveGeometry());
    profile.WriteBinary(ProfileSection::kSettings, AppProfile::kWindowState, saveState());
}

// Must run after the toolbars exist, because restoreState only places those it finds. Data that Qt
// cannot read is refused, and the window keeps the size and layout it has.
void CMainFrame::RestoreWorkspace()
{
    const Profile& profile = Profile::Instance();
    restoreGeometry(profile.GetBinary(ProfileSection::kSettings, AppProfile::kWindowGeometry));
    restoreState(profile.GetBinary(ProfileSection::kSettings, AppProfile::kWindowState));
}

// A help request takes the same way as the Help Contents menu command.
bool CMainFrame::event(QEvent* event)
{
    if (event->type() == HelpRequestEvent::EventType())
        return m_router->Execute(ID_HELP_CONTENTS);
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Closing the window while the print preview shows closes the preview only.
    if (auto* preview = qobject_cast<CVelmaroPreview*>(PrintPreview())) {
        preview->Execute(ID_PREVIEW_CLOSE);
        event->ignore();
        return;
    }
    // Written before any document closes, since afterwards no active child would be left to ask.
    // These values are stored even if the exit is then cancelled.
    Profile& profile = Profile::Instance();
    profile.WriteInt(ProfileSection::kDefaults, AppProfile::kMaximized, isMaximized() ? 1 : 0);
    const CMDIVelmaroChild* child = ActiveChild();
    profile.WriteInt(ProfileSection::kDefaults, AppProfile::kClientMaximized, child && child->isMaximized() ? 1 : 0);
    SaveWorkspace();
    // Every modified document is offered for saving before any window closes; Cancel at any
    // question ends the exit with all of them open.
    CVelmaroApp* app = VelmaroApp();
    // Without an application object there is nobody to ask and the window may close. With one it
    // starts as false, so a call that ends without an answer keeps the window open.
    bool mayClose = app == nullptr;
    if (app)
        RunReported([&] { mayClose = app->SaveAllModified(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    if (app)
        app->CloseAllDocuments();
    m_documents->closeAllSubWindows();
    // A window still in the area at this point cancels the exit.
    if (!m_documents->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    WriteWindowSize();
    event->accept();
}

void CMainFrame::WriteWindowSize() const
{
    // The frame of a minimized window says nothing about its usual size, so the stored value is
    // kept.
    if (isMinimized())
        return;
    // Stored as left, top, width and height with the frame included, for instance
    // "100,50,1024,768".
    const QRect r = frameGeometry();
    Profile::Instance().WriteString(ProfileSection::kDefaults, AppProfile::kWinSize,
                                    QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()));
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The event comes on losing the activation too, hence the second test. When the main window
    // comes back to the front, the keyboard focus goes to the content of the active document
    // window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (CMDIVelmaroChild* child = ActiveChild())
            child->widget()->setFocus();
    }
}

// ---- The print preview ----

void CMainFrame::ShowPrintPreview(QWidget* preview, QToolBar* toolbar)
{
    // Only one preview at a time: a second call, or one without a widget, changes nothing.
    if (!preview || m_previewState.preview)
        return;
    // From here on ApplyKeys holds back, so keys changed during the preview are stored but not
    // set.
    m_previewState.preview = preview;
    m_previewState.toolbar = toolbar;
    m_previewState.toolbarsShown.clear();
    for (QToolBar* bar : Toolbars()) {
        // Each toolbar's visibility is noted before it is hidden, so that those the user had
        // switched off stay off afterwards.
        m_previewState.toolbarsShown.emplace_back(bar, bar->isVisible());
        bar->hide();
    }
    // The main window's keys are off: Ctrl+O zooms out in the preview, it opens no file.
    for (const int id : m_router->Ids())
        m_router->FindAction(id)->setShortcuts(QList<QKeySequence>());
    menuBar()->setEnabled(false);
    for (const int id : kDocumentPanes)
        Pane(id)->hide();
    if (toolbar) {
        addToolBar(Qt::TopToolBarArea, toolbar);
        toolbar->show();
    }
    m_central->addWidget(preview);
    m_central->setCurrentWidget(preview);
}

void CMainFrame::EndPrintPreview()
{
    if (QWidget* preview = m_previewState.preview) {
        m_central->removeWidget(preview);
        // removeWidget leaves the preview a child of the stack, which would delete it with the
        // window. Without a parent it is left to its owner, and the same goes for the toolbar
        // below.
        preview->setParent(nullptr);
    }
    if (QToolBar* toolbar = m_previewState.toolbar) {
        removeToolBar(toolbar);
        toolbar->setParent(nullptr);
    }
    m_central->setCurrentWidget(m_documents);
    for (const auto& [bar, shown] : m_previewState.toolbarsShown) {
        // A toolbar deleted during the preview is null here and is skipped.
        if (bar)
            bar->setVisible(shown);
    }
    menuBar()->setEnabled(true);
    // The page pane stays hidden here; it is shown through ShowPagePane or ShowDocumentPanes.
    for (const int id : {ID_INDICATOR_SECTION, ID_INDICATOR_POSITION})
        Pane(id)->show();
    // The state must be emptied before ApplyKeys, which returns at once while a preview is
    // recorded and would leave the window without its keys.
    m_previewState = PreviewState();
    ApplyKeys();
}

QWidget* CMainFrame::PrintPreview() const { return m_previewState.preview; }

void CMainFrame::SetStatusMessage(const QString& text)
{
    // Stored before it is shown: with an empty text the bar's handler then finds no lasting
    // message and does not bring the old one back.
    m_statusMessage = text;
    statusBar()->showMessage(text);
}
