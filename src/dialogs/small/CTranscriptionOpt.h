// The "Transcription Options" dialog that Transcribe > Tablature to Mensural shows first: whether
// the transcription is polyphonic, whether it keeps to two layers per staff, and whether it goes
// into a grand staff split at a chosen note. It starts with every box clear; the opener reads the
// values afterwards, whichever way the dialog ended.
#pragma once

#include "dialogs/base/ModalDialog.h"

class QCheckBox;
class QComboBox;

// What the dialog hands back.
struct TranscriptionOptionValues {
    bool polyphonic = false;
    bool maxTwoLayers = false;
    bool grandStaff = false;
    // Half steps from middle C at which the grand staff splits.
    int splitNoteOffset = 0;
};

class CTranscriptionOpt : public ModalDialog {
    Q_OBJECT
public:
    enum ControlId {
        IDC_MAX_TWO_LAYERS = 1052,
        IDC_GRAND_STAFF = 1053,
        IDC_SPLIT_NOTE = 1054,
        IDC_POLYPHONIC = 1055,
    };
    // The split note's entry when the grand-staff box is clicked: "c".
    static constexpr int kMiddleCEntry = 3;

    explicit CTranscriptionOpt(QWidget* parent = nullptr);

    // Set by the choices in the split-note list, not by OK.
    int SplitNoteOffset = 0;
    // Taken from the boxes by OK.
    int MaxTwoLayers = 0;
    int GrandStaff = 0;
    int Polyphonic = 0;

    TranscriptionOptionValues Values() const;

    QCheckBox* PolyphonicBox() const { return m_polyphonic; }
    QCheckBox* MaxTwoLayersBox() const { return m_maxTwoLayers; }
    QCheckBox* GrandStaffBox() const { return m_grandStaff; }
    QComboBox* SplitNoteList() const { return m_splitNote; }

    void accept() override;

protected:
    void OnInitDialog() override {}

private:
    void OnPolyphonic(bool ticked);
    void OnMaxTwoLayers(bool ticked);
    void OnGrandStaff(bool ticked);
    void OnSplitNote(int index);

    QCheckBox* m_polyphonic;
    QCheckBox* m_maxTwoLayers;
    QCheckBox* m_grandStaff;
    QComboBox* m_splitNote;
};
