/*
 * Keeps one index into the entries a derived page supplies, and the buttons in step with it.
 * Moving, deleting and refreshing end in ShowEntry or ShowNone, which hold m_guard at 0 while the
 * fields change so that UserChange returns false. MakeNavigation must have run before any of
 * these, as they use the buttons without a null check.
 */
#include "dialogs/measure-attributes/BarEntriesPage.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/measure-attributes/MeasureBoxHost.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

BarEntriesPage::BarEntriesPage(MeasureBoxHost& host, QWidget* parent) : BarAttribPage(host, parent) {}

QHBoxLayout* BarEntriesPage::MakeNavigation()
{
    m_new = MakeButton(*this, IDC_NEW, tr("&New"));
    m_delete = MakeButton(*this, IDC_DELETE, tr("&Delete"));
    m_previous = MakeButton(*this, IDC_PREVIOUS, tr("&Previous"));
    m_next = MakeButton(*this, IDC_NEXT, tr("Ne&xt"));
    ConnectReported(m_new, &QPushButton::clicked, [this] { NewEntry(); });
    ConnectReported(m_delete, &QPushButton::clicked, [this] { DeleteShown(); });
    ConnectReported(m_next, &QPushButton::clicked, [this] { ShowNext(); });
    ConnectReported(m_previous, &QPushButton::clicked, [this] { ShowPrevious(); });
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {m_new, m_delete, m_previous, m_next})
        row->addWidget(b);
    return row;
}

void BarEntriesPage::EnableEntry(bool on)
{
    for (QWidget* w : EntryControls())
        w->setEnabled(on);
    m_delete->setEnabled(on);
}

void BarEntriesPage::ShowEntry(int index)
{
    m_guard = 0;
    m_index = index;
    FillFields(index);
    m_previous->setEnabled(index > 0);
    // With 3 entries, index 2 fails 2 < 2 and disables the button.
    m_next->setEnabled(index < EntryCount() - 1);
    m_guard = 1;
}

void BarEntriesPage::ShowNone()
{
    m_guard = 0;
    // Stays -1 after the guard is back at 1, so UserChange remains false until an entry is shown.
    m_index = -1;
    ClearFields();
    EnableEntry(false);
    m_next->setEnabled(false);
    m_previous->setEnabled(false);
    m_guard = 1;
}

void BarEntriesPage::ShowAdded()
{
    // The new entry must already be counted and stand last, or an older one is shown.
    ShowEntry(EntryCount() - 1);
    EnableEntry(true);
    m_next->setEnabled(false);
}

void BarEntriesPage::Refresh()
{
    if (EntryCount() == 0) {
        ShowNone();
        return;
    }
    ShowEntry(0);
    // ShowEntry leaves the entry controls as they are, so they are enabled here in case ShowNone
    // had disabled them.
    EnableEntry(true);
}

void BarEntriesPage::ShowNext()
{
    if (m_index + 1 < EntryCount())
        ShowEntry(m_index + 1);
}

void BarEntriesPage::ShowPrevious()
{
    if (m_index > 0)
        ShowEntry(m_index - 1);
}

void BarEntriesPage::DeleteShown()
{
    if (m_index < 0)
        return;
    EraseEntry(m_index);
    // The entry before the deleted one comes up: deleting 2 shows 1. Deleting 0 shows 0 again, now
    // the entry that followed it.
    const int index = std::max(m_index - 1, 0);
    if (EntryCount() == 0) {
        ShowNone();
        // ShowNone has just disabled the other three buttons, so the focus goes to the one still
        // usable.
        m_new->setFocus();
    } else {
        ShowEntry(index);
    }
    Host().MarkModified();
    Host().UpdateAllViews(MeasureBoxHint::Section);
}
