/*
 * Stores undo snapshots in an archive, loads them and puts them back into the document. A record
 * is a header followed by a body that depends on the mode: the whole document, one section with
 * its staff pictures, or the bars of one measure on every staff. Read builds a record that owns
 * its objects and leaves the document alone; Apply then changes the document. Read checks the
 * section, staff, layer and measure numbers that Apply uses as indices, so the document must not
 * lose sections, staves, layers or measures between the two calls.
 */
#include "view/UndoSnapshot.h"

#include "model/Piece.h"
#include "model/VelmaroCntrItem.h"
#include "model/VelmaroDoc.h"
#include "platform/Archive.h"

#include <algorithm>

namespace {
constexpr int kMaxLayerEntries = CPiece::kMaxLayers;

// Compares with the known modes instead of casting, so that an unknown number yields no mode and
// Read gives up.
std::optional<UndoMode> ModeOf(quint32 value)
{
    for (const UndoMode mode :
         {UndoMode::WholeDocument, UndoMode::Section, UndoMode::CaretMeasure, UndoMode::SectionKeepCaret}) {
        if (quint32(mode) == value)
            return mode;
    }
    return std::nullopt;
}

// ReadCaretMeasure reads this layout back in the same order, so the two must change together. Each
// staff stores its last layer index, then that many plus one pairs of layer number and bar,
// limited to kMaxLayerEntries: last layer 1 gives layers 0 and 1.
void WriteCaretMeasure(Archive& ar, CPiece& section, int measure)
{
    ar << quint16(section.GetLastStaffIndex());
    for (int staff = 0; staff <= section.GetLastStaffIndex(); ++staff) {
        const int lastLayer = section.Staff(staff).lastLayer;
        ar << quint16(staff) << quint16(lastLayer);
        for (int layer = 0; layer <= std::min(lastLayer, kMaxLayerEntries - 1); ++layer) {
            ar << quint16(layer);
            section.BarAt(staff, layer, measure).Serialize(ar);
        }
    }
}

void WriteStaffPictures(Archive& ar, CVelmaroDoc& doc, int section)
{
    // The pictures are gathered first because their count, without the blank items, precedes them
    // in the archive.
    std::vector<CVelmaroCntrItem*> pictures;
    for (const auto& item : doc.GetItems()) {
        if (item->IsOnStaffLine(section) && !item->IsBlank())
            pictures.push_back(item.get());
    }
    ar << quint32(pictures.size());
    for (CVelmaroCntrItem* picture : pictures)
        picture->Serialize(ar);
}

void ReadStaffPictures(Archive& ar, std::vector<std::unique_ptr<CVelmaroCntrItem>>& pictures)
{
    // The items are made outside any document and belong to the record; PutBackStaffPictures
    // creates the document's own items from them.
    const quint32 count = ar.ReadDWord();
    for (quint32 i = 0; i < count; ++i) {
        auto picture = std::make_unique<CVelmaroCntrItem>();
        picture->Serialize(ar);
        pictures.push_back(std::move(picture));
    }
}

// The section's staff pictures become the record's.
void PutBackStaffPictures(CVelmaroDoc& doc, int section, const std::vector<std::unique_ptr<CVelmaroCntrItem>>& pictures)
{
    // Collected before deletion, so that the list isn't changed while it is being walked. Blank
    // items are removed here too, although they are never stored.
    std::vector<CVelmaroCntrItem*> present;
    for (const auto& item : doc.Items()) {
        if (item->IsOnStaffLine(section))
            present.push_back(item.get());
    }
    for (CVelmaroCntrItem* item : present)
        doc.DeleteItem(item);
    for (const auto& picture : pictures) {
        CVelmaroCntrItem* item = doc.CreateClientItem(picture->ObjectData());
        item->itemVersion = picture->itemVersion;
        item->textTarget = picture->textTarget;
        // The section comes from the record's header, and only the staff, in position, from the
        // stored picture.
        item->index = section;
        item->position = picture->position;
        item->width = picture->width;
        item->height = picture->height;
    }
}

// False when the record names a staff or layer that the section does not have.
bool ReadCaretMeasure(Archive& ar, const CPiece& section, std::vector<UndoRecord::Bar>& bars)
{
    const int lastStaff = ar.ReadWord();
    // A record with fewer staves than the section is accepted; the staves it doesn't name keep
    // their bars.
    if (lastStaff > section.GetLastStaffIndex())
        return false;
    for (int i = 0; i <= lastStaff; ++i) {
        const int staff = ar.ReadWord();
        const int lastLayer = ar.ReadWord();
        // The staff is checked first, as Staff(staff) is evaluated only for a valid index. On
        // failure, bars may already hold some entries; Read discards them with the record.
        if (staff > section.GetLastStaffIndex() || lastLayer > section.Staff(staff).lastLayer)
            return false;
        for (int j = 0; j <= std::min(lastLayer, kMaxLayerEntries - 1); ++j) {
            const int layer = ar.ReadWord();
            if (layer > lastLayer)
                return false;
            auto bar = std::make_unique<CBar>();
            bar->Serialize(ar);
            bars.push_back({staff, layer, std::move(bar)});
        }
    }
    return true;
}
} // namespace

