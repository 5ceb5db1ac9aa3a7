// Stands in for the framework's colour button: a button that shows its colour and, when clicked,
// drops down a palette of colours, optionally with a further button that opens the full colour
// dialog.
#pragma once

#include "platform/gui/desktop/ColourPalette.h"

#include <QColor>
#include <QToolButton>

class QColorDialog;
class QPushButton;

class ColourButton : public QToolButton {
    Q_OBJECT
public:
    // Columns and rows of the palette.
    static constexpr int kPaletteColumns = 8;
    static constexpr int kPaletteRows = 5;

    explicit ColourButton(QWidget* parent = nullptr);

    QColor Colour() const { return m_colour; }
    // Shows the colour; no ColourPicked follows.
    void SetColour(const QColor& colour);
    // Adds the button under the palette that opens the full colour dialog, labelled as given.
    void EnableOtherButton(const QString& label);

    // The palette's colours, row by row.
    static const QList<QColor>& PaletteColours();

    // The drop-down with the palette (hidden unless dropped down), its swatches in the order of
    // PaletteColours(), the "Other" button (none until enabled) and the open colour dialog.
    ColourPalette* Palette() const { return m_palette; }
    QList<QToolButton*> Swatches() const { return m_palette->Swatches(); }
    QPushButton* OtherButton() const { return m_palette->OtherButton(); }
    QColorDialog* ColourDialog() const { return m_palette->ColourDialog(); }

    // Drops the palette down below the button.
    void ShowPalette();

signals:
    // The user picked a colour from the palette or the colour dialog; it is shown already.
    void ColourPicked(const QColor& colour);

private:
    void Pick(const QColor& colour);
    void UpdateSwatch();

    QColor m_colour = Qt::black;
    ColourPalette* m_palette;
};
