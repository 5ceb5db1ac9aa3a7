/*
 * Moves Index through a ring of snapshot streams, giving each new one a fresh serial by which a
 * token can later drop it, but only while it is the newest.
 */
#include "view/UndoRing.h"

MemoryFile& UndoRing::Advance(int saveCount)
{
    Index = Next(Index);
    MemoryFile& slot = Streams[size_t(Index)];
    slot.SetLength(0);
    Serials[size_t(Index)] = ++LastSerial;
    SaveCounts[size_t(Index)] = saveCount;
    return slot;
}

void UndoRing::DropNewest()
{
    Streams[size_t(Index)].SetLength(0);
    Serials[size_t(Index)] = 0;
    Index = Previous(Index);
}

bool UndoRing::Drop(UndoToken token)
{
    // Serial 0 marks an emptied slot, so a token carrying it is refused.
    if (token.serial == 0 || !HasNewest() || Serials[size_t(Index)] != token.serial)
        return false;
    DropNewest();
    return true;
}

void UndoRing::Clear()
{
    for (MemoryFile& slot : Streams)
        slot.SetLength(0);
    // LastSerial runs on, so tokens from before the clear match no later snapshot.
    Serials.fill(0);
    Index = 0;
}
