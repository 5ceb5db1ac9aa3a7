// Edit > Double Rhythmic Values and Edit > Half Rhythmic Values: every rhythm sign of the current
// staff's current layer one value longer or shorter, refused as a whole when one sign is at the
// limit; one undo step.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/Bar.h"
#include "model/bars/BarColumn.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "platform/services/MessageService.h"
#include "view/UpdateHint.h"
#include "view/ViewStrings.h"

namespace {
// The staff-notation signs: '/' the longest value (-1), '7' the shortest.
constexpr quint8 kLongestStaffSign = '/';
constexpr quint8 kShortestStaffSign = '7';
constexpr int kLongestTabValue = 1;

// The shortest and longest stored sign a staff keeps, for its kind and the section's relation
// between tablature and staff-notation values.
struct SignRange {
    int longest;
    int shortest;
};

SignRange RangeOf(const CPiece& section, int staff)
{
    if (section.GetStaffKind(staff) == StaffAttributes::StaffNotation)
        return {kLongestStaffSign, kShortestStaffSign};
    return {kLongestTabValue - section.rhythmicRelation, BarColumn::Tab::kLastRhythmValue - section.rhythmicRelation};
}

// Calls `visit` with every rhythm sign of the staff's current layer.
template <class Visit>
void ForEachSign(CPiece& section, int staff, Visit visit)
{
    const int layer = section.Staff(staff).currentLayer;
    for (int measure = 0; measure <= section.GetLastBarIndex(); ++measure) {
        CBar& bar = section.BarAt(staff, layer, measure);
        for (int column = 0; column <= bar.GetLastColumn(); ++column) {
            quint8& sign = (*bar.GetColumn(column))[BarColumn::kRhythmByte];
            if (sign != BarColumn::kBlank)
                visit(sign);
        }
    }
}
} // namespace

void CVelmaroView::RegisterRhythmicValueHandlers()
{
    OnCommand(ID_EDIT_DOUBLE_RHYTHMIC_VALUES, [this] { StepRhythmicValues(true); });
    OnCommand(ID_EDIT_HALF_RHYTHMIC_VALUES, [this] { StepRhythmicValues(false); });
    OnUpdate(ID_EDIT_DOUBLE_RHYTHMIC_VALUES, [this](CommandUpdate& u) { u.Enable(CurrentSection && IsEditable()); });
    OnUpdate(ID_EDIT_HALF_RHYTHMIC_VALUES, [this](CommandUpdate& u) { u.Enable(CurrentSection && IsEditable()); });
}

void CVelmaroView::StepRhythmicValues(bool doubled)
{
    if (!CurrentSection || CurrentSection->GetStaffCount() == 0)
        return;
    CPiece& section = *CurrentSection;
    const int staff = EditCaret.Staff;
    const SignRange range = RangeOf(section, staff);
    // A sign at the limit, or stored beyond it, refuses the whole staff: no value leaves its range.
    bool atLimit = false;
    int signs = 0;
    ForEachSign(section, staff, [&](quint8& sign) {
        ++signs;
        atLimit = atLimit || (doubled ? int(sign) <= range.longest : int(sign) >= range.shortest);
    });
    if (atLimit) {
        ShowMessage(doubled ? IDS_CANNOT_DOUBLE_VALUES : IDS_CANNOT_HALF_VALUES, MessageButtons::Ok,
                    MessageIcon::Warning);
        return;
    }
    // Every measure of the staff changes: one step of the section's scope, so that Undo brings
    // them all back. A staff without signs changes not at all, and takes no step.
    const bool changed = RunUndoStep(UndoMode::SectionKeepCaret, [&] {
        ForEachSign(section, staff, [doubled](quint8& sign) { sign = quint8(doubled ? sign - 1 : sign + 1); });
        SelectCaretBar();
        return signs > 0;
    });
    if (!changed)
        return;
    FormatMeasures(-1, -1);
    MarkModified();
    UpdateAllViews(nullptr, UpdateHint::Full, nullptr);
}
