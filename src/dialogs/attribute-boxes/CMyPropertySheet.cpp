#include "dialogs/attribute-boxes/CMyPropertySheet.h"

#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/desktop/HelpRequest.h"

#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Tabs whose size is that of the page they show and of their whole tab bar; a tab widget's own
// is that of its largest page, and bounds the tab bar to a few tabs when the tabs may scroll.
class SheetTabs : public QTabWidget {
public:
    explicit SheetTabs(QWidget* parent) : QTabWidget(parent) {}

    QSize sizeHint() const override
    {
        const QWidget* page = currentWidget();
        return Around(page ? page->sizeHint().expandedTo(page->minimumSizeHint()) : QSize(0, 0), tabBar()->sizeHint());
    }
    QSize minimumSizeHint() const override
    {
        const QWidget* page = currentWidget();
        return Around(page ? page->minimumSizeHint().expandedTo(page->minimumSize()) : QSize(0, 0),
                      tabBar()->minimumSizeHint());
    }

private:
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

void CMyPropertySheet::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::HelpContents)) {
        OnHelpInfo();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CMyPropertySheet::OnHelpInfo() { SendHelpRequest(); }
