// The "MIDI Device" dialog: the output device that playback uses, chosen from "MIDI Mapper" (the
// built-in synthesizer) and the output ports there are when the dialog opens.
#pragma once

#include "midi/playback/MidiOutputDevices.h"

#include <QDialog>

class QComboBox;

// What the dialog shows and hands back.
struct MidiDeviceValues {
    // MidiOutputDevices::kSynthesizerId (the MIDI mapper), else a port's id from 0.
    int deviceId = MidiOutputDevices::kSynthesizerId;
};

class CMIDIDeviceDialog : public QDialog {
    Q_OBJECT
public:
    explicit CMIDIDeviceDialog(const MidiDeviceValues& values, QWidget* parent = nullptr);

    // The device chosen; a given id that names no port of the list comes back as the MIDI
    // mapper, which is what it plays on and what the list shows for it.
    MidiDeviceValues Values() const { return m_values; }
    QComboBox* Devices() const { return m_devices; }

private:
    void OnSelChangeDevice(int index);

    MidiDeviceValues m_values;
    QComboBox* m_devices;
};
