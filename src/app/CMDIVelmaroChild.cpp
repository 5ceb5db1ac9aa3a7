#include "app/CMDIVelmaroChild.h"

#include "app/CTabbedView.h"

CMDIVelmaroChild::CMDIVelmaroChild(QWidget* parent)
    : QMdiSubWindow(parent), m_tabbedView(new CTabbedView(CreateEditView()))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_tabbedView);
    setWindowState(Qt::WindowMaximized);
}

QWidget* CMDIVelmaroChild::EditView() const { return m_tabbedView->EditView(); }

CommandTarget* CMDIVelmaroChild::ViewTarget() const { return dynamic_cast<CommandTarget*>(EditView()); }

QWidget* CMDIVelmaroChild::CreateEditView()
{
    // A blank page until the document has an editing view of its own.
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("EditView"));
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}
