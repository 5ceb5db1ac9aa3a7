// The view of every document window: the one edit view above a strip of section tabs.
#pragma once

#include <QWidget>

class CMyTabCtrl;

class CTabbedView : public QWidget {
    Q_OBJECT
public:
    // Takes the edit view as its child; the view reaches the tabs through TabControl().
    explicit CTabbedView(QWidget* editView, QWidget* parent = nullptr);

    CMyTabCtrl* TabControl() const { return m_tabs; }
    // The edit view that every tab shows.
    QWidget* EditView() const { return m_editView; }

    // The first update once the window stands: the tab chosen before it (if any) becomes active.
    void OnInitialUpdate();
    bool IsReady() const { return m_ready; }
    void SetFirstActiveTab(int index) { m_firstActiveTab = index; }

private:
    QWidget* m_editView;
    CMyTabCtrl* m_tabs;
    bool m_ready = false;
    int m_firstActiveTab = -1;
};
