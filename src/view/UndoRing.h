// The edit view's undo snapshots: a ring of memory streams, the newest at Index.
#pragma once

#include "platform/MemoryFile.h"

#include <array>

struct UndoRing {
    static constexpr int kSlots = 32;

    std::array<MemoryFile, kSlots> Streams;
    int Index = 0;
};
