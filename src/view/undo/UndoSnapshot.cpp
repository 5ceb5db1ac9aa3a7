/*
 * Turns document state into a record and back in two stages: Parse builds separate objects from
 * the bytes, and Apply moves their content into the document. Read stands between them and refuses
 * a record that no longer fits, so its result must reach Apply before the document's structure
 * changes again. Write and AppendMeasure produce the layout that Parse and ReadFurtherMeasures
 * consume, and a change on one side needs its match on the other. Renumber and HoldsSameMusic use
 * Parse without that check, the first to rewrite indices, the second to compare two records.
 */
#include "view/undo/UndoSnapshot.h"

#include "model/files/LoadFlags.h"
#include "model/sections/Piece.h"
#include "model/document/VelmaroCntrItem.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "view/undo/LaidOutValues.h"

#include <algorithm>

namespace {
// Writer and reader cap their layer loops with this same bound, while the last layer index is
// stored uncapped; a different bound on one side would put the reader out of step with the bytes.
constexpr int kMaxLayerEntries = CPiece::kMaxLayers;
// Where the body starts: modified flag, mode, section and measure.
constexpr qint64 kHeaderSize = 9;
// The flag byte and the four bytes of the mode come before it, 1 + 4 = 5. Renumber overwrites the
// two bytes here in place.
constexpr qint64 kSectionField = 5;

// Leaves the answer to an unknown value to the caller: Parse and ReadHeader throw, Read reports
// that there is no record.
std::optional<UndoMode> ModeOf(quint32 value)
{
    for (const UndoMode mode :
         {UndoMode::WholeDocument, UndoMode::Section, UndoMode::CaretMeasure, UndoMode::SectionKeepCaret}) {
        if (quint32(mode) == value)
            return mode;
    }
    return std::nullopt;
}

bool IsSectionMode(UndoMode mode) { return mode == UndoMode::Section || mode == UndoMode::SectionKeepCaret; }

void WriteMeasureBody(Archive& ar, CPiece& section, int measure)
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

// The bars of one staff follow each other, as they were read.
void WriteMeasureBody(Archive& ar, UndoRecord::Measure& measure)
{
    ar << quint16(measure.lastStaff);
    for (size_t i = 0; i < measure.bars.size(); ++i) {
        UndoRecord::Bar& bar = measure.bars[i];
        // The bars lie in one flat list, so a change of staff number is what starts a new staff:
        // bars of staves 0, 0, 1 give one heading for staff 0 with two bars, then one for staff 1.
        // Scattered bars of a staff would repeat its heading and break the number of staves that
        // lastStaff announces.
        if (i == 0 || measure.bars[i - 1].staff != bar.staff)
            ar << quint16(bar.staff) << quint16(bar.lastLayer);
        ar << quint16(bar.layer);
        bar.bar->Serialize(ar);
    }
}

UndoRecord::Measure ReadMeasureBody(Archive& ar, UndoMeasure at)
{
    UndoRecord::Measure measure{at, ar.ReadWord(), {}};
    for (int i = 0; i <= measure.lastStaff; ++i) {
        const int staff = ar.ReadWord();
        const int lastLayer = ar.ReadWord();
        for (int j = 0; j <= std::min(lastLayer, kMaxLayerEntries - 1); ++j) {
            const int layer = ar.ReadWord();
            auto bar = std::make_unique<CBar>();
            bar->Serialize(ar);
            measure.bars.push_back({staff, layer, lastLayer, std::move(bar)});
        }
    }
    return measure;
}

// The further measures from the file's position to its end; a measure named twice keeps its
// first state, which is the older one.
void ReadFurtherMeasures(FileStream& file, std::vector<UndoRecord::Measure>& measures)
{
    while (file.GetPosition() < file.GetLength()) {
        // Each was written by an archive of its own.
        Archive ar(file, Archive::Mode::Load);
        UndoMeasure at;
        at.section = ar.ReadWord();
        at.measure = ar.ReadWord();
        UndoRecord::Measure measure = ReadMeasureBody(ar, at);
        const bool known = std::any_of(measures.begin(), measures.end(),
                                       [&](const UndoRecord::Measure& m) { return m.at == at; });
        // A repeated measure has still been read in full by now, since that is what brings the
        // file to the start of the next one.
        if (!known)
            measures.push_back(std::move(measure));
    }
}

// False when the measure names a section, measure or staff that the document does not have. The
// bars of a layer that its staff no longer has are left out: the last layer went with its music
// (another window's Undo took back the layer it added).
bool Fits(UndoRecord::Measure& measure, const CVelmaroDoc& doc)
{
    if (measure.at.section > doc.GetLastSectionIndex())
        return false;
    const CPiece& section = doc.GetSection(measure.at.section);
    if (measure.at.measure > section.GetLastBarIndex() || measure.lastStaff > section.GetLastStaffIndex())
        return false;
    const bool staves = std::all_of(measure.bars.begin(), measure.bars.end(), [&](const UndoRecord::Bar& bar) {
        return bar.staff <= section.GetLastStaffIndex() && bar.layer <= bar.lastLayer;
    });
    if (!staves)
        return false;
    // Pruning waits until the checks have passed. A bar of layer 1 is dropped when its staff now
    // ends at layer 0, while the bar of layer 0 still goes back.
    std::erase_if(measure.bars,
                  [&](const UndoRecord::Bar& bar) { return bar.layer > section.Staff(bar.staff).lastLayer; });
    return true;
}

void WriteStaffPictures(Archive& ar, CVelmaroDoc& doc, int section)
{
    std::vector<CVelmaroCntrItem*> pictures;
    for (const auto& item : doc.GetItems()) {
        if (item->IsOnStaffLine(section) && !item->IsBlank())
            pictures.push_back(item.get());
    }
    // The count comes first because ReadStaffPictures has no other way to tell where the pictures
    // end and the further measures begin.
    ar << quint32(pictures.size());
    for (CVelmaroCntrItem* picture : pictures)
        picture->Serialize(ar);
}

void ReadStaffPictures(Archive& ar, std::vector<std::unique_ptr<CVelmaroCntrItem>>& pictures)
{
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
    // The items are gathered before the first deletion, which could otherwise change the list
    // while the loop walks it.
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
        // The index comes from the record's header and not from the archived picture: Renumber
        // updates the header but leaves the section body, pictures included, as it was written.
        item->index = section;
        item->position = picture->position;
        item->width = picture->width;
        item->height = picture->height;
    }
}

