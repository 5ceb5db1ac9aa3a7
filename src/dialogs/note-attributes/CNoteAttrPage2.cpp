/*
 * Binds the tablature fingering buttons to the arming behaviour of FingeringPage.
 */
#include "dialogs/note-attributes/CNoteAttrPage2.h"

CNoteAttrPage2::CNoteAttrPage2(NoteAttribHost& host, ArmedValues& armed, QWidget* parent)
    : FingeringPage(host, armed, tr("Fingering"), kTabFingeringButtons, parent)
{
}
