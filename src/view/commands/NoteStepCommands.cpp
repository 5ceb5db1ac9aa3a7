// Ctrl+Right, Ctrl+Left, Ctrl+Up and Ctrl+Down: the note at the caret moved one column to the
// right or left (on staff notation the whole column), or one line up or down (on staff notation the
// whole chord), as one undo step; a move that cannot be made leaves everything as it was and drops
// its snapshot.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/Bar.h"
#include "model/bars/BarColumn.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "view/UpdateHint.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {
namespace NF = NoteFlags;
using Tab = BarColumn::Tab;
using Staff = BarColumn::Staff;

// A note moved to another column leaves its fingering marks and its ordinal behind; note entry
// numbers the ordinals again.
constexpr quint32 kLeftBehindByColumnMove = NF::RightHandFingering | NF::LeftHandFingering | NF::OrdinalMask;
// Bar-line marks and the fermata: a staff-notation column carrying them is no note column.
constexpr quint32 kMarkColumnBits = NF::BarLineStart | NF::Fermata | NF::BarLineEnd;
// The German rows a note is shown on.
constexpr int kFirstGermanRow = Tab::kFirstCourse;
constexpr int kLastGermanRow = Tab::kSixthCourse;
// The highest course line from which Ctrl+Down moves a note in the digit formats.
constexpr int kLastDigitLineDown = 6;
constexpr int kFirstDigitLineDown = 1;

// What note entry takes for a fret character that reading shows: frets 10, 11 and 12 come back
// as the shifted digits.
int KeyOfShown(quint8 shown)
{
    static constexpr std::array<std::pair<quint8, char>, 3> kShiftedFrets{{{':', ')'}, {';', '!'}, {'<', '@'}}};
    for (const auto& [read, key] : kShiftedFrets) {
        if (read == shown)
            return key;
    }
    return shown;
}

// The lowest line from which Ctrl+Down moves a note in French tablature: one above the staff's
// last course line.
int LastFrenchLineDown(int staffLinesOption)
{
    switch (staffLinesOption) {
    case StaffLinesOption::Four: return 5;
    case StaffLinesOption::Five: return 6;
    default: return 7;
    }
}

// The index of the column equal to `column` nearest to `index`; `index` within the bar when there
// is none.
int ColumnNear(const CBar& bar, const BarColumn& column, int index)
{
    const int last = bar.GetLastColumn();
    for (int distance = 0; distance <= last; ++distance) {
        for (const int i : {index - distance, index + distance}) {
            if (i >= 0 && i <= last && *bar.GetColumn(i) == column)
                return i;
        }
    }
    return std::clamp(index, 0, std::max(last, 0));
}
} // namespace

void CVelmaroView::RegisterNoteStepHandlers()
{
    OnCommand(ID_MOVE_TO_NEXT_COLUMN, [this] { OnMoveToNextColumn(); });
    OnCommand(ID_MOVE_TO_PREVIOUS_COLUMN, [this] { OnMoveToPreviousColumn(); });
    OnCommand(ID_MOVE_TO_LINE_ABOVE, [this] { OnMoveToLineAbove(); });
    OnCommand(ID_MOVE_TO_LINE_BELOW, [this] { OnMoveToLineBelow(); });
}

void CVelmaroView::OnMoveToNextColumn() { MoveNoteToColumn(1); }

void CVelmaroView::OnMoveToPreviousColumn() { MoveNoteToColumn(-1); }

void CVelmaroView::OnMoveToLineAbove() { MoveNoteToLine(-1); }

void CVelmaroView::OnMoveToLineBelow() { MoveNoteToLine(1); }

