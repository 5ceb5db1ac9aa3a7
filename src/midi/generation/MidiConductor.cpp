#include "midi/generation/MidiConductor.h"

#include "midi/generation/MidiBarSigns.h"
#include "midi/files/MidiBytes.h"
#include "midi/generation/MidiTiming.h"
#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"

void MidiConductor::Generate(const std::vector<CBar*>& bars, bool playRepeats)
{
    m_bars = &bars;
    m_tick = 0;
    m_tempo = m_emittedTempo = MidiTiming::kDefaultQuarterTempo;
    m_rhythm.reset();
    m_rhythmWord = 0;
    m_tupletLeft = 0;
    MidiPlayingOrder(bars, playRepeats).Walk(*this);
    // A file marks where the last bar ends as well, as the index past the last bar: a reader that
    // follows the markers knows the last bar's length, which a meter sign need not give.
    if (m_fileOutput)
        m_events.push_back(MidiEventRecord::MeasureMarker(m_tick, int(bars.size())));
}

std::optional<int> MidiConductor::BarTempo(const CBar& bar)
{
    if (bar.tempo == 0)
        return std::nullopt;
    return MidiTiming::QuarterTempo(bar.tempo, bar.beatCode);
}

void MidiConductor::EmitTempo(qint32 tick)
{
    m_events.push_back(MidiEventRecord::Meta(tick, Midi::kMetaTempo,
                                             MidiTiming::TempoBytes(MidiTiming::MicrosecondsPerQuarter(m_tempo))));
    m_emittedTempo = m_tempo;
}

void MidiConductor::BarStart(int barIndex, CBar& bar)
{
    m_events.push_back(MidiEventRecord::MeasureMarker(m_tick, barIndex));
    if (m_fileOutput) {
        if (bar.key == CBar::kKeyUnchanged && barIndex == 0)
            bar.key = 0;
        if (bar.key != CBar::kKeyUnchanged)
            m_events.push_back(MidiEventRecord::Meta(m_tick, Midi::kMetaKeySignature,
                                                     MidiTiming::KeySignatureBytes(bar.key)));
    }
    if (bar.tempo != 0) {
        m_tempo = BarTempo(bar).value_or(m_tempo);
        EmitTempo(m_tick);
    } else if (barIndex == 0) {
        m_tempo = MidiTiming::kDefaultQuarterTempo;
        EmitTempo(m_tick);
    }
    if (m_fileOutput) {
        const MidiTiming::Meter meter =
            MidiTiming::MeterOf(bar.TestBarFlags(BarFlags::MeterMask), bar.numericMeter, barIndex == 0);
        if (meter.timeSignature)
            m_events.push_back(MidiEventRecord::Meta(m_tick, Midi::kMetaTimeSignature, *meter.timeSignature));
    }
}

void MidiConductor::Column(int, CBar& bar, int column)
{
    const BarColumn& c = *bar.GetColumn(column);
    const bool staff = bar.IsStaffBar();
    // Columns that sound nothing take no time, as in the staves' own passes.
    if (staff ? !c.HasRhythmSign() : bar.IsBlankColumn(&c, true))
        return;
    if (c.HasRhythmSign()) {
        m_rhythm = staff ? int(c.RhythmSign()) - '0' : int(c.RhythmSign());
        m_rhythmWord = c.RhythmWord(bar.GetLayout());
    }
    if (!m_rhythm)
        return;
    // A tempo restored by a repeat, and a fermata, restate the tempo where the column starts.
    if (m_tempo != m_emittedTempo || (m_rhythmWord & NoteFlags::Fermata))
        EmitTempo(m_tick);
    if (m_tupletLeft == 0)
        m_tupletLeft = MidiBarSigns::TupletColumnsAt(bar, column);
    const bool inTuplet = m_tupletLeft > 0;
    if (inTuplet)
        --m_tupletLeft;
    if (staff && NoteFlags::Sign(m_rhythmWord) == NoteFlags::GraceSign)
        return;
    m_tick += MidiTiming::NoteTicks(*m_rhythm, m_rhythmWord, staff, inTuplet);
}

void MidiConductor::RepeatStartRecorded()
{
    m_repeatStart = {m_tempo, m_rhythm, m_rhythmWord};
}

void MidiConductor::JumpBack(int startBar)
{
    m_tempo = BarTempo(*(*m_bars)[size_t(startBar)]).value_or(m_repeatStart.tempo);
    // The bar played again is marked where it starts again (a file marks it too, so that a
    // reader finds every bar line).
    m_events.push_back(MidiEventRecord::MeasureMarker(m_tick, startBar));
    m_rhythm = m_repeatStart.rhythm;
    m_rhythmWord = m_repeatStart.rhythmWord;
}
