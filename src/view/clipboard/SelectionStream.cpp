/*
 * Writes a measure block's header to an archive and reads a whole block back. Both functions take
 * the fields in the same order, so a change to one needs its match in the other. The reader checks
 * staff range and layer indices before they serve as subscripts or loop bounds, and throws on bad
 * values.
 */
#include "view/clipboard/SelectionStream.h"

#include "platform/files/Archive.h"

namespace SelectionStream {
namespace {
[[noreturn]] void Damaged(const QString& what)
{
    throw ArchiveException(ArchiveException::Cause::Generic, QStringLiteral("measure clipboard: %1").arg(what));
}
} // namespace

void WriteBlockHeader(Archive& ar, const BlockHeader& header)
{
    ar.WriteArray(header.attributes);
    ar.WriteArray(header.lastLayers);
    ar << quint16(header.firstStaff) << quint16(header.lastStaff);
    // No count is written here: the reader takes StaffCount() pairs, so staves must hold exactly
    // that many.
    for (const StaffValues& staff : header.staves)
        ar << qint16(staff.clef) << qint32(staff.key);
    ar << qint32(header.tempo) << qint32(header.beat) << quint16(header.measureCount);
}

Block ReadBlock(Archive& ar)
{
    Block block;
    BlockHeader& h = block.header;
    h.attributes = ar.ReadArray<quint32>();
    h.lastLayers = ar.ReadArray<quint8>();
    h.firstStaff = ar.ReadWord();
    h.lastStaff = ar.ReadWord();
    if (h.firstStaff > h.lastStaff)
        Damaged(QStringLiteral("first staff after last staff"));
    // LastLayerOf() indexes lastLayers unchecked, so this must precede the loop; staves 2 to 4
    // need at least five entries in both arrays.
    if (size_t(h.lastStaff) >= h.attributes.size() || size_t(h.lastStaff) >= h.lastLayers.size())
        Damaged(QStringLiteral("staff outside the stream"));
    for (int j = 0; j < h.StaffCount(); ++j) {
        if (h.LastLayerOf(j) > kMaxLayerIndex)
            Damaged(QStringLiteral("layer index %1").arg(h.LastLayerOf(j)));
        StaffValues values;
        values.clef = ar.ReadShort();
        values.key = ar.ReadLong();
        h.staves.push_back(values);
    }
    h.tempo = ar.ReadLong();
    h.beat = ar.ReadLong();
    h.measureCount = ar.ReadWord();
    if (h.measureCount == 0)
        Damaged(QStringLiteral("no measures"));
    block.bars.resize(size_t(h.measureCount));
    for (auto& measure : block.bars) {
        ar.ReadWord();
        measure.resize(size_t(h.StaffCount()));
        for (int j = 0; j < h.StaffCount(); ++j) {
            // The last layer index is inclusive: 2 means three bars, 0 still one.
            for (int l = 0; l <= h.LastLayerOf(j); ++l) {
                auto bar = std::make_unique<CBar>();
                bar->Serialize(ar);
                measure[size_t(j)].push_back(std::move(bar));
            }
        }
    }
    return block;
}

} // namespace SelectionStream
