// Transposing the current staff: staff notation by diatonic steps along with its key signatures,
// tablature by re-fitting every note to a tuning (which also changes the instrument).
#include "model/sections/Piece.h"

#include "model/tablature/InstrumentTuningSheet.h"
#include "model/bars/KeyCode.h"
#include "model/bars/KeyTransposition.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/SectionStrings.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/tablature/TabKeys.h"
#include "platform/files/Exceptions.h"
#include "platform/services/MessageService.h"
#include "platform/strings/StringTable.h"

#include <algorithm>
#include <numeric>

namespace SA = StaffAttributes;
namespace NF = NoteFlags;
using Tab = BarColumn::Tab;

namespace {
constexpr int kMainCourses = StaffTuning::kMainCourses;
constexpr int kFirstBassCourse = kMainCourses; // course 7, counted from 0
// A stretch of this many frets or more within a chord is reduced.
constexpr int kStretch = 5;
// French lines of the two bass rows.
constexpr int kBassLine = 8;
constexpr int kSecondBassLine = 9;
// Stroked bass letters reach courses 7 to 10; further courses are written by number only.
constexpr int kLastStrokedBass = 3;
// A note keeps its ornament and colour on its new course; fingerings and forms belong to the old.
constexpr quint32 kKeptNoteFlags = NF::OrnamentVariant | NF::OrnamentMask | NF::TabColour;
// The rhythm words of the two bar-line columns, copied as they are.
bool IsBarLineColumn(quint32 word) { return word == NF::BarLineStart || word == NF::BarLineEnd; }

// French letters: 'a' the open course, 'j' skipped ('k' is fret 9).
int FretOfLetter(quint8 letter)
{
    if (letter >= 'a' && letter <= 'i')
        return letter - 'a';
    if (letter >= 'k' && letter <= 'z')
        return letter - 'a' - 1;
    return -1;
}

int LetterOfFret(int fret) { return fret < 'j' - 'a' ? 'a' + fret : 'a' + fret + 1; }

// The character a stored position shows in French tablature.
quint8 FrenchCharacter(const BarColumn& column, int position)
{
    return TabKeys::ShownCharacter(TabFormat::French, position, column[position], column.TabFlags(position));
}

int PositionOfCourse(int course) { return Tab::kFirstCourse + course; }

// A note's left-hand fingering stands where the user put it beside the note, on whatever course.
void CopyFingeringOffset(const BarColumn& from, int fromPosition, BarColumn& to, int toPosition)
{
    for (int i = 0; i < 2; ++i)
        to[Tab::FingeringByte(toPosition) + i] = from[Tab::FingeringByte(fromPosition) + i];
}

struct CourseFret {
    int course; // counted from 0
    int fret;
};

// The course and fret of a note on a bass row, by its letter and its bass form.
std::optional<CourseFret> BassNote(quint8 character, quint32 flags)
{
    if (character >= 'A' && character <= 'H')
        return CourseFret{kFirstBassCourse + 1, character - 'A'};
    if (character >= 'I' && character <= 'P')
        return CourseFret{kFirstBassCourse + 2, character - 'I'};
    const quint32 form = flags & NF::BassFormMask;
    if (form == NF::BassFormCourseNumber) {
        if (character >= '0' && character <= '9')
            return CourseFret{kFirstBassCourse + character - '0', 0};
        if (character >= 'a' && character <= 'i')
            return CourseFret{kFirstBassCourse + character - 'a', 0};
        return std::nullopt;
    }
    const int fret = FretOfLetter(character);
    if (form > NF::BassFormCourseNumber || fret < 0)
        return std::nullopt;
    return CourseFret{kFirstBassCourse + NF::BassForm(flags), fret};
}

// The six main courses from the highest pitch down; equal pitches keep their course order.
std::array<int, kMainCourses> PitchOrder(const StaffTuning& tuning)
{
    std::array<int, kMainCourses> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return tuning.pitch[size_t(a)] > tuning.pitch[size_t(b)]; });
    return order;
}

// A note of the bar on a course that the tuning lacks.
bool HoldsMissingCourse(const CBar& bar, const StaffTuning& tuning)
{
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        const BarColumn& column = *bar.GetColumn(k);
        for (int course = 0; course < kMainCourses; ++course) {
            if (column[PositionOfCourse(course)] != BarColumn::kBlank && tuning.pitch[size_t(course)] == 0)
                return true;
        }
        for (const int position : {Tab::kBassRow, Tab::kSecondBassRow}) {
            if (column[position] == BarColumn::kBlank)
                continue;
            const auto note = BassNote(FrenchCharacter(column, position), column.TabFlags(position));
            // A bass sign that names no course counts as course 7.
            const int course = note ? note->course : kFirstBassCourse;
            if (course >= StaffTuning::kCourses || tuning.pitch[size_t(course)] == 0)
                return true;
        }
    }
    return false;
}