// A record read as it stands, without asking whether the document has what it names. Its
// further measures start at `trailer`.
UndoRecord Parse(FileStream& file, qint64& trailer)
{
    const LoadFlagGuard exact(LoadFlag::ExactCopyFlag, 1);
    file.Seek(0, FileStream::SeekFrom::Begin);
    Archive ar(file, Archive::Mode::Load);
    UndoRecord record;
    record.header.modified = ar.ReadByte() != 0;
    const quint32 mode = ar.ReadDWord();
    record.header.section = ar.ReadWord();
    record.header.measure = ar.ReadWord();
    const std::optional<UndoMode> known = ModeOf(mode);
    if (!known)
        throw ArchiveException(ArchiveException::Cause::BadSchema);
    record.header.mode = *known;
    switch (*known) {
    case UndoMode::WholeDocument:
        record.document = std::make_unique<CVelmaroDoc>();
        record.document->Serialize(ar);
        trailer = file.GetLength();
        return record;
    case UndoMode::Section:
    case UndoMode::SectionKeepCaret:
        record.section = std::make_unique<CPiece>();
        record.section->Serialize(ar);
        ReadStaffPictures(ar, record.staffPictures);
        break;
    case UndoMode::CaretMeasure:
        // The place of this measure comes from the header, as its body names none. It goes in
        // first, and FurtherMeasures and Renumber count on finding it at index 0.
        record.measures.push_back(ReadMeasureBody(ar, {record.header.section, record.header.measure}));
        break;
    }
    // Counts on the archive leaving the file right behind the body it has read; Renumber later
    // cuts a section's record at this offset to replace what follows.
    trailer = file.GetPosition();
    ReadFurtherMeasures(file, record.measures);
    return record;
}

