/*
 * Adds a drop-down list to a span page: the entry chosen there is kept as a span kind, which the
 * barre button arms when it is pressed.
 */
#include "dialogs/note-attributes/CNoteAttrPage8.h"

#include <QComboBox>
#include <QGridLayout>

namespace {
// The list index is added to the first barre kind, so the order here must follow the order of the
// kinds.
constexpr std::array<const char*, ArmedSpan::BarreCount> kBarreNames = {
    "C I",  "C II",  "C III",  "C IV", "C V",  "C VI",  "C VII",  "C VIII", "C IX",
    "C X",  "C XI",  "C XII",  "C XIII", "C XIV", "C XV", "C XVI", "C XVII", "C XVIII",
};
} // namespace

CNoteAttrPage8::CNoteAttrPage8(NoteAttribHost& host, ArmedValues& armed, QWidget* parent)
    : SpanPage(host, armed, tr("Guitar"), kGuitarButtons, false, parent), m_barreList(new QComboBox(this))
{
    m_barreList->setObjectName(QString::number(NoteAttribControl::BarreList));
    for (const char* name : kBarreNames)
        m_barreList->addItem(QString::fromLatin1(name));
    m_barreList->setCurrentIndex(0);
    Grid().addWidget(m_barreList, Grid().rowCount(), 0, 1, kButtonsPerRow);
    // Connected only after the first entry is selected, so filling the list does not call the
    // slot.
    connect(m_barreList, &QComboBox::currentIndexChanged, this, &CNoteAttrPage8::OnBarreSelected);
}

int CNoteAttrPage8::KindOf(const NoteAttribButton& button) const
{
    return button.control == NoteAttribControl::Barre ? m_barreKind : button.code;
}

void CNoteAttrPage8::OnBarreSelected(int index)
{
    if (index < 0)
        return;
    // Index 4, "C V", gives FirstBarre + 4.
    m_barreKind = SpanKind::FirstBarre + index;
    const QAbstractButton* barre = Button(NoteAttribControl::Barre);
    if (barre && barre->isChecked())
        Arm(m_barreKind);
}