// The first bar of a layer with a note on a course that the tuning lacks, or -1.
int FirstBarWithMissingCourse(const BarLayer& layer, const StaffTuning& tuning)
{
    const auto found = std::find_if(layer.begin(), layer.end(),
                                    [&](const auto& bar) { return HoldsMissingCourse(*bar, tuning); });
    return found == layer.end() ? -1 : int(found - layer.begin());
}

int FretAt(const BarColumn& column, int course)
{
    const quint8 stored = column[PositionOfCourse(course)];
    return stored == BarColumn::kBlank ? -1 : stored - '0';
}

// Writes a note of a pitch on the first course of the target that can take it: a free main
// course of the pitch order at or below the pitch, else a bass course. False when none can.
bool PlaceNote(CBar& bar, int pitch, quint32 flags, const StaffTuning& target, const std::array<int, kMainCourses>& order)
{
    const BarColumn& column = *bar.GetColumn(bar.GetCurrentColumn());
    auto fits = [&](int course) { return target.pitch[size_t(course)] != 0 && target.pitch[size_t(course)] <= pitch; };
    const auto first = std::find_if(order.begin(), order.end(), fits);
    // A course sounds one note: a taken course passes the note on to the next one down.
    for (auto it = first; it != order.end(); ++it) {
        const int course = *it;
        if (target.pitch[size_t(course)] == 0 || column[PositionOfCourse(course)] != BarColumn::kBlank)
            continue;
        return bar.PutTabNote(PositionOfCourse(course), LetterOfFret(pitch - target.pitch[size_t(course)]),
                              flags & kKeptNoteFlags, TabFormat::French);
    }
    for (int course = kFirstBassCourse; course < StaffTuning::kCourses; ++course) {
        if (!fits(course))
            continue;
        const int line = column[Tab::kBassRow] == BarColumn::kBlank         ? kBassLine
                         : column[Tab::kSecondBassRow] == BarColumn::kBlank ? kSecondBassLine
                                                                            : -1;
        const int fret = pitch - target.pitch[size_t(course)];
        const int number = course - kFirstBassCourse;
        const quint32 colour = flags & NF::TabColour;
        if (line < 0)
            return false;
        if (fret == 0)
            return bar.PutTabNote(line, '0' + number, NF::BassFormCourseNumber | colour, TabFormat::French);
        // Higher bass courses are not stopped: their notes exist only as open courses.
        if (number > kLastStrokedBass || !bar.PutTabNote(line, LetterOfFret(fret), colour, TabFormat::French))
            return false;
        for (int stroke = 0; stroke < number; ++stroke)
            bar.PutTabNote(line, TabKeys::kBeam, 0, TabFormat::French);
        return true;
    }
    return false;
}

// Moves a note to another main course at the same pitch; false (nothing changed) when the
// course cannot take it.
bool MoveNote(CBar& bar, int from, int to, const StaffTuning& target)
{
    BarColumn& column = *bar.GetColumn(bar.GetCurrentColumn());
    const int fret = FretAt(column, from) + target.pitch[size_t(from)] - target.pitch[size_t(to)];
    if (target.pitch[size_t(to)] == 0 || fret < 0 || FretAt(column, to) >= 0)
        return false;
    const quint32 flags = column.TabFlags(PositionOfCourse(from)) & ~NF::OrdinalMask;
    if (!bar.PutTabNote(PositionOfCourse(to), LetterOfFret(fret), flags, TabFormat::French))
        return false;
    bar.PutTabNote(PositionOfCourse(from), BarColumn::kBlank, 0, TabFormat::French);
    CopyFingeringOffset(column, PositionOfCourse(from), column, PositionOfCourse(to));
    return true;
}

