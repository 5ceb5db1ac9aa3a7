/*
 * Connects an edit view with the windows around it and with the settings of the application. Calls
 * about a document start from the view, climb its parent widgets to the document window and go on
 * to that window's session; calls about section tabs go through the tabbed view directly around
 * it. Calls about status panes, progress and print preview go to the main window. If a link in
 * such a chain is missing, the call does nothing or returns a neutral answer, so a view also works
 * outside a document window. Settings are read from and written to the application object, with no
 * copy kept here.
 */
#include "app/windows/ApplicationShell.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/windows/CMyMultiDocTemplate.h"
#include "app/windows/CMyTabCtrl.h"
#include "app/windows/CTabbedView.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "view/CVelmaroView.h"

namespace {
// The document window that holds the view, or nullptr for a view outside one.
CMDIVelmaroChild* WindowOf(const CVelmaroView& view)
{
    // Climbs through all the parents, because the view sits inside a tabbed view and not directly
    // in the document window.
    for (QWidget* w = view.parentWidget(); w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<CMDIVelmaroChild*>(w))
            return window;
    }
    return nullptr;
}

// Null both for a view outside a document window and for a window that no longer has a session, so
// callers need just one test.
DocumentSession* SessionOf(const CVelmaroView& view)
{
    const CMDIVelmaroChild* window = WindowOf(view);
    return window ? window->Session() : nullptr;
}

// The section tabs below the view, or nullptr for a view outside a document window.
CMyTabCtrl* TabsOf(const CVelmaroView& view)
{
    // Looks at the direct parent only, unlike WindowOf. Another widget placed between the view and
    // its tabbed view would make the tabs unreachable.
    const auto* tabbed = qobject_cast<CTabbedView*>(view.parentWidget());
    return tabbed ? tabbed->TabControl() : nullptr;
}
} // namespace

CMainFrame* ApplicationShell::MainFrame() const { return m_app.MainFrame(); }

bool ApplicationShell::IsEmbedded(const CVelmaroView& view) const
{
    const DocumentSession* session = SessionOf(view);
    return session && session->IsEmbedded();
}

void ApplicationShell::SetDocumentTitle(const CVelmaroView& view, const QString& title)
{
    if (DocumentSession* session = SessionOf(view))
        session->SetTitle(title);
}

QString ApplicationShell::DocumentTitle(const CVelmaroView& view) const
{
    const DocumentSession* session = SessionOf(view);
    // A view without a session has an empty title.
    return session ? session->Title() : QString();
}

CVelmaroView* ApplicationShell::NewDocumentView()
{
    CMyMultiDocTemplate* main = m_app.MainTemplate();
    // The empty path asks for a new document instead of one read from a file.
    DocumentSession* session = main ? main->OpenDocumentFile(QString()) : nullptr;
    // The view is taken from the session's first window, so a session without windows counts as a
    // failure too.
    if (!session || session->Frames().empty())
        return nullptr;
    return CVelmaroView::Of(session->Frames().front()->EditView());
}

void ApplicationShell::SetCaption(const CVelmaroView& view, const QString& text)
{
    CMDIVelmaroChild* window = WindowOf(view);
    // With the title "Suite", the text "Page 2" gives "Suite - Page 2" and an empty text gives
    // "Suite". The caption is built anew from the session's title each time, so earlier texts do
    // not pile up.
    if (window && window->Session())
        window->setWindowTitle(text.isEmpty() ? window->Session()->Title()
                                              : window->Session()->Title() + QStringLiteral(" - ") + text);
}

// Includes the given view itself. The list is empty for a view without a session.
std::vector<CVelmaroView*> ApplicationShell::ViewsOfDocument(const CVelmaroView& view) const
{
    std::vector<CVelmaroView*> views;
    if (const DocumentSession* session = SessionOf(view)) {
        for (const CMDIVelmaroChild* frame : session->Frames()) {
            // Windows whose edit widget is not a CVelmaroView are left out, so the list holds no
            // null pointers.
            if (CVelmaroView* other = CVelmaroView::Of(frame->EditView()))
                views.push_back(other);
        }
    }
    return views;
}

bool ApplicationShell::IsActiveView(const CVelmaroView& view) const
{
    const CMainFrame* frame = MainFrame();
    // Without a main window there is no other view to compare with, so the view counts as active.
    if (!frame)
        return true;
    const CMDIVelmaroChild* child = frame->ActiveChild();
    return child && child->EditView() == &view;
}

void ApplicationShell::EnableDocumentWindow(const CVelmaroView& view, bool enable)
{
    // The window itself stays enabled, so that it stays the active one and the commands of the
    // menus and toolbars still reach its view.
    if (CMDIVelmaroChild* window = WindowOf(view))
        window->widget()->setEnabled(enable);
}

bool ApplicationShell::HasSectionTabs(const CVelmaroView& view) const { return TabsOf(view) != nullptr; }

