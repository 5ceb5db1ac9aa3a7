/*
 * Packs and unpacks meta values, refuses out-of-range ticks by throwing, and derives gaps from
 * absolute ticks.
 */
#include "midi/import/MidiImportRecords.h"

namespace MidiImport {

qint32 CheckedTick(qint64 tick)
{
    if (tick < 0 || tick > kMaxTick)
        throw InvalidFile();
    return qint32(tick);
}

MidiEventRecord MetaRecord(qint32 tick, quint8 type, quint32 value)
{
    MidiEventRecord r = MidiEventRecord::Message(tick, Midi::kMeta, type, 0);
    // Lowest byte first: 500000 (0x07A120) is stored as 20 A1 07 00.
    for (size_t i = 0; i < sizeof value; ++i, value >>= 8)
        r.inlineData[i] = quint8(value);
    return r;
}

quint32 MetaValue(const MidiEventRecord& record)
{
    quint32 value = 0;
    for (int i = int(sizeof value) - 1; i >= 0; --i)
        value = value << 8 | record.inlineData[size_t(i)];
    return value;
}

void RecomputeGaps(MidiEventList& records)
{
    // Gaps follow list order, so records not sorted by tick would get negative ones.
    qint32 previous = 0;
    for (MidiEventRecord& r : records) {
        r.gap = r.tick - previous;
        previous = r.tick;
    }
}

} // namespace MidiImport
