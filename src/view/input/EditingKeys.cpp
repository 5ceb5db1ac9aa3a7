// The keys that change the score rather than move the caret: Enter (the next measure, or a new one
// at the end of the section), Insert (a blank column), Delete (the caret's column), the keypad's
// digits (the numbers of the bass courses) and the keypad's decimal key (a note flag).
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "model/bars/BarTies.h"
#include "model/sections/BeatTables.h"
#include "model/files/CountLimits.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "view/UpdateHint.h"

#include <algorithm>

namespace {
namespace NF = NoteFlags;
using Staff = BarColumn::Staff;

// The line of the bass row: the keypad writes numbers on it and below it, and on line 1 of Italian
// tablature, whose bass row lies on top.
constexpr int kBassRowLine = 8;
constexpr int kItalianBassLine = 1;
// The note bit that the keypad's decimal key turns on and off.
constexpr quint32 kDecimalKeyFlag = 0x4;

// A note-less mark column that every staff of a measure carries: mark bits in its rhythm word and
// no note bytes (nine in tablature: the rhythm value and the positions; eight in the staff layouts:
// the rhythm sign and the slots).
bool IsMarkColumn(const CBar& bar, int column)
{
    const BarColumn& record = *bar.GetColumn(column);
    if (!(record.RhythmWord(bar.GetLayout()) & NF::ColumnMarks))
        return false;
    const int noteBytes = bar.IsStaffBar() ? 1 + Staff::kSlots : BarColumn::Tab::kPositions;
    for (int i = 0; i < noteBytes; ++i) {
        if (record[i] != BarColumn::kBlank)
            return false;
    }
    return true;
}

// The n-th mark column of a bar (counted from 1), or -1.
int NthMarkColumn(const CBar& bar, int n)
{
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        if (IsMarkColumn(bar, k) && --n == 0)
            return k;
    }
    return -1;
}

bool HasSecondSign(const BarColumn& column) { return column[Staff::kSecondRhythmByte] != BarColumn::kBlank; }
} // namespace

// ---- Enter ----

void CVelmaroView::OnEnterKey()
{
    if (OnEmptyPage())
        return;
    PageLine& line = *CurrentPageLine;
    const int lastMeasure = CurrentSection->GetLastBarIndex();
    if (EditCaret.Measure != lastMeasure || Document->locked) {
        if (EditCaret.Measure == lastMeasure)
            return;
        const bool lastShown = EditCaret.Measure == line.LastMeasure;
        ++EditCaret.Measure;
        EditCaret.Column = 0;
        SelectCaretBar();
        if (lastShown) {
            if (PageMode) {
                GoToBar(EditCaret.Measure);
                UpdateAllViews(this, UpdateHint::Full, nullptr);
            } else {
                line.FirstMeasure = EditCaret.Measure;
                line.FirstColumnRef() = 0;
                RedrawAll();
            }
        }
        RefreshAttributeBoxes();
        return;
    }
    // On the last measure Enter appends one.
    if (!CountLimits::Admit(CountLimit::Measures, qint64(lastMeasure) + 2))
        return;

    if (AutoVerify) {
        MeasureSelection.FirstMeasure = MeasureSelection.LastMeasure = EditCaret.Measure;
        MeasureSelection.FirstStaff = MeasureSelection.LastStaff = EditCaret.Staff;
        const bool stop = StopAtMeasureLengths();
        MeasureSelection.FirstMeasure = MeasureSelection.LastMeasure = -1;
        if (stop)
            return;
        SelectCaretMeasure();
    }
    if (!SaveUndoState(UndoMode::SectionKeepCaret))
        return;
    // Where the caret's measure ends on the window's line.
    const CBar& bar = *CurrentBar;
    double rightEnd = line.MeasureX(EditCaret.Measure) + bar.GetStartSpace(float(TabLinePitch));
    for (int column = 0; column <= bar.GetLastColumn(); ++column)
        rightEnd += double(bar.GetColumnWidth(column)) * ViewSpacingUnit.Unit;
    CurrentSection->AppendBar();
    MeasureSelection.Column = -1;
    EditCaret.Column = 0;
    ++EditCaret.Measure;
    SelectCaretBar();
    MarkModified();
    if (PageMode) {
        RepaginateAtCaret();
        RedrawAll();
        UpdateAllViews(this, UpdateHint::Full, nullptr);
    } else if (rightEnd < PageRightX - ViewSpacingUnit.Unit - OriginX) {
        // The new measure fits on the window's line.
        UpdateAllViews(nullptr, UpdateHint::MeasureInserted, this);
    } else {
        line.FirstMeasure = EditCaret.Measure - 1;
        line.FirstColumnRef() = 0;
        RedrawAll();
        UpdateAllViews(this, UpdateHint::Full, nullptr);
    }
    RefreshAttributeBoxes();
}

