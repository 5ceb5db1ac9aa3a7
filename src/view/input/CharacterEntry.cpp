// Character entry at the caret's column: on tablature a fret, a rhythm value or a note sign; on
// staff notation a note, rest or rhythm key, with accidentals carried through the measure and
// across the staff's layers, and the other layers kept in step.
#include "view/CVelmaroView.h"

#include "dialogs/attribute-boxes/AttributeBox.h"
#include "model/sections/BeatTables.h"
#include "model/bars/BarTies.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/tablature/TabRhythmFill.h"
#include "model/document/VelmaroDoc.h"
#include "view/UpdateHint.h"
#include "view/input/TypedCharacters.h"

#include <cmath>
#include <string_view>

namespace {
namespace NF = NoteFlags;
using Staff = BarColumn::Staff;

// A measure whose width changed by more than this share of it redraws the measures after it.
constexpr float kWidthTolerance = 0.01f;
// A caret closer than this many spacing units to the window's right edge moves the window on.
constexpr int kRightEdgeUnits = 2;
// The staff-notation keys that finish without laying the measure out again.
constexpr std::u16string_view kQuickStaffKeys = u"rh+p";
// 'p' on a one-layer staff puts the rest on this staff step, or on the other for a breve.
constexpr int kRestStep = 4;
constexpr int kBreveRestStep = 2;
constexpr quint8 kBreveRestSign = '1';

// Where a column starts in time: the widths of the columns before it, less their fine offsets.
double TimeOf(const CBar& bar, int column, int unit)
{
    double time = 0;
    for (int k = 0; k < column && k <= bar.GetLastColumn(); ++k)
        time += double(bar.GetColumnWidth(k) - bar.GetFineOffset(k)) * unit;
    return time;
}

// The column of a bar that starts exactly at a time, or -1.
int ColumnAt(const CBar& bar, double time, int unit)
{
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        if (TimeOf(bar, k, unit) == time)
            return k;
    }
    return -1;
}

// The first column of a bar that starts at or after a time; the last column when none does.
int FirstColumnFrom(const CBar& bar, double time, int unit)
{
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        if (TimeOf(bar, k, unit) >= time)
            return k;
    }
    return bar.GetLastColumn();
}

// A column whose notes sound: it has a rhythm sign and is neither a rest nor a placeholder.
bool Sounds(const BarColumn& column)
{
    return column.HasRhythmSign() && !(column.StaffFlags(0) & (NF::Placeholder | NF::Rest));
}

// The slot of a column's chord whose note lies on a staff step, or -1.
int SlotOnStep(const BarColumn& column, int step, int clef)
{
    for (int slot = 0; slot < Staff::kEntrySlots; ++slot) {
        const quint8 code = column[Staff::NoteByte(slot)];
        if (code != BarColumn::kBlank && StaffStep(clef, code) == step)
            return slot;
    }
    return -1;
}

// The accidental of a column's note on a staff step; 0 when it has none or no note there.
quint32 AccidentalOnStep(const BarColumn& column, int step, int clef)
{
    const int slot = SlotOnStep(column, step, clef);
    return slot >= 0 ? column.StaffFlags(slot) & NF::Accidentals : 0;
}
} // namespace

void CVelmaroView::RefuseEntry(const Entry& entry)
{
    if (!TakeBackUndoState(entry.snapshot) && entry.appended)
        CurrentBar->DeleteColumn(CurrentBar->GetLastColumn());
    EditCaret.Column = entry.formerColumn;
    SelectCaretBar();
}

void CVelmaroView::KeepCaretInSight()
{
    PageLine& line = *CurrentPageLine;
    if (PageMode || EditCaret.Measure != line.LastMeasure
        || CaretPos.x() <= PageRightX - kRightEdgeUnits * ViewSpacingUnit.Unit)
        return;
    line.FirstMeasure = EditCaret.Measure;
    line.FirstColumnRef() = 0;
}

int CVelmaroView::WidthChangeHint(float formerWidth, bool sectionHint)
{
    if (std::abs(MeasureWidth(*CurrentBar) - formerWidth) <= formerWidth * kWidthTolerance)
        return UpdateHint::CaretLine;
    if (!PageMode)
        return UpdateHint::CaretMeasure;
    // The page layout breaks the lines again from the measure before the caret's on.
    if (EditCaret.Measure == CurrentSection->GetLastBarIndex())
        CurrentSection->lastFixedBreak = EditCaret.Measure - 1;
    if (sectionHint && CurrentBar->GetColumnCount() == 1 && EditCaret.Measure == CurrentPageLine->FirstMeasure)
        return UpdateHint::SectionContent;
    return UpdateHint::CaretMeasure;
}

