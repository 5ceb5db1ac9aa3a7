// Chords pushed aside by hand keep their push in the bars' fine offsets, each push one undo step;
// Edit > Delete Chord Displacements takes the pushes of the selected measures out again.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "view/UpdateHint.h"

void CVelmaroView::RegisterChordHandlers()
{
    OnCommand(ID_EDIT_DELETE_CHORD_DISPLACEMENTS, [this] { OnDeleteChordDisplacements(); });
    OnUpdate(ID_EDIT_DELETE_CHORD_DISPLACEMENTS,
             [this](CommandUpdate& u) { u.Enable(IsEditable() && !MeasureSelection.IsEmpty()); });
}

void CVelmaroView::OnDeleteChordDisplacements()
{
    // The hand-made pushes of every selected measure: one undo step of the section, none when
    // there were no pushes.
    if (!CurrentSection || MeasureSelection.IsEmpty())
        return;
    const bool changed = RunUndoStepIfChanged(UndoMode::Section, [this] {
        CPiece& section = *CurrentSection;
        const int lastMeasure = std::min(MeasureSelection.LastMeasure, section.GetLastBarIndex());
        for (int measure = std::max(MeasureSelection.FirstMeasure, 0); measure <= lastMeasure; ++measure) {
            for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
                // The start space lines up every staff; the chords only on the selected staves.
                const bool selected = staff >= MeasureSelection.FirstStaff && staff <= MeasureSelection.LastStaff;
                for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
                    CBar& bar = section.BarAt(staff, layer, measure);
                    bar.SetFineOffsetSteps(0, -1);
                    for (int column = 0; selected && column <= bar.GetLastColumn(); ++column)
                        bar.SetFineOffsetSteps(0, column);
                }
            }
        }
        SetCurrentStaff(EditCaret.Staff);
        if (SelectCaretBar())
            CurrentBar->SetCurrentColumn(EditCaret.Column);
        MeasureSelection.Clear();
        LayerExchangeMark.Clear();
    });
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
    if (changed)
        MarkModified();
}

namespace {
// A chord step: 0.1 spacing unit in the fine offsets' 1/31 steps, whole so that the opposite key
// takes a step back exactly.
constexpr int kChordStep = 3;
// A fine offset above this many steps (3.9 units) takes no further step to the right.
constexpr int kMostStepsBeforeRight = 120;
// Two chords of different staves or layers stand at the same time within this (spacing units).
constexpr float kSameTime = 0.1f;
// The first chord's step, in the start space's 1/63 pitch steps, per spacing unit over the pitch.
constexpr float kStartStepFactor = 6.3f;
constexpr float kNoLimit = 100000.0f;

// x of a column from the bar's first column, in spacing units, with the fine offsets or without.
float ColumnX(const CBar& bar, int column, bool adjusted)
{
    float x = 0.0f;
    for (int k = 0; k < column; ++k)
        x += adjusted ? bar.GetColumnWidth(k) : bar.GetColumnSpacing(k);
    return x;
}

// The first column of a bar at or after an unadjusted x; -1 when there is none.
int AlignedColumn(const CBar& bar, float x)
{
    float columnX = 0.0f;
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        if (columnX >= x - kSameTime)
            return k;
        columnX += bar.GetColumnSpacing(k);
    }
    return -1;
}
} // namespace

void CVelmaroView::RegisterChordKeyHandlers()
{
    OnCommand(ID_EDIT_DISPLACE_CHORD_LEFT, [this] { OnDisplaceChordLeft(); });
    OnCommand(ID_EDIT_DISPLACE_CHORD_RIGHT, [this] { OnDisplaceChordRight(); });
    OnCommand(ID_EDIT_DISPLACE_TIME_LEFT, [this] { OnDisplaceTimeLeft(); });
    OnCommand(ID_EDIT_DISPLACE_TIME_RIGHT, [this] { OnDisplaceTimeRight(); });
    // The keys change the document, which a locked one refuses.
    for (const int id : {ID_EDIT_DISPLACE_CHORD_LEFT, ID_EDIT_DISPLACE_CHORD_RIGHT, ID_EDIT_DISPLACE_TIME_LEFT,
                         ID_EDIT_DISPLACE_TIME_RIGHT})
        OnUpdate(id, [this](CommandUpdate& u) { u.Enable(IsEditable()); });
}

