/*
 * Turns tablature columns into notes and decides how long each one rings, since a column says what
 * is struck but not when it stops. TabPass gets its bars and columns from MidiPlayingOrder and
 * keeps one ringing note per position. At each column it first moves the time by the previous
 * column's duration, then continues ties, ends what EndsNow no longer lets ring, strikes the new
 * notes and last works out the column's own duration. That duration stays pending, so code that
 * ends notes after a column must add it first.
 */
#include "midi/generation/MidiTablature.h"

#include "midi/generation/MidiBarSigns.h"
#include "midi/generation/MidiPlayingOrder.h"
#include "midi/generation/MidiTiming.h"
#include "model/bars/Bar.h"
#include "model/bars/BarFlags.h"
#include "model/bars/BarTies.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabKeys.h"

#include <algorithm>

namespace {

using Tab = BarColumn::Tab;

constexpr int kSilent = -2;
constexpr int kNoRhythm = -2;
constexpr int kOctave = 12;
constexpr int kHighestPitch = 127;
// Positions that hold notes: 1 and 8 the bass rows, 2..7 the six courses.
constexpr int kFirstNotePosition = Tab::kSecondBassRow;
constexpr int kLastNotePosition = Tab::kBassRow;
// From the fourth course on, a note with others ends what rings on its neighbours.
constexpr int kFourthCourse = Tab::kFirstCourse + 3;
constexpr int kCrowdedColumn = 4;
// Intervals (modulo the lower pitch) that a bass lets ring with it.
constexpr int kConsonances[] = {0, 3, 4, 7, 8, 9};
constexpr int kCloseInterval = 2;
// Bar flags after which every ringing course stops.
constexpr quint16 kStoppingBarFlags = BarFlags::RepeatStart | BarFlags::RepeatEnd | BarFlags::DoubleBarLine | BarFlags::DottedBarLine;
// A flag of the bass row's word that keeps ties from being remembered.
constexpr quint32 kNoTieMark = 0x40;

// Bass-sign forms (bits 19-21 of the word) and the course each names.
constexpr quint32 kFormEighth = 0x80000;
constexpr quint32 kFormNinth = 0x100000;
constexpr quint32 kFormTenth = 0x180000;
constexpr int kSeventhCourse = 7;

// 0 stands for no pitch, both for a course without one and for a course number out of range.
int Pitch(const StaffTuning& tuning, int course)
{
    return course >= 1 && course <= StaffTuning::kCourses ? tuning.pitch[size_t(course - 1)] : 0;
}

bool OctaveString(const StaffTuning& tuning, int course)
{
    return course >= 1 && course <= StaffTuning::kCourses && tuning.octave[size_t(course - 1)];
}

class TabPass final : public MidiPlayingOrder::Handler {
public:
    TabPass(const MidiStaffSettings& settings, const StaffTuning& tuning, const MidiTablature::Options& options,
            const std::vector<CBar*>& bars)
        : m_s(settings), m_tuning(tuning), m_options(options), m_bars(bars)
    {
        // Ties are tested against kBlank, so every position has to start with it.
        m_tie.fill(BarColumn::kBlank);
    }

    void Play()
    {
        MidiPlayingOrder(m_bars, m_s.playRepeats).Walk(*this);
        // The last column's duration is still pending here; without it the notes struck there
        // would end at the tick they began.
        m_tick += m_duration;
        EndAll();
    }

    void BarStart(int barIndex, CBar& bar) override
    {
        const MidiTiming::Meter meter =
            MidiTiming::MeterOf(bar.TestBarFlags(BarFlags::MeterMask), bar.numericMeter, barIndex == 0);
        m_measureLength = meter.measureLength.value_or(m_measureLength);
        m_elapsed = 0;
    }
    void BarEnd(int, CBar& bar) override
    {
        if (!bar.TestBarFlags(kStoppingBarFlags))
            return;
        m_tick += m_duration;
        // Already added above; the next column would add it a second time.
        m_duration = 0;
        EndAll();
    }
    void RepeatStartRecorded() override { m_start = {m_rhythm, m_rhythmWord}; }
    void JumpBack(int) override
    {
        // Columns after the jump that have no sign must repeat the rhythm in force at the repeat
        // start, not the one at its end.
        m_rhythm = m_start.rhythm;
        m_rhythmWord = m_start.rhythmWord;
    }
    void Column(int barIndex, CBar& bar, int column) override;

private:
    struct Course {
        int pitch = kSilent;  // as it sounds, transposed
        int tuned = 0;        // on the instrument, for the rules that compare pitches
        qint32 start = 0;
        bool octave = false;
    };

