// Stands in for the framework's colour bar, the palette that a colour button drops down: swatches
// of named colours in columns, and, when asked for, an "Automatic" button above them, a row of the
// document's own colours and a button under them that opens the full colour dialog.
#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>

#include <functional>

class QColorDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;

class ColourPalette : public QFrame {
    Q_OBJECT
public:
    struct NamedColour {
        QColor colour;
        // Shown as the swatch's tooltip; empty shows the colour's own name.
        QString name;
    };

    ColourPalette(const QList<NamedColour>& colours, int columns, QWidget* parent = nullptr,
                  Qt::WindowFlags flags = {});

    const QList<QColor>& Colours() const { return m_colours; }
    QList<QToolButton*> Swatches() const { return m_swatches; }

    // The button above the swatches that picks the automatic colour, shown in `colour`.
    void EnableAutomaticButton(const QString& label, const QColor& colour);
    QPushButton* AutomaticButton() const { return m_automatic; }
    // A row under the swatches with the colours that `source` gives, at most a row of them, taken
    // anew by RefreshDocumentColours before the palette shows.
    void EnableDocumentColours(const QString& label, std::function<QList<QColor>()> source);
    void RefreshDocumentColours();
    QList<QToolButton*> DocumentSwatches() const { return m_documentSwatches; }
    // The button under the palette that opens the full colour dialog over `dialogParent`.
    void EnableOtherButton(const QString& label, QWidget* dialogParent);
    QPushButton* OtherButton() const { return m_other; }
    QColorDialog* ColourDialog() const;

    // The colour the full colour dialog starts from.
    void SetCurrent(const QColor& colour) { m_current = colour; }

signals:
    // A colour was picked from the swatches, the document's colours or the colour dialog.
    void ColourPicked(const QColor& colour);
    void AutomaticPicked();
    // The palette has done its work and is to close.
    void Done();

private:
    QToolButton* MakeSwatch(const QColor& colour, const QString& name);
    void OpenColourDialog();

    QList<QColor> m_colours;
    QList<QToolButton*> m_swatches;
    int m_columns;
    QColor m_current = Qt::black;
    QPushButton* m_automatic = nullptr;
    QLabel* m_documentLabel = nullptr;
    QGridLayout* m_documentRow = nullptr;
    QList<QToolButton*> m_documentSwatches;
    std::function<QList<QColor>()> m_documentColours;
    QPushButton* m_other = nullptr;
    QPointer<QWidget> m_dialogParent;
    QPointer<QColorDialog> m_dialog;
};

// A swatch of a colour, framed, as the palettes and the colour buttons show it.
QIcon ColourSwatch(const QColor& colour, QSize size);