void CVelmaroView::MoveNoteToColumn(int step)
{
    if (!Document || !CurrentSection || !SelectCaretBar())
        return;
    CBar& bar = *CurrentBar;
    const float before = MeasureWidth(bar);
    const bool staffNotation = CurrentSection->GetCurrentStaffKind() == StaffAttributes::StaffNotation;
    const bool moved = RunUndoStep(UndoMode::CaretMeasure, [&] {
        const int from = EditCaret.Column;
        const int to = from + step;
        if (to < 0 || to > bar.GetLastColumn() || from > bar.GetLastColumn())
            return false;
        return staffNotation ? MoveStaffColumn(bar, from, to) : MoveTabNoteToColumn(bar, from, to);
    });
    if (!moved)
        return;
    EditCaret.Column += step;
    const BarColumn movedTo = *bar.GetColumn(EditCaret.Column);
    FormatMeasures(EditCaret.Measure, -1);
    // The layout takes out the columns left blank: the caret stays on the column that took the move.
    if (CBar* laidOut = SelectCaretBar()) {
        EditCaret.Column = ColumnNear(*laidOut, movedTo, EditCaret.Column);
        laidOut->SetCurrentColumn(EditCaret.Column);
    }
    UpdateAllViews(nullptr, WidthChangeHint(before, false), this);
    MarkModified();
}

bool CVelmaroView::MoveTabNoteToColumn(CBar& bar, int from, int to)
{
    const int format = CurrentSection->tabFormat;
    if (TabFormat::IsGerman(format))
        return false;
    const int line = EditCaret.Line;
    quint8 note = BarColumn::kBlank;
    quint32 flags = 0;
    quint8 neighbour = BarColumn::kBlank;
    quint32 neighbourFlags = 0;
    bar.SetCurrentColumn(from);
    bar.GetTabNote(line, note, flags, format);
    bar.SetCurrentColumn(to);
    bar.GetTabNote(line, neighbour, neighbourFlags, format);
    if (note == BarColumn::kBlank || neighbour != BarColumn::kBlank)
        return false;

    // The note leaves its column only once the other one took it.
    const BarColumn source = *bar.GetColumn(from);
    const BarColumn target = *bar.GetColumn(to);
    bar.SetCurrentColumn(from);
    bool done = bar.PutTabNote(line, BarColumn::kBlank, 0, format);
    bar.SetCurrentColumn(to);
    done = done && bar.PutTabNote(line, KeyOfShown(note), flags & ~kLeftBehindByColumnMove, format);
    if (!done) {
        bar.SetColumn(from, source);
        bar.SetColumn(to, target);
    }
    return done;
}

bool CVelmaroView::MoveStaffColumn(CBar& bar, int from, int to)
{
    const int clef = ClefInForce(EditCaret.Measure);
    bar.SetCurrentColumn(from);
    // A column holds the caret's note, or is a mark column; a column without notes stays.
    for (int slot = 0; slot < Staff::kEntrySlots; ++slot) {
        quint8 rhythm = BarColumn::kBlank;
        quint32 flags = 0;
        const int line = bar.GetStaffNote(slot, rhythm, flags, clef);
        if (line == EditCaret.Line || (flags & kMarkColumnBits) || (line == CBar::kNoStaffNote && flags != 0))
            break;
        if (line == CBar::kNoStaffNote)
            return false;
    }
    const BarColumn* neighbour = bar.GetColumn(to);
    if (neighbour->RhythmSign() != BarColumn::kBlank || (neighbour->StaffFlags(0) & kMarkColumnBits))
        return false;
    // A neighbour holding notes would lose them.
    if (!bar.IsBlankColumn(neighbour, true))
        return false;
    // The blank neighbour goes, and a blank column on the caret column's other side comes.
    bar.DeleteColumn(to);
    bar.InsertBlankColumn(from);
    return true;
}

void CVelmaroView::MoveNoteToLine(int step)
{
    if (!Document || !CurrentSection || !SelectCaretBar())
        return;
    CBar& bar = *CurrentBar;
    if (EditCaret.Column > bar.GetLastColumn())
        return;
    const bool staffNotation = CurrentSection->GetCurrentStaffKind() == StaffAttributes::StaffNotation;
    const bool german = !staffNotation && TabFormat::IsGerman(CurrentSection->tabFormat);
    const bool moved = RunUndoStep(UndoMode::CaretMeasure, [&] {
        bar.SetCurrentColumn(EditCaret.Column);
        if (staffNotation)
            return RaiseStaffChord(bar, -step);
        return german ? MoveGermanRow(bar, step) : MoveTabNoteToLine(bar, step);
    });
    if (!moved)
        return;
    EditCaret.Line += step;
    if (staffNotation)
        FormatMeasures(EditCaret.Measure, -1);
    UpdateAllViews(nullptr, staffNotation ? UpdateHint::CaretMeasure : UpdateHint::CaretLine, this);
    MarkModified();
}

