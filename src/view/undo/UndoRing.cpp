#include "view/undo/UndoRing.h"

#include <utility>

MemoryFile& UndoRing::Advance(int saveCount)
{
    Index = Next(Index);
    MemoryFile& slot = Streams[size_t(Index)];
    slot.SetLength(0);
    Serials[size_t(Index)] = ++LastSerial;
    SaveCounts[size_t(Index)] = saveCount;
    Notes[size_t(Index)] = {};
    return slot;
}

void UndoRing::DropNewest()
{
    Streams[size_t(Index)].SetLength(0);
    Serials[size_t(Index)] = 0;
    Notes[size_t(Index)] = {};
    Index = Previous(Index);
}

void UndoRing::Remove(int slot)
{
    for (int i = slot; i != Index; i = Next(i)) {
        const size_t to = size_t(i);
        const size_t from = size_t(Next(i));
        std::swap(Streams[to], Streams[from]);
        Serials[to] = Serials[from];
        SaveCounts[to] = SaveCounts[from];
        Notes[to] = Notes[from];
    }
    DropNewest();
}

bool UndoRing::Drop(UndoToken token)
{
    if (token.serial == 0 || !HasNewest() || Serials[size_t(Index)] != token.serial)
        return false;
    DropNewest();
    return true;
}

void UndoRing::Clear()
{
    for (MemoryFile& slot : Streams)
        slot.SetLength(0);
    Serials.fill(0);
    Notes.fill({});
    Index = 0;
}
