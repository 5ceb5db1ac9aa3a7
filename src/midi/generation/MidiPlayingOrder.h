// The order in which the bars and columns of one layer are played: in turn, or following the
// repeat signs (repeat-start and repeat-end bars and columns, first endings).
#pragma once

#include <vector>

class CBar;

class MidiPlayingOrder {
public:
    // What a pass over the layer does at each step; each pass keeps its own state.
    class Handler {
    public:
        virtual ~Handler() = default;
        // A bar starts being played (not when play resumes inside a bar after a repeat).
        virtual void BarStart(int barIndex, CBar& bar) = 0;
        // A column to play (repeat-sign columns are not played).
        virtual void Column(int barIndex, CBar& bar, int column) = 0;
        // The bar's last column was played.
        virtual void BarEnd(int /*barIndex*/, CBar& /*bar*/) {}
        // A repeat start was recorded here: the state to go back to.
        virtual void RepeatStartRecorded() {}
        // Play goes back to the recorded repeat start in the given bar.
        virtual void JumpBack(int /*startBar*/) {}
    };

    MidiPlayingOrder(const std::vector<CBar*>& bars, bool playRepeats) : m_bars(bars), m_playRepeats(playRepeats) {}

    void Walk(Handler& handler);

private:
    // Plays columns of a bar from the given one; true when play jumped back.
    bool PlayColumns(Handler& handler, int barIndex, int firstColumn);
    bool RepeatEnd(Handler& handler, bool alsoStart, int barIndex, int column);
    void RecordStart(Handler& handler, int barIndex, int column);

    const std::vector<CBar*>& m_bars;
    bool m_playRepeats;
    // The repeat start: where play goes back to, and whether a repeat end may still jump there.
    int m_startBar = 0;
    int m_startColumn = 0;
    bool m_armed = false;
    bool m_secondTime = false;
    bool m_skippedFirstEnding = false;
    // Where play continues after a jump.
    int m_resumeBar = -1;
    int m_resumeColumn = 0;
};
