// A playback rendered into a WAV file faster than real time: played through the program's output
// stream on a clock that steps straight from one event to the next, into the built-in
// synthesizer, whose samples go to the file block by block as they are rendered.
#pragma once

#include "midi/playback/MidiOutputDevice.h"
#include "midi/playback/MidiStreamEvent.h"

class MidiOutStream;
class SteppedMidiClock;

namespace WavRendering {

// What the synthesizer still sounds after the last event: the release and the reverberation.
constexpr qint64 kTailMicroseconds = 2'000'000;

// Plays the whole playback on the stream, stepping its clock to each next event; the time of the
// last one.
qint64 PlayThrough(MidiOutStream& stream, SteppedMidiClock& clock, MidiStreamEvents events);

// Renders the playback, its tail included, into a 16-bit stereo WAV file of
// FluidSynthesizer::kSampleRate frames a second (RF64 past 4 GiB). The file appears only once
// complete: a failure, whose text names its cause, leaves what was there before.
MidiFailure Render(MidiStreamEvents playback, const QString& path, const QString& soundFont);

} // namespace WavRendering
