#include "dialogs/note-attributes/CNoteAttrPage3.h"

#include "dialogs/note-attributes/NoteAttribHost.h"
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/Piece.h"

#include <functional>

namespace {
// Running sums of column widths count as reaching the caret's time within this part of a unit.
constexpr float kPositionTolerance = 1e-3f;

bool IsBlank(const CBar& bar, int column) { return bar.IsBlankColumn(bar.GetColumn(column), true); }

// A column of repeat dots inside the bar is blank too, but carries a bar line in every staff.
bool IsRepeatColumn(const CBar& bar, int column)
{
    return (bar.GetNoteFlags(column, 0) & NoteFlags::BarLineMarks) != 0;
}

int FirstBlankColumn(const CBar& bar)
{
    for (int column = 0; column <= bar.GetLastColumn(); ++column) {
        if (IsBlank(bar, column))
            return column;
    }
    return -1;
}

// The column whose running width first reaches x, or -1 when the bar ends before it.
int ColumnAtPosition(const CBar& bar, float x, float unit)
{
    float sum = 0.0f;
    for (int column = 0; column <= bar.GetLastColumn(); ++column) {
        sum += bar.GetColumnWidth(column) * unit;
        // Layers may divide the same time differently, so columns are matched by width, not index.
        // With unit 10, a caret at x 40 after widths 2 and 2 meets column 0 of a bar whose first
        // width is 4. The tolerance, here 0.01, absorbs rounding in the float sums.
        if (sum >= x - kPositionTolerance * unit)
            return column;
    }
    return -1;
}

// Every bar at a measure of a staff's layers.
void ForEachLayerBar(CPiece& section, int staff, int measure, const std::function<void(CBar&)>& visit)
{
    for (int layer = 0; layer < CPiece::kMaxLayers; ++layer) {
        const auto& bars = section.Staff(staff).layers[size_t(layer)];
        // The first missing layer ends the walk, so layers are expected to be filled from 0
        // without a gap.
        if (!bars)
            break;
        // A layer with fewer bars than the others is passed over.
        if (measure < int(bars->size()))
            visit(*(*bars)[size_t(measure)]);
    }
}
} // namespace

CNoteAttrPage3::CNoteAttrPage3(NoteAttribHost& host, QWidget* parent)
    : ActionPage(host, tr("Marks"), kMarkButtons, parent)
{
}

void CNoteAttrPage3::OnButton(const NoteAttribButton& button)
{
    if (button.control == NoteAttribControl::Remove)
        OnRemoveMarks();
    else
        OnMark(quint32(button.code));
    m_host.ReturnFocusToView();
}

void CNoteAttrPage3::OnMark(quint32 mark)
{
    RunMarkStep([&] { return PutMark(mark); });
}

void CNoteAttrPage3::OnRemoveMarks()
{
    RunMarkStep([&] { return RemoveMarks(); });
}

void CNoteAttrPage3::RunMarkStep(const std::function<bool()>& change)
{
    if (m_host.RunCaretMeasureStep(change))
        Changed();
}

// Returns whether the flags were written, which is also true when toggling took the mark away.
// Placeholder columns are refused and stay unchanged.
bool CNoteAttrPage3::WriteMark(CBar& bar, int column, quint32 mark, bool toggle)
{
    quint32 word = bar.GetNoteFlags(column, 0);
    if (word & NoteFlags::Placeholder)
        return false;
    // A column holds one mark at a time: the same mark again clears it, a different one replaces
    // it.
    const bool remove = toggle && (word & RhythmMark::Mask) == mark;
    word = (word & ~RhythmMark::Mask) | (remove ? 0 : mark);
    bar.SetNoteFlags(column, 0, word);
    return true;
}

void CNoteAttrPage3::Changed()
{
    // The measure is reformatted before the views are updated, so that they show the new layout.
    m_host.MarkDocumentModified();
    m_host.ReformatCaretMeasure();
    m_host.UpdateDocumentViews(NoteBoxHint::CaretMeasure);
}

