// What the edit view asks of the application shell around it: the document window it sits in
// (its caption, its section tabs, the other windows on its document), the main window's status
// bar and toolbar, and the program-wide display and playback settings. The
// application implements the shell and installs it, as it installs the message service; the
// view's tests install a fake. Until one is installed a view stands alone: no other windows, no
// tabs or panes, painting never suspended, black notes on white paper.
//
// The view reaches the shell through this interface only. A view command that needs more of the
// shell adds one method here, answers it in the stand-alone shell (ViewShell.cpp) as a view
// without a window would be answered, implements it in the application's shell
// (src/app/windows/ApplicationShell) and records it in the tests' fake (tests/view/FakeViewShell.h).
#pragma once

#include "view/drawing/DisplayColours.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class CVelmaroView;
class QPoint;
class QBrush;
class QToolBar;
class QWidget;

class ViewShell {
public:
    virtual ~ViewShell() = default;

    // ---- The view's document and its windows ----
    // True when the view's document is embedded in another program's window: no section tabs,
    // scroll mode only.
    virtual bool IsEmbedded(const CVelmaroView& view) const = 0;
    // Names the view's document; its windows show the title.
    virtual void SetDocumentTitle(const CVelmaroView& view, const QString& title) = 0;
    // Shows `text` (the caret's staff and layer) after the document's title in the caption of the
    // view's window; an empty text leaves the title alone.
    virtual void SetCaption(const CVelmaroView& view, const QString& text) = 0;
    // Every edit view on the view's document, the view itself among them.
    virtual std::vector<CVelmaroView*> ViewsOfDocument(const CVelmaroView& view) const = 0;
    // True when the view's window is the active document window, or when no main window chooses one.
    virtual bool IsActiveView(const CVelmaroView& view) const = 0;
    // The title of the view's document, as its windows show it.
    virtual QString DocumentTitle(const CVelmaroView& view) const = 0;
    // File > New for a document made from another one's content: a plain empty document of the
    // main type (no default template, no Section Options sheet) in a window of its own, and the
    // view of that window after its first update; nullptr when none could be made.
    virtual CVelmaroView* NewDocumentView() = 0;
    // Enables or disables what the view's document window holds (the view, its section tabs):
    // while a section plays the window takes no input.
    virtual void EnableDocumentWindow(const CVelmaroView& view, bool enable) = 0;

    // ---- The section tabs below the view ----
    virtual bool HasSectionTabs(const CVelmaroView& view) const = 0;
    // Replaces the tabs by one per label with tab `current` active; no section changes meanwhile.
    virtual void SetSectionTabs(const CVelmaroView& view, const QStringList& labels, int current) = 0;
    // Makes tab `index` active (an index without a tab does nothing); with revealNeighbours the
    // tabs either side of it scroll into sight as well.
    virtual void ActivateSectionTab(const CVelmaroView& view, int index, bool revealNeighbours) = 0;
    // The active section tab of the view's window is drawn in this colour.
    virtual void SetActiveTabColour(const CVelmaroView& view, const QColor& colour) = 0;
    // The view's context menu at a point of the screen; its commands go to the view.
    virtual void ShowContextMenu(CVelmaroView& view, const QPoint& globalPos) = 0;

    // ---- The main window ----
    // The status bar's document panes in scroll mode or page editing mode: the page pane shows in
    // page editing mode only, and the panes' tips follow the mode.
    virtual void ShowStatusPanes(bool pageMode) = 0;
    // Shows or hides the page pane alone.
    virtual void ShowPagePane(bool show) = 0;
    virtual void ClearStatusPanes() = 0;
    // The progress bar of the status bar, shown from BeginProgress to EndProgress: the playback's,
    // with its tip.
    virtual void BeginProgress(int maximum) = 0;
    virtual void SetProgress(int value) = 0;
    virtual void EndProgress() = 0;
    // Puts a document file at the top of the File menu's recent files.
    virtual void AddRecentFile(const QString& path) = 0;

    // ---- The print preview ----
    // Shows a view's print preview in the place of the document windows, its toolbar in the
    // place of the main and playback toolbars, the menu bar disabled, the main window's keys off
    // and only the status bar's message pane; false when it cannot be shown.
    virtual bool ShowPrintPreview(const CVelmaroView& view, QWidget* preview, QToolBar* toolbar) = 0;
    // Puts the document windows, the toolbars as they were, the menu bar and the keys back.
    virtual void EndPrintPreview(const CVelmaroView& view) = 0;
    // The text of the status bar's message pane (the preview's page numbers).
    virtual void SetStatusMessage(const QString& text) = 0;
    // While set the edit views paint nothing.
    virtual void SetPaintingSuspended(bool suspended) = 0;

    // ---- Program-wide settings ----
    // While true the edit views paint nothing (a document opens, a tab or section changes).
    virtual bool PaintingSuspended() const = 0;
    // The edit window's colours; none for a view standing alone, which draws black on white.
    virtual std::optional<DisplayColours> Colours() const = 0;
    virtual void SetColours(const DisplayColours& colours) = 0;
    // The edit window's background: 0 the background colour, 1 to 4 a paper texture.
    virtual int PaperBack() const = 0;
    virtual void SetPaperBack(int paperBack) = 0;
    // The brush of a paper texture 1 to 4; nullptr for any other value or when there is none.
    virtual const QBrush* PaperTexture(int paperBack) const = 0;
    // Options > Play Repeat Signs: playback follows the repeat signs.
    virtual bool PlayRepeats() const = 0;
    // The application keeps the setting and writes it to the profile when it ends.
    virtual void SetPlayRepeats(bool play) = 0;
    // Options > Play Sections in Sequence: playback goes on with the next section.
    virtual bool PlayAllSections() const = 0;
    virtual void SetPlayAllSections(bool playAll) = 0;

    // The shell in use; a stand-alone one until another is installed.
    static ViewShell& Instance();
    // Installs a shell (nullptr restores the stand-alone one) and returns the previous one.
    static std::unique_ptr<ViewShell> Install(std::unique_ptr<ViewShell> shell);
};
