#include "midi/import/MidiImportTablature.h"

#include "model/bars/Bar.h"
#include "model/bars/BarSpan.h"
#include "model/sections/Piece.h"

namespace {
// Rhythm digits are entered on the rhythm line, which reads alike in every format.
constexpr int kRhythmLine = 0;
constexpr int kRhythmFormat = 0;
// Ties and brackets stand at the rhythm line in the stored order of positions.
constexpr int kStoredLineOrder = 1;
} // namespace

MidiImportTablature::MidiImportTablature(CPiece& section, int staff, const Settings& settings)
    : MidiImportWriter(section, staff, 0, settings), m_fingering(section.GetStaffTuning(staff))
{
}

void MidiImportTablature::PutRhythm(int digit, quint32 dots)
{
    Bar().PutNote(kRhythmLine, '0' + digit, dots, kRhythmFormat);
}

void MidiImportTablature::PutNote(const MidiEventRecord& noteOn)
{
    if (!m_fingering.Place(Bar(), noteOn.data1))
        LeaveOut();
}

void MidiImportTablature::AddTie()
{
    Bar().AddSpan(Column(), kRhythmLine, 1, 0, SpanKind::SlurOtherSide, kStoredLineOrder, 0, 0, 0, 0);
}

void MidiImportTablature::AddTupletSpan(CBar& bar, int column, int count, const TupletPlacement& placement)
{
    bar.AddSpan(column, placement.position, count, placement.delta, SpanKind::Tuplet, placement.lineOrder, 0, 0, 0, 0);
}
