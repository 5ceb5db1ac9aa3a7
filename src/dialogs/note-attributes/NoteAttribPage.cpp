/*
 * Lays out a page's picture buttons in a grid and finds the bar under the caret. ActionPage fills
 * the grid from a table of entries and sends each click to the subclass's OnButton. The grid
 * places buttons by a running count, so the order of adding decides the position.
 */
#include "dialogs/note-attributes/NoteAttribPage.h"

#include "dialogs/note-attributes/NoteAttribHost.h"
#include "dialogs/note-attributes/NoteAttribPicture.h"
#include "model/sections/Piece.h"

#include <QGridLayout>
#include <QPushButton>

#include <algorithm>

NoteAttribPage::NoteAttribPage(NoteAttribHost& host, const QString& caption, QWidget* parent)
    : QWidget(parent), m_host(host), m_caption(caption), m_grid(new QGridLayout)
{
    m_grid->setSpacing(2);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(m_grid);
    outer->addStretch();
}

QAbstractButton* NoteAttribPage::Button(int control) const
{
    return findChild<QAbstractButton*>(QString::number(control));
}

CBar* NoteAttribPage::CaretBar(int layer) const
{
    CPiece* section = m_host.HostSection();
    const NoteBoxCaret caret = m_host.HostCaret();
    if (!section || caret.staff < 0 || caret.staff >= section->GetStaffCount())
        return nullptr;
    // The current-layer marker is -1 and must become a real index before it subscripts the layers.
    if (layer == kCurrentLayer)
        layer = CPiece::SelectedLayerOf(section->Staff(caret.staff));
    const auto& bars = section->Staff(caret.staff).layers[size_t(layer)];
    if (!bars || caret.measure < 0 || caret.measure >= int(bars->size()))
        return nullptr;
    return (*bars)[size_t(caret.measure)].get();
}

void NoteAttribPage::AddToGrid(QAbstractButton& button)
{
    // With seven to a row, the ninth button (m_placed 8) lands in row 1, column 1.
    m_grid->addWidget(&button, m_placed / kButtonsPerRow, m_placed % kButtonsPerRow);
    ++m_placed;
}

// After nine buttons, row 2 moves the count to 14, while row 1 (7) leaves it at 9.
void NoteAttribPage::StartGridRow(int row) { m_placed = std::max(m_placed, row * kButtonsPerRow); }

ActionPage::ActionPage(NoteAttribHost& host, const QString& caption, std::span<const NoteAttribButton> buttons,
                       QWidget* parent)
    : NoteAttribPage(host, caption, parent)
{
    for (const NoteAttribButton& entry : buttons)
        AddButton(entry);
}

QAbstractButton& ActionPage::AddButton(const NoteAttribButton& button)
{
    auto* widget = new QPushButton(this);
    NoteAttribPicture::Dress(*widget, button);
    AddToGrid(*widget);
    // The handler keeps a reference to the entry, so the table must outlive the page.
    connect(widget, &QAbstractButton::clicked, this, [this, &button] { OnButton(button); });
    return *widget;
}
