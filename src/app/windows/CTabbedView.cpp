/*
 * Lays out the edit view above the section tabs and keeps a tab chosen early until the first
 * update makes it active.
 */
#include "app/windows/CTabbedView.h"

#include "app/windows/CMyTabCtrl.h"

#include <QVBoxLayout>

CTabbedView::CTabbedView(QWidget* editView, QWidget* parent)
    : QWidget(parent), m_editView(editView), m_tabs(new CMyTabCtrl(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_editView, 1);
    layout->addWidget(m_tabs);
    setFocusProxy(m_editView);
}

void CTabbedView::OnInitialUpdate()
{
    m_ready = true;
    // The default of -1 means none was chosen.
    if (m_firstActiveTab >= 0)
        m_tabs->SetActiveTab(m_firstActiveTab);
}
