/*
 * Carries a rhythm sign forward through one bar, starting from the last sign in the bars before
 * it.
 */
#include "model/tablature/TabRhythmFill.h"

#include "model/bars/NoteFlags.h"

namespace NF = NoteFlags;

bool FillTabRhythm(const BarLayer& layer, int index, quint32 passedOver)
{
    CBar& bar = *layer[size_t(index)];
    bool known = false;
    quint8 value = BarColumn::kBlank;
    quint32 dots = 0;
    for (int i = index - 1; i >= 0 && !known; --i) {
        const CBar& earlier = *layer[size_t(i)];
        for (int k = earlier.GetLastColumn(); k >= 0 && !known; --k) {
            const BarColumn& column = *earlier.GetColumn(k);
            if (column.HasRhythmSign()) {
                known = true;
                value = column.RhythmSign();
                dots = column.TabFlags(0) & NF::DotMask;
            }
        }
    }
    // Columns ahead of the first known sign stay without one, as can happen in bar 0 where there
    // is nothing to search back into.
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        BarColumn& column = *bar.GetColumn(k);
        const quint32 word = column.TabFlags(0);
        // A column's own sign is carried on even if its word has a `passedOver` bit; that bit only
        // keeps a column without a sign from being filled.
        if (column.HasRhythmSign()) {
            known = true;
            value = column.RhythmSign();
            dots = word & NF::DotMask;
        } else if (known && !(word & passedOver)) {
            column[BarColumn::kRhythmByte] = value;
            column.SetTabFlags(0, (word & ~NF::DotMask) | dots);
        }
    }
    return known;
}
