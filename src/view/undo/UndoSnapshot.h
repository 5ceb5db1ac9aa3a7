// One undo record, as a slot of the undo ring and the redo record hold it, written and read
// through the document's own archive formats:
//
//   offset  size  field
//   0       1     the document's modified flag when the record was taken (0 or 1)
//   1       4     UndoMode
//   5       2     section index
//   7       2     measure index
//   9       -     body: WholeDocument the document archive; Section and SectionKeepCaret the
//                 section's archive, then a DWORD count and the section's staff pictures (each
//                 item as the document's item list stores it, without its object tag);
//                 CaretMeasure the measure body of measure `measure`.
//   -       -     further measures, up to the end of the record (none in WholeDocument): each a
//                 WORD section, a WORD measure and the measure body of that measure.
//
// A measure body is a WORD last staff index, then for each staff s a WORD s and a WORD last layer
// index, and for each of its layers l (at most 3) a WORD l and the archive of the bar of that
// staff layer.
//
// The further measures are those the measure layout settled after the record was taken (it
// drops blank columns and evens out clef and meter room, also in measures the edit did not
// touch), so that Undo brings them back as they were too.
//
// Integers are little-endian. A record is read whole into objects of its own before anything of
// the document changes, so that a damaged record, or one that names music the document no
// longer has, leaves the document as it was.
#pragma once

#include "platform/files/MemoryFile.h"
#include "view/undo/UndoRenumbering.h"
#include "view/undo/UndoRing.h"

#include <memory>
#include <optional>
#include <vector>

class CBar;
class CPiece;
class CVelmaroCntrItem;
class CVelmaroDoc;
class FileStream;

struct UndoRecordHeader {
    bool modified = false;
    UndoMode mode = UndoMode::Section;
    int section = 0;
    int measure = 0;
};

// A record read into objects of its own: the document, the section or the bars its mode names.
struct UndoRecord {
    struct Bar {
        int staff;
        int layer;
        // The staff's last layer index as the record names it.
        int lastLayer;
        std::unique_ptr<CBar> bar;
    };
    struct Measure {
        UndoMeasure at;
        int lastStaff = 0;
        std::vector<Bar> bars;
    };

    UndoRecord();
    UndoRecord(UndoRecord&&) noexcept;
    UndoRecord& operator=(UndoRecord&&) noexcept;
    ~UndoRecord();

    // The further measures, without the caret measure of a CaretMeasure record.
    std::vector<UndoMeasure> FurtherMeasures() const;

    UndoRecordHeader header;
    std::unique_ptr<CVelmaroDoc> document;
    std::unique_ptr<CPiece> section;
    // The section's staff pictures, which go with it.
    std::vector<std::unique_ptr<CVelmaroCntrItem>> staffPictures;
    // A CaretMeasure record's caret measure first, then the further measures.
    std::vector<Measure> measures;
};

// Measures the layout settles while a record goes back, kept as the record brought them and put
// back once the layout is done: Undo and Redo leave nothing settled that was not.
class KeptMeasures {
public:
    void Keep(CVelmaroDoc& doc, UndoMeasure measure);
    void PutBack(CVelmaroDoc& doc);

private:
    MemoryFile m_file;
    std::vector<UndoMeasure> m_kept;
};

namespace UndoSnapshot {

// Writes a record of the document's present state at the header's section and measure, with the
// further measures given. The invalid-argument exception when the document has no such section
// or measure; the memory exception when the file cannot grow.
void Write(FileStream& file, CVelmaroDoc& doc, const UndoRecordHeader& header,
           const std::vector<UndoMeasure>& further = {});
// The header of a record, read from its start.
UndoRecordHeader ReadHeader(FileStream& file);
// Whether a record of this header already holds the measure's state.
bool Covers(const UndoRecordHeader& header, UndoMeasure measure);
// Adds a further measure, in its present state, at the end of a record.
void AppendMeasure(FileStream& file, CVelmaroDoc& doc, UndoMeasure measure);
// Whether the document holds what the record holds, in the record's scope, apart from what the
// layouts compute each time they lay music out (LaidOutValues): a record that differs
// only there is of no use to Undo. The archive exception when the record is damaged; the memory
// exception when the document cannot be written. With SettledBreaks::LaidOut the system breaks of
// the record's measures are left out too.
bool HoldsSameMusic(const MemoryFile& record, CVelmaroDoc& doc, SettledBreaks breaks = SettledBreaks::Compared);
// Reads a whole record; none when its mode is unknown or it names a section, staff, layer or
// measure that the document does not have. The archive exception when the record is damaged or
// cut short.
std::optional<UndoRecord> Read(FileStream& file, const CVelmaroDoc& doc);
// Moves a record's content into the document. The document's own sections and bars take it, so
// that whoever points at them keeps valid ones.
void Apply(UndoRecord& record, CVelmaroDoc& doc);

// What renumbering did to a record.
enum class Renumbered {
    // The record addresses the same music at its new places.
    Kept,
    // The record holds a whole section or document as it was arranged before: putting it back
    // also puts the old arrangement back.
    KeptWithArrangement,
    // The record's section is gone.
    Gone,
};
// Rewrites a record for sections and staves that moved to new places. The archive exception when
// the record is damaged.
Renumbered Renumber(MemoryFile& file, const UndoRenumbering& renumbering);

} // namespace UndoSnapshot
