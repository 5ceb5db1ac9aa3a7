/*
 * Looks through a bar's spans for the first tuplet that starts at a given column.
 */
#include "midi/generation/MidiBarSigns.h"

#include "model/bars/Bar.h"
#include "model/bars/BarSpan.h"

namespace MidiBarSigns {

int TupletColumnsAt(const CBar& bar, int column)
{
    for (int i = 0; i < bar.GetSpanCount(); ++i) {
        const BarSpan& span = bar.SpanAt(i);
        // A span whose ColumnCount is 2 gives 3.
        if (SpanKind::IsTuplet(span.kind) && span.StartColumn() == column)
            return span.ColumnCount() + 1;
    }
    return 0;
}

} // namespace MidiBarSigns
