/*
 * Builds the import options dialog and makes its widgets follow m_state. A user's gesture calls a
 * method of the state, then Show copies the whole state back to the widgets, since one choice can
 * change, enable or disable other controls. The destination text is checked by DestinationTaken at
 * two points, when the user moves to another track entry and at OK, and a refused text stops
 * either. OnInitDialog fills the track list and opens the state before the first Show.
 */
#include "dialogs/midi/CDialogMIDITracks.h"

#include "dialogs/base/ContextHelp.h"
#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
namespace Names = MidiImportChoiceNames;

// The items keep the order of the table, so the list's index is also the table's index; that index
// is what the state's Select methods receive and what Show sets.
template <size_t N>
QComboBox* MakeList(QWidget& parent, int id, const std::array<MidiImportChoiceName, N>& names)
{
    auto* list = new QComboBox(&parent);
    SetControlId(*list, id);
    for (const MidiImportChoiceName& choice : names)
        list->addItem(QString::fromLatin1(choice.name));
    return list;
}

void Follow(QAbstractButton& button, const MidiTracksState::Control& control)
{
    // setChecked does not emit clicked, the signal the constructor connects to, so following the
    // state cannot be mistaken for a gesture of the user.
    button.setEnabled(control.enabled);
    button.setChecked(control.ticked);
}

// A check box and, to its right, a list that the box switches on.
QHBoxLayout* Row(QWidget* box, QWidget* label, QWidget* list)
{
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(label);
    row->addWidget(list);
    row->addStretch();
    return row;
}
} // namespace

CDialogMIDITracks::CDialogMIDITracks(MidiTrackOptions& entries, MidiImportChoices& choices, QWidget* parent)
    : ModalDialog(parent), m_state(entries, choices)
{
    setWindowTitle(tr("MIDI Import Options"));
    m_tracks = new QComboBox(this);
    SetControlId(*m_tracks, IDC_TRACKS);
    m_imported = MakeCheckBox(*this, IDC_IMPORTED, tr("&Imported"));
    m_destination = MakeEdit(*this, IDC_DESTINATION, EditKind::Numbers);
    m_tablature = MakeRadioButton(*this, IDC_TABLATURE, tr("&Tablature"));
    m_notation = MakeRadioButton(*this, IDC_NOTATION, tr("&Notation"));
    m_polyphonic = MakeCheckBox(*this, IDC_POLYPHONIC, tr("&Polyphonic transcription"));
    m_lyrics = MakeCheckBox(*this, IDC_LYRICS, tr("Import &Lyrics"));
    m_twoLayers = MakeCheckBox(*this, IDC_TWO_LAYERS, tr("Max two layers per staff"));
    m_grandStaff = MakeCheckBox(*this, IDC_GRAND_STAFF, tr("Import in a grand staff"));
    m_splitNote = MakeList(*this, IDC_SPLIT_NOTE, Names::kSplitNotes);
    // The two quantization boxes have no caption of their own: Row puts the label of the list
    // between the box and the list, and that label reads as the text of both.
    m_quantize = MakeCheckBox(*this, IDC_QUANTIZE, QString());
    m_quantizeTo = MakeList(*this, IDC_QUANTIZE_TO, Names::kQuantize);
    m_ignorePauses = MakeCheckBox(*this, IDC_IGNORE_PAUSES, QString());
    m_pauseShorterThan = MakeList(*this, IDC_PAUSE_SHORTER_THAN, Names::kShortPauses);

    auto* entry = new QFormLayout;
    entry->addRow(MakeLabel(*this, tr("Track or channel"), m_tracks), m_tracks);
    entry->addRow(QString(), m_imported);
    entry->addRow(MakeLabel(*this, tr("Destination Staff #"), m_destination), m_destination);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_tablature);
    kinds->addWidget(m_notation);
    kinds->addStretch();
    entry->addRow(QString(), kinds);
    entry->addRow(QString(), m_polyphonic);
    entry->addRow(QString(), m_lyrics);
    entry->addRow(QString(), m_twoLayers);
    entry->addRow(QString(), m_grandStaff);
    entry->addRow(MakeLabel(*this, tr("Split note"), m_splitNote), m_splitNote);

    auto* quantization = new QGroupBox(tr("Quantization"), this);
    auto* lists = new QVBoxLayout(quantization);
    lists->addLayout(Row(m_quantize, MakeLabel(*this, tr("Quantize to"), m_quantizeTo), m_quantizeTo));
    lists->addLayout(Row(m_ignorePauses, MakeLabel(*this, tr("Ignore pauses shorter than"), m_pauseShorterThan),
                         m_pauseShorterThan));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(quantization);
    layout->addWidget(MakeButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));

    // Each gesture of the user changes the state, which the widgets then show.
    auto onIndex = [this](QComboBox* list, void (MidiTracksState::*change)(int)) {
        // activated comes only from the user's choice, not from setCurrentIndex. With
        // currentIndexChanged, the Show below would call the state again for each list it moves.
        connect(list, &QComboBox::activated, this, [this, change](int index) {
            (m_state.*change)(index);
            Show();
        });
    };
    auto onClick = [this](QAbstractButton* button, void (MidiTracksState::*change)(bool)) {
        // Qt has already switched the button when clicked arrives, and ticked is its new value.
        // The Show that follows has the last word, so the button ends up as the state says.
        connect(button, &QAbstractButton::clicked, this, [this, change](bool ticked) {
            (m_state.*change)(ticked);
            Show();
        });
    };
    // The entry left keeps the staff typed for it, or the user is told why it cannot.
    connect(m_tracks, &QComboBox::activated, this, [this](int index) {
        // The list already displays the new entry at this point. If the destination is refused,
        // the state stays on the old entry and the Show below moves the list back to it.
        if (DestinationTaken())
            m_state.SelectEntry(index);
        Show();
    });
    onIndex(m_splitNote, &MidiTracksState::SelectSplitNote);
    onIndex(m_quantizeTo, &MidiTracksState::SelectQuantize);
    onIndex(m_pauseShorterThan, &MidiTracksState::SelectPause);
    onClick(m_imported, &MidiTracksState::ClickImported);
    onClick(m_polyphonic, &MidiTracksState::ClickPolyphonic);
    onClick(m_lyrics, &MidiTracksState::ClickLyrics);
    onClick(m_twoLayers, &MidiTracksState::ClickTwoLayers);
    onClick(m_grandStaff, &MidiTracksState::ClickGrandStaff);
    onClick(m_quantize, &MidiTracksState::ClickQuantize);
    onClick(m_ignorePauses, &MidiTracksState::ClickIgnorePauses);
    // The radio buttons need no ticked argument: a click on one can only mean choosing it, so each
    // has its own method in the state.
    connect(m_tablature, &QAbstractButton::clicked, this, [this] {
        m_state.ClickTablature();
        Show();
    });
    connect(m_notation, &QAbstractButton::clicked, this, [this] {
        m_state.ClickNotation();
        Show();
    });
    // textEdited reports typing only. The setText in Show does not emit it, so a text put in by
    // the state is not handed back as if the user had typed it.
    connect(m_destination, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_state.TypeDestination(text);
        Show();
    });

    new ContextHelp(*this, {IDC_IMPORTED, IDC_TABLATURE, IDC_NOTATION, IDC_TRACKS, IDC_TWO_LAYERS, IDC_GRAND_STAFF,
                            IDC_SPLIT_NOTE, IDC_QUANTIZE_TO, IDC_QUANTIZE, IDC_PAUSE_SHORTER_THAN, IDC_IGNORE_PAUSES,
                            IDC_POLYPHONIC, IDC_LYRICS});
}