    bool Has(int position) const { return (*m_column)[position] != BarColumn::kBlank; }
    int Fret(int position) const { return int((*m_column)[position]) - '0'; }
    // Moves lastIndex when the sign names an index. Column passes the member when it strikes;
    // EndsNow passes a copy, so that asking does not change the state.
    MidiTablature::BassNote Bass(int position, int& lastIndex) const
    {
        const quint32 flags = m_column->TabFlags(position);
        const quint8 shown = TabKeys::ShownCharacter(m_options.tabFormat, position, (*m_column)[position], flags);
        return MidiTablature::BassSign(shown, flags, lastIndex);
    }
    bool EndsNow(int v, int column) const;
    void Strike(int position, int tuned, int octaveCourse, int barIndex, int column);
    void End(int v)
    {
        Course& c = m_course[size_t(v)];
        m_s.NoteOff(m_tick, c.pitch);
        if (c.octave)
            m_s.NoteOff(m_tick, c.pitch + kOctave);
        c = Course();
    }
    void EndAll()
    {
        for (int v = kFirstNotePosition; v <= kLastNotePosition; ++v) {
            if (m_course[size_t(v)].pitch != kSilent)
                End(v);
        }
    }

    const MidiStaffSettings& m_s;
    const StaffTuning& m_tuning;
    const MidiTablature::Options& m_options;
    const std::vector<CBar*>& m_bars;
    const BarColumn* m_column = nullptr;

