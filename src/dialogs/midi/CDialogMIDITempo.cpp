/*
 * Edits a copy of the tempo and beat unit it is given. The beat unit goes into m_values as soon as
 * the user picks one, while the tempo stays text until accept reads and checks it; a tempo refused
 * there keeps the dialog open.
 */
#include "dialogs/midi/CDialogMIDITempo.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/ModalDialog.h"
#include "dialogs/midi/BeatUnits.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CDialogMIDITempo::CDialogMIDITempo(const MidiTempoValues& values, QWidget* parent)
    : QDialog(parent), m_values(values), m_tempo(new QLineEdit(QString::number(values.tempo), this)),
      m_beatUnit(new QComboBox(this))
{
    setWindowTitle(tr("MIDI Tempo"));
    m_beatUnit->addItems(BeatUnits::Names());
    // A code outside 0 to 8 selects no entry. m_values still holds it, so it comes back unchanged
    // from Values unless the user picks a unit.
    m_beatUnit->setCurrentIndex(values.beatCode >= 0 && values.beatCode < BeatUnits::kCount ? values.beatCode : -1);
    connect(m_beatUnit, &QComboBox::activated, this, &CDialogMIDITempo::OnSelChangeNoteValue);

    auto* row = new QHBoxLayout;
    row->addWidget(m_beatUnit);
    row->addWidget(new QLabel(QStringLiteral("="), this));
    row->addWidget(m_tempo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("New MIDI Tempo"), this));
    layout->addLayout(row);
    layout->addWidget(ModalDialog::MakeButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

void CDialogMIDITempo::OnSelChangeNoteValue(int index)
{
    m_values.beatCode = index;
}

void CDialogMIDITempo::accept()
{
    DataExchange dx(DataExchange::Direction::Store);
    dx.IntInRange(*m_tempo, m_values.tempo, BeatUnits::kMinTempo, BeatUnits::kMaxTempo);
    if (!dx.Failed())
        QDialog::accept();
}
