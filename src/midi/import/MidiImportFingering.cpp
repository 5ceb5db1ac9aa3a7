/*
 * Picks a course for a pitch and writes it into the bar's current column as a French fret letter
 * or a bass sign. The constructor ranks the six main courses by falling pitch; Place tries those
 * first and turns to PlaceOnBassCourse when none that fits is free. Both read the column to see
 * what is taken, so where a chord's notes land depends on the order in which they are placed.
 */
#include "midi/import/MidiImportFingering.h"

#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"

#include <algorithm>
#include <numeric>

namespace {
using Tab = BarColumn::Tab;

constexpr int kFirstBassCourse = 7;
constexpr int kLastStrokedCourse = 10;
constexpr int kLettersBeforeJ = 9;
constexpr char kStroke = '-';
// The French format enters fret letters and the bass rows' course numbers.
constexpr int kLetterFormat = TabFormat::French;
// The screen line of the second bass row in French tablature.
constexpr int kSecondBassLine = 9;

bool IsFree(const BarColumn& column, int position) { return column[position] == BarColumn::kBlank; }
} // namespace

MidiImportFingering::MidiImportFingering(const StaffTuning& tuning) : m_tuning(tuning)
{
    std::iota(m_order.begin(), m_order.end(), 0);
    std::stable_sort(m_order.begin(), m_order.end(),
                     [this](int a, int b) { return m_tuning.pitch[size_t(a)] > m_tuning.pitch[size_t(b)]; });
}

// Fret 8 gives 'i', fret 9 gives 'k' and fret 24 gives 'z', the last one available.
char MidiImportFingering::FretLetter(int fret)
{
    if (fret < 0)
        return 0;
    const int letter = 'a' + fret + (fret >= kLettersBeforeJ ? 1 : 0);
    return letter <= 'z' ? char(letter) : 0;
}

bool MidiImportFingering::Place(CBar& bar, int pitch) const
{
    const BarColumn* column = bar.GetColumn(bar.GetCurrentColumn());
    if (!column)
        return false;
    auto fits = [&](int course) {
        const int tuned = m_tuning.pitch[size_t(course)];
        return tuned != 0 && tuned <= pitch;
    };
    const auto candidate = std::find_if(m_order.begin(), m_order.end(), fits);
    for (auto it = candidate; it != m_order.end(); ++it) {
        const int position = *it + Tab::kFirstCourse;
        if (!fits(*it) || !IsFree(*column, position))
            continue;
        // The first free course decides: if its fret has no letter the note is dropped, since the
        // courses after it are tuned no higher and would need at least as high a fret.
        const char letter = FretLetter(pitch - m_tuning.pitch[size_t(*it)]);
        return letter != 0 && bar.PutNote(position, letter, 0, kLetterFormat);
    }
    return PlaceOnBassCourse(bar, pitch);
}

bool MidiImportFingering::PlaceOnBassCourse(CBar& bar, int pitch) const
{
    // Dereferenced unchecked, because Place has already returned when there is no current column.
    const BarColumn& column = *bar.GetColumn(bar.GetCurrentColumn());
    for (int course = kFirstBassCourse; course <= StaffTuning::kCourses; ++course) {
        const int tuned = m_tuning.pitch[size_t(course - 1)];
        if (tuned == 0 || tuned > pitch)
            continue;
        // The bass row, or the second bass row when a bass of the same column holds the first.
        int line = Tab::kBassRow;
        if (!IsFree(column, Tab::kBassRow)) {
            if (!IsFree(column, Tab::kSecondBassRow))
                return false;
            line = kSecondBassLine;
        }
        const int fret = pitch - tuned;
        const int courseDigit = '0' + course - kFirstBassCourse;
        // The number counts from 0 at course 7, so an open course 9 is written '2'.
        if (fret == 0 || course > kLastStrokedCourse)
            return bar.PutNote(line, courseDigit, NoteFlags::BassFormCourseNumber, kLetterFormat);
        const char letter = FretLetter(fret);
        if (letter == 0 || !bar.PutNote(line, letter, 0, kLetterFormat))
            return false;
        // One stroke per course above the seventh: fret 2 on course 9 puts 'c', then two strokes
        // on the same line.
        for (int stroke = kFirstBassCourse; stroke < course; ++stroke)
            bar.PutNote(line, kStroke, 0, kLetterFormat);
        return true;
    }
    return false;
}
