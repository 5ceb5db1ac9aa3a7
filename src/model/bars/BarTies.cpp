/*
 * Finds ties and slurs over bar lines by scanning a bar's spans afresh on each call, so the
 * answers follow the bar's present state. MeasuresAroundEdit applies that scan to the measure and
 * the one before it.
 */
#include "model/bars/BarTies.h"

#include "model/bars/Bar.h"
#include "model/bars/BarSpan.h"
#include "model/sections/Piece.h"

namespace BarTies {

bool IsTie(const BarSpan& span)
{
    return (span.kind == SpanKind::Slur || span.kind == SpanKind::SlurOtherSide) && span.PositionDelta() == 0;
}

int TieEndAt(const CBar& bar, int column, int position)
{
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        const BarSpan& span = bar.SpanAt(i);
        if (IsTie(span) && span.StartColumn() == column && span.StartPosition() == position)
            return column + span.ColumnCount();
    }
    return -1;
}

bool TieStartsAt(const CBar& bar, int column, int position) { return TieEndAt(bar, column, position) >= 0; }

bool SlurIntoNextBar(const CBar& bar)
{
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        const BarSpan& span = bar.SpanAt(i);
        // A slur from column 2 over 2 columns reaches column 4, past a last column of 3.
        if ((span.kind == SpanKind::Slur || span.kind == SpanKind::SlurOtherSide)
            && span.StartColumn() + span.ColumnCount() > bar.GetLastColumn())
            return true;
    }
    return false;
}

EditedMeasures MeasuresAroundEdit(CPiece& section, int staff, int layer, int measure, bool slurredOutBefore)
{
    const bool in = measure > 0 && SlurIntoNextBar(section.BarAt(staff, layer, measure - 1));
    // The state before the edit counts too: a slur that the edit removed no longer turns up in the
    // scan.
    const bool out = measure < section.GetLastBarIndex()
                     && (slurredOutBefore || SlurIntoNextBar(section.BarAt(staff, layer, measure)));
    // For measure 5, a slur in gives 4 to 5, a slur out 5 to 6, both 4 to 6.
    return {in ? measure - 1 : measure, out ? measure + 1 : in ? measure : -1, in || out};
}

} // namespace BarTies
