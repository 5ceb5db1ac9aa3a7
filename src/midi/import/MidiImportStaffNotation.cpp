#include "midi/import/MidiImportStaffNotation.h"

#include "midi/import/MidiImportRecords.h"
#include "midi/import/MidiImportSpelling.h"
#include "model/bars/Bar.h"
#include "model/bars/BarSpan.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "platform/strings/CodePage1252.h"

namespace {
// Rests stand on the middle line.
constexpr int kRestLine = 4;
// A tie curves above notes on the upper half of the staff and below the others.
constexpr int kFirstLowerLine = 5;
constexpr int kTieLineOrder = 0;
constexpr int kTupletLineOrder = 1;
} // namespace

MidiImportStaffNotation::MidiImportStaffNotation(CPiece& section, int staff, int layer, int clef, const Settings& settings)
    : MidiImportWriter(section, staff, layer, settings), m_clef(clef)
{
}

void MidiImportStaffNotation::PutRhythm(int digit, quint32 dots)
{
    CBar& bar = Bar();
    // A column written again after an undone triplet group, or a rest another writer left here,
    // starts afresh; its text stays.
    bar.SetColumn(Column(), BarColumn::Blank(bar.GetLayout()));
    const int key = '0' + digit;
    if (IsNoteColumn()) {
        // The first note that the column takes carries the rhythm sign; the others join it.
        bool carried = false;
        for (const ChordNote& note : m_chord.notes) {
            if (!carried)
                carried = bar.PutNote(note.line, key, note.accidental | dots, m_clef);
            else
                bar.PutNote(note.line, '+', note.accidental, m_clef);
        }
        if (carried)
            return;
    }
    bar.PutNote(kRestLine, key, NoteFlags::Rest | dots, m_clef);
}

void MidiImportStaffNotation::PutNote(const MidiEventRecord& noteOn)
{
    const MidiEventRecord* previous = PreviousRecord();
    if (!previous || !MidiImport::IsNoteOn(*previous))
        m_chord.notes.clear();
    m_chord.struck = true;
    m_chord.sounding = true;
    // A pitch without a note code is left out; the chord keeps its time.
    if (const std::optional<MidiImportSpelling::Spelled> spelled = MidiImportSpelling::Spell(noteOn.data1, Key()))
        m_chord.notes.push_back({ClefStep(m_clef) - spelled->noteCode, spelled->accidental});
}

bool MidiImportStaffNotation::ContinuesAfterColumn() const
{
    // A note held past a bar line where a meter, tempo or key change or a measure marker stands.
    const MidiEventRecord& r = Record();
    return m_chord.sounding && !m_chord.notes.empty() && !MidiImport::IsNoteOn(r) && !MidiImport::IsNoteOff(r);
}

int MidiImportStaffNotation::FirstLine(const CBar& bar, int column) const
{
    const BarColumn* c = bar.GetColumn(column);
    if (!c || (*c)[BarColumn::Staff::NoteByte(0)] == BarColumn::kBlank)
        return kRestLine;
    return StaffStep(m_clef, (*c)[BarColumn::Staff::NoteByte(0)]);
}

void MidiImportStaffNotation::AddTie()
{
    if (!IsNoteColumn())
        return;
    CBar& bar = Bar();
    const int line = FirstLine(bar, Column());
    const int kind = line < kFirstLowerLine ? SpanKind::Slur : SpanKind::SlurOtherSide;
    bar.AddSpan(Column(), line, 1, 0, kind, kTieLineOrder, 0, 0, 0, 0);
}

void MidiImportStaffNotation::AddTupletSpan(CBar& bar, int column, int count, const TupletPlacement&)
{
    const int first = FirstLine(bar, column);
    // A group running into the next bar reaches no note of this one at its end.
    const int last = column + count <= bar.GetLastColumn() ? FirstLine(bar, column + count) : first;
    bar.AddSpan(column, first, count, last - first, SpanKind::Tuplet, kTupletLineOrder, 0, 0, 0, 0);
}

void MidiImportStaffNotation::PutLyric(const MidiEventRecord& lyric)
{
    Bar().SetCurrentColumnText(CodePage1252::Decode(lyric.text));
}
