#include "midi/generation/MidiStaffNotation.h"

#include "midi/generation/MidiBarSigns.h"
#include "midi/generation/MidiPlayingOrder.h"
#include "midi/generation/MidiTiming.h"
#include "model/bars/Bar.h"
#include "model/bars/BarTies.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/KeyCode.h"
#include "model/bars/KeySignature.h"
#include "model/bars/NoteFlags.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kStepsPerOctave = 7;
// Note code 0 is middle C (MIDI 60): five octaves of steps above MIDI 0.
constexpr int kStepsBelowMiddleC = 5 * kStepsPerOctave;
constexpr std::array<int, kStepsPerOctave> kMajorScale = {0, 2, 4, 5, 7, 9, 11};
constexpr int kInitialClef = 1;
constexpr int kMaxHeldNotes = 6;
// Clef values that leave the clef in force.
constexpr int kClefUnchanged = 0;
constexpr int kTablatureClef = -1;

// One layer of the staff, walked in playing order.
class LayerPass final : public MidiPlayingOrder::Handler {
public:
    LayerPass(const MidiStaffSettings& settings, const std::vector<CBar*>& bars, bool continuo)
        : m_s(settings), m_bars(bars), m_continuo(continuo) {}

    void Play()
    {
        MidiPlayingOrder(m_bars, m_s.playRepeats).Walk(*this);
        for (const Held& h : m_held)
            m_s.NoteOff(m_tick, h.pitch);
    }

    void BarStart(int, CBar& bar) override
    {
        if (bar.clef != kClefUnchanged && bar.clef != kTablatureClef)
            m_clef = bar.clef;
        if (bar.key != CBar::kKeyUnchanged)
            m_key = bar.key;
    }
    void RepeatStartRecorded() override { m_start = {m_clef, m_key}; }
    void JumpBack(int) override
    {
        m_clef = m_start.clef;
        m_key = m_start.key;
    }
    void Column(int barIndex, CBar& bar, int column) override;

private:
    struct Held {
        int step;
        int pitch;
    };
    struct Kept {
        int step;
        int pitch;
    };

    bool IsHeld(int step) const
    {
        return std::any_of(m_held.begin(), m_held.end(), [step](const Held& h) { return h.step == step; });
    }
    // Counts the column into a running tuplet, or starts one there; true when it is in one.
    bool TakeTuplet(const CBar& bar, int column)
    {
        if (m_tupletLeft == 0)
            m_tupletLeft = MidiBarSigns::TupletColumnsAt(bar, column);
        if (m_tupletLeft == 0)
            return false;
        --m_tupletLeft;
        return true;
    }
    // Whether every column strictly between a tie's first and last column (running on into the
    // following bars) sounds nothing.
    bool OnlyBlanksBetween(int barIndex, int first, int last) const;

    const MidiStaffSettings& m_s;
    const std::vector<CBar*>& m_bars;
    bool m_continuo;
    int m_clef = kInitialClef;
    int m_key = 0;
    qint32 m_tick = 0;
    int m_pendingRest = 0;
    // The length of grace notes, taken from the next full column.
    int m_pendingShort = 0;
    int m_tupletLeft = 0;
    std::vector<Held> m_held;
    struct {
        int clef = kInitialClef;
        int key = 0;
    } m_start;
};

bool LayerPass::OnlyBlanksBetween(int barIndex, int first, int last) const
{
    int b = barIndex;
    int column = first + 1;
    for (int remaining = last - first - 1; remaining > 0; --remaining, ++column) {
        while (b < int(m_bars.size()) && column > m_bars[size_t(b)]->GetLastColumn()) {
            column -= m_bars[size_t(b)]->GetColumnCount();
            ++b;
        }
        if (b >= int(m_bars.size()))
            return true;
        const CBar& bar = *m_bars[size_t(b)];
        if (!bar.IsBlankColumn(bar.GetColumn(column), true))
            return false;
    }
    return true;
}

// Reads notes at a column through the bar's cursor, which the caret shares: puts it back after.
class ColumnCursor {
public:
    ColumnCursor(CBar& bar, int column) : m_bar(bar), m_saved(bar.GetCurrentColumn()) { bar.SetCurrentColumn(column); }
    ~ColumnCursor() { m_bar.SetCurrentColumn(m_saved); }
    ColumnCursor(const ColumnCursor&) = delete;
    ColumnCursor& operator=(const ColumnCursor&) = delete;

private:
    CBar& m_bar;
    int m_saved;
};

