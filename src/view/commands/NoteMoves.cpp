// Shift+Down and Shift+Up: the note at the caret moves to the neighbouring line with the same
// sound, on tablature to the next course with the fret that plays it there, on staff notation one
// step lower or higher, spelled with the accidental that keeps its pitch.
#include "view/CVelmaroView.h"

#include "midi/generation/MidiStaffNotation.h"
#include "model/bars/Bar.h"
#include "model/bars/BarColumn.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "render/layout/MeasureDrawingRules.h"
#include "view/UpdateHint.h"

#include <limits>
#include <optional>

namespace {
namespace NF = NoteFlags;
using Tab = BarColumn::Tab;
using Staff = BarColumn::Staff;

// The moves read and write tablature as French letters, whatever the section's format: 'a' the
// open course up to 'z', without 'j'.
constexpr int kLetterFormat = TabFormat::French;
constexpr int kLastFret = 'z' - 'a' - 1;
// The course lines: line 2 is the first course, each line below the next course.
constexpr int kFirstCourseLine = 2;
constexpr int kLastCourseLine = 7;

std::optional<int> FretOfLetter(quint8 letter)
{
    if (letter >= 'a' && letter < 'j')
        return letter - 'a';
    if (letter > 'j' && letter <= 'z')
        return letter - 'a' - 1;
    return std::nullopt;
}

int LetterOfFret(int fret) { return fret < 'j' - 'a' ? 'a' + fret : 'a' + fret + 1; }

// The tuning's pitch of the course a line shows; 0 for an absent course.
int CoursePitch(const StaffTuning& tuning, int line)
{
    const int course = line - kFirstCourseLine;
    return course >= 0 && course < StaffTuning::kCourses ? tuning.pitch[size_t(course)] : 0;
}

bool IsNoteCode(int code)
{
    return code >= std::numeric_limits<qint8>::min() && code <= std::numeric_limits<qint8>::max()
           && quint8(code) != BarColumn::kBlank;
}
} // namespace

void CVelmaroView::OnMoveNoteDown() { OnMoveNote(1); }

void CVelmaroView::OnMoveNoteUp() { OnMoveNote(-1); }

void CVelmaroView::OnMoveNote(int step)
{
    if (!Document || !CurrentSection || !CurrentBar)
        return;
    const int line = EditCaret.Line;
    // Italian lines count the courses from the other side.
    const bool reversed = CurrentSection->GetCurrentStaffKind() == StaffAttributes::Tablature
                          && CurrentSection->tabFormat == TabFormat::Italian;
    const int from = reversed ? TabFormat::kLastLine - line : line;
    const bool downwards = (step > 0) != reversed;
    const bool moved = RunUndoStep(UndoMode::CaretMeasure, [&] {
        return (downwards ? MoveNoteToNextLine(from) : MoveNoteToPreviousLine(from)) != 0;
    });
    if (!moved)
        return;
    EditCaret.Line += step;
    UpdateAllViews(nullptr, UpdateHint::CaretLine, this);
    // Moving a note keeps its sound: a locked document allows it, and it is modified.
    MarkModifiedEvenIfLocked();
}

int CVelmaroView::MoveNoteToNextLine(int line)
{
    if (!CurrentSection || !CurrentBar)
        return 0;
    if (CurrentSection->GetCurrentStaffKind() == StaffAttributes::Tablature)
        return MoveTabNote(line, 1) ? 1 : 0;
    return MoveStaffNote(line, -1) ? 1 : 0;
}

int CVelmaroView::MoveNoteToPreviousLine(int line)
{
    if (!CurrentSection || !CurrentBar)
        return 0;
    if (CurrentSection->GetCurrentStaffKind() == StaffAttributes::Tablature)
        return MoveTabNote(line, -1) ? 1 : 0;
    return MoveStaffNote(line, 1) ? 1 : 0;
}

