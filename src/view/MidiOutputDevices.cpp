#include "view/MidiOutputDevices.h"

#include <rtmidi/RtMidi.h>

int MidiOutputDeviceCount()
{
    // Asked once: opening the system's MIDI service is slow and, where there is none, noisy.
    static const int count = [] {
        try {
            RtMidiOut output;
            return int(output.getPortCount());
        } catch (const RtMidiError&) {
            return 0;
        }
    }();
    return count;
}
