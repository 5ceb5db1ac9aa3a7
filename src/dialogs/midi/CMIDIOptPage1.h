// The "MIDI Options" dialog: per staff its MIDI channel, program, bank, transposition and pan;
// the tempo of the section's first measure with its beat unit; the playback volume; and the
// playback options "Animate Playback" and "Play Course Octaves". Staves on one channel share its
// program, bank and pan. A right click on a control shows what it does.
#pragma once

#include "dialogs/midi/MidiOptionsValues.h"

#include <QDialog>

class DataExchange;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;

class CMIDIOptPage1 : public QDialog {
    Q_OBJECT
public:
    explicit CMIDIOptPage1(const MidiOptionsValues& values, QWidget* parent = nullptr);

    // The values given, as far as the user changed them; the tempo is read when OK is pressed.
    MidiOptionsValues Values() const { return m_values; }

    QComboBox* Staff() const { return m_staff; }
    QLineEdit* Channel() const { return m_channel; }
    QComboBox* Program() const { return m_program; }
    QComboBox* Bank() const { return m_bank; }
    QComboBox* Pitch() const { return m_pitch; }
    QSlider* Pan() const { return m_pan; }
    QSlider* Volume() const { return m_volume; }
    QLineEdit* Tempo() const { return m_tempo; }
    QComboBox* Beat() const { return m_beat; }
    QCheckBox* AnimatePlayback() const { return m_animate; }
    QCheckBox* PlayCourseOctaves() const { return m_octaves; }

    // Closes the dialog only when the channel lies within 0 and 16 and the tempo within
    // BeatUnits::kMinTempo and kMaxTempo.
    void accept() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnSelChangeStaff(int index);
    void OnChangeChannel(const QString& text);
    void OnSelChangePatch(int index);
    void OnSelChangeBank(int index);
    void OnSelChangePitch(int index);
    void OnSelChangeBeat(int index);
    void OnPanChanged(int position);
    // Shows the settings of the staff shown, and again those its channel shares.
    void ShowStaff();
    void ShowSharedSettings();
    // The channel field: 1 to 16, or 0 for a staff that is not played.
    void ExchangeChannel(DataExchange& dx, int& channel);
    // The staff's settings as the user left them before editing its channel.
    void KeepSettingsBeforeChannel();
    // The "What's This" texts of the controls, shown on a right click.
    void ExplainControls();
    void Lay();

    MidiOptionsValues m_values;
    MidiStaffValues m_settingsBeforeChannel;
    QComboBox* m_staff;
    QLineEdit* m_channel;
    QComboBox* m_program;
    QComboBox* m_bank;
    QComboBox* m_pitch;
    QSlider* m_pan;
    QSlider* m_volume;
    QLineEdit* m_tempo;
    QComboBox* m_beat;
    QCheckBox* m_animate;
    QCheckBox* m_octaves;
};
