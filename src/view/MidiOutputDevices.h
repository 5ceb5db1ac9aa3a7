// The MIDI output devices of the machine, besides the program's own synthesizer.
#pragma once

// The number of MIDI output ports when the program first asked; 0 when the system's MIDI
// service cannot be opened.
int MidiOutputDeviceCount();
