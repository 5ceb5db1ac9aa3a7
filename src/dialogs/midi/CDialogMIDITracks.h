// The "MIDI Import Options" dialog: per track (or channel) of the file whether and how it is
// imported (tablature or staff notation, the destination staff, two layers per staff or a grand
// staff with its split note, its lyrics), and for the whole import quantisation, the short-pause
// threshold and polyphonic transcription. It edits the caller's track table in place and hands
// the choices back at OK; its widgets follow MidiTracksState.
#pragma once

#include "dialogs/base/ModalDialog.h"
#include "dialogs/midi/MidiTracksState.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDialogMIDITracks : public ModalDialog {
    Q_OBJECT
public:
    // Control ids: the names of the controls, for the context help and the tests.
    enum ControlId {
        IDC_TRACKS = 566,
        IDC_DESTINATION = 567,
        IDC_TABLATURE = 568,
        IDC_NOTATION = 569,
        IDC_IMPORTED = 570,
        IDC_QUANTIZE_TO = 573,
        IDC_PAUSE_SHORTER_THAN = 590,
        IDC_IGNORE_PAUSES = 1005,
        IDC_QUANTIZE = 1047,
        IDC_TWO_LAYERS = 1052,
        IDC_GRAND_STAFF = 1053,
        IDC_SPLIT_NOTE = 1054,
        IDC_POLYPHONIC = 1055,
        IDC_LYRICS = 1060,
    };

    CDialogMIDITracks(MidiTrackOptions& entries, MidiImportChoices& choices, QWidget* parent = nullptr);

    const MidiTracksState& State() const { return m_state; }

    // Closes the dialog when the destination shown is a staff number of 1 to 64.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    // The widgets show the state after each change.
    void Show();
    // True when the destination field is disabled or holds a staff number of 1 to 64; otherwise
    // false after the message, with the focus on the field.
    bool DestinationTaken();

    MidiTracksState m_state;
    QComboBox* m_tracks;
    QCheckBox* m_imported;
    QLineEdit* m_destination;
    QRadioButton* m_tablature;
    QRadioButton* m_notation;
    QCheckBox* m_polyphonic;
    QCheckBox* m_lyrics;
    QCheckBox* m_twoLayers;
    QCheckBox* m_grandStaff;
    QComboBox* m_splitNote;
    QCheckBox* m_quantize;
    QComboBox* m_quantizeTo;
    QCheckBox* m_ignorePauses;
    QComboBox* m_pauseShorterThan;
};
