/*
 * Builds a span page from the slur and fork buttons.
 */
#include "dialogs/note-attributes/CNoteAttrPage7.h"

CNoteAttrPage7::CNoteAttrPage7(NoteAttribHost& host, ArmedValues& armed, QWidget* parent)
    : SpanPage(host, armed, tr("Slurs / Forks"), kSlurForkButtons, true, parent)
{
}
