/*
 * Runs a set of option pages as tabs and takes their values through CollectPage at two moments, on
 * a tab change and in accept. m_shownTab remembers the page being left, because currentChanged
 * arrives when the tab widget has already switched. m_returningToPage marks the sheet's own switch
 * back to a refused page. Each page's ModifiedChanged signal leads to a fresh decision about
 * Apply.
 */
#include "dialogs/base/OptionSheet.h"

#include "dialogs/base/OptionPage.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

OptionSheet::OptionSheet(const QString& caption, ApplyButton apply, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)), m_buttons(new QDialogButtonBox(this))
{
    // The tabs show whole: the window grows to them rather than scrolling them out of sight.
    m_tabs->setUsesScrollButtons(false);
    setWindowTitle(caption);
    m_buttons->addButton(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_buttons->addButton(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    if (apply == ApplyButton::Shown) {
        m_apply = m_buttons->addButton(QDialogButtonBox::Apply);
        m_apply->setText(tr("&Apply"));
        m_apply->setEnabled(false);
        connect(m_apply, &QPushButton::clicked, this, [this] { OnApplyNow(); });
    }
    connect(m_buttons, &QDialogButtonBox::accepted, this, &OptionSheet::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &OptionSheet::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &OptionSheet::OnTabChanged);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
}

void OptionSheet::AddPage(OptionPage* page)
{
    m_pages.append(page);
    m_tabs->addTab(page, page->Title());
    connect(page, &OptionPage::ModifiedChanged, this, &OptionSheet::UpdateApplyButton);
    if (m_shownTab < 0)
        m_shownTab = m_tabs->currentIndex();
}

OptionPage* OptionSheet::ActivePage() const { return qobject_cast<OptionPage*>(m_tabs->currentWidget()); }

QPushButton* OptionSheet::OkButton() const { return m_buttons->button(QDialogButtonBox::Ok); }

QPushButton* OptionSheet::CancelButton() const { return m_buttons->button(QDialogButtonBox::Cancel); }

QPushButton* OptionSheet::ApplyNowButton() const { return m_apply; }

void OptionSheet::CancelToClose() { CancelButton()->setText(tr("Close")); }

bool OptionSheet::CollectPage(OptionPage& page)
{
    if (page.UpdateData(true))
        return true;
    // setCurrentWidget emits currentChanged at once. Without the flag, a refusal during OK would
    // make OnTabChanged collect the page that happened to be in front.
    m_returningToPage = true;
    m_tabs->setCurrentWidget(&page);
    // Updated by hand, since OnTabChanged returns early while the flag is set.
    m_shownTab = m_tabs->currentIndex();
    m_returningToPage = false;
    if (QWidget* field = page.FailedField())
        field->setFocus();
    return false;
}

void OptionSheet::accept()
{
    // Two passes, so that no OnOK runs until every page has been accepted. If the third page
    // refuses, the first two have stored their values but none has done its OK step.
    for (OptionPage* page : std::as_const(m_pages)) {
        if (!CollectPage(*page))
            return;
    }
    for (OptionPage* page : std::as_const(m_pages)) {
        if (page->IsInitialised())
            page->OnOK();
    }
    QDialog::accept();
}

void OptionSheet::OnTabChanged(int index)
{
    if (m_returningToPage)
        return;
    // The page left must give up its values first; a refusal brings the user back to it.
    auto* left = qobject_cast<OptionPage*>(m_tabs->widget(m_shownTab));
    if (left && left != m_tabs->widget(index) && !CollectPage(*left))
        return;
    // Reached only when the page left gave up its values. Going from tab 0 to tab 2, m_shownTab is
    // still 0 until here; after a refusal it stays 0.
    m_shownTab = index;
}

void OptionSheet::UpdateApplyButton()
{
    if (!m_apply)
        return;
    // The signal tells of one page only, and another may still hold changes, so the pages are all
    // asked again.
    bool modified = false;
    for (const OptionPage* page : std::as_const(m_pages))
        modified = modified || page->IsModified();
    m_apply->setEnabled(modified);
}