bool CVelmaroView::MoveTabNoteToLine(CBar& bar, int step)
{
    const int format = CurrentSection->tabFormat;
    const int line = EditCaret.Line;
    const int target = line + step;
    bool allowed = false;
    if (step < 0)
        allowed = line > Tab::kFirstCourse;
    else if (TabFormat::Base(format) == TabFormat::French)
        allowed = line >= Tab::kFirstCourse && line <= LastFrenchLineDown(CurrentSection->GetStaffOption(EditCaret.Staff));
    else
        allowed = line >= kFirstDigitLineDown && line <= kLastDigitLineDown;
    if (!allowed)
        return false;

    quint8 note = BarColumn::kBlank;
    quint32 flags = 0;
    quint8 neighbour = BarColumn::kBlank;
    quint32 neighbourFlags = 0;
    bar.GetTabNote(line, note, flags, format);
    bar.GetTabNote(target, neighbour, neighbourFlags, format);
    if (note == BarColumn::kBlank || neighbour != BarColumn::kBlank)
        return false;
    int dx = 0;
    int dy = 0;
    bar.GetFingeringPos(line, dx, dy, format);

    // The note keeps its fret, its flags and its fingering marks' offset on the new line; when
    // note entry does not take it there, the column stays as it was.
    const BarColumn before = *bar.GetColumn(EditCaret.Column);
    const bool done = bar.PutTabNote(line, BarColumn::kBlank, 0, format)
                      && bar.PutTabNote(target, KeyOfShown(note), flags & ~NF::OrdinalMask, format);
    if (!done) {
        bar.SetColumn(EditCaret.Column, before);
        return false;
    }
    bar.SetFingeringPos(target, dx, dy, format);
    return true;
}

bool CVelmaroView::MoveGermanRow(CBar& bar, int step)
{
    const int row = EditCaret.Line;
    const int target = row + step;
    if (target < kFirstGermanRow || target > kLastGermanRow)
        return false;
    const int column = EditCaret.Column;
    const int position = bar.ShownTabPosition(column, row, CurrentSection->tabFormat);
    if (position < 0 || bar.ShownTabPosition(column, target, CurrentSection->tabFormat) >= 0)
        return false;
    // The note keeps its course and fret and is shown one row higher or lower.
    const quint32 flags = bar.GetNoteFlags(column, position);
    bar.SetNoteFlags(column, position, (flags & ~NF::OrdinalMask) | quint32(target) << NF::OrdinalShift);
    return true;
}

bool CVelmaroView::RaiseStaffChord(CBar& bar, int steps)
{
    if (!StaffCaretCanStep(steps < 0))
        return false;
    const int clef = ClefInForce(EditCaret.Measure);
    bool onCaretLine = false;
    int count = 0;
    for (; count < Staff::kEntrySlots; ++count) {
        quint8 rhythm = BarColumn::kBlank;
        quint32 flags = 0;
        const int line = bar.GetStaffNote(count, rhythm, flags, clef);
        if (line == CBar::kNoStaffNote)
            break;
        onCaretLine = onCaretLine || line == EditCaret.Line;
    }
    if (count == 0 || (!onCaretLine && count < Staff::kEntrySlots))
        return false;
    // Every note of the chord moves; a code that would become the blank or leave its signed byte
    // refuses the move, so that no note vanishes from the chord.
    BarColumn& notes = *bar.GetColumn(EditCaret.Column);
    for (int slot = 0; slot < count; ++slot) {
        const int code = qint8(notes[Staff::NoteByte(slot)]) + steps;
        if (code < std::numeric_limits<qint8>::min() || code > std::numeric_limits<qint8>::max()
            || quint8(code) == BarColumn::kBlank)
            return false;
    }
    for (int slot = 0; slot < count; ++slot)
        notes[Staff::NoteByte(slot)] = quint8(qint8(notes[Staff::NoteByte(slot)]) + steps);
    return true;
}
