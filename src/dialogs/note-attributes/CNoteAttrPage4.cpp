/*
 * Hands a fixed button set to the span page and lets the tablature format of the host's section
 * decide which kind two of the buttons arm.
 */
#include "dialogs/note-attributes/CNoteAttrPage4.h"

#include "dialogs/note-attributes/NoteAttribHost.h"
#include "model/sections/Piece.h"
#include "model/tablature/TabFormat.h"

CNoteAttrPage4::CNoteAttrPage4(NoteAttribHost& host, ArmedValues& armed, QWidget* parent)
    : SpanPage(host, armed, tr("Slurs"), kSlurButtons, true, parent)
{
}

int CNoteAttrPage4::KindOf(const NoteAttribButton& button) const
{
    // With no section at hand each button keeps its own code.
    const CPiece* section = m_host.HostSection();
    const bool italian = section && TabFormat::Base(section->tabFormat) == TabFormat::Italian;
    if (italian && button.control == NoteAttribControl::ArcAbove)
        return SpanKind::SlurOtherSide;
    if (italian && button.control == NoteAttribControl::ArcBelow)
        return SpanKind::Slur;
    return button.code;
}