// The measures' bars go into the document's own bars.
void PutBackMeasures(std::vector<UndoRecord::Measure>& measures, CVelmaroDoc& doc)
{
    for (UndoRecord::Measure& measure : measures) {
        CPiece& section = doc.GetSection(measure.at.section);
        for (UndoRecord::Bar& bar : measure.bars)
            section.BarAt(bar.staff, bar.layer, measure.at.measure).TakeContentOf(*bar.bar);
    }
}

void WriteFurther(Archive& ar, UndoRecord::Measure& measure)
{
    ar << quint16(measure.at.section) << quint16(measure.at.measure);
    WriteMeasureBody(ar, measure);
}

// The record's objects written again, without what the layouts compute.
QByteArray MusicOf(UndoRecord& record, SettledBreaks breaks)
{
    // The record itself is altered on the way, its computed values forgotten and perhaps its
    // breaks zeroed, so one that has been through here is fit for comparison but not for Apply.
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    switch (record.header.mode) {
    case UndoMode::WholeDocument:
        for (int i = 0; i <= record.document->GetLastSectionIndex(); ++i)
            LaidOutValues::Forget(record.document->GetSection(i));
        record.document->Serialize(ar);
        break;
    case UndoMode::Section:
    case UndoMode::SectionKeepCaret:
        LaidOutValues::Forget(*record.section);
        record.section->Serialize(ar);
        for (const auto& picture : record.staffPictures)
            picture->Serialize(ar);
        break;
    // Nothing to write here: the caret measure is the first entry of the measures below.
    case UndoMode::CaretMeasure: break;
    }
    // The user moves breaks in steps of a section: every break in a record's measures, its own
    // measure's too, is the layout's.
    for (UndoRecord::Measure& measure : record.measures) {
        for (UndoRecord::Bar& bar : measure.bars) {
            LaidOutValues::Forget(*bar.bar);
            if (breaks == SettledBreaks::LaidOut)
                bar.bar->systemBreak = 0;
        }
        WriteFurther(ar, measure);
    }
    // The archive is still open at this point, so what it has buffered must reach the file before
    // the bytes are taken.
    ar.Flush();
    return file.Data();
}
} // namespace

// Defined here because the header only forward-declares the classes that the unique pointers own,
// and destroying or replacing those objects needs the complete types.
UndoRecord::UndoRecord() = default;
UndoRecord::UndoRecord(UndoRecord&&) noexcept = default;
UndoRecord& UndoRecord::operator=(UndoRecord&&) noexcept = default;
UndoRecord::~UndoRecord() = default;

std::vector<UndoMeasure> UndoRecord::FurtherMeasures() const
{
    std::vector<UndoMeasure> further;
    // Entry 0 of a caret record is its own body. Listing it would make HoldsSameMusic write that
    // measure twice, and the lengths would no longer agree.
    const size_t first = header.mode == UndoMode::CaretMeasure ? 1 : 0;
    for (size_t i = first; i < measures.size(); ++i)
        further.push_back(measures[i].at);
    return further;
}

