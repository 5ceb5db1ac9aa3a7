/*
 * Lets the user set five colours through colour buttons, writing a pick straight into the matching
 * public member. Rows ties each button to the address of its colour and serves both the
 * constructor, which builds the rows and connects the signals, and OnInitDialog, which puts the
 * current colours on the buttons. With picks stored at once, there is no accept override and no
 * Cancel button.
 */
#include "dialogs/small/CDialogColours.h"

#include "platform/gui/desktop/ColourButton.h"

#include <QFormLayout>
#include <QVBoxLayout>

CDialogColours::CDialogColours(QWidget* parent)
    : ModalDialog(parent),
      m_background(new ColourButton(this)),
      m_symbol(new ColourButton(this)),
      m_dimmedSymbol(new ColourButton(this)),
      m_hiddenNote(new ColourButton(this)),
      m_selection(new ColourButton(this))
{
    setWindowTitle(tr("Colours Preferences"));
    auto* form = new QFormLayout;
    // The labels are matched by position, so their order must be that of Rows().
    const QString labels[] = {tr("Background Colour"), tr("Symbol Colour"), tr("Dimmed Symbol Colour"),
                              tr("Hidden Note Colour"), tr("Selection Colour")};
    int row = 0;
    for (const auto& [button, colour] : Rows()) {
        form->addRow(labels[row++], button);
        // A named copy: a structured binding cannot be captured by every compiler the tree supports.
        QColor* const target = colour;
        connect(button, &ColourButton::ColourPicked, this, [target](const QColor& picked) { *target = picked; });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(MakeButtons(QDialogButtonBox::Ok));
}

std::array<std::pair<ColourButton*, QColor*>, 5> CDialogColours::Rows()
{
    return {{{m_background, &BackgroundColour},
             {m_symbol, &SymbolColour},
             {m_dimmedSymbol, &DimmedSymbolColour},
             {m_hiddenNote, &HiddenNoteColour},
             {m_selection, &SelectionColour}}};
}

void CDialogColours::OnInitDialog()
{
    for (const auto& [button, colour] : Rows()) {
        button->SetColour(*colour);
        button->EnableOtherButton(tr("Other"));
    }
}
