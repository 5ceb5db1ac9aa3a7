#include "dialogs/note-attributes/CNoteAttrPage1.h"

#include "dialogs/note-attributes/NoteAttribHost.h"
#include "model/sections/Piece.h"
#include "model/tablature/TabFormat.h"

CNoteAttrPage1::CNoteAttrPage1(NoteAttribHost& host, QWidget* parent)
    : ActionPage(host, tr("Ornaments"), kOrnamentButtons, parent)
{
    AddButton(kOrnamentSideButton);
}

void CNoteAttrPage1::EnableDottedDigits()
{
    const CPiece* section = m_host.HostSection();
    const bool italian = section && TabFormat::Base(section->tabFormat) == TabFormat::Italian;
    for (const int control : NoteAttribControl::DottedDigits) {
        if (QAbstractButton* button = Button(control))
            button->setEnabled(italian);
    }
}

void CNoteAttrPage1::OnButton(const NoteAttribButton& button)
{
    if (button.control == NoteAttribControl::OrnamentSide)
        m_host.ToggleOrnamentSide();
    else
        m_host.SetNoteAttribute(button.code);
    m_host.ReturnFocusToView();
}

void CNoteAttrPage1::showEvent(QShowEvent* event)
{
    ActionPage::showEvent(event);
    EnableDottedDigits();
}
