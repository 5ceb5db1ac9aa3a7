/*
 * Shows each section's print flag as membership of one of two lists and changes the flag when an
 * entry crosses over. OnInitDialog builds both lists from the document, and both buttons go
 * through Move. The entry text is the link back to the document: SectionEntries makes it from the
 * section index and recovers the index from it.
 */
#include "dialogs/page-layout/CPrintOptPage4.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/base/SectionEntries.h"
#include "dialogs/page-layout/PageOptionsReceiver.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroDoc.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QListWidget* MakeList(QWidget& page, int id)
{
    auto* list = new QListWidget(&page);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetControlId(*list, id);
    return list;
}
} // namespace

CPrintOptPage4::CPrintOptPage4(CVelmaroDoc& doc, PageOptionsReceiver* view, QWidget* parent)
    : OptionPage(tr("Print Selection"), parent),
      m_doc(doc),
      m_view(view),
      m_printed(MakeList(*this, IDC_PRINTED)),
      m_notPrinted(MakeList(*this, IDC_NOT_PRINTED)),
      m_stopPrinting(MakeButton(*this, IDC_STOP_PRINTING, QStringLiteral("->"))),
      m_printAgain(MakeButton(*this, IDC_PRINT_AGAIN, QStringLiteral("<-")))
{
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stopPrinting);
    buttons->addWidget(m_printAgain);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeLabel(*this, tr("Sections to be printed"), m_printed), 0, 0);
    grid->addWidget(MakeLabel(*this, tr("Sections not to be printed"), m_notPrinted), 0, 2);
    grid->addWidget(m_printed, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(m_notPrinted, 1, 2);

    // With three sections listed, two selected ones move, but selecting all three does nothing
    // because 3 < 3 fails.
    connect(m_stopPrinting, &QPushButton::clicked, this, [this] {
        // At least one section stays printed.
        if (m_printed->selectedItems().size() < m_printed->count())
            Move(*m_printed, *m_notPrinted, 0);
    });
    // No such guard is needed here, as the list of unprinted sections may become empty.
    connect(m_printAgain, &QPushButton::clicked, this, [this] { Move(*m_notPrinted, *m_printed, 1); });

    SetHelpControls({IDC_PRINTED, IDC_NOT_PRINTED, IDC_STOP_PRINTING, IDC_PRINT_AGAIN});
}

void CPrintOptPage4::OnInitDialog()
{
    m_printed->clear();
    m_notPrinted->clear();
    // The last index is inclusive. Adding in index order gives both lists the document order that
    // Move's insertion relies on.
    for (int i = 0; i <= m_doc.GetLastSectionIndex(); ++i) {
        const CPiece& section = m_doc.GetSection(i);
        (section.printThisSection ? m_printed : m_notPrinted)->addItem(SectionEntries::Entry(i, section.title));
    }
}

void CPrintOptPage4::Move(QListWidget& from, QListWidget& to, int printFlag)
{
    // The rows are gathered in ascending order, which the removal at the end depends on.
    QList<int> rows;
    for (int row = 0; row < from.count(); ++row) {
        if (from.item(row)->isSelected())
            rows << row;
    }
    if (rows.isEmpty())
        return;
    for (const int row : std::as_const(rows)) {
        const QString entry = from.item(row)->text();
        const int index = SectionEntries::SectionOf(entry);
        if (index < 0 || index > m_doc.GetLastSectionIndex())
            continue;
        // The flag changes before the next entry is placed, so that entry counts this one. If 3 is
        // already unprinted and 0 and 2 are moved there, 0 goes to position 0 and 2 to position 1,
        // giving 0, 2, 3.
        m_doc.GetSection(index).printThisSection = printFlag;
        // The sections before it that share its new flag are listed before it.
        int position = 0;
        for (int i = 0; i < index; ++i)
            position += (m_doc.GetSection(i).printThisSection != 0) == (printFlag != 0) ? 1 : 0;
        to.insertItem(position, entry);
    }
    // Removing from the bottom up keeps the remaining row numbers valid. takeItem gives up
    // ownership, so the item must be deleted here.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        delete from.takeItem(*it);
    if (m_view)
        SetModified();
}