void CVelmaroView::FillRhythmAndBeams()
{
    if (!AutoRebeam || !CurrentSection->BeamsTablature() || CurrentBar->GetColumnCount() == 0)
        return;
    const BarLayer& layer = CurrentSection->Layer(EditCaret.Staff, 0);
    if (!FillTabRhythm(layer, EditCaret.Measure, NF::ColumnMarks))
        return;
    const int beat = BeatTables::MeterBeatLengthInForce(layer, EditCaret.Measure);
    CurrentBar->RecomputeBeams(beat, 0, CurrentSection->rhythmicRelation != 0 ? 1 : 0);
}

// ---- Tablature ----

void CVelmaroView::EnterTablatureCharacter(const Entry& entry)
{
    CPiece& section = *CurrentSection;
    CBar& bar = *CurrentBar;
    const int format = section.tabFormat;
    const int line = EditCaret.Line;
    if (!TypedCharacters::DigitAccepted(entry.character, line, format, section.rhythmicRelation)) {
        RefuseEntry(entry);
        return;
    }
    quint8 shown = BarColumn::kBlank;
    quint32 flags = 0;
    bar.GetNote(line, shown, flags, format);
    const bool noteOnLine = shown != BarColumn::kBlank;
    if (const std::optional<NoteSignKey> sign = TypedCharacters::TabNoteSign(entry.character, format, line,
                                                                             noteOnLine, flags)) {
        if (sign->kind == NoteSignKey::Kind::OrnamentSide) {
            // The side takes no step of its own: the snapshot taken for the character is its step.
            if (ApplyNoteSignKey(*sign))
                ClearRedo();
            else
                RefuseEntry(entry);
            return;
        }
        // An ornament takes a step of its own: a sign costs one step.
        RefuseEntry(entry);
        ApplyNoteSignKey(*sign);
        return;
    }
    if (!bar.PutNote(line, entry.key, ColoredSignsFlag, format)) {
        RefuseEntry(entry);
        return;
    }
    ClearRedo();
    if (!IsEmbedded())
        KeepCaretInSight();
    if (entry.typed != u'-' && entry.typed != u' ')
        FillRhythmAndBeams();
    FormatMeasures(EditCaret.Measure, section.GetLastBarIndex());
    SelectCaretMeasure();
    UpdateAllViews(nullptr, WidthChangeHint(entry.formerWidth, true), this);
    MarkModified();
}

// ---- Staff notation ----

quint32 CVelmaroView::CarriedAccidental(int clef) const
{
    const CPiece& section = *CurrentSection;
    const int staff = EditCaret.Staff;
    const int caretLayer = CPiece::SelectedLayerOf(section.Staff(staff));
    const int unit = ViewSpacingUnit.Unit;
    const double caretTime = TimeOf(*CurrentBar, EditCaret.Column, unit);
    for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
        const CBar& bar = section.BarAt(staff, layer, EditCaret.Measure);
        // In the caret's layer the notes before the caret; in the others those sounding up to it.
        const int from = layer == caretLayer ? EditCaret.Column - 1 : FirstColumnFrom(bar, caretTime, unit);
        for (int k = std::min(from, bar.GetLastColumn()); k >= 0; --k) {
            const BarColumn& column = *bar.GetColumn(k);
            if (!Sounds(column))
                continue;
            if (const quint32 accidental = AccidentalOnStep(column, EditCaret.Line, clef))
                return accidental;
        }
    }
    return 0;
}

