/*
 * Keeps the tab strip and the client view's current section in step. A tab the user picks arrives
 * through currentChanged and moves the view, while SetActiveTab moves the view first and the strip
 * after it. Two flags, one for rebuilding and one for activating, stop the strip's own changes
 * from coming back as section switches. The rebuilding flag also hides the strip, and nested
 * guards restore it in turn.
 */
#include "app/windows/CMyTabCtrl.h"

#include "app/CVelmaroApp.h"
#include "platform/services/ReportedCall.h"
#include "view/hosts/SectionTabClient.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolTip>

namespace {
// Marks the client view as rebuilding while a click on the strip is handled.
class ClientRebuilding {
public:
    explicit ClientRebuilding(SectionTabClient* client) : m_client(client)
    {
        if (m_client)
            m_client->SetTabsRebuilding(true);
    }
    ~ClientRebuilding()
    {
        if (m_client)
            m_client->SetTabsRebuilding(false);
    }

private:
    SectionTabClient* m_client;
};
} // namespace

CMyTabCtrl::CMyTabCtrl(QWidget* parent) : QTabBar(parent)
{
    setShape(QTabBar::RoundedSouth);
    setDocumentMode(true);
    setExpanding(false);
    setUsesScrollButtons(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabBar::currentChanged, this, &CMyTabCtrl::OnCurrentChanged);
    UpdateVisibility();
}

bool CMyTabCtrl::SetActiveTab(int index)
{
    if (index == currentIndex())
        return true;
    SwitchSection(index);
    PaintingSuspension suspended;
    // setCurrentIndex emits currentChanged before it returns; without the flag OnCurrentChanged
    // would run SwitchSection again.
    m_activating = true;
    setCurrentIndex(index);
    m_activating = false;
    // QTabBar ignores an index that has no tab, so the result is then false.
    return currentIndex() == index;
}

void CMyTabCtrl::ActivateSectionTab(int index, bool revealNeighbours)
{
    if (index < 0 || index >= count())
        return;
    SetActiveTab(index);
    if (!revealNeighbours || count() <= 2)
        return;
    // The tab row scrolls to the tab it makes current; passing over the neighbours first leaves
    // them in view as well. No section changes meanwhile.
    const QSignalBlocker blocker(this);
    // For tab 4 the order is 3, 5, 4: the tab itself comes last so that it ends up current. At
    // either end the missing neighbour is skipped.
    for (const int tab : {index - 1, index + 1, index}) {
        if (tab >= 0 && tab < count())
            setCurrentIndex(tab);
    }
}

void CMyTabCtrl::SetSectionTabs(const QStringList& labels, int current)
{
    // QTabBar makes the first tab added current and signals it; without the guard that would send
    // the view to section 0. The guard must outlive setCurrentIndex below for the same reason.
    const RebuildGuard guard(*this);
    RemoveAllTabs();
    for (const QString& label : labels)
        addTab(label);
    setCurrentIndex(current);
}

void CMyTabCtrl::SwitchSection(int index)
{
    // The index is -1 when the last tab goes. A view already at the section is left alone, so its
    // position there is kept.
    if (m_client && index >= 0 && index != m_client->CurrentSectionIndex() && m_client->IsLaidOut())
        m_client->GoToSection(index, 0, 1);
}

void CMyTabCtrl::OnCurrentChanged(int index)
{
    if (m_rebuilding || m_activating)
        return;
    PaintingSuspension suspended;
    // A click, the wheel or a key on the strip switches the section from the event loop.
    RunReported([&] { SwitchSection(index); });
}

CMyTabCtrl::RebuildGuard::RebuildGuard(CMyTabCtrl& tabs) : m_tabs(tabs), m_wasRebuilding(tabs.m_rebuilding)
{
    m_tabs.m_rebuilding = true;
    m_tabs.UpdateVisibility();
}

CMyTabCtrl::RebuildGuard::~RebuildGuard()
{
    // Restoring the old value, not false, keeps the strip hidden when RemoveAllTabs ends its guard
    // inside that of SetSectionTabs.
    m_tabs.m_rebuilding = m_wasRebuilding;
    m_tabs.UpdateVisibility();
}

void CMyTabCtrl::RemoveAllTabs()
{
    RebuildGuard guard(*this);
    while (count() > 0)
        removeTab(count() - 1);
}

bool CMyTabCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_tooltipProvider) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = tabAt(help->pos());
        const QString text = index >= 0 ? m_tooltipProvider(index) : QString();
        // With no text of its own to show, the event goes on to QTabBar, which shows the tab's own
        // tip.
        if (!text.isEmpty()) {
            QToolTip::showText(help->globalPos(), text, this, tabRect(index));
            return true;
        }
    }
    return QTabBar::event(event);
}

void CMyTabCtrl::mousePressEvent(QMouseEvent* event)
{
    // Where the style selects tabs on press, the base call switches the section before it returns,
    // so the client stays marked throughout.
    ClientRebuilding rebuilding(m_client);
    QTabBar::mousePressEvent(event);
}

// Qt sends this in place of the second press; without the base call it selects no tab.
void CMyTabCtrl::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void CMyTabCtrl::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    UpdateVisibility();
}

void CMyTabCtrl::tabRemoved(int index)
{
    QTabBar::tabRemoved(index);
    UpdateVisibility();
}

void CMyTabCtrl::UpdateVisibility() { setVisible(!m_rebuilding && count() > 1); }

void CMyTabCtrl::SetActiveTabColour(const QColor& colour)
{
    m_activeTabColour = colour;
    setStyleSheet(QStringLiteral("QTabBar::tab:selected { background: %1; }").arg(colour.name()));
    repaint();
}
