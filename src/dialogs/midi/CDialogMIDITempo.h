// The "MIDI Tempo" dialog: a tempo of 10 to 350 beats a minute and the beat unit it counts in,
// for a tempo change at the caret's measure.
#pragma once

#include "model/bars/Bar.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// What the dialog shows and hands back.
struct MidiTempoValues {
    // Beats per minute.
    int tempo = 0;
    // The beat unit: a BeatUnits code, 4 the quarter note.
    int beatCode = CBar::kDefaultBeatCode;
};

class CDialogMIDITempo : public QDialog {
    Q_OBJECT
public:
    explicit CDialogMIDITempo(const MidiTempoValues& values, QWidget* parent = nullptr);

    // The values given, as far as the user changed them; the tempo is read when OK is pressed.
    MidiTempoValues Values() const { return m_values; }
    QLineEdit* Tempo() const { return m_tempo; }
    QComboBox* BeatUnit() const { return m_beatUnit; }

    // Closes the dialog only when the tempo lies within BeatUnits::kMinTempo and kMaxTempo.
    void accept() override;

private:
    void OnSelChangeNoteValue(int index);

    MidiTempoValues m_values;
    QLineEdit* m_tempo;
    QComboBox* m_beatUnit;
};