namespace UndoSnapshot {

// Starts at the file's present position and neither rewinds nor truncates, so the caller passes an
// empty stream. The header's section and measure are used as indices into the document as it is
// now.
void Write(FileStream& file, CVelmaroDoc& doc, const UndoRecordHeader& header, const std::vector<UndoMeasure>& further)
{
    {
        Archive ar(file, Archive::Mode::Store);
        ar << quint8(header.modified ? 1 : 0) << quint32(header.mode) << quint16(header.section)
           << quint16(header.measure);
        switch (header.mode) {
        case UndoMode::WholeDocument: doc.Serialize(ar); return;
        case UndoMode::Section:
        case UndoMode::SectionKeepCaret:
            doc.GetSection(header.section).Serialize(ar);
            WriteStaffPictures(ar, doc, header.section);
            break;
        case UndoMode::CaretMeasure: WriteMeasureBody(ar, doc.GetSection(header.section), header.measure); break;
        }
    }
    // The first archive has been closed by the end of its block, so its bytes are in the file
    // before AppendMeasure looks for the end.
    for (const UndoMeasure measure : further)
        AppendMeasure(file, doc, measure);
}

UndoRecordHeader ReadHeader(FileStream& file)
{
    file.Seek(0, FileStream::SeekFrom::Begin);
    Archive ar(file, Archive::Mode::Load);
    UndoRecordHeader header;
    header.modified = ar.ReadByte() != 0;
    const std::optional<UndoMode> mode = ModeOf(ar.ReadDWord());
    if (!mode)
        throw ArchiveException(ArchiveException::Cause::BadSchema);
    header.mode = *mode;
    header.section = ar.ReadWord();
    header.measure = ar.ReadWord();
    return header;
}

// Judges by the header alone and does not see further measures already appended. Adding one of
// those again does no harm to the outcome, as the reader keeps the first state.
bool Covers(const UndoRecordHeader& header, UndoMeasure measure)
{
    switch (header.mode) {
    case UndoMode::WholeDocument: return true;
    case UndoMode::Section:
    case UndoMode::SectionKeepCaret: return header.section == measure.section;
    case UndoMode::CaretMeasure: return header.section == measure.section && header.measure == measure.measure;
    }
    return false;
}

void AppendMeasure(FileStream& file, CVelmaroDoc& doc, UndoMeasure measure)
{
    file.Seek(0, FileStream::SeekFrom::End);
    // An archive of its own for each measure matches the reader, which opens a new one at each
    // measure's start.
    Archive ar(file, Archive::Mode::Store);
    ar << quint16(measure.section) << quint16(measure.measure);
    WriteMeasureBody(ar, doc.GetSection(measure.section), measure.measure);
}

bool HoldsSameMusic(const MemoryFile& record, CVelmaroDoc& doc, SettledBreaks breaks)
{
    // Works on a copy, since parsing moves the file position and the record is const.
    MemoryFile then(record.Data());
    qint64 trailer = 0;
    UndoRecord before = Parse(then, trailer);
    MemoryFile now;
    // The present state is written under the record's own header, so the modified flag cannot make
    // a difference, and with the same further measures in the same order. Equal bytes then settle
    // the matter without a second parse.
    Write(now, doc, before.header, before.FurtherMeasures());
    if (now.Data() == record.Data())
        return true;
    // The layouts change values of a fixed size only.
    if (now.GetLength() != record.GetLength())
        return false;
    UndoRecord after = Parse(now, trailer);
    return MusicOf(before, breaks) == MusicOf(after, breaks);
}

std::optional<UndoRecord> Read(FileStream& file, const CVelmaroDoc& doc)
{
    file.Seek(0, FileStream::SeekFrom::Begin);
    {
        // An unknown mode is a record of no use, not a damaged one.
        Archive ar(file, Archive::Mode::Load);
        ar.ReadByte();
        if (!ModeOf(ar.ReadDWord()))
            return std::nullopt;
    }
    qint64 trailer = 0;
    UndoRecord record = Parse(file, trailer);
    if (record.header.mode != UndoMode::WholeDocument && record.header.section > doc.GetLastSectionIndex())
        return std::nullopt;
    // For a caret record this covers the caret measure too, as it is the first entry. One measure
    // that does not fit rejects the whole record, so Undo does not put back half a step.
    for (UndoRecord::Measure& measure : record.measures) {
        if (!Fits(measure, doc))
            return std::nullopt;
    }
    return record;
}

// Expects a record that Read accepted for this document, as nothing is checked again here. The
// content is moved out, so a record can be applied once. A whole document brings no separate
// measures, and the last call then has nothing to do.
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
    case UndoMode::CaretMeasure: break;
    }
    PutBackMeasures(record.measures, doc);
}