bool CNoteAttrPage3::PutMark(quint32 mark)
{
    CPiece* section = m_host.HostSection();
    const NoteBoxCaret caret = m_host.HostCaret();
    CBar* bar = CaretBar();
    if (!bar || caret.column < 0)
        return false;
    CBar& caretBar = *bar;
    // A caret behind the last column, say 4 with last column 3, gets a blank column appended to
    // carry the mark.
    const bool appended = caret.column > caretBar.GetLastColumn();
    if (appended)
        caretBar.AppendBlankColumn();
    const int column = std::min(caret.column, caretBar.GetLastColumn());
    const bool blankMode = IsBlank(caretBar, column);
    float x = 0.0f;
    // The caret column's own width is included, as in the sums of ColumnAtPosition, so in the
    // caret's bar the two agree.
    for (int c = 0; c <= column; ++c)
        x += caretBar.GetColumnWidth(c) * caret.spacingUnit;

    bool written = false;
    const auto markStaff = [&](int staff) {
        ForEachLayerBar(*section, staff, caret.measure, [&](CBar& bar) {
            const int target = blankMode ? FirstBlankColumn(bar) : ColumnAtPosition(bar, x, caret.spacingUnit);
            // On blank columns the mark is set without toggling; a toggle would clear it in staves
            // that already had it while setting it in the others.
            if (target >= 0 && WriteMark(bar, target, mark, !blankMode)) {
                bar.SetCurrentColumn(target);
                written = true;
            }
        });
    };
    if (blankMode) {
        for (int staff = 0; staff < section->GetStaffCount(); ++staff)
            markStaff(staff);
    } else {
        markStaff(caret.staff);
    }
    // A column added for a mark that none took goes again.
    if (appended && !written)
        caretBar.DeleteColumn(caretBar.GetLastColumn());
    return written;
}

bool CNoteAttrPage3::RemoveMarks()
{
    CPiece* section = m_host.HostSection();
    const NoteBoxCaret caret = m_host.HostCaret();
    const CBar* bar = CaretBar();
    if (!bar || caret.column < 0 || caret.column > bar->GetLastColumn())
        return false;
    const CBar& caretBar = *bar;
    bool removed = false;
    // On a column with content only the mark bits are cleared, and the column stays. A shorter
    // layer without this column is skipped.
    if (!IsBlank(caretBar, caret.column)) {
        ForEachLayerBar(*section, caret.staff, caret.measure, [&](CBar& bar) {
            if (caret.column > bar.GetLastColumn())
                return;
            const quint32 word = bar.GetNoteFlags(caret.column, 0);
            if (!(word & NoteFlags::Placeholder) && (word & RhythmMark::Mask)) {
                bar.SetNoteFlags(caret.column, 0, word & ~RhythmMark::Mask);
                removed = true;
            }
        });
    } else {
        // Blank columns are matched across staves by their count, not their index: with blanks at
        // 1 and 4 and the caret at 4, the ordinal is 2, and each bar loses its second blank column
        // wherever it stands.
        int ordinal = 0;
        for (int c = 0; c <= caret.column; ++c)
            ordinal += IsBlank(caretBar, c) ? 1 : 0;
        for (int staff = 0; staff < section->GetStaffCount(); ++staff) {
            ForEachLayerBar(*section, staff, caret.measure, [&](CBar& bar) {
                int seen = 0;
                for (int c = 0; c <= bar.GetLastColumn(); ++c) {
                    if (IsBlank(bar, c) && ++seen == ordinal) {
                        // Repeat columns are counted like other blanks, which keeps the ordinals
                        // in step, but are never deleted, as they carry bar lines.
                        if (!IsRepeatColumn(bar, c)) {
                            bar.DeleteColumn(c);
                            removed = true;
                        }
                        // One column per bar is enough, and after a deletion the indices have
                        // shifted, so the scan stops here.
                        return;
                    }
                }
            });
        }
    }
    return removed;
}
