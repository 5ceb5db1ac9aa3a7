/*
 * Keeps the program's one current ViewShell and supplies a stand-alone one for when no other is
 * installed. Views reach it through Instance, and Install exchanges it for another and hands the
 * old one to the caller. Because a null argument is replaced by a fresh stand-alone shell,
 * Instance has an object to return after any Install.
 */
#include "view/hosts/ViewShell.h"

#include <utility>

namespace {
// A view without a shell: no windows around it, no main window; the settings it changes last as
// long as the program runs.
class StandAloneShell : public ViewShell {
public:
    bool IsEmbedded(const CVelmaroView&) const override { return false; }
    void SetDocumentTitle(const CVelmaroView&, const QString&) override {}
    void SetCaption(const CVelmaroView&, const QString&) override {}
    QString DocumentTitle(const CVelmaroView&) const override { return {}; }
    CVelmaroView* NewDocumentView() override { return nullptr; }
    std::vector<CVelmaroView*> ViewsOfDocument(const CVelmaroView&) const override { return {}; }
    // With no main window to choose among views, each view counts as active.
    bool IsActiveView(const CVelmaroView&) const override { return true; }
    void EnableDocumentWindow(const CVelmaroView&, bool) override {}

    bool HasSectionTabs(const CVelmaroView&) const override { return false; }
    void SetSectionTabs(const CVelmaroView&, const QStringList&, int) override {}
    void ActivateSectionTab(const CVelmaroView&, int, bool) override {}
    void SetActiveTabColour(const CVelmaroView&, const QColor&) override {}
    void ShowContextMenu(CVelmaroView&, const QPoint&) override {}

    void ShowStatusPanes(bool) override {}
    void ShowPagePane(bool) override {}
    void ClearStatusPanes() override {}
    void BeginProgress(int) override {}
    void SetProgress(int) override {}
    void EndProgress() override {}
    void AddRecentFile(const QString&) override {}

    bool ShowPrintPreview(const CVelmaroView&, QWidget*, QToolBar*) override { return true; }
    void EndPrintPreview(const CVelmaroView&) override {}
    void SetStatusMessage(const QString&) override {}
    void SetPaintingSuspended(bool) override {}

    bool PaintingSuspended() const override { return false; }
    std::optional<DisplayColours> Colours() const override { return std::nullopt; }
    void SetColours(const DisplayColours&) override {}
    // The three settings below are really stored, so a value set on this shell reads back; setters
    // such as SetColours drop theirs.
    int PaperBack() const override { return m_paperBack; }
    void SetPaperBack(int paperBack) override { m_paperBack = paperBack; }
    const QBrush* PaperTexture(int) const override { return nullptr; }
    bool PlayRepeats() const override { return m_playRepeats; }
    void SetPlayRepeats(bool play) override { m_playRepeats = play; }
    bool PlayAllSections() const override { return m_playAllSections; }
    void SetPlayAllSections(bool playAll) override { m_playAllSections = playAll; }

private:
    // These defaults return whenever a new stand-alone shell is made: after SetPaperBack(3),
    // Install(nullptr) gives a shell whose PaperBack is 0 again.
    int m_paperBack = 0;
    bool m_playAllSections = false;
    bool m_playRepeats = true;
};

std::unique_ptr<ViewShell>& Current()
{
    // A function-local static is built on first use, so Instance works even when called during
    // another file's static initialisation.
    static std::unique_ptr<ViewShell> shell = std::make_unique<StandAloneShell>();
    return shell;
}
} // namespace

ViewShell& ViewShell::Instance() { return *Current(); }

// References obtained from Instance earlier still point to the old shell, which now lives only as
// long as the caller keeps the returned pointer; ignoring the result destroys it at once.
std::unique_ptr<ViewShell> ViewShell::Install(std::unique_ptr<ViewShell> shell)
{
    if (!shell)
        shell = std::make_unique<StandAloneShell>();
    // After the swap the parameter owns the previous shell. Installing A over the stand-alone one
    // returns the stand-alone; passing that to Install later puts it back, settings included, and
    // returns A.
    std::swap(Current(), shell);
    return shell;
}