void ApplicationShell::SetSectionTabs(const CVelmaroView& view, const QStringList& labels, int current)
{
    if (CMyTabCtrl* tabs = TabsOf(view))
        tabs->SetSectionTabs(labels, current);
}

void ApplicationShell::ActivateSectionTab(const CVelmaroView& view, int index, bool revealNeighbours)
{
    if (CMyTabCtrl* tabs = TabsOf(view))
        tabs->ActivateSectionTab(index, revealNeighbours);
}

void ApplicationShell::SetActiveTabColour(const CVelmaroView& view, const QColor& colour)
{
    if (CMyTabCtrl* tabs = TabsOf(view))
        tabs->SetActiveTabColour(colour);
}

// The menu belongs to the main window, so the view is not needed. The position is in screen
// coordinates.
void ApplicationShell::ShowContextMenu(CVelmaroView&, const QPoint& globalPos)
{
    if (CMainFrame* frame = MainFrame())
        frame->ShowContextMenu(globalPos);
}

void ApplicationShell::ShowStatusPanes(bool pageMode)
{
    if (CMainFrame* frame = MainFrame())
        frame->ShowDocumentPanes(pageMode);
}

void ApplicationShell::ShowPagePane(bool show)
{
    if (CMainFrame* frame = MainFrame())
        frame->ShowPagePane(show);
}

void ApplicationShell::ClearStatusPanes()
{
    if (CMainFrame* frame = MainFrame())
        frame->ClearDocumentPanes();
}

void ApplicationShell::BeginProgress(int maximum)
{
    if (CMainFrame* frame = MainFrame())
        frame->BeginProgress(maximum);
}

void ApplicationShell::SetProgress(int value)
{
    if (CMainFrame* frame = MainFrame())
        frame->SetProgress(value);
}

void ApplicationShell::EndProgress()
{
    if (CMainFrame* frame = MainFrame())
        frame->EndProgress();
}

void ApplicationShell::AddRecentFile(const QString& path) { m_app.RecentFiles().Add(path); }

bool ApplicationShell::ShowPrintPreview(const CVelmaroView&, QWidget* preview, QToolBar* toolbar)
{
    CMainFrame* frame = MainFrame();
    // One preview at a time. On false neither the preview nor the toolbar has been passed on, so
    // the caller still has both to deal with.
    if (!frame || frame->PrintPreview())
        return false;
    frame->ShowPrintPreview(preview, toolbar);
    return true;
}

void ApplicationShell::EndPrintPreview(const CVelmaroView&)
{
    if (CMainFrame* frame = MainFrame())
        frame->EndPrintPreview();
}

void ApplicationShell::SetStatusMessage(const QString& text)
{
    if (CMainFrame* frame = MainFrame())
        frame->SetStatusMessage(text);
}

// The application keeps this flag as an int, as it does the two play settings below; they are
// written as 1 or 0, and any other value than 0 reads as true.
void ApplicationShell::SetPaintingSuspended(bool suspended) { m_app.PaintingSuspended = suspended ? 1 : 0; }

bool ApplicationShell::PaintingSuspended() const { return m_app.PaintingSuspended != 0; }

std::optional<DisplayColours> ApplicationShell::Colours() const
{
    // Matched by position: the hidden note colour comes last, after the two selection colours.
    // This shell has colours to give in each case, so the optional is never empty.
    return DisplayColours{m_app.BackgroundColour, m_app.SymbolColour,         m_app.DimmedNoteColour,
                          m_app.SelectionColour,  m_app.SelectionShadeColour, m_app.HiddenNoteColour};
}

// Only stores the colours; nothing is repainted from here.
void ApplicationShell::SetColours(const DisplayColours& colours)
{
    m_app.BackgroundColour = colours.background;
    m_app.SymbolColour = colours.symbol;
    m_app.DimmedNoteColour = colours.dimmedNote;
    m_app.SelectionColour = colours.selection;
    m_app.SelectionShadeColour = colours.selectionShade;
    m_app.HiddenNoteColour = colours.hiddenNote;
}

int ApplicationShell::PaperBack() const { return m_app.PaperBack; }

void ApplicationShell::SetPaperBack(int paperBack) { m_app.PaperBack = paperBack; }

const QBrush* ApplicationShell::PaperTexture(int paperBack) const { return m_app.Paper().Brush(paperBack); }

bool ApplicationShell::PlayRepeats() const { return m_app.PlayRepeats != 0; }

void ApplicationShell::SetPlayRepeats(bool play) { m_app.PlayRepeats = play ? 1 : 0; }

bool ApplicationShell::PlayAllSections() const { return m_app.PlayAllSections != 0; }

void ApplicationShell::SetPlayAllSections(bool playAll) { m_app.PlayAllSections = playAll ? 1 : 0; }
