#include "dialogs/attribute-boxes/CMyPropertySheet.h"

#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/HelpRequest.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
// Tabs as large as the largest page they hold or may hold and as their widest tab bar; a tab
// widget's own size is that of its largest page, and bounds the tab bar to a few tabs when the
// tabs may scroll.
class SheetTabs : public QTabWidget {
public:
    explicit SheetTabs(QWidget* parent) : QTabWidget(parent) {}

    QSize sizeHint() const override
    {
        return Around(Largest([](const QWidget& page) { return page.sizeHint().expandedTo(page.minimumSizeHint()); }),
                      tabBar()->sizeHint().expandedTo(m_otherBars));
    }
    QSize minimumSizeHint() const override
    {
        return Around(Largest([](const QWidget& page) { return page.minimumSizeHint().expandedTo(page.minimumSize()); }),
                      tabBar()->minimumSizeHint().expandedTo(m_otherBars));
    }

    // Returns whether the possible pages or tab bars changed.
    bool SetPossible(const std::vector<QWidget*>& pages, const std::vector<QStringList>& tabSets)
    {
        std::vector<QPointer<QWidget>> kept(pages.begin(), pages.end());
        if (kept == m_otherPages && tabSets == m_otherTabSets)
            return false;
        m_otherPages = std::move(kept);
        m_otherTabSets = tabSets;
        m_otherBars = QSize(0, 0);
        for (const QStringList& captions : tabSets) {
            // A bar of the same font and style, never shown, measures the tabs.
            QTabBar probe;
            probe.setFont(tabBar()->font());
            for (const QString& caption : captions)
                probe.addTab(caption);
            m_otherBars = m_otherBars.expandedTo(probe.sizeHint());
        }
        return true;
    }

private:
    template <class Measure>
    QSize Largest(Measure measure) const
    {
        QSize largest(0, 0);
        for (int i = 0; i < count(); ++i)
            largest = largest.expandedTo(measure(*widget(i)));
        for (const QPointer<QWidget>& page : m_otherPages) {
            if (page)
                largest = largest.expandedTo(measure(*page));
        }
        return largest;
    }
    // The tab widget around a page under its tab bar, the bar no wider than the screen holds.
    QSize Around(QSize page, QSize bar) const
    {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        option.state = QStyle::State_None;
        const QSize frame = style()->sizeFromContents(QStyle::CT_TabWidget, &option, QSize(0, 0), this);
        // What lies around the tabs across the window: its frame, margins and the tabs' frame.
        if (const QScreen* shownOn = screen()) {
            const int around = window()->frameGeometry().width() - width() + frame.width();
            bar.setWidth(std::min(bar.width(), shownOn->availableGeometry().width() - around));
        }
        const QSize content(std::max(page.width(), bar.width()), page.height() + bar.height());
        return style()->sizeFromContents(QStyle::CT_TabWidget, &option, content, this);
    }

    std::vector<QPointer<QWidget>> m_otherPages;
    std::vector<QStringList> m_otherTabSets;
    QSize m_otherBars{0, 0};
};
} // namespace

CMyPropertySheet::CMyPropertySheet(QWidget* parent) : QDialog(parent), m_pages(new SheetTabs(this))
{
    setWindowTitle(LoadString(IDS_APP_TITLE));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    connect(m_pages, &QTabWidget::currentChanged, this, &CMyPropertySheet::TakeSizeOfPage);
}

void CMyPropertySheet::TakeSizeOfPage()
{
    QWidget* page = m_pages->currentWidget();
    if (!page || !page->isVisible())
        return;
    // Controls that a shown page puts in would show, and count in its size, only once the event
    // loop comes round: they show now, as their layout meant them to.
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (control->isHidden() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide)
            && control->parentWidget()->isVisible())
            control->show();
    }
    for (QWidget* part = page; part && !part->isWindow(); part = part->parentWidget())
        part->updateGeometry();
    if (QLayout* windowLayout = window()->layout())
        windowLayout->activate();
}

int CMyPropertySheet::AddPage(QWidget* page, const QString& title) { return m_pages->addTab(page, title); }

void CMyPropertySheet::SetPossiblePages(const std::vector<QWidget*>& pages, const std::vector<QStringList>& tabSets)
{
    if (!static_cast<SheetTabs*>(m_pages)->SetPossible(pages, tabSets))
        return;
    m_pages->updateGeometry();
    if (QLayout* windowLayout = window()->layout())
        windowLayout->activate();
}

void CMyPropertySheet::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::HelpContents)) {
        OnHelpInfo();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CMyPropertySheet::OnHelpInfo() { SendHelpRequest(); }