std::vector<CBar*> CVelmaroView::BarsAtCaretMeasure() const
{
    std::vector<CBar*> bars;
    CPiece& section = *CurrentSection;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer)
            bars.push_back(&section.BarAt(staff, layer, EditCaret.Measure));
    }
    return bars;
}

CBar* CVelmaroView::ChordCaretBar()
{
    if (!IsEditable() || !SetCurrentStaff(EditCaret.Staff) || !SelectCaretBar() || ViewSpacingUnit.Unit < 1
        || TabLinePitch == 0)
        return nullptr;
    // The insertion point after the last chord is no chord.
    return EditCaret.Column >= 0 && EditCaret.Column <= CurrentBar->GetLastColumn() ? CurrentBar : nullptr;
}

float CVelmaroView::StartSpaceUnits(const CBar& bar) const
{
    return bar.GetStartSpace(float(TabLinePitch)) / float(ViewSpacingUnit.Unit);
}

float CVelmaroView::HalfPitchUnits() const
{
    return 0.5f * float(std::abs(TabLinePitch)) / float(ViewSpacingUnit.Unit);
}

int CVelmaroView::StartSpaceStep() const
{
    return std::max(1, qRound(kStartStepFactor * float(ViewSpacingUnit.Unit) / float(std::abs(TabLinePitch))));
}

int CVelmaroView::TimeStep(int column) const { return column == 0 ? StartSpaceStep() : kChordStep; }

std::vector<int> CVelmaroView::AlignedColumns(const std::vector<CBar*>& bars, float caretX) const
{
    std::vector<int> aligned;
    for (const CBar* other : bars) {
        const int a = AlignedColumn(*other, caretX);
        // A chord that stands within half a line pitch of the one before it moves no closer.
        if (a >= 0) {
            const float before = a == 0 ? StartSpaceUnits(*other) : other->GetColumnWidth(a - 1);
            if (before <= HalfPitchUnits())
                return {};
        }
        aligned.push_back(a);
    }
    return aligned;
}

float CVelmaroView::LatestChordBefore(const std::vector<CBar*>& bars, float caretX) const
{
    float before = -1.0f;
    for (const CBar* other : bars) {
        const int k = AlignedColumn(*other, caretX);
        if (k >= 1)
            before = std::max(before, StartSpaceUnits(*other) + ColumnX(*other, k - 1, true));
    }
    return before;
}

void CVelmaroView::StepAlignedChords(const std::vector<CBar*>& bars, const std::vector<int>& aligned, int direction)
{
    // Everything after the time moves with it: nothing is given back.
    for (size_t i = 0; i < bars.size(); ++i) {
        const int a = aligned[i];
        if (a >= 0)
            bars[i]->SetFineOffsetSteps(bars[i]->GetFineOffsetSteps(a - 1) + direction * TimeStep(a), a - 1);
    }
}

void CVelmaroView::RunChordStep(int hint, bool (CVelmaroView::*move)(CBar& bar))
{
    CBar* bar = ChordCaretBar();
    if (!bar || !RunUndoStep(UndoMode::CaretMeasure, [&] { return (this->*move)(*bar); }))
        return;
    UpdateAllViews(nullptr, hint, this);
    MarkModified();
}

void CVelmaroView::OnDisplaceChordRight() { RunChordStep(UpdateHint::CaretLine, &CVelmaroView::DisplaceChordRight); }

void CVelmaroView::OnDisplaceChordLeft() { RunChordStep(UpdateHint::CaretLine, &CVelmaroView::DisplaceChordLeft); }

void CVelmaroView::OnDisplaceTimeRight() { RunChordStep(UpdateHint::CaretMeasure, &CVelmaroView::DisplaceTimeRight); }

void CVelmaroView::OnDisplaceTimeLeft() { RunChordStep(UpdateHint::CaretMeasure, &CVelmaroView::DisplaceTimeLeft); }

