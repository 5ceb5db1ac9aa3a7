// Moving the caret: putting it on a place of the section.
#include "view/CVelmaroView.h"

#include "model/Piece.h"
#include "model/StaffAttributes.h"
#include "model/TabFormat.h"

#include <limits>

// Tests the whole target before it changes anything, so a refusal leaves caret, staff and layer as
// they were.
bool CVelmaroView::PlaceCaret(int staff, int measure, int column, int line)
{
    if (!CurrentSection || staff < 0 || staff > CurrentSection->GetLastStaffIndex() || measure < 0
        || measure > CurrentSection->GetLastBarIndex())
        return false;
    const CBar& bar = CurrentSection->BarAt(staff, CPiece::SelectedLayerOf(CurrentSection->Staff(staff)), measure);
    // A staff note's line is stored as a signed byte.
    const bool tablature = CurrentSection->GetStaffKind(staff) == StaffAttributes::Tablature;
    const bool lineExists = tablature ? line >= TabFormat::kRhythmLine && line <= TabFormat::kLastLine
                                      : line >= std::numeric_limits<qint8>::min()
                                            && line <= std::numeric_limits<qint8>::max();
    // A column equal to the column count passes, as the place behind the last one: a bar with four
    // columns takes 0 to 4.
    if (column < 0 || column > bar.GetColumnCount() || !lineExists)
        return false;
    // Nothing below refuses, so from here the caret moves completely, staff and measure before
    // column and line.
    EditCaret.Staff = staff;
    SetCurrentStaff(staff);
    CurrentSection->SelectLayer(CurrentSection->GetCurrentLayer());
    GoToBar(measure);
    EditCaret.Column = column;
    EditCaret.Line = line;
    SelectCaretBar();
    RedrawAll();
    return true;
}
