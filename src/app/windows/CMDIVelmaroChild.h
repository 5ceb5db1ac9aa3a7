// A document window inside the main window: a maximised tab of the document area that holds
// the document's tabbed view.
#pragma once

#include "platform/services/CommandTarget.h"

#include <QMdiSubWindow>

class CTabbedView;
class DocumentSession;

class CMDIVelmaroChild : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT
public:
    // A window on the session's document; it joins the session's windows and leaves them when
    // it is destroyed.
    explicit CMDIVelmaroChild(DocumentSession& session, QWidget* parent = nullptr);
    ~CMDIVelmaroChild() override;

    DocumentSession* Session() const { return m_session; }
    CTabbedView* TabbedView() const { return m_tabbedView; }
    // The window's edit view and, when it handles commands, that view as the first target
    // of the command route.
    QWidget* EditView() const;
    CommandTarget* ViewTarget() const;

    // The window became the active document window (true) or stopped being it (false): the
    // floating attribute boxes of its edit view show or hide with it.
    void OnMDIActivate(bool activate);
    // The edit view's open text editor closes as its close box closes it, storing its text; false
    // when it stays open.
    bool CloseTextEditor();

protected:
    // The last window of a modified document asks whether to save it first.
    void closeEvent(QCloseEvent* event) override;

private:
    // A closed or destroyed window no longer shows the document.
    void LeaveSession();

    DocumentSession* m_session;
    CTabbedView* m_tabbedView;
};
