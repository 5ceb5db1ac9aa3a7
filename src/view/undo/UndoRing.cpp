/*
 * Keeps snapshots in a circle of slots whose Index marks the newest, the stream, serial, save
 * count and notes of a slot belonging together. Advance sets the slot's former content aside;
 * WithdrawNewest can bring it back, while DropNewest gives it up for good, so the two ways of
 * stepping back are not interchangeable.
 */
#include "view/undo/UndoRing.h"

#include "platform/files/Exceptions.h"

#include <utility>

MemoryFile& UndoRing::Advance(int saveCount)
{
    Index = Next(Index);
    const size_t slot = size_t(Index);
    // A full ring: the oldest snapshot waits aside until the next snapshot is taken.
    m_overwritten = {Streams[slot].Detach(), Serials[slot], SaveCounts[slot], Notes[slot]};
    Serials[slot] = ++LastSerial;
    SaveCounts[slot] = saveCount;
    Notes[slot] = {};
    return Streams[slot];
}

void UndoRing::DropNewest()
{
    m_overwritten = {};
    Streams[size_t(Index)].SetLength(0);
    Serials[size_t(Index)] = 0;
    Notes[size_t(Index)] = {};
    Index = Previous(Index);
}

void UndoRing::WithdrawNewest()
{
    const size_t slot = size_t(Index);
    MemoryFile& stream = Streams[slot];
    stream.SetLength(0);
    stream.Seek(0, FileStream::SeekFrom::Begin);
    bool overwrote = !m_overwritten.bytes.isEmpty();
    try {
        stream.Write(m_overwritten.bytes.constData(), m_overwritten.bytes.size());
    } catch (const MemoryException&) {
        // Without room the oldest snapshot stays lost, as the ring's overwrite left it.
        stream.SetLength(0);
        overwrote = false;
    }
    Serials[slot] = overwrote ? m_overwritten.serial : 0;
    SaveCounts[slot] = m_overwritten.saveCount;
    Notes[slot] = overwrote ? m_overwritten.notes : UndoNotes{};
    m_overwritten = {};
    Index = Previous(Index);
}

void UndoRing::Remove(int slot)
{
    // Each swap carries the removed stream one slot nearer to Index, where DropNewest empties it:
    // removing slot 5 with Index 8 moves 6, 7 and 8 down to 5, 6 and 7 and leaves Index at 7.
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
    if (token.serial == 0 || token.joined || !HasNewest() || Serials[size_t(Index)] != token.serial)
        return false;
    WithdrawNewest();
    return true;
}

void UndoRing::Clear()
{
    for (MemoryFile& slot : Streams)
        slot.SetLength(0);
    m_overwritten = {};
    // LastSerial runs on, so a token from before the clearing cannot match a later snapshot.
    Serials.fill(0);
    Notes.fill({});
    Index = 0;
}
