#include "midi/generation/MidiBarSigns.h"

#include "model/bars/Bar.h"
#include "model/bars/BarSpan.h"

namespace MidiBarSigns {

int TupletColumnsAt(const CBar& bar, int column)
{
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        const BarSpan& span = bar.SpanAt(i);
        if (SpanKind::IsTuplet(span.kind) && span.StartColumn() == column)
            return span.ColumnCount() + 1;
    }
    return 0;
}

int TieEndAt(const CBar& bar, int column, int position)
{
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        const BarSpan& span = bar.SpanAt(i);
        if ((span.kind == SpanKind::Slur || span.kind == SpanKind::SlurOtherSide) && span.StartColumn() == column
            && span.StartPosition() == position && span.PositionDelta() == 0)
            return column + span.ColumnCount();
    }
    return -1;
}

bool TieStartsAt(const CBar& bar, int column, int position)
{
    return TieEndAt(bar, column, position) >= 0;
}

} // namespace MidiBarSigns
