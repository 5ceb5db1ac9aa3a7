// The "Colours Preferences" dialog: the five colours of the edit window, each on a colour button
// with a palette and an "Other" button for the full colour dialog. A pick is kept at once, so
// the colours are handed back however the dialog closes.
#pragma once

#include "dialogs/base/ModalDialog.h"

#include <QColor>

#include <array>
#include <utility>

class ColourButton;

class CDialogColours : public ModalDialog {
    Q_OBJECT
public:
    explicit CDialogColours(QWidget* parent = nullptr);

    // Set by the opener before the dialog shows, read afterwards.
    QColor DimmedSymbolColour;
    QColor SymbolColour;
    QColor BackgroundColour;
    QColor HiddenNoteColour;
    QColor SelectionColour;

    ColourButton* BackgroundButton() const { return m_background; }
    ColourButton* SymbolButton() const { return m_symbol; }
    ColourButton* DimmedSymbolButton() const { return m_dimmedSymbol; }
    ColourButton* HiddenNoteButton() const { return m_hiddenNote; }
    ColourButton* SelectionButton() const { return m_selection; }

protected:
    void OnInitDialog() override;

private:
    // Each button with the colour it edits, in the order of the rows.
    std::array<std::pair<ColourButton*, QColor*>, 5> Rows();

    ColourButton* m_background;
    ColourButton* m_symbol;
    ColourButton* m_dimmedSymbol;
    ColourButton* m_hiddenNote;
    ColourButton* m_selection;
};
