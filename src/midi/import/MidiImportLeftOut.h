// The notes an import could not place (no free course, no room or no line in a chord), counted
// over every staff and layer for the one message that tells the user of them.
#pragma once

#include <algorithm>

struct MidiImportLeftOut {
    int notes = 0;
    // The bar index of the first measure that lost a note; -1 while none did.
    int firstBar = -1;

    void Add(int bar)
    {
        ++notes;
        firstBar = firstBar < 0 ? bar : std::min(firstBar, bar);
    }
    void Add(const MidiImportLeftOut& other)
    {
        if (other.notes == 0)
            return;
        notes += other.notes;
        firstBar = firstBar < 0 ? other.firstBar : std::min(firstBar, other.firstBar);
    }
};
