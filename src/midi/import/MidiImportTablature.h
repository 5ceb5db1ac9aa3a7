// Writes an imported staff's records as tablature: rhythm signs on the rhythm line, every note on
// a course and fret of the staff's tuning, ties and triplet brackets from the rhythm line.
#pragma once

#include "midi/import/MidiImportFingering.h"
#include "midi/import/MidiImportWriter.h"

class MidiImportTablature final : public MidiImportWriter {
public:
    MidiImportTablature(CPiece& section, int staff, const Settings& settings);

private:
    void PutRhythm(int digit, quint32 dots) override;
    void PutNote(const MidiEventRecord& noteOn) override;
    void AddTie() override;
    void AddTupletSpan(CBar& bar, int column, int count, const TupletPlacement& placement) override;

    MidiImportFingering m_fingering;
};
