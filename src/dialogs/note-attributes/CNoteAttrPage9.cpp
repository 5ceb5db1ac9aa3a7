/*
 * Builds a fingering page from the staff notation buttons.
 */
#include "dialogs/note-attributes/CNoteAttrPage9.h"

CNoteAttrPage9::CNoteAttrPage9(NoteAttribHost& host, ArmedValues& armed, QWidget* parent)
    : FingeringPage(host, armed, tr("Fingering"), kStaffFingeringButtons, parent)
{
}