    std::array<Course, kLastNotePosition + 1> m_course{};
    // The character of a tied note at each position, which the next column may continue.
    std::array<quint8, kLastNotePosition + 1> m_tie{};
    int m_rhythm = kNoRhythm;
    quint32 m_rhythmWord = 0;
    // Notes on the six courses and the bass row in this column and the two before it; the second
    // bass row is not counted.
    int m_count = 0;
    int m_previousCount = 0;
    int m_secondPreviousCount = 0;
    // The last column's duration, added to the tick when the next column sounds.
    int m_duration = 0;
    int m_elapsed = 0;
    bool m_holdNext = false;
    bool m_resting = false;
    int m_measureLength = MidiTiming::kTicksPerWhole;
    int m_tupletLeft = 0;
    int m_lastBassIndex = 0;
    qint32 m_tick = 0;
    struct {
        int rhythm = kNoRhythm;
        quint32 rhythmWord = 0;
    } m_start;
};

// Whether the note ringing at v stops at this column. It is asked before anything is struck, so
// m_course still holds the old notes while m_column and m_count are the new column's; the first
// rule that applies ends the note.
bool TabPass::EndsNow(int v, int column) const
{
    const Course& c = m_course[size_t(v)];
    if ((v == Tab::kSixthCourse || v == Tab::kBassRow) && (Has(Tab::kSixthCourse) || Has(Tab::kBassRow))) {
        // A new bass stops a note it does not agree with.
        int lastIndex = m_lastBassIndex;
        const int bass = Has(Tab::kBassRow) ? [&] {
            const MidiTablature::BassNote b = Bass(Tab::kBassRow, lastIndex);
            return Pitch(m_tuning, b.course) + b.fret;
        }()
                                             : Pitch(m_tuning, 6) + Fret(Tab::kSixthCourse);
        // Pitch 0 means no pitch and would also make the remainder divide by zero.
        if (bass != 0 && c.tuned != 0) {
            // A ringing 52 against a new bass of 45 leaves 7 and passes this rule; a ringing 50
            // leaves 5 and ends.
            const int interval = std::max(bass, c.tuned) % std::min(bass, c.tuned);
            if (std::find(std::begin(kConsonances), std::end(kConsonances), interval) == std::end(kConsonances))
                return true;
        }
    }
    if (m_options.monophonic || m_count >= kCrowdedColumn || Has(v))
        return true;
    bool lowerFromFourth = false;
    for (int p = kFourthCourse; p <= Tab::kBassRow; ++p)
        lowerFromFourth = lowerFromFourth || Has(p);
    if (lowerFromFourth && m_count >= 2)
        return true;
    // The neighbouring positions: their characters, and the pitch their character would have.
    bool neighbourHasNote = false;
    bool neighbourClose = false;
    for (int u : {v - 1, v + 1}) {
        if (u < Tab::kFirstCourse || u > Tab::kBassRow)
            continue;
        neighbourHasNote = neighbourHasNote || Has(u);
        const int pitch = v == Tab::kBassRow ? 0 : Pitch(m_tuning, u - 1) + Fret(u);
        neighbourClose = neighbourClose || std::abs(pitch - c.tuned) <= kCloseInterval;
    }
    // In a line of single notes, three in a row or two at a bar's second column, a note on a
    // neighbouring position ends the old one.
    if ((m_secondPreviousCount == 1 || column == 1) && m_previousCount == 1 && m_count == 1 && neighbourHasNote)
        return true;
    if (neighbourClose && neighbourHasNote)
        return true;
    // A note that has rung for a measure goes on only while the bar is still short of its end.
    // With a measure of 400, 100 elapsed and a last duration of 100, the sum 200 is below 400 and
    // the note rings; with 300 elapsed the sum is 400 and it ends.
    return m_tick - c.start >= m_measureLength && !(m_elapsed != 0 && m_elapsed + m_duration < m_measureLength);
}

void TabPass::Strike(int position, int tuned, int octaveCourse, int barIndex, int column)
{
    Course& c = m_course[size_t(position)];
    c.tuned = tuned;
    c.pitch = m_s.Transposed(tuned, barIndex, column);
    c.start = m_tick;
    m_s.NoteOn(m_tick, c.pitch);
    // Remembered so that End stops exactly what was started. A sounding pitch of 115 can have its
    // octave at 127; 116 gets none.
    c.octave = m_options.courseOctaves && OctaveString(m_tuning, octaveCourse) && c.pitch + kOctave <= kHighestPitch;
    if (c.octave)
        m_s.NoteOn(m_tick, c.pitch + kOctave);
}

void TabPass::Column(int barIndex, CBar& bar, int column)
{
    m_column = bar.GetColumn(column);
    // Returns before the time moves, so the previous duration stays pending for the next column
    // that is not blank.
    if (bar.IsBlankColumn(m_column, true))
        return;
    int count = 0;
    for (int p = Tab::kFirstCourse; p <= Tab::kBassRow; ++p)
        count += Has(p) ? 1 : 0;
    m_secondPreviousCount = m_previousCount;
    m_previousCount = m_count;
    m_count = count;
    m_elapsed += m_duration;
    // Must come before the loops below: their note offs and note ons belong at the start of this
    // column.
    m_tick += m_duration;
    const bool holds = count == 0 && m_holdNext;

    // What rings on and what stops.
    std::array<bool, kLastNotePosition + 1> continued{};
    bool tieContinuation = false;
    for (int v = kFirstNotePosition; v <= kLastNotePosition; ++v) {
        const quint8 character = (*m_column)[v];
        if (m_tie[size_t(v)] != BarColumn::kBlank && m_tie[size_t(v)] == character) {
            // Used up here, but set again below when another tie starts, so a chain of ties sounds
            // as one note.
            m_tie[size_t(v)] = BarColumn::kBlank;
            continued[size_t(v)] = tieContinuation = true;
            continue;
        }
        if (m_course[size_t(v)].pitch == kSilent)
            continue;
        if (holds && !Has(v) && m_tie[size_t(v)] == BarColumn::kBlank)
            continue;
        if (EndsNow(v, column))
            End(v);
    }

    // What is struck; a tied note is not struck again.
    for (int j = kFirstNotePosition; j <= kLastNotePosition; ++j) {
        const quint8 character = (*m_column)[j];
        // A pending tie that meets another character, or none, is dropped, so that it cannot
        // swallow a later note.
        if (m_tie[size_t(j)] != character)
            m_tie[size_t(j)] = BarColumn::kBlank;
        if (Has(j) && !continued[size_t(j)]) {
            if (Tab::IsBassRow(j)) {
                const MidiTablature::BassNote b = Bass(j, m_lastBassIndex);
                Strike(j, Pitch(m_tuning, b.course) + b.fret, b.course, barIndex, column);
            } else {
                const int course = j - 1;
                Strike(j, Pitch(m_tuning, course) + Fret(j), course, barIndex, column);
            }
        }
        if (Has(j) && BarTies::TieStartsAt(bar, column, j) && !(m_column->TabFlags(Tab::kBassRow) & kNoTieMark))
            m_tie[size_t(j)] = character;
    }

    if (m_column->HasRhythmSign()) {
        m_rhythm = m_column->RhythmSign();
        m_rhythmWord = m_column->TabFlags(0);
    } else if (m_resting) {
        // After a rest the column's own word is taken even without a sign, so that the last sign's
        // Rest flag does not carry over.
        m_rhythmWord = m_column->TabFlags(0);
    }
    if (m_tupletLeft == 0)
        m_tupletLeft = MidiBarSigns::TupletColumnsAt(bar, column);
    if (!holds && !tieContinuation) {
        // A rest, or a column that strikes nothing, stops what rings (a note of the second bass
        // row alone is struck, not stopped).
        if ((m_rhythmWord & NoteFlags::Rest) || (count == 0 && !Has(Tab::kSecondBassRow))) {
            if (!m_resting)
                EndAll();
            m_resting = true;
        } else {
            m_resting = false;
        }
    }
    m_duration = 0;
    if (m_rhythm != kNoRhythm) {
        const bool inTuplet = m_tupletLeft > 0;
        if (inTuplet)
            --m_tupletLeft;
        m_duration = MidiTiming::NoteTicks(m_rhythm, m_rhythmWord, false, inTuplet);
    }
    // Set last, because holds above needs the value from the previous column.
    m_holdNext = BarTies::TieStartsAt(bar, column, 0);
}

} // namespace

