// Turns the generated events of a section into the events of one playback on the output stream,
// starting at a chosen measure.
#pragma once

#include "midi/MidiEventRecord.h"
#include "midi/playback/MidiStreamEvent.h"

struct MidiStreamPlayback {
    // Ends with PlaybackEndMarker.
    MidiStreamEvents events;
    // The generated tick where the playback starts (its start marker's) and the tick of the last
    // generated event: the range the progress is shown in.
    qint32 startTick = 0;
    qint32 endTick = 0;
};

// The playback of the sorted events from the first marker of startMeasure: the program and
// control changes before it are sent at once, then the tempo in force there (120 quarters a
// minute when none was given), then the music from that marker without delay. A measure that
// has no marker plays everything from the start. Channel messages that follow a pause and every
// measure marker carry the callback flag; metas other than tempo are left out.
MidiStreamPlayback ConvertForPlayback(const MidiEventList& events, int startMeasure);