// A chord whose stopped notes lie five frets apart or more: a high note moves up a course, then a
// low one down a course (on the courses the staff shows), where the course is free.
void ReduceStretch(CBar& bar, const StaffTuning& target, const std::array<int, kMainCourses>& order, int linesOption)
{
    const BarColumn& column = *bar.GetColumn(bar.GetCurrentColumn());
    auto stopped = [&](int course) { return FretAt(column, course) > 0; };
    auto extremes = [&](int& lowest, int& highest) {
        lowest = highest = -1;
        for (int course = 0; course < kMainCourses; ++course) {
            if (!stopped(course))
                continue;
            const int fret = FretAt(column, course);
            lowest = lowest < 0 ? fret : std::min(lowest, fret);
            highest = std::max(highest, fret);
        }
    };
    int lowest = -1;
    int highest = -1;
    extremes(lowest, highest);
    if (lowest < 0)
        return;
    for (int rank = 1; rank < kMainCourses; ++rank) {
        const int course = order[size_t(rank)];
        if (stopped(course) && FretAt(column, course) >= lowest + kStretch)
            MoveNote(bar, course, order[size_t(rank - 1)], target);
    }
    extremes(lowest, highest);
    for (int rank = std::min(kMainCourses - 2 - linesOption, kMainCourses - 2); rank >= 0; --rank) {
        const int course = order[size_t(rank)];
        if (stopped(course) && FretAt(column, course) <= highest - kStretch)
            MoveNote(bar, course, order[size_t(rank + 1)], target);
    }
}
} // namespace

int CPiece::TransposeSection(int halfSteps, int wholeStaff, StaffTuning& target, int fromKey, int toKey)
{
    if (m_staves.empty())
        return 1;
    const int result = SA::IsStaffNotation(Staff(m_currentStaff).attributes)
                           ? TransposeStaffNotation(halfSteps, wholeStaff != 0, fromKey, toKey)
                           : TransposeTablature(halfSteps, wholeStaff != 0, target);
    SelectStaff(m_currentStaff);
    RefreshCurrentBar();
    return result;
}

std::vector<int> CPiece::BarsWithMissingCourses(int staff, const StaffTuning& tuning) const
{
    std::vector<int> bars;
    const BarLayer& layer = Layer(staff, 0);
    for (int b = 0; b < int(layer.size()); ++b) {
        if (HoldsMissingCourse(*layer[size_t(b)], tuning))
            bars.push_back(b);
    }
    return bars;
}

int CPiece::TransposeStaffNotation(int halfSteps, bool wholeStaff, int fromKey, int toKey)
{
    using KeyTransposition::KeyTonicStepTable;
    if (halfSteps == 0)
        return 1;
    int shift = 0;
    if (!wholeStaff) {
        const int keys = int(KeyTonicStepTable.size());
        if (fromKey < 0 || fromKey >= keys || toKey < 0 || toKey >= keys)
            throw InvalidArgumentException(QStringLiteral("key index %1, %2").arg(fromKey).arg(toKey));
        shift = KeyTonicStepTable[size_t(toKey)] - KeyTonicStepTable[size_t(fromKey)];
    }
    const int first = wholeStaff ? 0 : m_currentBarIndex;
    if (first < 0)
        return 1;
    const PieceStaff& staff = Staff(m_currentStaff);
    for (int l = 0; l <= staff.lastLayer; ++l) {
        const BarLayer& layer = Layer(m_currentStaff, l);
        for (int b = first; b <= m_lastBar; ++b) {
            CBar& bar = *layer[size_t(b)];
            const int key = KeyCode::OrUnchanged(bar.key);
            if (wholeStaff && (key != KeyCode::Unchanged || b == 0)) {
                // The first bar states its key, C major when it has none.
                const auto moved = KeyTransposition::Transpose(key == KeyCode::Unchanged ? 0 : key, halfSteps);
                if (!moved)
                    throw InvalidArgumentException(QStringLiteral("transposition by %1 half steps").arg(halfSteps));
                bar.key = moved->key;
                shift = moved->steps;
            } else if (!wholeStaff && b > first && key != KeyCode::Unchanged) {
                break;
            }
            if (!bar.ShiftNotes(shift)) {
                ShowMessage(SectionText(IDS_SECTION_NOTES_OUT_OF_RANGE, {b + 1}), MessageButtons::Ok,
                            MessageIcon::Warning);
                return 0;
            }
        }
    }
    return 1;
}

