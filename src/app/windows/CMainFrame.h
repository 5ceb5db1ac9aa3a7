// The program's main window: the document windows as tabs, the menu bar, the main and
// playback toolbars and the status bar with the section, position and page panes.
#pragma once

#include "platform/services/CommandTarget.h"

#include <QMainWindow>
#include <QPointer>
#include <QToolBar>

#include <memory>
#include <utility>
#include <vector>

class CMDIVelmaroChild;
class CustomizeDialog;
class CommandKeys;
class CommandRouter;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QStackedWidget;
struct MenuItem;
class RecentFileList;
class ToolbarEditing;
class ToolbarSet;

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    // 1 when the screen has more than 16 bits per pixel when the frame is made.
    static int HighColorDisplayFlag;

    CMainFrame();
    ~CMainFrame() override;

    CommandRouter& Router() const { return *m_router; }
    QMdiArea* DocumentArea() const { return m_documents; }
    CMDIVelmaroChild* ActiveChild() const;
    std::vector<CMDIVelmaroChild*> Children() const;
    // Adds a document window as the active tab.
    void AddChild(CMDIVelmaroChild* child);
    void ActivateChild(CMDIVelmaroChild* child);
    // Window > Duplicate Window: another window on the active document.
    CMDIVelmaroChild* OnWindowNew();

    QToolBar* MainToolbar() const;
    QToolBar* PlaybackToolbar() const;
    // The main and the playback toolbar and the user's toolbars.
    std::vector<QToolBar*> Toolbars() const;
    ToolbarSet& ToolbarLayouts() const { return *m_toolbars; }

    // The commands' keys as the user has them; SetCommandKeys gives the actions their keys again
    // after a change and keeps them in the profile.
    const CommandKeys& Keys() const { return *m_keys; }
    void SetCommandKeys(const CommandKeys& keys);
    // View > Toolbars > Customize, opened at a page (a CustomizeDialog::Page).
    CustomizeDialog* ShowCustomize(int page);

    // Window > Cascade, Tile Horizontally, Tile Vertically, Arrange Icons: the document windows
    // as windows of their own inside the document area; a window maximized there brings the
    // document tabs back.
    void ArrangeWindows(int command);
    bool WindowsAsTabs() const;
    // Takes the check marks off the main toolbar's buttons, but for the framework's own commands.
    void ClearToolbarChecks();

    // The edit view's right-click menu at a point of the screen, each command enabled as its update
    // handler says and sent along the command route.
    void ShowContextMenu(const QPoint& globalPos);

    // The status panes by their command ids; the page pane shows only in page editing mode.
    QLabel* Pane(int id) const;
    void ShowPagePane(bool show);
    // The section, page and position panes of scroll mode or page editing mode, with their tips.
    void ShowDocumentPanes(bool pageMode);
    void ClearDocumentPanes();
    // The progress bar of the status bar, shown from BeginProgress to EndProgress.
    void BeginProgress(int maximum);
    void SetProgress(int value);
    void EndProgress();
    QProgressBar* ProgressBar() const { return m_progress; }

    // The print preview in the place of the document windows, its toolbar in the place of the
    // main and playback toolbars, the menu bar shown but disabled, the main window's keys off and
    // the status bar down to its message pane; EndPrintPreview puts all of it back as it was.
    void ShowPrintPreview(QWidget* preview, QToolBar* toolbar);
    void EndPrintPreview();
    // The preview while it is shown, else nullptr.
    QWidget* PrintPreview() const;
    // The text of the status bar's message pane. It stays there: a prompt shown over it (a
    // menu's, a button's, a dialog's) gives way to it again.
    void SetStatusMessage(const QString& text);

    // The right-click menu of the toolbars and the menu bar: View > Toolbars.
    QMenu* createPopupMenu() override;

    // The music fonts' character set for a staff-notation font face: the ANSI set when the
    // face resolves to itself (installed or loaded), the symbol set when another stands in.
    static quint8 CheckMusicFont(const QString& face);

    // The window placement and the toolbars, kept under the workspace section of the profile.
    void SaveWorkspace() const;
    void RestoreWorkspace();

    // Shows the recent files in the File menu.
    void UpdateRecentFileMenu(const RecentFileList& files);
    // Builds the menu bar again and gives the toolbars and commands their texts and shortcuts
    // anew, in the language now in force, with the window's title, the status panes' tips and the
    // document tabs' close buttons.
    void RetranslateMenus();

protected:
    // A help request passed on by another window shows the program's help.
    bool event(QEvent* event) override;
    // A document window added while the frame was hidden becomes active when it shows.
    void showEvent(QShowEvent* event) override;
    // The document windows follow the size of the document area.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Exit: asks about every modified document first, then closes them all.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Document files dropped on the window are opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OnCreate();
    void CreateMenus();
    QMenu* CreateMenu(const MenuItem& item, QWidget* parent);
    QAction* CreateCommand(const MenuItem& item);
    void CreateStatusBar();
    void ApplyKeys();
    // The View > Toolbars entries of the user's toolbars: their names, shown while they exist.
    void UpdateUserToolbarItems();
    void ShowWindowsAsTabs();
    void ShowWindowsApart();
    void ConfigureDocumentTabs();
    QLabel* AddPane(int id, const QString& sizingText, const QString& tip);
    void RegisterHandlers();
    std::vector<CommandTarget*> CommandRoute() const;

    void ToggleBar(QWidget* bar);
    void OnUpdateStatusSection(CommandUpdate& update);
    void OnUpdateStatusPosition(CommandUpdate& update);
    void OnUpdateStatusPage(CommandUpdate& update);
    void WriteWindowSize() const;
    void UpdateTitle();
    void OnChildActivated(QMdiSubWindow* window);
    void FitChildren();
    // Window > Cascade and Tile on the windows that are not minimized.
    void Cascade(std::vector<CMDIVelmaroChild*> windows, const QRect& area);
    void Tile(const std::vector<CMDIVelmaroChild*>& windows, bool rows);
    // Tiled windows that are where Tile put them are tiled again over the area's new size.
    void FollowTiling();

    CommandRouter* m_router;
    QMdiArea* m_documents = nullptr;
    ToolbarSet* m_toolbars = nullptr;
    ToolbarEditing* m_toolbarEditing = nullptr;
    std::unique_ptr<CommandKeys> m_keys;
    QPointer<CustomizeDialog> m_customize;
    QMenu* m_fileMenu = nullptr;
    QProgressBar* m_progress = nullptr;
    QString m_statusMessage;
    QPointer<CMDIVelmaroChild> m_activeChild;
    QPointer<CMDIVelmaroChild> m_pendingActiveChild;
    // The document area, or the print preview in its place.
    QStackedWidget* m_central = nullptr;
    // While the preview shows: the preview and its toolbar, and which toolbars were shown, to be
    // put back.
    struct PreviewState {
        QPointer<QWidget> preview;
        QPointer<QToolBar> toolbar;
        std::vector<std::pair<QPointer<QToolBar>, bool>> toolbarsShown;
    } m_previewState;
    // The windows of the last Tile, in its order, and where it put each of them.
    struct Tiling {
        bool rows = false;
        std::vector<std::pair<QPointer<CMDIVelmaroChild>, QRect>> placed;
    } m_tiling;
};