void CDialogMIDITracks::OnInitDialog()
{
    // The names have to be in the list before Show, because setCurrentIndex on an empty list would
    // select nothing.
    m_tracks->addItems(m_state.EntryNames());
    m_state.Open();
    Show();
}

// Writes every control whichever one changed, so callers need not know what a choice affects. None
// of the setters here emits a signal the constructor connects to, so Show does not call itself
// again.
void CDialogMIDITracks::Show()
{
    const MidiTracksState::Shown& shown = m_state.Controls();
    m_tracks->setCurrentIndex(m_state.CurrentEntry());
    Follow(*m_imported, shown.imported);
    Follow(*m_tablature, shown.tablature);
    Follow(*m_notation, shown.notation);
    Follow(*m_polyphonic, shown.polyphonic);
    Follow(*m_lyrics, shown.lyrics);
    Follow(*m_twoLayers, shown.twoLayers);
    Follow(*m_grandStaff, shown.grandStaff);
    Follow(*m_quantize, shown.quantize);
    Follow(*m_ignorePauses, shown.ignorePauses);
    m_destination->setEnabled(shown.destinationEnabled);
    // The text typed stays as it is, with its cursor, unless the state put another in its place.
    if (m_destination->text() != shown.destination)
        m_destination->setText(shown.destination);
    m_splitNote->setEnabled(shown.splitNoteEnabled);
    m_splitNote->setCurrentIndex(shown.splitNote);
    m_quantizeTo->setEnabled(shown.quantizeListEnabled);
    m_quantizeTo->setCurrentIndex(shown.quantizeTo);
    m_pauseShorterThan->setEnabled(shown.pauseListEnabled);
    m_pauseShorterThan->setCurrentIndex(shown.pauseShorterThan);
}

bool CDialogMIDITracks::DestinationTaken()
{
    // A disabled field is not checked, since the user could not correct it and would be stuck on
    // the entry.
    if (!m_destination->isEnabled())
        return true;
    DataExchange exchange(DataExchange::Direction::Store);
    // Only the check matters here and the number is dropped: the state has received the text
    // through TypeDestination with each edit.
    int staff = 0;
    exchange.Int(*m_destination, staff, MidiTracksState::kFirstStaff, MidiTracksState::kLastStaff);
    return !exchange.Failed();
}

void CDialogMIDITracks::accept()
{
    // A refused destination leaves the dialog open and the state not yet accepted, so the user can
    // correct the field and press OK again.
    if (!DestinationTaken())
        return;
    // The state finishes first, so that its results are in place when the dialog closes and the
    // caller goes on.
    m_state.Accept();
    ModalDialog::accept();
}
