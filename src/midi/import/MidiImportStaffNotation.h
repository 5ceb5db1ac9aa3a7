// Writes one voice of an imported staff as staff-notation columns of a layer: a note or chord
// spelled from the key in force, or a rest, with the rhythm sign of the time to the next event;
// ties and triplet brackets on the staff lines, lyric syllables as column texts, and the rest of
// an unfinished last bar filled with rests.
#pragma once

#include "midi/import/MidiImportWriter.h"

#include <vector>

class MidiImportStaffNotation final : public MidiImportWriter {
public:
    // Where the voice stands among the voices of its staff: its ties curve away from the others.
    enum class Voice { Alone, Upper, Inner, Lower };
    // The voice of a layer among `layers` voices of a staff.
    static Voice VoiceOf(int layer, int layers);

    // The layer's clef places its notes on the lines and is the clef of the whole-bar rests this
    // writer gives other staff-notation staves.
    MidiImportStaffNotation(CPiece& section, int staff, int layer, int clef, const Settings& settings,
                            Voice voice = Voice::Alone);

private:
    struct ChordNote {
        int line = 0;
        quint32 accidental = 0;
        int pitch = 0;
    };
    // What a column is written from; kept when a triplet group opens, for its undo.
    struct ChordState {
        std::vector<ChordNote> notes;
        // Notes were struck at the column being written.
        bool struck = false;
        // The chord sounds on: no note off has ended it.
        bool sounding = false;
    };

    void PutRhythm(int digit, quint32 dots) override;
    void PutNote(const MidiEventRecord& noteOn) override;
    void AddTie() override;
    void AddTupletSpan(CBar& bar, int column, int count, const TupletPlacement& placement) override;
    bool SustainsColumn() const override { return IsNoteColumn(); }
    bool ContinuesAfterColumn() const override;
    bool ChainsOpenTriplets() const override { return true; }
    bool FillsLastBar() const override { return true; }
    int WholeBarRestClef() const override { return m_clef; }
    void EndNote(const MidiEventRecord&) override { m_chord.sounding = false; }
    void PutLyric(const MidiEventRecord& lyric) override;
    void ColumnClosed() override { m_chord.struck = false; }
    void RecordsEnded() override;
    void GroupOpened() override { m_groupStart = m_chord; }
    void GroupUndone() override { m_chord = m_groupStart; }

    // Adds a pitch to the chord on a step of its own; false when it finds none, or the chord is full.
    bool Place(int pitch);
    // The column being closed holds the chord; otherwise it is a rest.
    bool IsNoteColumn() const { return !AtEnd() && !m_chord.notes.empty() && (m_chord.struck || m_chord.sounding); }
    // The staff lines of a column's notes, first note first.
    std::vector<int> Lines(const CBar& bar, int column) const;
    // The staff line of the first note of a column (of its rest line for a rest).
    int FirstLine(const CBar& bar, int column) const;

    const int m_clef;
    const Voice m_voice;
    ChordState m_chord;
    ChordState m_groupStart;
};