// Defined here, where the types held by the record's unique_ptr members are complete, as their
// destruction requires.
UndoRecord::UndoRecord() = default;
UndoRecord::UndoRecord(UndoRecord&&) noexcept = default;
UndoRecord& UndoRecord::operator=(UndoRecord&&) noexcept = default;
UndoRecord::~UndoRecord() = default;

namespace UndoSnapshot {

void Write(FileStream& file, CVelmaroDoc& doc, const UndoRecordHeader& header)
{
    Archive ar(file, Archive::Mode::Store);
    // Read takes these fields back in this order and with these widths, whatever the mode.
    ar << quint8(header.modified ? 1 : 0) << quint32(header.mode) << quint16(header.section)
       << quint16(header.measure);
    switch (header.mode) {
    case UndoMode::WholeDocument: doc.Serialize(ar); break;
    // Both section modes have the same body; only the mode number in the header tells them apart.
    case UndoMode::Section:
    case UndoMode::SectionKeepCaret:
        doc.GetSection(header.section).Serialize(ar);
        WriteStaffPictures(ar, doc, header.section);
        break;
    case UndoMode::CaretMeasure: WriteCaretMeasure(ar, doc.GetSection(header.section), header.measure); break;
    }
}

std::optional<UndoRecord> Read(FileStream& file, const CVelmaroDoc& doc)
{
    Archive ar(file, Archive::Mode::Load);
    UndoRecord record;
    record.header.modified = ar.ReadByte() != 0;
    const std::optional<UndoMode> mode = ModeOf(ar.ReadDWord());
    record.header.section = ar.ReadWord();
    record.header.measure = ar.ReadWord();
    if (!mode)
        return std::nullopt;
    record.header.mode = *mode;
    // This comes before the section check because the record brings its own sections: its header
    // may name section 2 while the present document has just one.
    if (*mode == UndoMode::WholeDocument) {
        record.document = std::make_unique<CVelmaroDoc>();
        record.document->Serialize(ar);
        return record;
    }
    // Must precede GetSection, which is called with this number next.
    if (record.header.section > doc.GetLastSectionIndex())
        return std::nullopt;
    const CPiece& section = doc.GetSection(record.header.section);
    if (*mode == UndoMode::CaretMeasure) {
        // The measure and its bars are checked against the section as it is now, since they go
        // back into it individually.
        if (record.header.measure > section.GetLastBarIndex() || !ReadCaretMeasure(ar, section, record.bars))
            return std::nullopt;
        return record;
    }
    record.section = std::make_unique<CPiece>();
    record.section->Serialize(ar);
    ReadStaffPictures(ar, record.staffPictures);
    return record;
}

void Apply(UndoRecord& record, CVelmaroDoc& doc)
{
    const UndoRecordHeader& header = record.header;
    switch (header.mode) {
    case UndoMode::WholeDocument: doc.TakeArchivedContent(*record.document); break;
    case UndoMode::Section:
    case UndoMode::SectionKeepCaret:
        doc.GetSection(header.section).TakeContentOf(*record.section);
        PutBackStaffPictures(doc, header.section, record.staffPictures);
        break;
    case UndoMode::CaretMeasure: {
        CPiece& section = doc.GetSection(header.section);
        // Only the bars at the recorded measure are replaced; the section's other measures stay as
        // they are.
        for (UndoRecord::Bar& bar : record.bars)
            section.BarAt(bar.staff, bar.layer, header.measure).TakeContentOf(*bar.bar);
        break;
    }
    }
}

} // namespace UndoSnapshot
