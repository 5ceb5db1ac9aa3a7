/*
 * Walks the bars of a layer and tells a handler what is played next, jumping back at repeat ends.
 * RecordStart arms a jump; the first repeat end reached uses it up, and the next time round the
 * same sign lets play go on. A jump just sets the resume position: RepeatEnd and PlayColumns
 * return true, and Walk takes the position up in its next turn. With a repeat from bar 1 to bar 2
 * the order is 0, 1, 2, 1, 2.
 */
#include "midi/generation/MidiPlayingOrder.h"

#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"

namespace {
quint32 RhythmWord(const CBar& bar, int column)
{
    return bar.GetColumn(column)->RhythmWord(bar.GetLayout());
}
} // namespace

void MidiPlayingOrder::RecordStart(Handler& handler, int barIndex, int column)
{
    m_startBar = barIndex;
    m_startColumn = column;
    m_armed = true;
    handler.RepeatStartRecorded();
}

bool MidiPlayingOrder::RepeatEnd(Handler& handler, bool alsoStart, int barIndex, int column)
{
    if (m_armed) {
        m_armed = false;
        m_secondTime = true;
        m_skippedFirstEnding = false;
        handler.JumpBack(m_startBar);
        m_resumeBar = m_startBar;
        m_resumeColumn = m_startColumn;
        return true;
    }
    m_secondTime = false;
    if (alsoStart)
        RecordStart(handler, barIndex, column + 1);
    return false;
}

bool MidiPlayingOrder::PlayColumns(Handler& handler, int barIndex, int firstColumn)
{
    CBar& bar = *m_bars[size_t(barIndex)];
    const int last = bar.GetLastColumn();
    for (int column = firstColumn; column <= last; ++column) {
        const quint32 word = RhythmWord(bar, column);
        if (word & NoteFlags::BarLineMarks) {
            // A bar line with repeat dots inside the bar: not played.
            if (!m_playRepeats)
                continue;
            if (word & NoteFlags::BarLineEnd) {
                if (RepeatEnd(handler, word & NoteFlags::BarLineStart, barIndex, column))
                    return true;
            } else if (!m_secondTime) {
                // Recording the start again on the second time would arm the jump once more, and
                // the repeat would never end.
                RecordStart(handler, barIndex, column + 1);
            }
            continue;
        }
        handler.Column(barIndex, bar, column);
    }
    handler.BarEnd(barIndex, bar);
    return m_playRepeats && bar.TestBarFlags(BarFlags::RepeatEnd) && RepeatEnd(handler, false, barIndex, last);
}

void MidiPlayingOrder::Walk(Handler& handler)
{
    const int barCount = int(m_bars.size());
    m_armed = false;
    m_secondTime = false;
    m_skippedFirstEnding = false;
    m_resumeBar = -1;
    int bar = 0;
    // A jump from the section's end is set when bar is already past the last one, so the count
    // alone cannot end the loop.
    while (bar < barCount || m_resumeBar >= 0) {
        if (m_resumeBar >= 0) {
            // Play resumes at the repeat start, inside its bar.
            bar = m_resumeBar;
            const int column = m_resumeColumn;
            m_resumeBar = -1;
            if (PlayColumns(handler, bar, column))
                continue;
        } else {
            CBar& current = *m_bars[size_t(bar)];
            if (m_playRepeats && m_secondTime && current.TestBarFlags(BarFlags::FirstEnding)) {
                m_skippedFirstEnding = true;
                ++bar;
                continue;
            }
            if (m_skippedFirstEnding) {
                // The skipped bars may have held the repeat end that clears this; left set, later
                // repeat starts would be ignored.
                m_secondTime = false;
                m_skippedFirstEnding = false;
            }
            handler.BarStart(bar, current);
            // Comes after BarStart, so that the state the handler saves includes this bar's signs.
            // Bar 0 is recorded without a sign, for a repeat end that has no start of its own.
            if (bar == 0 || (m_playRepeats && !m_secondTime && current.TestBarFlags(BarFlags::RepeatStart)))
                RecordStart(handler, bar, 0);
            if (PlayColumns(handler, bar, 0))
                continue;
        }
        ++bar;
        // The section's end goes back once to a repeat start after its first bar.
        if (bar == barCount && m_playRepeats && m_armed && m_startBar != 0)
            RepeatEnd(handler, false, bar - 1, -1);
    }
}
