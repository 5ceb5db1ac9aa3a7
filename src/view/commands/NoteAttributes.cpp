// Note attributes at the caret: an ornament or a sign on the note, the side of a tablature
// ornament, and the slurs from one note to the next that '>' and '<' toggle.
#include "view/CVelmaroView.h"

#include "dialogs/note-attributes/NoteAttributeCodes.h"
#include "model/bars/BarSpan.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/tablature/TabGlyphs.h"
#include "view/UpdateHint.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {
namespace NF = NoteFlags;

// Note entry's key for "no character: the flag word only".
constexpr int kFlagsOnly = -1;

// The signs that may stand on a staff-notation column without a rhythm sign (0 takes the sign off).
constexpr quint32 kSignsWithoutNote[] = {0, 0x28000, 0x60000, 0x68000, 0x70000, 0x78000, 0x80000, 0x88000,
                                         0x90000, 0x98000};
// The course lines whose ornament can change sides.
constexpr int kFirstSideLine = 2;
constexpr int kLastSideLine = 8;

bool SignWithoutNote(quint32 code)
{
    return std::find(std::begin(kSignsWithoutNote), std::end(kSignsWithoutNote), code) != std::end(kSignsWithoutNote);
}

// Writes through note entry at the bar's current column; a refused entry leaves the column as it
// was (entry may have touched it before refusing). True when the column changed.
bool EnterFlags(CBar& bar, int line, int key, quint32 flags, int formatOrClef)
{
    const int column = bar.GetCurrentColumn();
    const BarColumn before = *bar.GetColumn(column);
    if (!bar.PutNote(line, key, flags, formatOrClef)) {
        bar.SetColumn(column, before);
        return false;
    }
    return *bar.GetColumn(column) != before;
}

// The ornament of a tablature note: the code's ornament replaces the note's, the note's own (or
// code 0) takes it off; the side flag stays when an ornament goes.
bool PutOrnament(CBar& bar, int column, int line, int format, quint32 code)
{
    if (line == TabFormat::kRhythmLine || !bar.SetCurrentColumn(column))
        return false;
    quint8 character = 0;
    quint32 flags = 0;
    if (!bar.GetTabNote(line, character, flags, format) || (flags & NF::Placeholder))
        return false;
    quint32 word = flags & ~NF::OrnamentMask;
    if (NF::Ornament(flags ^ code) != 0)
        word |= code;
    return EnterFlags(bar, line, kFlagsOnly, word, format);
}

// The sign of the staff-notation chord at the caret column, kept on its first note, over which it
// is drawn, whichever of the chord's notes the caret stands on; a column without a rhythm sign
// takes the few signs that stand without a note.
bool PutSign(CBar& bar, int column, int clefInForce, quint32 code)
{
    const BarColumn* target = bar.GetColumn(column);
    if (!target)
        return false;
    bar.SetCurrentColumn(column);
    const bool hasRhythm = target->HasRhythmSign();
    quint8 rhythm = 0;
    quint32 flags = 0;
    const int step = bar.GetStaffNote(0, rhythm, flags, hasRhythm ? clefInForce : 1);
    quint32 word = (flags & ~NF::SignMask) | code;
    // A sign taken off leaves no trace: the side it was drawn on goes with it.
    if (code == NoteAttributeCode::Remove)
        word &= ~NoteAttributeCode::SignOtherSide;
    if (!hasRhythm) {
        if (!SignWithoutNote(code) || word == flags)
            return false;
        // Note entry takes flags only on a column with a rhythm sign: the column's first word is
        // written here.
        bar.SetNoteFlags(column, 0, word);
        return true;
    }
    const quint32 sign = NF::Sign(flags);
    if ((flags & (NF::Placeholder | NF::Rest)) || sign == NF::GraceSign || sign == NF::EditorialAccidental)
        return false;
    return EnterFlags(bar, step, kFlagsOnly, word, clefInForce);
}
} // namespace

CBar* CVelmaroView::SelectCaretStaffBar()
{
    if (!CurrentSection || !SetCurrentStaff(EditCaret.Staff))
        return nullptr;
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    return SelectCaretBar();
}

int CVelmaroView::ClefInForce(int measure) const
{
    if (!CurrentSection || EditCaret.Staff < 0 || EditCaret.Staff >= CurrentSection->GetStaffCount())
        return 1;
    const int staff = EditCaret.Staff;
    return MeasureDrawingRules::ClefInForce(*CurrentSection, staff,
                                            CPiece::SelectedLayerOf(CurrentSection->Staff(staff)), measure);
}

bool CVelmaroView::SetNoteAttribute(int code)
{
    CBar* bar = SelectCaretStaffBar();
    if (!bar)
        return false;
    const bool tablature = CurrentSection->GetCurrentStaffKind() == StaffAttributes::Tablature;
    const bool changed = RunUndoStep(UndoMode::CaretMeasure, [&] {
        return tablature ? PutOrnament(*bar, EditCaret.Column, EditCaret.Line, CurrentSection->tabFormat, quint32(code))
                         : PutSign(*bar, EditCaret.Column, ClefInForce(EditCaret.Measure), quint32(code));
    });
    if (changed) {
        MarkModified();
        UpdateAllViews(nullptr, UpdateHint::CaretLine, this);
    }
    setFocus();
    return changed;
}

