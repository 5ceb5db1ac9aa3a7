// The shell of the view's tests: a view's window is the view itself, on a document of the test's
// own; what the view asks of the shell is kept for the tests to look at, and the program-wide
// settings are plain values the tests set.
#pragma once

#include "model/document/VelmaroDoc.h"
#include "view/CVelmaroView.h"
#include "view/hosts/ViewShell.h"

#include <QPointer>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

// A document as the application would hold it: the document with its title, maybe embedded.
class ShellDocument {
public:
    explicit ShellDocument(std::unique_ptr<CVelmaroDoc> doc) : m_doc(std::move(doc)) {}

    CVelmaroDoc& Doc() const { return *m_doc; }
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    bool IsEmbedded() const { return m_embedded; }
    void SetEmbedded(bool embedded) { m_embedded = embedded; }

private:
    std::unique_ptr<CVelmaroDoc> m_doc;
    QString m_title;
    bool m_embedded = false;
};

class FakeViewShell : public ViewShell {
public:
    // The section tabs of a view's window as the view last set them.
    struct Tabs {
        QStringList labels;
        int current = -1;
    };

    // Makes the view a window on the document: it has section tabs and hears the document's hints.
    void AddWindow(CVelmaroView& view, ShellDocument& document) { m_windows.push_back({&view, &document}); }
    const Tabs& TabsOf(const CVelmaroView& view) { return m_tabs[&view]; }
    // What the view last put in its window's caption.
    QString CaptionOf(const CVelmaroView& view) const
    {
        const auto it = m_captions.find(&view);
        return it != m_captions.end() ? it->second : QString();
    }

    bool IsEmbedded(const CVelmaroView& view) const override
    {
        const ShellDocument* document = DocumentOf(view);
        return document && document->IsEmbedded();
    }
    void SetDocumentTitle(const CVelmaroView& view, const QString& title) override
    {
        if (ShellDocument* document = DocumentOf(view))
            document->SetTitle(title);
    }
    void SetCaption(const CVelmaroView& view, const QString& text) override { m_captions[&view] = text; }
    QString DocumentTitle(const CVelmaroView& view) const override
    {
        const ShellDocument* document = DocumentOf(view);
        return document ? document->Title() : QString();
    }
    // A new document of one blank section in a window of its own, kept by the shell.
    CVelmaroView* NewDocumentView() override
    {
        if (failNewDocuments)
            return nullptr;
        auto doc = std::make_unique<CVelmaroDoc>();
        if (!doc->OnNewDocument())
            return nullptr;
        madeDocuments.push_back(std::make_unique<ShellDocument>(std::move(doc)));
        auto view = std::make_unique<CVelmaroView>(madeDocuments.back()->Doc());
        AddWindow(*view, *madeDocuments.back());
        view->OnInitialUpdate();
        madeViews.push_back(std::move(view));
        return madeViews.back().get();
    }
    std::vector<CVelmaroView*> ViewsOfDocument(const CVelmaroView& view) const override
    {
        std::vector<CVelmaroView*> views;
        const ShellDocument* document = DocumentOf(view);
        for (const Window& window : m_windows) {
            if (document && window.view && window.document == document)
                views.push_back(window.view);
        }
        return views;
    }
    bool IsActiveView(const CVelmaroView&) const override { return true; }
    void EnableDocumentWindow(const CVelmaroView& view, bool enable) override { m_disabled[&view] = !enable; }
    bool WindowDisabled(const CVelmaroView& view) const
    {
        const auto it = m_disabled.find(&view);
        return it != m_disabled.end() && it->second;
    }

    bool HasSectionTabs(const CVelmaroView& view) const override { return DocumentOf(view) != nullptr; }
    void SetSectionTabs(const CVelmaroView& view, const QStringList& labels, int current) override
    {
        m_tabs[&view] = {labels, current};
    }
    void ActivateSectionTab(const CVelmaroView& view, int index, bool) override
    {
        Tabs& tabs = m_tabs[&view];
        if (index >= 0 && index < tabs.labels.size())
            tabs.current = index;
    }
    void SetActiveTabColour(const CVelmaroView& view, const QColor& colour) override { activeTabColours[&view] = colour; }
    void ShowContextMenu(CVelmaroView& view, const QPoint&) override { contextMenus.push_back(&view); }

