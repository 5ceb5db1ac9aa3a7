#include "app/windows/CMDIVelmaroChild.h"

#include "app/windows/CMyTabCtrl.h"
#include "app/windows/CTabbedView.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/attribute-boxes/AttributeBox.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/ReportedCall.h"
#include "view/CVelmaroView.h"

#include <QCloseEvent>

#include <initializer_list>
#include <utility>

namespace {
// The edit view of a window on the session's document, with the section tabs below it switching
// its sections.
CTabbedView* MakeTabbedView(DocumentSession& session)
{
    auto* view = new CVelmaroView(session.Doc());
    auto* tabbed = new CTabbedView(view);
    CMyTabCtrl* tabs = tabbed->TabControl();
    tabs->SetClient(view);
    tabs->SetTooltipProvider([view](int index) { return view->SectionTabTooltip(index); });
    return tabbed;
}
} // namespace

CMDIVelmaroChild::CMDIVelmaroChild(DocumentSession& session, QWidget* parent)
    : QMdiSubWindow(parent), m_session(&session), m_tabbedView(MakeTabbedView(session))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_tabbedView);
    session.AddFrame(this);
}

CMDIVelmaroChild::~CMDIVelmaroChild() { LeaveSession(); }

void CMDIVelmaroChild::closeEvent(QCloseEvent* event)
{
    // An open text editor stores its text first, so that the save question sees it; an editor that
    // stays open keeps the window open.
    if (!CloseTextEditor()) {
        event->ignore();
        return;
    }
    // The save question may save the document; a failure there keeps the window open.
    bool mayClose = !m_session;
    if (m_session)
        RunReported([&] { mayClose = m_session->CanCloseFrame(this); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        LeaveSession();
}

void CMDIVelmaroChild::LeaveSession()
{
    if (DocumentSession* session = std::exchange(m_session, nullptr))
        session->RemoveFrame(this);
}

bool CMDIVelmaroChild::CloseTextEditor()
{
    CVelmaroView* view = CVelmaroView::Of(EditView());
    return !view || view->CloseTextEditor();
}

QWidget* CMDIVelmaroChild::EditView() const { return m_tabbedView->EditView(); }

CommandTarget* CMDIVelmaroChild::ViewTarget() const { return dynamic_cast<CommandTarget*>(EditView()); }

void CMDIVelmaroChild::OnMDIActivate(bool activate)
{
    const CVelmaroView* view = CVelmaroView::Of(EditView());
    if (!view)
        return;
    // The boxes are windows of their own, owned by the view.
    for (AttributeBox* box : {view->MeasureBox, view->NoteBox}) {
        if (auto* window = dynamic_cast<QWidget*>(box))
            window->setVisible(activate);
    }
}