bool CVelmaroView::ToggleOrnamentSide()
{
    const int line = EditCaret.Line;
    CBar* bar = SelectCaretStaffBar();
    quint8 character = 0;
    quint32 flags = 0;
    const int format = CurrentSection ? CurrentSection->tabFormat : 0;
    // The note is entered again with its own character and the side flag turned over.
    const bool changed = bar && CurrentSection->GetCurrentStaffKind() == StaffAttributes::Tablature
                         && line >= kFirstSideLine && line <= kLastSideLine && bar->SetCurrentColumn(EditCaret.Column)
                         && bar->GetTabNote(line, character, flags, format) && NF::Ornament(flags) != 0
                         && TabGlyphs::HasOtherSide(flags) && !(flags & NF::Placeholder)
                         && EnterFlags(*bar, line, character, flags ^ NF::OrnamentVariant, format);
    if (changed) {
        MarkModified();
        UpdateAllViews(nullptr, UpdateHint::CaretLine, this);
    }
    setFocus();
    return changed;
}

bool CVelmaroView::ToggleSpanToNextNote(int forward)
{
    CBar* bar = SelectCaretStaffBar();
    if (!bar || bar->GetLastColumn() < 0)
        return false;
    const int kind = forward ? SpanKind::SlurOtherSide : SpanKind::Slur;
    // From the insertion point after the last column the span starts at the last column.
    const int column = std::min(EditCaret.Column, bar->GetLastColumn());
    const std::optional<NextNoteSpan> span = CurrentSection->GetCurrentStaffKind() == StaffAttributes::Tablature
                                                 ? TabSpanToNextNote(*bar, column)
                                                 : StaffSpanToNextNote(*bar, column);
    SelectCaretBar();
    if (!span)
        return false;
    const int lineOrder = CurrentSection->tabFormat;
    const bool changed = RunUndoStep(UndoMode::CaretMeasure, [&] {
        if (bar->FindSpan(column, span->position, nullptr, nullptr, lineOrder) == kind)
            return bar->DeleteSpan(column, span->position, lineOrder, false);
        int count = 0;
        int delta = 0;
        // One slur from the note before over this one to the next, rather than two.
        if (span->extendsPrevious && column > 0
            && bar->FindSpan(column - 1, span->position, &count, &delta, lineOrder) == kind && count == 1
            && delta == 0) {
            bar->DeleteSpan(column - 1, span->position, lineOrder, false);
            return bar->AddSpan(column - 1, span->position, 2, 0, kind, lineOrder, 0, 0, 0, 0);
        }
        return bar->AddSpan(column, span->position, span->count, span->delta, kind, lineOrder, 0, 0, 0, 0);
    });
    if (!changed)
        return false;
    // '>' and '<' work in a locked document too, and mark it.
    Document->SetModifiedFlag(true);
    // A tie decides which accidentals the note it holds on and the notes after it show, in this
    // measure and the next: both take the room of what they now draw.
    if (CurrentSection->GetCurrentStaffKind() != StaffAttributes::Tablature)
        FormatMeasures(EditCaret.Measure, EditCaret.Measure + 1);
    UpdateAllViews(nullptr, UpdateHint::CaretMeasure, this);
    return true;
}

std::optional<CVelmaroView::NextNoteSpan> CVelmaroView::TabSpanToNextNote(CBar& bar, int column)
{
    const int line = EditCaret.Line;
    const int format = CurrentSection->tabFormat;
    quint8 character = 0;
    quint32 flags = 0;
    const auto noteAt = [&](int c) {
        return bar.SetCurrentColumn(c) && bar.GetTabNote(line, character, flags, format)
               && character != BarColumn::kBlank;
    };
    if (!noteAt(column) || (column != bar.GetLastColumn() && !noteAt(column + 1)))
        return std::nullopt;
    return NextNoteSpan{line, 1, 0, true};
}

std::optional<CVelmaroView::NextNoteSpan> CVelmaroView::StaffSpanToNextNote(CBar& bar, int column)
{
    const int clef = ClefInForce(EditCaret.Measure);
    const int last = bar.GetLastColumn();
    quint8 rhythm = 0;
    quint32 flags = 0;
    bar.SetCurrentColumn(column);
    const int start = bar.GetStaffNote(0, rhythm, flags, clef);
    if (rhythm == BarColumn::kBlank)
        return std::nullopt;
    // A continuo staff's figures without a rhythm of their own belong to the note before them.
    const auto noSecondRhythm = [&](int c) {
        return (*bar.GetColumn(c))[BarColumn::Staff::kSecondRhythmByte] == BarColumn::kBlank;
    };
    const bool continuo = CurrentSection->GetContinuoType() != 0;
    int count = 1;
    if (continuo) {
        for (int c = column + 1; c < last && noSecondRhythm(c); ++c)
            ++count;
    }
    bool intoNextMeasure = false;
    int end = start;
    if (column == last) {
        intoNextMeasure = true;
    } else if (continuo && column + count == last && noSecondRhythm(last)) {
        intoNextMeasure = true;
        ++count;
    } else {
        bar.SetCurrentColumn(column + count);
        end = bar.GetStaffNote(0, rhythm, flags, clef);
        if (rhythm == BarColumn::kBlank)
            return std::nullopt;
    }
    if (intoNextMeasure && EditCaret.Measure < CurrentSection->GetLastBarIndex()) {
        // The next measure's first note, in this measure's clef; without one the slur stays level.
        const int staff = CurrentSection->GetCurrentStaffIndex();
        const CBar& next = CurrentSection->BarAt(staff, CurrentSection->GetCurrentLayer(), EditCaret.Measure + 1);
        const BarColumn* first = next.GetColumn(0);
        const quint8 code = first ? (*first)[BarColumn::Staff::NoteByte(0)] : BarColumn::kBlank;
        if (code != BarColumn::kBlank)
            end = StaffStep(clef, code);
    }
    return NextNoteSpan{start, count, end - start, false};
}