    void ShowStatusPanes(bool pageMode) override { pagePaneShown = pageMode; }
    void ShowPagePane(bool show) override { pagePaneShown = show; }
    void ClearStatusPanes() override {}
    void BeginProgress(int maximum) override { progress = Progress{true, maximum, 0}; }
    void SetProgress(int value) override { progress.value = value; }
    void EndProgress() override { progress.shown = false; }
    void AddRecentFile(const QString&) override {}

    bool ShowPrintPreview(const CVelmaroView&, QWidget* preview, QToolBar*) override
    {
        if (refusePreview)
            return false;
        previewShown = preview;
        return true;
    }
    void EndPrintPreview(const CVelmaroView&) override { previewShown = nullptr; }
    void SetStatusMessage(const QString& text) override { statusMessage = text; }
    void SetPaintingSuspended(bool suspended) override
    {
        paintingSuspended = suspended;
        if (suspended)
            ++paintingSuspensions;
    }

    bool PaintingSuspended() const override { return paintingSuspended; }
    std::optional<DisplayColours> Colours() const override { return colours; }
    void SetColours(const DisplayColours& chosen) override { colours = chosen; }
    int PaperBack() const override { return paperBack; }
    void SetPaperBack(int paper) override { paperBack = paper; }
    const QBrush* PaperTexture(int paper) const override
    {
        const auto found = paperTextures.find(paper);
        return found != paperTextures.end() ? &found->second : nullptr;
    }
    bool PlayRepeats() const override { return playRepeats; }
    void SetPlayRepeats(bool play) override { playRepeats = play; }
    bool PlayAllSections() const override { return playAllSections; }
    void SetPlayAllSections(bool playAll) override { playAllSections = playAll; }

    bool paintingSuspended = false;
    std::optional<DisplayColours> colours;
    int paperBack = 0;
    // The paper textures by PaperBack (1 to 4).
    std::map<int, QBrush> paperTextures;
    bool playRepeats = true;
    bool playAllSections = false;
    bool pagePaneShown = false;
    std::map<const CVelmaroView*, QColor> activeTabColours;
    // The views whose context menu was shown, in order.
    std::vector<CVelmaroView*> contextMenus;
    // The print preview: refused when asked to, the one shown, the message pane's text, and how
    // often painting was suspended.
    bool refusePreview = false;
    QWidget* previewShown = nullptr;
    QString statusMessage;
    int paintingSuspensions = 0;
    // The documents NewDocumentView made, and their views (which go first); with
    // failNewDocuments it makes none.
    bool failNewDocuments = false;
    std::vector<std::unique_ptr<ShellDocument>> madeDocuments;
    std::vector<std::unique_ptr<CVelmaroView>> madeViews;
    // The status bar's progress as the views last set it.
    struct Progress {
        bool shown = false;
        int maximum = 0;
        int value = 0;
    } progress;

private:
    struct Window {
        QPointer<CVelmaroView> view;
        ShellDocument* document;
    };

    ShellDocument* DocumentOf(const CVelmaroView& view) const
    {
        const auto it = std::find_if(m_windows.begin(), m_windows.end(),
                                     [&view](const Window& window) { return window.view == &view; });
        return it != m_windows.end() ? it->document : nullptr;
    }

    std::vector<Window> m_windows;
    std::map<const CVelmaroView*, Tabs> m_tabs;
    std::map<const CVelmaroView*, QString> m_captions;
    std::map<const CVelmaroView*, bool> m_disabled;
};

// Installs a fake shell for the lifetime of the guard and puts the previous one back.
class ScopedFakeShell {
public:
    ScopedFakeShell()
        : m_shell(new FakeViewShell), m_previous(ViewShell::Install(std::unique_ptr<ViewShell>(m_shell)))
    {
    }
    ~ScopedFakeShell() { ViewShell::Install(std::move(m_previous)); }
    ScopedFakeShell(const ScopedFakeShell&) = delete;
    ScopedFakeShell& operator=(const ScopedFakeShell&) = delete;

    FakeViewShell& operator*() { return *m_shell; }
    FakeViewShell* operator->() { return m_shell; }

private:
    FakeViewShell* m_shell;
    std::unique_ptr<ViewShell> m_previous;
};