void CVelmaroView::EnterStaffCharacter(const Entry& entry)
{
    CPiece& section = *CurrentSection;
    CBar& bar = *CurrentBar;
    const QChar typed = entry.typed;
    const int staff = EditCaret.Staff;
    const int measure = EditCaret.Measure;
    const int line = EditCaret.Line;
    const int caretLayer = section.GetCurrentLayer();
    // The first staff-notation style writes no beams and no chords.
    if ((typed == u'-' || typed == u'+') && section.mensStyle == 1) {
        RefuseEntry(entry);
        return;
    }
    const int clef = ClefInForce(measure);
    const BarLayer& layer = section.Layer(staff, caretLayer);

    // The accidental the note takes: the caret column's own, else the one carried to its step.
    quint32 accidental = 0;
    if (const BarColumn* column = bar.GetColumn(EditCaret.Column);
        column && column->HasRhythmSign() && !(column->StaffFlags(0) & NF::Placeholder) && typed != u'+')
        accidental = column->StaffFlags(0) & NF::Accidentals;
    if (accidental == 0)
        accidental = CarriedAccidental(clef);
    if (!bar.PutNote(line, entry.key, accidental, clef)) {
        RefuseEntry(entry);
        return;
    }
    ClearRedo();

    if (kQuickStaffKeys.find(typed.unicode()) != std::u16string_view::npos) {
        if (typed == u'p' && section.GetLastLayerIndex() == 0) {
            BarColumn column = *bar.GetColumn(EditCaret.Column);
            const int step = column.RhythmSign() == kBreveRestSign ? kBreveRestStep : kRestStep;
            column[Staff::NoteByte(0)] = quint8(ClefStep(clef) - step);
            bar.SetColumn(EditCaret.Column, column);
        }
        if (EditCaret.Column == bar.GetLastColumn() && typed != u'+')
            ++EditCaret.Column;
        UpdateAllViews(nullptr, UpdateHint::CaretLine, this);
        MarkModified();
        return;
    }

    if (typed != u' ') {
        // A layer's placeholders give way to the first note typed into it, with their spans.
        int removedBefore = 0;
        bool removed = false;
        for (int k = bar.GetLastColumn(); k >= 0; --k) {
            if (!(bar.GetNoteFlags(k, 0) & NF::Placeholder))
                continue;
            bar.DeleteColumn(k);
            removed = true;
            removedBefore += k < EditCaret.Column ? 1 : 0;
        }
        if (removed) {
            while (bar.GetSpanCount() > 0)
                bar.RemoveSpanAt(bar.GetSpanCount() - 1);
            EditCaret.Column -= removedBefore;
        }
        section.SelectLayer(caretLayer);
        bar.SetCurrentColumn(EditCaret.Column);
    }

    KeepOtherLayersInStep(typed, clef);

    section.SelectLayer(caretLayer);
    bar.SetCurrentColumn(EditCaret.Column);
    if (AutoRebeam && typed != u'-')
        bar.RecomputeBeams(BeatTables::MeterBeatLengthInForce(layer, measure), section.GetContinuoType(), 0);
    if (EditCaret.Column == bar.GetLastColumn() && typed != u' ')
        ++EditCaret.Column;

    const BarTies::EditedMeasures edited = BarTies::MeasuresAroundEdit(section, EditCaret.Staff, caretLayer, measure, false);
    FormatMeasures(edited.first, edited.last);
    SelectCaretMeasure();
    KeepCaretInSight();
    UpdateAllViews(nullptr, edited.across ? UpdateHint::SectionContent : WidthChangeHint(entry.formerWidth, false),
                   this);
    MarkModified();
    if (NoteBox)
        NoteBox->RefreshContinuoPage();
}

void CVelmaroView::KeepOtherLayersInStep(QChar typed, int clef)
{
    CPiece& section = *CurrentSection;
    CBar& bar = *CurrentBar;
    const int staff = EditCaret.Staff;
    const int line = EditCaret.Line;
    const int caretLayer = CPiece::SelectedLayerOf(section.Staff(staff));
    const int unit = ViewSpacingUnit.Unit;
    const double caretTime = TimeOf(bar, EditCaret.Column, unit);
    const bool accidentalKey = typed == u'f' || typed == u's';
    bool copied = false;
    for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
        if (layer == caretLayer)
            continue;
        CBar& other = section.BarAt(staff, layer, EditCaret.Measure);
        const int simultaneous = ColumnAt(other, caretTime, unit);
        if (simultaneous < 0)
            continue;
        const BarColumn& column = *other.GetColumn(simultaneous);
        if (!copied && !accidentalKey && Sounds(column)) {
            // The note takes the accidental of the note sounding with it on its step.
            const quint32 accidental = AccidentalOnStep(column, line, clef);
            const BarColumn* typedColumn = bar.GetColumn(EditCaret.Column);
            const int slot = typedColumn ? SlotOnStep(*typedColumn, line, clef) : -1;
            if (accidental != 0 && slot >= 0) {
                const quint32 word = bar.GetNoteFlags(EditCaret.Column, slot);
                bar.SetNoteFlags(EditCaret.Column, slot, (word & ~NF::Accidentals) | accidental);
                copied = true;
            }
        }
        // An accidental typed goes to the note sounding with it on its step.
        if (accidentalKey && CPiece::HasRealRhythm(other) && SlotOnStep(column, line, clef) >= 0) {
            other.SetCurrentColumn(simultaneous);
            other.PutNote(line, typed.unicode(), 0, clef);
        }
    }
    // The layers without a rhythm of their own follow the caret's layer.
    section.RefillPlaceholderLayers(staff, EditCaret.Measure);
}
