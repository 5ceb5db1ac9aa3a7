/*
 * Keeps three boxes and a note list consistent while the user clicks: two layers require polyphony
 * and exclude the grand staff, and the note list is open only with the grand staff. The boxes
 * reach the public members on OK, whereas the split note is written by the list's handlers at
 * once. The result is built from those members, not from the controls.
 */
#include "dialogs/small/CTranscriptionOpt.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The split notes offered, with their half steps from middle C.
struct SplitNote {
    const char* name;
    int offset;
};
// The entry with offset 0 must stay at index kMiddleCEntry, because OnGrandStaff uses that
// constant for both this table and the list.
constexpr SplitNote kSplitNotes[] = {{"f", -5}, {"e", -4}, {"d", -2}, {"c", 0}, {"A", 2}, {"B", 4}, {"G", 6}};
} // namespace

CTranscriptionOpt::CTranscriptionOpt(QWidget* parent)
    : ModalDialog(parent),
      m_polyphonic(MakeCheckBox(*this, IDC_POLYPHONIC, tr("&Polyphonic transcription"))),
      m_maxTwoLayers(MakeCheckBox(*this, IDC_MAX_TWO_LAYERS, tr("Max &two layers per staff"))),
      m_grandStaff(MakeCheckBox(*this, IDC_GRAND_STAFF, tr("Import in a &grand staff"))),
      m_splitNote(new QComboBox(this))
{
    setWindowTitle(tr("Transcription Options"));
    SetControlId(*m_splitNote, IDC_SPLIT_NOTE);
    for (const SplitNote& note : kSplitNotes)
        m_splitNote->addItem(QString::fromLatin1(note.name), note.offset);
    // A combo box selects its first entry when it is filled, so the choice is cleared here; the
    // list stays blank until the grand-staff box is clicked.
    m_splitNote->setCurrentIndex(-1);
    m_maxTwoLayers->setEnabled(false);
    m_splitNote->setEnabled(false);

    auto* split = new QHBoxLayout;
    split->addWidget(MakeLabel(*this, tr("Split note"), m_splitNote));
    split->addWidget(m_splitNote);
    split->addStretch();
    QDialogButtonBox* buttons = MakeButtons(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_polyphonic);
    layout->addWidget(m_maxTwoLayers);
    layout->addWidget(m_grandStaff);
    layout->addLayout(split);
    layout->addWidget(buttons);

    // These signals report user actions only, so the setChecked and setCurrentIndex calls in the
    // handlers do not set off further handlers.
    connect(m_polyphonic, &QCheckBox::clicked, this, &CTranscriptionOpt::OnPolyphonic);
    connect(m_maxTwoLayers, &QCheckBox::clicked, this, &CTranscriptionOpt::OnMaxTwoLayers);
    connect(m_grandStaff, &QCheckBox::clicked, this, &CTranscriptionOpt::OnGrandStaff);
    connect(m_splitNote, &QComboBox::activated, this, &CTranscriptionOpt::OnSplitNote);
}

TranscriptionOptionValues CTranscriptionOpt::Values() const
{
    return {Polyphonic != 0, MaxTwoLayers != 0, GrandStaff != 0, SplitNoteOffset};
}

void CTranscriptionOpt::accept()
{
    DataExchange dx(DataExchange::Direction::Store);
    dx.Check(*m_maxTwoLayers, MaxTwoLayers);
    dx.Check(*m_grandStaff, GrandStaff);
    dx.Check(*m_polyphonic, Polyphonic);
    ModalDialog::accept();
}

void CTranscriptionOpt::OnPolyphonic(bool ticked)
{
    // Without this the box could stay ticked while disabled, and OK would store it.
    if (!ticked)
        m_maxTwoLayers->setChecked(false);
    m_maxTwoLayers->setEnabled(ticked);
}

void CTranscriptionOpt::OnMaxTwoLayers(bool ticked)
{
    if (!ticked)
        return;
    // Clearing the box from code does not run OnGrandStaff, so the note list has to be disabled
    // here as well.
    m_grandStaff->setChecked(false);
    m_splitNote->setEnabled(false);
}

void CTranscriptionOpt::OnGrandStaff(bool ticked)
{
    if (ticked)
        m_maxTwoLayers->setChecked(false);
    m_splitNote->setEnabled(ticked);
    // Ticking and unticking both return to "c". Setting the index from code does not run
    // OnSplitNote, so the offset is assigned by hand.
    m_splitNote->setCurrentIndex(kMiddleCEntry);
    SplitNoteOffset = kSplitNotes[kMiddleCEntry].offset;
}

void CTranscriptionOpt::OnSplitNote(int index)
{
    if (index >= 0)
        SplitNoteOffset = m_splitNote->itemData(index).toInt();
}
