/*
 * Finds the start marker, replays the settings before it at delta 0, then copies the rest with
 * each tick turned into a delta from the event last kept. Both walks append to one list, whose
 * order is the playing order, and the end marker goes in last. Without the start marker the first
 * walk is skipped and no opening tempo is written.
 */
#include "midi/playback/MidiStreamConversion.h"

#include "midi/files/MidiBytes.h"
#include "midi/generation/MidiTiming.h"

#include <algorithm>

namespace {

bool IsTempo(const MidiEventRecord& e)
{
    return e.status == Midi::kMeta && e.data1 == Midi::kMetaTempo;
}

quint32 TempoOf(const MidiEventRecord& e)
{
    return MidiTiming::TempoFromBytes(e.inlineData[0], e.inlineData[1], e.inlineData[2]);
}

bool IsChannelMessage(const MidiEventRecord& e)
{
    return e.status >= Midi::kStatusBit && e.status < Midi::kSystemExclusive && !e.IsMeasureMarker();
}

bool IsSetting(const MidiEventRecord& e)
{
    const quint8 kind = Midi::Kind(e.status);
    return kind == Midi::kControlChange || kind == Midi::kProgramChange;
}

} // namespace

MidiStreamPlayback ConvertForPlayback(const MidiEventList& events, int startMeasure)
{
    MidiStreamPlayback playback;
    MidiStreamEvents& out = playback.events;
    out.reserve(events.size() + 2);

    const auto start = std::find_if(events.begin(), events.end(), [startMeasure](const MidiEventRecord& e) {
        return e.IsMeasureMarker() && e.MeasureIndex() == startMeasure;
    });
    auto from = events.begin();
    if (start != events.end()) {
        // What was skipped leaves the instruments set up as they would be here, at once.
        quint32 tempo = MidiTiming::kDefaultMicrosecondsPerQuarter;
        // Settings keep their order, so that the last value of a controller wins; notes are left
        // behind, and of the tempos only the latest nonzero one counts.
        for (auto e = events.begin(); e != start; ++e) {
            if (IsSetting(*e))
                out.push_back(MidiStreamEvent::Message(0, e->status, e->data1, e->data2, false));
            else if (IsTempo(*e) && TempoOf(*e) != 0)
                tempo = TempoOf(*e);
        }
        out.push_back(MidiStreamEvent::TempoChange(0, tempo, false));
        from = start;
    }
    if (from != events.end())
        playback.startTick = from->tick;

    // Deltas count from the last event played, so that left-out events lose no time.
    qint32 previousTick = playback.startTick;
    for (auto e = from; e != events.end(); ++e) {
        // With the last kept event at tick 1000, a left-out meta at 1100 and a note at 1200, the
        // note gets delta 200. The floor of 0 keeps a tick that runs backwards from wrapping to a
        // huge unsigned delay.
        const quint32 delta = quint32(std::max(0, e->tick - previousTick));
        if (e->IsMeasureMarker()) {
            out.push_back(MidiStreamEvent::MeasureMarker(delta, e->MeasureIndex()));
        } else if (IsTempo(*e)) {
            // A tempo of 0 would stop the clock: the tempo in force stays.
            if (TempoOf(*e) == 0)
                continue;
            out.push_back(MidiStreamEvent::TempoChange(delta, TempoOf(*e), delta != 0));
        } else if (IsChannelMessage(*e)) {
            // In a chord of three notes after a rest only the first has a delta, so the chord
            // reports back once.
            out.push_back(MidiStreamEvent::Message(delta, e->status, e->data1, e->data2, delta != 0));
        } else {
            continue;
        }
        previousTick = e->tick;
    }
    out.push_back(PlaybackEndMarker);
    playback.endTick = events.empty() ? 0 : events.back().tick;
    return playback;
}