// Finds the course and fret of a bass sign. 'c' gives index 2: with no special form that is fret 2
// on the seventh course, with the course-number form it is the open ninth course (7 + 2). 'B'
// names the eighth course itself, at fret 1, whatever the form flags say. A character outside the
// ranges keeps the index of the sign before.
MidiTablature::BassNote MidiTablature::BassSign(quint8 shown, quint32 flags, int& lastIndex)
{
    int chosenCourse = 0;
    if (shown >= 'a' && shown <= 'i') {
        lastIndex = shown - 'a';
    } else if (shown >= '0' && shown <= '9') {
        lastIndex = shown - '0';
    } else if (shown >= 'A' && shown <= 'H') {
        lastIndex = shown - 'A';
        chosenCourse = 8;
    } else if (shown >= 'I' && shown <= 'P') {
        lastIndex = shown - 'I';
        chosenCourse = 9;
    }
    if (chosenCourse != 0)
        return {chosenCourse, lastIndex};
    switch (flags & NoteFlags::BassFormMask) {
    case kFormEighth: return {8, lastIndex};
    case kFormNinth: return {9, lastIndex};
    case kFormTenth: return {10, lastIndex};
    case NoteFlags::BassFormCourseNumber: return {kSeventhCourse + lastIndex, 0};
    default: return {kSeventhCourse, lastIndex};
    }
}

void MidiTablature::Generate(const std::vector<CBar*>& bars) const
{
    TabPass(m_settings, m_tuning, m_options, bars).Play();
}