// ---- Insert ----

void CVelmaroView::OnInsertKey()
{
    if (OnEmptyPage() || Document->locked)
        return;
    MeasureSelection.Column = -1;
    if (!SaveUndoState(UndoMode::CaretMeasure))
        return;
    CurrentBar->InsertBlankColumn(EditCaret.Column);
    EditCaret.Column = CurrentBar->GetCurrentColumn();
    UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
    MarkModified();
}

// ---- Delete ----

void CVelmaroView::OnDeleteKey()
{
    if (OnEmptyPage())
        return;
    MeasureSelection.Column = -1;
    CBar& bar = *CurrentBar;
    const int column = EditCaret.Column;
    if (column > bar.GetLastColumn() || Document->locked || IsHiddenRestColumn(column))
        return;
    if (!SaveUndoState(UndoMode::CaretMeasure))
        return;
    CPiece& section = *CurrentSection;
    if (section.GetContinuoType() != 0 && MergeContinuoColumns())
        return;
    const bool slurredOutBefore = BarTies::SlurIntoNextBar(bar);
    if (IsMarkColumn(bar, column))
        DeleteMarkColumns();
    else
        bar.DeleteColumn(column);

    const int measure = EditCaret.Measure;
    if (section.GetCurrentStaffKind() == StaffAttributes::StaffNotation) {
        const int clef = ClefInForce(measure);
        const int layer = section.GetCurrentLayer();
        SelectCaretBar();
        if (EditCaret.Column > bar.GetLastColumn() && EditCaret.Column >= 1 && EditCaret.Column - 1 <= bar.GetLastColumn())
            --EditCaret.Column;
        if (bar.GetColumnCount() == 0 && !section.RefillEmptyBar(EditCaret.Staff, layer, measure, clef))
            bar.AppendBlankColumn();
        section.RefillPlaceholderLayers(EditCaret.Staff, measure);
        section.SelectLayer(layer);
        SelectCaretBar();
        if (AutoRebeam)
            bar.RecomputeBeams(BeatTables::MeterBeatLengthInForce(section.Layer(EditCaret.Staff, layer), measure),
                               section.GetContinuoType(), 0);
    } else {
        // A measure keeps a column to type into.
        if (bar.GetColumnCount() == 0)
            bar.AppendBlankColumn();
        FillRhythmAndBeams();
    }
    if (PageMode && measure == section.GetLastBarIndex())
        section.lastFixedBreak = measure - 1;
    const BarTies::EditedMeasures edited =
        BarTies::MeasuresAroundEdit(section, EditCaret.Staff, section.GetCurrentLayer(), measure, slurredOutBefore);
    FormatMeasures(edited.first, edited.last);
    SelectCaretMeasure();
    PageLine& line = *CurrentPageLine;
    if (measure == line.LastMeasure && EditCaret.Column > line.LastColumnRef()) {
        line.FirstMeasure = measure;
        line.FirstColumnRef() = 0;
        RedrawAll();
    }
    UpdateAllViews(nullptr, edited.across ? UpdateHint::SectionContent : UpdateHint::CaretMeasure, this);
    MarkModified();
}

bool CVelmaroView::MergeContinuoColumns()
{
    CBar& bar = *CurrentBar;
    const int caret = EditCaret.Column;
    const BarColumn* next = bar.GetColumn(caret + 1);
    const bool nextUnsigned = next && !HasSecondSign(*next);
    if (HasSecondSign(*bar.GetColumn(caret)) && !nextUnsigned)
        return false;
    // The unsigned columns go into the nearest column before them with a second rhythm sign.
    const int s = nextUnsigned ? caret + 1 : caret;
    int j = std::max(s - 1, 0);
    while (j > 0 && !HasSecondSign(*bar.GetColumn(j)))
        --j;
    BarColumn merged = *bar.GetColumn(j);
    if (!HasSecondSign(merged))
        return false;
    const int layout = bar.GetLayout();
    merged[BarColumn::kRhythmByte] = merged[Staff::kSecondRhythmByte];
    merged.SetRhythmWord(layout, (merged.RhythmWord(layout) & ~NF::DotMask) | merged[Staff::kSecondDotsByte]);
    bar.SetColumn(j, merged);
    while (bar.GetColumn(j + 1) && !HasSecondSign(*bar.GetColumn(j + 1)))
        bar.DeleteColumn(j + 1);
    EditCaret.Column = std::min(EditCaret.Column, std::max(bar.GetLastColumn(), 0));
    FormatMeasures(EditCaret.Measure, -1);
    SelectCaretMeasure();
    UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
    MarkModified();
    if (NoteBox)
        NoteBox->RefreshContinuoPage();
    return true;
}

