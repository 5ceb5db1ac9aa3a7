/*
 * Moves sections between a list of those available and a list of those to copy, and keeps one flag
 * per section in CopyFlags. Both buttons work through MoveSelected, which takes the selected
 * entries from one list, sets their flags and inserts them into the other list in section order.
 * The flags follow the moves directly, so nothing is left to collect on OK.
 */
#include "dialogs/small/CDialogSectionSelector.h"

#include "dialogs/base/SectionEntries.h"
#include "model/document/VelmaroDoc.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QListWidget* MakeList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

// The row before which an entry of that section goes to keep the list in document order.
int RowFor(const QListWidget& list, int section)
{
    // Binary search for the first entry whose section is not below the given one; the list must
    // already be in order. With sections 0, 2 and 5, looking for 3 tests row 1, then row 2, and
    // returns 2.
    int low = 0;
    int high = list.count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (SectionEntries::SectionOf(list.item(middle)->text()) < section)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

CDialogSectionSelector::CDialogSectionSelector(const CVelmaroDoc& doc, QWidget* parent)
    : ModalDialog(parent),
      m_doc(doc),
      m_available(MakeList(this)),
      m_toCopy(MakeList(this)),
      m_add(new QPushButton(QStringLiteral("->"), this)),
      m_remove(new QPushButton(QStringLiteral("<-"), this))
{
    setWindowTitle(tr("Section Selection"));
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(m_add);
    moves->addWidget(m_remove);
    moves->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Sections available"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Sections to be copied"), this), 0, 2);
    grid->addWidget(m_available, 1, 0);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(m_toCopy, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    connect(m_add, &QPushButton::clicked, this, &CDialogSectionSelector::OnAdd);
    connect(m_remove, &QPushButton::clicked, this, &CDialogSectionSelector::OnRemove);
}

void CDialogSectionSelector::OnInitDialog()
{
    CopyFlags.assign(size_t(m_doc.GetLastSectionIndex() + 1), 0);
    m_available->addItems(SectionEntries::Of(m_doc));
}

void CDialogSectionSelector::OnAdd()
{
    // Refused when the selection covers the whole list, so at least one section stays available.
    if (m_available->selectedItems().size() == m_available->count())
        return;
    MoveSelected(*m_available, *m_toCopy, 1);
}

void CDialogSectionSelector::OnRemove() { MoveSelected(*m_toCopy, *m_available, 0); }

void CDialogSectionSelector::MoveSelected(QListWidget& from, QListWidget& to, int flag)
{
    // Runs from the bottom up because takeItem shifts the rows after the one taken.
    for (int row = from.count() - 1; row >= 0; --row) {
        if (!from.item(row)->isSelected())
            continue;
        // takeItem gives up the list's ownership, and insertItem below hands the item to the other
        // list.
        QListWidgetItem* item = from.takeItem(row);
        const int section = SectionEntries::SectionOf(item->text());
        if (section >= 0 && size_t(section) < CopyFlags.size())
            CopyFlags[size_t(section)] = flag;
        to.insertItem(RowFor(to, section), item);
    }
}
