// The shell that the edit views reach through ViewShell: the application's main window, the
// document windows with their section tabs and sessions, and the application's settings.
#pragma once

#include "view/hosts/ViewShell.h"

class CMainFrame;
class CVelmaroApp;

// Implements the interface through which views reach their surroundings, so that view code needs
// no knowledge of the frame, window and session classes. Views are passed in on each call and not
// remembered.
class ApplicationShell : public ViewShell {
public:
    // The application is held by reference and has to outlive the shell.
    explicit ApplicationShell(CVelmaroApp& app) : m_app(app) {}

    bool IsEmbedded(const CVelmaroView& view) const override;
    void SetDocumentTitle(const CVelmaroView& view, const QString& title) override;
    void SetCaption(const CVelmaroView& view, const QString& text) override;
    QString DocumentTitle(const CVelmaroView& view) const override;
    // Null if no document could be made or its window has no edit view of the expected class, so
    // callers have to test it.
    CVelmaroView* NewDocumentView() override;
    std::vector<CVelmaroView*> ViewsOfDocument(const CVelmaroView& view) const override;
    // Also true while there is no main window.
    bool IsActiveView(const CVelmaroView& view) const override;
    void EnableDocumentWindow(const CVelmaroView& view, bool enable) override;

    // The three functions after this one do nothing for a view without tabs, so asking first is
    // not required.
    bool HasSectionTabs(const CVelmaroView& view) const override;
    void SetSectionTabs(const CVelmaroView& view, const QStringList& labels, int current) override;
    void ActivateSectionTab(const CVelmaroView& view, int index, bool revealNeighbours) override;
    void SetActiveTabColour(const CVelmaroView& view, const QColor& colour) override;
    void ShowContextMenu(CVelmaroView& view, const QPoint& globalPos) override;

    void ShowStatusPanes(bool pageMode) override;
    void ShowPagePane(bool show) override;
    void ClearStatusPanes() override;
    // The progress calls are passed straight to the main window and are dropped while there is
    // none.
    void BeginProgress(int maximum) override;
    void SetProgress(int value) override;
    void EndProgress() override;
    void AddRecentFile(const QString& path) override;

    // False if a preview is already open or there is no main window.
    bool ShowPrintPreview(const CVelmaroView& view, QWidget* preview, QToolBar* toolbar) override;
    void EndPrintPreview(const CVelmaroView& view) override;
    void SetStatusMessage(const QString& text) override;
    void SetPaintingSuspended(bool suspended) override;

    bool PaintingSuspended() const override;
    std::optional<DisplayColours> Colours() const override;
    void SetColours(const DisplayColours& colours) override;
    int PaperBack() const override;
    void SetPaperBack(int paperBack) override;
    const QBrush* PaperTexture(int paperBack) const override;
    bool PlayRepeats() const override;
    void SetPlayRepeats(bool play) override;
    bool PlayAllSections() const override;
    void SetPlayAllSections(bool playAll) override;

private:
    // The main window, none while it is made or destroyed.
    CMainFrame* MainFrame() const;

    // Holds the settings that the functions above read and write, so a change made through the
    // shell is seen by the whole application.
    CVelmaroApp& m_app;
};