void CVelmaroView::DeleteMarkColumns()
{
    const CBar& bar = *CurrentBar;
    int n = 0;
    for (int k = 0; k <= EditCaret.Column; ++k)
        n += IsMarkColumn(bar, k) ? 1 : 0;
    // The same mark column of every staff and layer goes.
    CPiece& section = *CurrentSection;
    for (int staff = 0; staff <= section.GetLastStaffIndex(); ++staff) {
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            CBar& other = section.BarAt(staff, layer, EditCaret.Measure);
            const int k = NthMarkColumn(other, n);
            if (k >= 0)
                other.DeleteColumn(k);
        }
    }
    SelectCaretMeasure();
}

// ---- The keypad ----

void CVelmaroView::OnKeypadDigit(int digit)
{
    CPiece& section = *CurrentSection;
    const int line = EditCaret.Line;
    const int format = section.tabFormat;
    const bool bassLine = format == TabFormat::Italian ? line == kItalianBassLine : line >= kBassRowLine;
    if (OnEmptyPage() || section.GetCurrentStaffKind() == StaffAttributes::StaffNotation || !bassLine
        || Document->locked)
        return;
    // The digit's character is the key's own, not typed again.
    SwallowNextChar = 1;
    const UndoSave save = SaveUndoState(UndoMode::CaretMeasure, false);
    if (!save)
        return;
    CBar& bar = *CurrentBar;
    const bool appended = EditCaret.Column > bar.GetLastColumn();
    if (appended) {
        bar.AppendBlankColumn();
        EditCaret.Column = bar.GetCurrentColumn();
    } else {
        bar.SetCurrentColumn(EditCaret.Column);
    }
    if (!bar.PutNote(line, '0' + digit, ColoredSignsFlag | NF::BassFormCourseNumber, format)) {
        if (!TakeBackUndoState(save.token) && appended)
            bar.DeleteColumn(bar.GetLastColumn());
        SelectCaretBar();
        return;
    }
    ClearRedo();
    FillRhythmAndBeams();
    bar.SetCurrentColumn(EditCaret.Column);
    PageLine& shown = *CurrentPageLine;
    if (EditCaret.Measure == shown.LastMeasure && EditCaret.Column > shown.LastColumnRef()) {
        shown.FirstMeasure = EditCaret.Measure;
        shown.FirstColumnRef() = 0;
    }
    int hint = UpdateHint::CaretLine;
    if (appended) {
        if (PageMode && EditCaret.Measure == section.GetLastBarIndex())
            section.lastFixedBreak = EditCaret.Measure - 1;
        FormatMeasures(EditCaret.Measure, -1);
        SelectCaretMeasure();
        hint = UpdateHint::CaretMeasure;
    }
    UpdateAllViews(nullptr, hint, this);
    MarkModified();
}

void CVelmaroView::OnKeypadDecimal()
{
    const int line = EditCaret.Line;
    if (OnEmptyPage() || line == TabFormat::kRhythmLine
        || CurrentSection->GetCurrentStaffKind() == StaffAttributes::StaffNotation)
        return;
    SwallowNextChar = 1;
    CBar& bar = *CurrentBar;
    if (!bar.SetCurrentColumn(EditCaret.Column))
        return;
    const int format = CurrentSection->tabFormat;
    quint8 character = BarColumn::kBlank;
    quint32 flags = 0;
    bar.GetNote(line, character, flags, format);
    if (character == BarColumn::kBlank)
        return;
    // Also in a locked document, as a note sign is.
    const UndoSave save = SaveUndoState(UndoMode::CaretMeasure, false);
    if (!save)
        return;
    if (!bar.PutNote(line, character, flags ^ kDecimalKeyFlag, format)) {
        TakeBackUndoState(save.token);
        return;
    }
    ClearRedo();
    UpdateAllViews(nullptr, UpdateHint::CaretLine, this);
    MarkModified();
}
