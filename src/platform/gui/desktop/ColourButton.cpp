/*
 * A tool button that shows its colour as its icon and leaves the drop-down, its swatches and the
 * colour dialog to a ColourPalette shown as a popup. The palette reports a pick by signal; Pick
 * then stores the colour, redraws the icon and passes the signal on.
 */
#include "platform/gui/desktop/ColourButton.h"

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

constexpr int kSwatchHeight = 16;
constexpr int kButtonSwatchWidth = 40;

QList<ColourPalette::NamedColour> NamedPalette()
{
    QList<ColourPalette::NamedColour> colours;
    // The names stay empty, so the palette uses each colour's own name as its tooltip.
    for (const QColor& colour : ColourButton::PaletteColours())
        colours.append({colour, QString()});
    return colours;
}

} // namespace

ColourButton::ColourButton(QWidget* parent)
    : QToolButton(parent), m_palette(new ColourPalette(NamedPalette(), kPaletteColumns, this, Qt::Popup))
{
    setIconSize(QSize(kButtonSwatchWidth, kSwatchHeight));
    // For a swatch the palette emits Done before ColourPicked, so the popup is hidden by the time
    // Pick runs.
    connect(m_palette, &ColourPalette::Done, m_palette, &QWidget::hide);
    connect(m_palette, &ColourPalette::ColourPicked, this, &ColourButton::Pick);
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
    // Keeps the palette in step, so the colour dialog opens on the colour that the button shows.
    m_palette->SetCurrent(colour);
    UpdateSwatch();
}

// The button is passed as the dialog's parent, so the dialog is modal to the button's window and
// not to the popup, which hides before it opens.
void ColourButton::EnableOtherButton(const QString& label) { m_palette->EnableOtherButton(label, this); }

void ColourButton::ShowPalette()
{
    m_palette->adjustSize();
    // The popup is a window of its own and needs screen coordinates: the button's lower left
    // corner.
    m_palette->move(mapToGlobal(QPoint(0, height())));
    m_palette->show();
}

void ColourButton::Pick(const QColor& colour)
{
    SetColour(colour);
    emit ColourPicked(colour);
}

void ColourButton::UpdateSwatch() { setIcon(ColourSwatch(m_colour, iconSize())); }
