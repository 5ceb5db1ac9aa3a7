/*
 * Ties a document window's life to its session. The constructor registers the window as a frame,
 * closeEvent asks the session whether the frame may go, and LeaveSession unregisters it after an
 * accepted close or, at the latest, in the destructor. A window without a session closes without a
 * question.
 */
#include "app/CMDIVelmaroChild.h"

#include "app/CTabbedView.h"
#include "app/DocumentSession.h"
#include "platform/ReportedCall.h"
#include "view/AttributeBox.h"
#include "view/CVelmaroView.h"

#include <QCloseEvent>

#include <initializer_list>
#include <utility>

CMDIVelmaroChild::CMDIVelmaroChild(DocumentSession* session, QWidget* parent)
    : QMdiSubWindow(parent), m_session(session), m_tabbedView(new CTabbedView(new CVelmaroView(session)))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_tabbedView);
    setWindowState(Qt::WindowMaximized);
    if (m_session)
        m_session->AddFrame(this);
}

CMDIVelmaroChild::~CMDIVelmaroChild() { LeaveSession(); }

void CMDIVelmaroChild::closeEvent(QCloseEvent* event)
{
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
    // The pointer is cleared before the call, so the destructor that follows an accepted close
    // finds null and RemoveFrame runs once per window.
    if (DocumentSession* session = std::exchange(m_session, nullptr))
        session->RemoveFrame(this);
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
        // The cast gives null for a box that does not exist, which is then passed over.
        if (auto* window = dynamic_cast<QWidget*>(box))
            window->setVisible(activate);
    }
}