Renumbered Renumber(MemoryFile& file, const UndoRenumbering& renumbering)
{
    qint64 trailer = 0;
    UndoRecord record = Parse(file, trailer);
    UndoRecordHeader& header = record.header;
    // The bytes stay untouched, because the header's section refers to the document inside the
    // record and not to the present arrangement.
    if (header.mode == UndoMode::WholeDocument)
        return renumbering.MovesAnything() ? Renumbered::KeptWithArrangement : Renumbered::Kept;
    header.section = renumbering.Section(header.section);
    if (header.section < 0)
        return Renumbered::Gone;
    // A section body is kept as written, with its staves in the former order, so putting it back
    // undoes the staff move as well. A caret measure gets its staves renumbered below and has no
    // such effect.
    const bool staffOrder = IsSectionMode(header.mode) && header.section == renumbering.staffSection
                            && renumbering.MovesAnything();

    std::vector<UndoRecord::Measure> measures;
    for (UndoRecord::Measure& measure : record.measures) {
        measure.at.section = renumbering.Section(measure.at.section);
        // A further measure whose section is gone is left out, and the rest of the record stays
        // usable. The caret measure cannot be lost here: it shares the header's section, which was
        // found above.
        if (measure.at.section < 0)
            continue;
        for (UndoRecord::Bar& bar : measure.bars)
            bar.staff = renumbering.Staff(measure.at.section, bar.staff);
        // The bars of a staff stay together, in the staves' new order.
        std::stable_sort(measure.bars.begin(), measure.bars.end(),
                         [](const UndoRecord::Bar& a, const UndoRecord::Bar& b) { return a.staff < b.staff; });
        measures.push_back(std::move(measure));
    }

    // The file changes from here on, after everything needed has been read into objects; a damaged
    // record has thrown before this point. The block closes the archive so that the two bytes are
    // written before the length is cut.
    file.Seek(kSectionField, FileStream::SeekFrom::Begin);
    {
        Archive ar(file, Archive::Mode::Store);
        ar << quint16(header.section);
    }
    // The body of a section stays as it is; a caret measure is written again with its staves.
    const bool caretMeasure = header.mode == UndoMode::CaretMeasure;
    // A caret record shrinks to its 9 header bytes, as its body is rewritten from the first entry.
    // A section record keeps everything up to the trailer and loses just its further measures,
    // which are appended again with new indices.
    file.SetLength(caretMeasure ? kHeaderSize : trailer);
    file.Seek(0, FileStream::SeekFrom::End);
    for (size_t i = 0; i < measures.size(); ++i) {
        Archive ar(file, Archive::Mode::Store);
        // The caret measure's body goes without section and measure words, since the header
        // already holds them; the others carry their own.
        if (caretMeasure && i == 0)
            WriteMeasureBody(ar, measures[i]);
        else
            WriteFurther(ar, measures[i]);
    }
    return staffOrder ? Renumbered::KeptWithArrangement : Renumbered::Kept;
}

} // namespace UndoSnapshot

void KeptMeasures::Keep(CVelmaroDoc& doc, UndoMeasure measure)
{
    // A second call for the same measure is ignored, because by then the layout may have changed
    // it and the first state is the one to bring back.
    if (std::find(m_kept.begin(), m_kept.end(), measure) != m_kept.end())
        return;
    UndoSnapshot::AppendMeasure(m_file, doc, measure);
    m_kept.push_back(measure);
}

void KeptMeasures::PutBack(CVelmaroDoc& doc)
{
    if (m_kept.empty())
        return;
    m_file.Seek(0, FileStream::SeekFrom::Begin);
    // These measures do not pass through Parse, so the flag that it sets for its own loading is
    // set here as well.
    const LoadFlagGuard exact(LoadFlag::ExactCopyFlag, 1);
    std::vector<UndoRecord::Measure> measures;
    ReadFurtherMeasures(m_file, measures);
    // Unlike in Read, a measure that does not fit is skipped by itself and the others still go
    // back.
    std::erase_if(measures, [&](UndoRecord::Measure& measure) { return !Fits(measure, doc); });
    PutBackMeasures(measures, doc);
    // Both the list and the file are emptied, so the object can serve the next round and a second
    // call without new measures does nothing.
    m_kept.clear();
    m_file.SetLength(0);
}