bool CVelmaroView::MoveTabNote(int line, int step)
{
    const int target = line + step;
    // Down onto the courses only; up from any line that holds a course.
    const bool inRange = step > 0 ? line >= kFirstCourseLine && target <= kLastCourseLine
                                  : target >= kFirstCourseLine && line <= TabFormat::kLastLine;
    if (!inRange)
        return false;
    CBar& bar = *CurrentBar;
    // Beyond the last column there is no note to move.
    const int column = EditCaret.Column;
    const BarColumn* stored = bar.GetColumn(column);
    if (!stored || !bar.SetCurrentColumn(column))
        return false;
    const BarColumn before = *stored;
    quint8 letter = BarColumn::kBlank;
    quint32 flags = 0;
    bar.GetTabNote(line, letter, flags, kLetterFormat);
    // Only a plain letter moves: no sign, no number, no bass course written with strokes.
    const std::optional<int> fret = FretOfLetter(letter);
    const int position = TabFormat::EntryPosition(kLetterFormat, line);
    if (!fret || (Tab::IsBassRow(position) && NF::BassForm(flags) != 0))
        return false;
    const StaffTuning& tuning = CurrentSection->CurrentTuning();
    const int fromPitch = CoursePitch(tuning, line);
    const int toPitch = CoursePitch(tuning, target);
    const int newFret = *fret + fromPitch - toPitch;
    if (fromPitch == 0 || toPitch == 0 || newFret < 0 || newFret > kLastFret)
        return false;

    // A note on the target line goes on first; the note leaves its line only once the target took
    // it, and a move that fails half-way gives the column back as it was.
    const auto fail = [&] {
        bar.SetColumn(column, before);
        return false;
    };
    quint8 occupant = BarColumn::kBlank;
    quint32 occupantFlags = 0;
    bar.GetTabNote(target, occupant, occupantFlags, kLetterFormat);
    if (occupant != BarColumn::kBlank && !MoveTabNote(target, step))
        return fail();
    bar.SetCurrentColumn(column);
    if (!bar.PutTabNote(target, LetterOfFret(newFret), flags, kLetterFormat))
        return fail();
    if (!bar.PutTabNote(line, BarColumn::kBlank, 0, kLetterFormat))
        return fail();
    return true;
}

bool CVelmaroView::MoveStaffNote(int line, int step)
{
    CBar& bar = *CurrentBar;
    const int column = EditCaret.Column;
    BarColumn* notes = bar.GetColumn(column);
    if (!notes)
        return false;
    const int staff = CurrentSection->GetCurrentStaffIndex();
    const int layer = CurrentSection->GetCurrentLayer();
    const int clef = MeasureDrawingRules::ClefInForce(*CurrentSection, staff, layer, EditCaret.Measure);
    // The key in force after the caret measure's own key.
    const int key = MeasureDrawingRules::KeyInForce(*CurrentSection, staff, layer, EditCaret.Measure + 1);

    const int code = ClefStep(clef) - line;
    const int target = code + step;
    int slot = -1;
    for (int s = 0; s < Staff::kEntrySlots; ++s) {
        const quint8 stored = (*notes)[Staff::NoteByte(s)];
        if (stored == BarColumn::kBlank)
            continue;
        // Two notes of a chord on one step could not be told apart.
        if (qint8(stored) == target)
            return false;
        if (qint8(stored) == code && slot < 0)
            slot = s;
    }
    if (slot < 0 || !IsNoteCode(target))
        return false;

    // Down, the note loses its flat and may take a sharp; up, it loses its sharp and may take a
    // flat. The respelling keeps the pitch when the step between the two notes is at most a
    // semitone.
    const quint32 flags = notes->StaffFlags(slot);
    const quint32 kept = step < 0 ? NF::Flat : NF::Sharp;
    const quint32 taken = step < 0 ? NF::Sharp : NF::Flat;
    if (flags & taken)
        return false;
    const int pitch = MidiStaffNotation::Pitch(code, flags & kept, key);
    const int semitones = (pitch - MidiStaffNotation::Pitch(target, 0, key)) * -step;
    if (semitones != 0 && semitones != 1)
        return false;
    (*notes)[Staff::NoteByte(slot)] = quint8(target);
    bar.SetNoteFlags(column, slot, (flags & ~kept) | (semitones == 1 ? taken : 0));
    return true;
}
