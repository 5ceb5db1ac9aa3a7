/*
 * A frame of colour swatches, with optional parts stacked in one vertical layout: an automatic
 * button on top, then the swatches, the document's colours and the button for the colour dialog.
 * The Enable methods build their part on the first call and only update it afterwards. The palette
 * never closes itself: it emits Done and leaves hiding to its owner, before it reports a pick or
 * opens the dialog.
 */
#include "platform/gui/desktop/ColourPalette.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kSwatchSize = 16;
constexpr int kSwatchSpacing = 2;
} // namespace

QIcon ColourSwatch(const QColor& colour, QSize size)
{
    QPixmap swatch(size);
    swatch.fill(colour);
    QPainter painter(&swatch);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return QIcon(swatch);
}

// At least one column is kept, since the grid position is found by dividing by the column count.
ColourPalette::ColourPalette(const QList<NamedColour>& colours, int columns, QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), m_columns(std::max(columns, 1))
{
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setSpacing(kSwatchSpacing);
    for (const NamedColour& entry : colours) {
        // The number of swatches so far is the index of the next: with 8 columns, index 10 goes to
        // row 1, column 2.
        const int i = int(m_swatches.size());
        QToolButton* swatch = MakeSwatch(entry.colour, entry.name);
        m_colours.append(entry.colour);
        m_swatches.append(swatch);
        grid->addWidget(swatch, i / m_columns, i % m_columns);
    }
    layout->addLayout(grid);
}

QToolButton* ColourPalette::MakeSwatch(const QColor& colour, const QString& name)
{
    auto* swatch = new QToolButton(this);
    swatch->setAutoRaise(true);
    swatch->setIcon(ColourSwatch(colour, QSize(kSwatchSize, kSwatchSize)));
    swatch->setToolTip(name.isEmpty() ? colour.name() : name);
    connect(swatch, &QToolButton::clicked, this, [this, colour] {
        emit Done();
        emit ColourPicked(colour);
    });
    return swatch;
}

void ColourPalette::EnableAutomaticButton(const QString& label, const QColor& colour)
{
    if (!m_automatic) {
        m_automatic = new QPushButton(this);
        m_automatic->setFlat(true);
        // Index 0 places the button above the swatches. The cast relies on the constructor having
        // installed a QVBoxLayout.
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_automatic);
        connect(m_automatic, &QPushButton::clicked, this, [this] {
            emit Done();
            emit AutomaticPicked();
        });
    }
    m_automatic->setText(label);
    m_automatic->setIcon(ColourSwatch(colour, QSize(kSwatchSize, kSwatchSize)));
}

void ColourPalette::EnableDocumentColours(const QString& label, std::function<QList<QColor>()> source)
{
    // The source is only stored here; the row stays empty until RefreshDocumentColours calls it.
    m_documentColours = std::move(source);
    if (!m_documentRow) {
        auto* box = static_cast<QVBoxLayout*>(layout());
        // Under the swatches, above the button of the colour dialog.
        const int at = m_other ? box->indexOf(m_other) : box->count();
        m_documentLabel = new QLabel(this);
        m_documentRow = new QGridLayout;
        m_documentRow->setSpacing(kSwatchSpacing);
        m_documentRow->setAlignment(Qt::AlignLeft);
        box->insertWidget(at, m_documentLabel);
        box->insertLayout(at + 1, m_documentRow);
    }
    m_documentLabel->setText(label);
}

void ColourPalette::RefreshDocumentColours()
{
    if (!m_documentRow)
        return;
    // The old swatches are deleted at once, which also takes them out of the layout, so this must
    // not run from the click of one of them.
    qDeleteAll(m_documentSwatches);
    m_documentSwatches.clear();
    QList<QColor> colours = m_documentColours ? m_documentColours() : QList<QColor>();
    // Extra colours are dropped, not wrapped: of 12 colours in 8 columns, the first 8 show.
    if (colours.size() > m_columns)
        colours.resize(m_columns);
    for (const QColor& colour : std::as_const(colours)) {
        QToolButton* swatch = MakeSwatch(colour, QString());
        m_documentRow->addWidget(swatch, 0, int(m_documentSwatches.size()));
        m_documentSwatches.append(swatch);
    }
}

void ColourPalette::EnableOtherButton(const QString& label, QWidget* dialogParent)
{
    if (!m_other) {
        m_other = new QPushButton(this);
        layout()->addWidget(m_other);
        connect(m_other, &QPushButton::clicked, this, &ColourPalette::OpenColourDialog);
    }
    m_other->setText(label);
    m_dialogParent = dialogParent;
}

// Defined here because QPointer needs the complete QColorDialog type to hand out the pointer.
QColorDialog* ColourPalette::ColourDialog() const { return m_dialog; }

void ColourPalette::OpenColourDialog()
{
    emit Done();
    // The dialog deletes itself on closing, which clears this QPointer, so a new one can open only
    // after the last is gone.
    if (m_dialog)
        return;
    // Window-modal and asynchronous, so that no nested event loop runs inside the click.
    m_dialog = new QColorDialog(m_current, m_dialogParent ? m_dialogParent->window() : nullptr);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Passed straight on as ColourPicked; Done was already emitted before the dialog opened.
    connect(m_dialog, &QColorDialog::colorSelected, this, &ColourPalette::ColourPicked);
    m_dialog->open();
}
