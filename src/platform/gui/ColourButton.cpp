/*
 * A tool button whose icon is a swatch of its current colour and whose popup frame holds a grid of
 * colours and, once enabled, a button that opens the colour dialog. A click on the button shows
 * the popup; a click on a swatch and a choice in the dialog both end in Pick. SetColour stores the
 * colour and redraws the icon without a signal, so a caller that sets the colour isn't told of its
 * own change.
 */
#include "platform/gui/ColourButton.h"

#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Eight hues from dark to light, then the greys from black to white.
constexpr std::array<QRgb, ColourButton::kPaletteColumns * ColourButton::kPaletteRows> kPalette = {
    0x000000, 0x993300, 0x333300, 0x003300, 0x003366, 0x000080, 0x333399, 0x333333,
    0x800000, 0xFF6600, 0x808000, 0x008000, 0x008080, 0x0000FF, 0x666699, 0x808080,
    0xFF0000, 0xFF9900, 0x99CC00, 0x339966, 0x33CCCC, 0x3366FF, 0x800080, 0x969696,
    0xFF00FF, 0xFFCC00, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x00CCFF, 0x993366, 0xC0C0C0,
    0xFF99CC, 0xFFCC99, 0xFFFF99, 0xCCFFCC, 0xCCFFFF, 0x99CCFF, 0xCC99FF, 0xFFFFFF,
};

constexpr int kSwatchSize = 16;
constexpr int kButtonSwatchWidth = 40;

QIcon SwatchIcon(const QColor& colour, QSize size)
{
    QPixmap swatch(size);
    swatch.fill(colour);
    QPainter painter(&swatch);
    painter.setPen(Qt::darkGray);
    // drawRect outlines one pixel beyond the width and height it gets, so both are reduced by one:
    // a 16 pixel swatch takes 15 to keep its right and bottom edges visible.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return QIcon(swatch);
}

} // namespace

ColourButton::ColourButton(QWidget* parent) : QToolButton(parent), m_palette(new QFrame(this, Qt::Popup))
{
    setIconSize(QSize(kButtonSwatchWidth, kSwatchSize));
    m_palette->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(m_palette);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const QList<QColor>& colours = PaletteColours();
    for (int i = 0; i < colours.size(); ++i) {
        auto* swatch = new QToolButton(m_palette);
        swatch->setAutoRaise(true);
        swatch->setIcon(SwatchIcon(colours[i], QSize(kSwatchSize, kSwatchSize)));
        swatch->setToolTip(colours[i].name());
        // The lambda keeps its own copy of the colour. The popup is hidden first, so it is gone
        // before receivers of ColourPicked run.
        connect(swatch, &QToolButton::clicked, this, [this, colour = colours[i]] {
            m_palette->hide();
            Pick(colour);
        });
        // Fills the grid row by row: with 8 columns, index 10 lands in row 1, column 2.
        grid->addWidget(swatch, i / kPaletteColumns, i % kPaletteColumns);
    }
    layout->addLayout(grid);
    connect(this, &QToolButton::clicked, this, &ColourButton::ShowPalette);
    UpdateSwatch();
}

const QList<QColor>& ColourButton::PaletteColours()
{
    static const QList<QColor> colours = [] {
        QList<QColor> list;
        for (const QRgb rgb : kPalette)
            list.append(QColor(rgb));
        return list;
    }();
    return colours;
}

void ColourButton::SetColour(const QColor& colour)
{
    m_colour = colour;
    UpdateSwatch();
}

void ColourButton::EnableOtherButton(const QString& label)
{
    if (!m_other) {
        m_other = new QPushButton(m_palette);
        m_palette->layout()->addWidget(m_other);
        connect(m_other, &QPushButton::clicked, this, &ColourButton::OpenColourDialog);
    }
    m_other->setText(label);
}

QList<QToolButton*> ColourButton::Swatches() const
{
    // The "Other" button is a QPushButton, not a QToolButton, so this search leaves it out.
    return m_palette->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

QColorDialog* ColourButton::ColourDialog() const { return m_dialog; }

void ColourButton::ShowPalette()
{
    // The popup may have gained the "Other" button since it last showed, so its size is worked out
    // anew. As a window of its own it is placed in screen coordinates, at the button's lower left
    // corner.
    m_palette->adjustSize();
    m_palette->move(mapToGlobal(QPoint(0, height())));
    m_palette->show();
}

void ColourButton::Pick(const QColor& colour)
{
    // The colour is stored before the signal, so a receiver that asks the button for its colour
    // gets the new one.
    SetColour(colour);
    emit ColourPicked(colour);
}

void ColourButton::OpenColourDialog()
{
    m_palette->hide();
    if (m_dialog)
        return;
    // Window-modal and asynchronous, so that no nested event loop runs inside the click.
    m_dialog = new QColorDialog(m_colour, window());
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &QColorDialog::colorSelected, this, &ColourButton::Pick);
    m_dialog->open();
}

void ColourButton::UpdateSwatch() { setIcon(SwatchIcon(m_colour, iconSize())); }