int CPiece::TransposeTablature(int halfSteps, bool wholeStaff, StaffTuning& target)
{
    const int s = m_currentStaff;
    StaffTuning& current = Staff(s).tuning;
    if (halfSteps == 0 && target.pitch == current.pitch)
        return 1;
    BarLayer& layer = Layer(s, 0);

    // Every note must have its course in the staff's tuning before its pitch can be known.
    for (int failing = FirstBarWithMissingCourse(layer, current); failing >= 0;
         failing = FirstBarWithMissingCourse(layer, current)) {
        const QString text = SectionText(IDS_SECTION_COURSES_NOT_ASSOCIATED, {failing + 1});
        if (!wholeStaff) {
            ShowMessage(text, MessageButtons::Ok, MessageIcon::Error);
            return 0;
        }
        if (ShowMessage(text, MessageButtons::OkCancel, MessageIcon::Warning) != MessageAnswer::Ok)
            return 0;
        const auto chosen = InstrumentTuningSheet::Instance().Choose(LoadString(IDS_SECTION_INSTRUMENT_TUNING), *this, s);
        SelectStaff(s);
        // A sheet that leaves the tuning as it was would only bring the same message again.
        if (!chosen || *chosen == current)
            return 0;
        current = *chosen;
        target = *chosen;
    }

    const auto currentOrder = PitchOrder(current);
    const auto targetOrder = PitchOrder(target);
    // Without a shift, the leading courses that the tunings share keep their notes as they are.
    int kept = 0;
    while (halfSteps == 0 && kept < kMainCourses && current.pitch[size_t(kept)] == target.pitch[size_t(kept)])
        ++kept;

    const int first = wholeStaff ? 0 : m_currentBarIndex;
    if (first < 0)
        return 1;
    for (int b = first; b <= m_lastBar; ++b) {
        CBar& old = *layer[size_t(b)];
        if (!wholeStaff && b != first && KeyCode::OrUnchanged(old.key) != KeyCode::Unchanged)
            return 1;
        auto bar = std::make_unique<CBar>(old.GetLayout());
        CopyForTransposition(old, *bar);
        for (int k = 0; k <= old.GetLastColumn(); ++k) {
            const BarColumn& from = *old.GetColumn(k);
            if (IsBarLineColumn(from.TabFlags(0)))
                continue;
            BarColumn& to = *bar->GetColumn(k);
            bar->SetCurrentColumn(k);
            to[BarColumn::kRhythmByte] = from.RhythmSign();
            to.SetTabFlags(0, from.TabFlags(0));
            for (int course = 0; course < kept; ++course) {
                const int position = PositionOfCourse(course);
                to[position] = from[position];
                to.SetTabFlags(position, from.TabFlags(position));
                CopyFingeringOffset(from, position, to, position);
            }
            for (int i = kept; i < kMainCourses + 2; ++i) {
                const int position = i < kMainCourses ? PositionOfCourse(currentOrder[size_t(i)])
                                                      : (i == kMainCourses ? Tab::kBassRow : Tab::kSecondBassRow);
                if (from[position] == BarColumn::kBlank)
                    continue;
                const quint8 character = FrenchCharacter(from, position);
                const quint32 flags = from.TabFlags(position);
                std::optional<CourseFret> note;
                if (i < kMainCourses) {
                    if (const int fret = FretOfLetter(character); fret >= 0)
                        note = CourseFret{currentOrder[size_t(i)], fret};
                } else {
                    note = BassNote(character, flags);
                }
                const bool placed = note && note->course < StaffTuning::kCourses
                                    && PlaceNote(*bar, current.pitch[size_t(note->course)] + note->fret + halfSteps,
                                                 flags, target, targetOrder);
                if (placed)
                    continue;
                const QString text = SectionText(IDS_SECTION_NOTES_NOT_WRITTEN, {b + 1});
                const MessageAnswer answer = ShowMessage(text, MessageButtons::AbortRetryIgnore, MessageIcon::Question);
                SelectStaff(s);
                if (answer == MessageAnswer::Abort)
                    return 0;
                if (answer == MessageAnswer::Retry)
                    return -1;
            }
            ReduceStretch(*bar, target, targetOrder, Staff(s).linesOption);
        }
        for (int i = 0; i < old.GetSpanCount(); ++i) {
            // Spans on note positions belonged to the old courses.
            const BarSpan& span = old.SpanAt(i);
            if (SpanKind::IsTuplet(span.kind) || span.StartPosition() == 0)
                bar->AppendSpanRecord(span);
        }
        layer[size_t(b)] = std::move(bar);
    }
    return 1;
}

void CPiece::CopyForTransposition(const CBar& old, CBar& bar)
{
    bar.SetStartSpace(kNewStartSpace, 1);
    bar.SetFineOffsetSteps(old.GetFineOffsetSteps(-1), -1);
    for (int k = 0; k <= old.GetLastColumn(); ++k) {
        bar.AppendBlankColumn();
        bar.SetFineOffsetSteps(old.GetFineOffsetSteps(k), k);
        const quint32 word = old.GetColumn(k)->TabFlags(0);
        if (IsBarLineColumn(word))
            bar.GetColumn(k)->SetTabFlags(0, word);
    }
    CopyBarAttributes(old, bar, kAllBarAttributes);
    bar.SetBarNumberOffset(old.GetBarNumberOffset());
    for (const BarText& text : old.Texts())
        bar.Texts().push_back(text);
    for (const BarFootnote& note : old.Footnotes())
        bar.Footnotes().push_back(note);
}