bool CVelmaroView::DisplaceChordRight(CBar& bar)
{
    const int c = EditCaret.Column;
    const float present = StartSpaceUnits(bar) + ColumnX(bar, c, true);
    const float caretX = ColumnX(bar, c, false);
    float nearest = kNoLimit;
    for (const CBar* other : BarsAtCaretMeasure()) {
        const int k = AlignedColumn(*other, caretX);
        if (k >= 0)
            nearest = std::min(nearest, StartSpaceUnits(*other) + ColumnX(*other, k + 1, true));
    }
    float limit = nearest - HalfPitchUnits();
    if (c == 0) {
        if (limit <= present || bar.GetFineOffsetSteps(-1) > kMostStepsBeforeRight)
            return false;
        bar.SetFineOffsetSteps(bar.GetFineOffsetSteps(-1) + StartSpaceStep(), -1);
    } else {
        limit = std::min(limit, present - bar.GetFineOffset(c - 1) + CBar::kMaxFineOffset);
        if (limit <= present)
            return false;
        bar.SetFineOffsetSteps(bar.GetFineOffsetSteps(c - 1) + kChordStep, c - 1);
    }
    // The next chord stays where it was.
    bar.SetFineOffsetSteps(bar.GetFineOffsetSteps(c) - kChordStep, c);
    return true;
}

bool CVelmaroView::DisplaceChordLeft(CBar& bar)
{
    const int c = EditCaret.Column;
    const float present = StartSpaceUnits(bar) + ColumnX(bar, c, true);
    if (c == 0) {
        if (present <= HalfPitchUnits())
            return false;
        bar.SetFineOffsetSteps(bar.GetFineOffsetSteps(-1) - StartSpaceStep(), -1);
    } else {
        const float before = LatestChordBefore(BarsAtCaretMeasure(), ColumnX(bar, c, false));
        const float nearest = std::max(before + HalfPitchUnits(), present - CBar::kMaxFineOffset + bar.GetFineOffset(c));
        if (nearest >= present)
            return false;
        bar.SetFineOffsetSteps(bar.GetFineOffsetSteps(c - 1) - kChordStep, c - 1);
    }
    bar.SetFineOffsetSteps(bar.GetFineOffsetSteps(c) + kChordStep, c);
    return true;
}

bool CVelmaroView::DisplaceTimeRight(CBar& bar)
{
    const int c = EditCaret.Column;
    if (bar.GetFineOffsetSteps(c - 1) > kMostStepsBeforeRight)
        return false;
    const std::vector<CBar*> bars = BarsAtCaretMeasure();
    if (c == 0) {
        for (const CBar* other : bars) {
            if (other->GetFineOffsetSteps(-1) > kMostStepsBeforeRight)
                return false;
        }
        StepAlignedChords(bars, std::vector<int>(bars.size(), 0), 1);
    } else {
        const std::vector<int> aligned = AlignedColumns(bars, ColumnX(bar, c, false));
        if (aligned.empty())
            return false;
        StepAlignedChords(bars, aligned, 1);
    }
    return true;
}

bool CVelmaroView::DisplaceTimeLeft(CBar& bar)
{
    const int c = EditCaret.Column;
    const std::vector<CBar*> bars = BarsAtCaretMeasure();
    if (c == 0) {
        for (const CBar* other : bars) {
            if (StartSpaceUnits(*other) <= HalfPitchUnits())
                return false;
        }
        StepAlignedChords(bars, std::vector<int>(bars.size(), 0), -1);
    } else {
        const float caretX = ColumnX(bar, c, false);
        const float present = StartSpaceUnits(bar) + ColumnX(bar, c, true);
        const float before = LatestChordBefore(bars, caretX);
        const float nearest = std::max(before + float(kChordStep) / CBar::kFineOffsetUnit + HalfPitchUnits(),
                                       present - CBar::kMaxFineOffset + bar.GetFineOffset(c));
        const std::vector<int> aligned = AlignedColumns(bars, caretX);
        if (nearest >= present || aligned.empty())
            return false;
        StepAlignedChords(bars, aligned, -1);
    }
    return true;
}