void LayerPass::Column(int barIndex, CBar& bar, int column)
{
    const ColumnCursor cursor(bar, column);
    const BarColumn& c = *bar.GetColumn(column);
    quint8 sign = c.RhythmSign();
    quint32 word = c.StaffFlags(0);
    if (m_continuo) {
        sign = c[BarColumn::Staff::kSecondRhythmByte];
        word = (word & ~NoteFlags::DotMask) | c[BarColumn::Staff::kSecondDotsByte];
    }
    // A column without a rhythm sign plays nothing and takes no time.
    if (sign == BarColumn::kBlank)
        return;
    const int rhythm = int(sign) - '0';
    if (word & NoteFlags::Rest) {
        const bool inTuplet = TakeTuplet(bar, column);
        m_pendingRest += MidiTiming::NoteTicks(rhythm, word, true, inTuplet);
        return;
    }

    // The notes struck here; a note on a line that a tie holds goes on sounding instead.
    std::vector<Kept> kept;
    for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
        quint8 ignoredSign = 0;
        quint32 flags = 0;
        const int step = bar.GetStaffNote(slot, ignoredSign, flags, m_clef);
        if (step == CBar::kNoStaffNote)
            break;
        if (IsHeld(step))
            continue;
        // A placeholder (a rest copied from another layer) and what follows it sound nothing.
        if (flags & NoteFlags::Placeholder)
            break;
        const int pitch = MidiStaffNotation::Pitch(ClefStep(m_clef) - step, flags, m_key);
        kept.push_back({step, m_s.Transposed(pitch, barIndex, column)});
    }

    m_tick += m_pendingRest;
    m_pendingRest = 0;
    for (const Kept& k : kept)
        m_s.NoteOn(m_tick, k.pitch);
    if (m_s.fileOutput) {
        const QString text = bar.ColumnTexts().value(column);
        if (!text.isEmpty())
            m_s.events.push_back(MidiEventRecord::Lyric(m_tick, text));
    }

    int length = MidiTiming::NoteTicks(rhythm, word, true, false);
    if (NoteFlags::Sign(word) == NoteFlags::GraceSign) {
        m_pendingShort += length;
    } else if (m_pendingShort != 0) {
        if (length > m_pendingShort)
            length -= m_pendingShort;
        m_pendingShort = 0;
    }
    if (TakeTuplet(bar, column))
        length = MidiTiming::TupletTicks(length);
    m_tick += length;

    // Held notes go on where a tie continues from this column on their line.
    std::erase_if(m_held, [&](const Held& h) {
        if (BarTies::TieStartsAt(bar, column, h.step))
            return false;
        m_s.NoteOff(m_tick, h.pitch);
        return true;
    });
    bool slurredOver = false;
    for (const Kept& k : kept) {
        const int tieEnd = BarTies::TieEndAt(bar, column, k.step);
        if (tieEnd < 0 || IsHeld(k.step) || int(m_held.size()) >= kMaxHeldNotes)
            continue;
        m_held.push_back({k.step, k.pitch});
        // A slur over notes is no tie: what it holds ends now.
        slurredOver = slurredOver || !OnlyBlanksBetween(barIndex, column, tieEnd);
    }
    if (slurredOver) {
        // The notes struck here end with the others below; the rest end now.
        for (const Held& h : m_held) {
            if (std::none_of(kept.begin(), kept.end(), [&h](const Kept& k) { return k.step == h.step; }))
                m_s.NoteOff(m_tick, h.pitch);
        }
        m_held.clear();
    }
    for (const Kept& k : kept) {
        if (!IsHeld(k.step))
            m_s.NoteOff(m_tick, k.pitch);
    }
}

} // namespace

int MidiStaffNotation::Pitch(int noteCode, quint32 flags, int key)
{
    const int degree = KeySignature::Letter(noteCode);
    // From the C of the note's own octave, which divides exactly, also below MIDI 0.
    const int octave = (noteCode - degree + kStepsBelowMiddleC) / kStepsPerOctave;
    int pitch = 12 * octave + kMajorScale[size_t(degree)];
    if (flags & NoteFlags::Flat)
        pitch -= 1;
    if (flags & NoteFlags::Sharp)
        pitch += 1;
    // A key that names no key (a damaged value) alters nothing, as the drawing shows it.
    return pitch + KeySignature::Alteration(KeyCode::Accidentals(key), degree);
}

void MidiStaffNotation::Generate(const std::vector<std::vector<CBar*>>& layers) const
{
    for (const std::vector<CBar*>& bars : layers)
        LayerPass(m_settings, bars, m_continuo).Play();
}
