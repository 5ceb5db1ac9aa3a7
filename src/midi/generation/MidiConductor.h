// The conductor of a generated section: a measure marker where each bar starts being played,
// the tempo, and in files the time and key signatures and a marker where the last bar ends, from
// the bars of the layer that playback follows.
#pragma once

#include "midi/MidiEventRecord.h"
#include "midi/generation/MidiPlayingOrder.h"

#include <optional>
#include <vector>

class MidiConductor final : public MidiPlayingOrder::Handler {
public:
    // In files the conductor also writes time and key signatures (and gives bar 0 without a key
    // the key of C).
    MidiConductor(MidiEventList& events, bool fileOutput) : m_events(events), m_fileOutput(fileOutput) {}

    void Generate(const std::vector<CBar*>& bars, bool playRepeats);

    void BarStart(int barIndex, CBar& bar) override;
    void Column(int barIndex, CBar& bar, int column) override;
    void RepeatStartRecorded() override;
    void JumpBack(int startBar) override;

private:
    void EmitTempo(qint32 tick);
    // The bar's tempo in quarter notes per minute; none when it has none or no known beat.
    static std::optional<int> BarTempo(const CBar& bar);

    MidiEventList& m_events;
    bool m_fileOutput;
    const std::vector<CBar*>* m_bars = nullptr;
    qint32 m_tick = 0;
    int m_tempo = 0;
    int m_emittedTempo = 0;
    // The rhythm of the last column with a rhythm sign, which columns without one repeat.
    std::optional<int> m_rhythm;
    quint32 m_rhythmWord = 0;
    int m_tupletLeft = 0;

    struct RepeatStart {
        int tempo = 0;
        std::optional<int> rhythm;
        quint32 rhythmWord = 0;
    } m_repeatStart;
};
