#include "midi/import/MidiImportStaffNotation.h"

#include "midi/import/MidiImportRecords.h"
#include "midi/import/MidiImportSpelling.h"
#include "model/bars/Bar.h"
#include "model/bars/BarSpan.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "platform/strings/CodePage1252.h"

#include <algorithm>

namespace {
// Rests stand on the middle line.
constexpr int kRestLine = 4;
// A tie curves above notes on the upper half of the staff and below the others.
constexpr int kFirstLowerLine = 5;
constexpr int kTieLineOrder = 0;
constexpr int kTupletLineOrder = 1;
} // namespace

MidiImportStaffNotation::MidiImportStaffNotation(CPiece& section, int staff, int layer, int clef, const Settings& settings,
                                                 Voice voice)
    : MidiImportWriter(section, staff, layer, settings), m_clef(clef), m_voice(voice)
{
}

MidiImportStaffNotation::Voice MidiImportStaffNotation::VoiceOf(int layer, int layers)
{
    if (layers <= 1)
        return Voice::Alone;
    return layer == 0 ? Voice::Upper : layer == layers - 1 ? Voice::Lower : Voice::Inner;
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
    // A note that finds no place is left out; the chord keeps its time.
    if (!Place(noteOn.data1))
        LeaveOut();
}

bool MidiImportStaffNotation::Place(int pitch)
{
    using MidiImportSpelling::Spelled;
    std::vector<ChordNote>& notes = m_chord.notes;
    if (notes.size() >= size_t(BarColumn::Staff::kEntrySlots))
        return false;
    const std::optional<Spelled> spelled = MidiImportSpelling::Spell(pitch, Key());
    if (!spelled)
        return false;
    auto noteAt = [&notes](int line) {
        return std::find_if(notes.begin(), notes.end(), [line](const ChordNote& n) { return n.line == line; });
    };
    auto noteOf = [this](const Spelled& s, int p) { return ChordNote{ClefStep(m_clef) - s.noteCode, s.accidental, p}; };
    const ChordNote note = noteOf(*spelled, pitch);
    const auto holder = noteAt(note.line);
    if (holder == notes.end()) {
        notes.push_back(note);
        return true;
    }
    // A chord's two notes a semitone apart on one step: one of them is spelled the other way.
    if (const std::optional<Spelled> other = MidiImportSpelling::OtherSpelling(pitch, Key());
        other && noteAt(noteOf(*other, pitch).line) == notes.end()) {
        notes.push_back(noteOf(*other, pitch));
        return true;
    }
    const int held = holder->pitch;
    if (const std::optional<Spelled> moved = MidiImportSpelling::OtherSpelling(held, Key())) {
        const ChordNote respelled = noteOf(*moved, held);
        if (noteAt(respelled.line) == notes.end()) {
            *holder = respelled;
            notes.push_back(note);
            return true;
        }
    }
    return false;
}

void MidiImportStaffNotation::RecordsEnded()
{
    // Notes struck where the records end have no length to be written with.
    if (m_chord.struck) {
        for (size_t n = 0; n < m_chord.notes.size(); ++n)
            LeaveOut();
    }
}

bool MidiImportStaffNotation::ContinuesAfterColumn() const
{
    // A note held past a bar line where a meter, tempo or key change or a measure marker stands.
    const MidiEventRecord& r = Record();
    return m_chord.sounding && !m_chord.notes.empty() && !MidiImport::IsNoteOn(r) && !MidiImport::IsNoteOff(r);
}

std::vector<int> MidiImportStaffNotation::Lines(const CBar& bar, int column) const
{
    std::vector<int> lines;
    const BarColumn* c = bar.GetColumn(column);
    for (int slot = 0; c && slot < BarColumn::Staff::kSlots; ++slot) {
        const quint8 code = (*c)[BarColumn::Staff::NoteByte(slot)];
        if (code == BarColumn::kBlank)
            break;
        lines.push_back(StaffStep(m_clef, code));
    }
    return lines;
}

int MidiImportStaffNotation::FirstLine(const CBar& bar, int column) const
{
    const std::vector<int> lines = Lines(bar, column);
    return lines.empty() ? kRestLine : lines.front();
}

void MidiImportStaffNotation::AddTie()
{
    if (!IsNoteColumn())
        return;
    // Each note of a chord is tied on its own line: a tie holds only the note it stands at. The
    // ties of a voice sharing its staff curve away from the other voices, over the highest voice
    // and under the lowest; once every voice is written, a tie the other voices pass on one side
    // only turns to the other (MidiImportVoiceSides).
    CBar& bar = Bar();
    for (const int line : Lines(bar, Column())) {
        const bool over = m_voice == Voice::Upper || (m_voice != Voice::Lower && line < kFirstLowerLine);
        const int kind = over ? SpanKind::Slur : SpanKind::SlurOtherSide;
        bar.AddSpan(Column(), line, 1, 0, kind, kTieLineOrder, 0, 0, 0, 0);
    }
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
