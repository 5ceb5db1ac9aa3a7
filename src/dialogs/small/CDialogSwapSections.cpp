/*
 * Applies a move to the document first and then mirrors it in the list by swapping two texts. The
 * row number doubles as the section index handed to the document, so the list must keep the
 * document's order or the next move would hit another section.
 */
#include "dialogs/small/CDialogSwapSections.h"

#include "dialogs/base/SectionEntries.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/ReportedCall.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CDialogSwapSections::CDialogSwapSections(CVelmaroDoc& doc, QWidget* parent)
    : ModalDialog(parent),
      m_doc(doc),
      m_sections(new QListWidget(this)),
      m_up(new QPushButton(tr("Move &Up"), this)),
      m_down(new QPushButton(tr("Move &Down"), this))
{
    setWindowTitle(tr("Reorder Sections"));
    auto* moves = new QVBoxLayout;
    moves->addWidget(m_up);
    moves->addWidget(m_down);
    moves->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(m_sections);
    row->addLayout(moves);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(MakeButtons(QDialogButtonBox::Ok));
    connect(m_up, &QPushButton::clicked, this, [this] { RunReported([this] { Move(true); }); });
    connect(m_down, &QPushButton::clicked, this, [this] { RunReported([this] { Move(false); }); });
    // A click on the empty part of the list must not leave it without a chosen entry.
    connect(m_sections, &QListWidget::itemSelectionChanged, this, [this] {
        // Choosing a row emits this signal again; the nested call finds a selection and stops
        // there.
        if (m_sections->count() > 0 && m_sections->selectedItems().isEmpty())
            m_sections->setCurrentRow(std::max(m_sections->currentRow(), 0));
    });
}

void CDialogSwapSections::OnInitDialog()
{
    m_sections->addItems(SectionEntries::Of(m_doc));
    m_sections->setCurrentRow(0);
    m_sections->setFocus();
}

void CDialogSwapSections::Move(bool up)
{
    const int row = m_sections->currentRow();
    // The document decides whether the move is possible. A false result leaves the list untouched,
    // and a true one means that the neighbouring row used below exists.
    if (row < 0 || !m_doc.MoveSection(row, up))
        return;
    const int other = up ? row - 1 : row + 1;
    QListWidgetItem* moved = m_sections->item(row);
    QListWidgetItem* neighbour = m_sections->item(other);
    const QString text = moved->text();
    moved->setText(neighbour->text());
    neighbour->setText(text);
    // The choice follows the moved section, so repeated clicks carry it further: from row 2, two
    // clicks on "Move &Up" bring it to row 0.
    m_sections->setCurrentRow(other);
}
