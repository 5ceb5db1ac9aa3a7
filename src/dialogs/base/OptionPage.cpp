/*
 * Keeps a page's members and controls in step through one DataExchange per UpdateData call, and
 * reports changes of its modified state by signal.
 */
#include "dialogs/base/OptionPage.h"

#include "dialogs/base/ContextHelp.h"
#include "dialogs/base/DataExchange.h"

OptionPage::OptionPage(const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {}

bool OptionPage::UpdateData(bool store)
{
    if (!m_initialised)
        return true;
    DataExchange dx(store ? DataExchange::Direction::Store : DataExchange::Direction::Load);
    DoDataExchange(dx);
    m_failedField = dx.FailedField();
    return !dx.Failed();
}

void OptionPage::SetModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit ModifiedChanged(modified);
}

void OptionPage::SetHelpControls(QList<int> ids) { m_help = new ContextHelp(*this, std::move(ids)); }

void OptionPage::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        // Must come before OnInitDialog: its default calls UpdateData(false), which returns
        // without loading anything while this flag is false.
        m_initialised = true;
        OnInitDialog();
    }
    QWidget::showEvent(event);
}
