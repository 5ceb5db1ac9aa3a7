// A document window inside the main window: a maximised tab of the document area that holds
// the document's tabbed view.
#pragma once

#include "platform/CommandTarget.h"

#include <QMdiSubWindow>

class CTabbedView;

class CMDIVelmaroChild : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit CMDIVelmaroChild(QWidget* parent = nullptr);

    CTabbedView* TabbedView() const { return m_tabbedView; }
    // The window's edit view and, when it handles commands, that view as the first target
    // of the command route.
    QWidget* EditView() const;
    CommandTarget* ViewTarget() const;

private:
    static QWidget* CreateEditView();

    CTabbedView* m_tabbedView;
};
