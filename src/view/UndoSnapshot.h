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
//                 CaretMeasure a WORD last staff index, then for each staff s a WORD s and a WORD
//                 last layer index, and for each of its layers l (at most 3) a WORD l and the
//                 archive of bar `measure` of that staff layer.
//
// Integers are little-endian. A record is read whole into objects of its own before anything of
// the document changes, so that a damaged record, or one that names music the document no
// longer has, leaves the document as it was.
#pragma once

#include "view/UndoRing.h"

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
        std::unique_ptr<CBar> bar;
    };

    UndoRecord();
    UndoRecord(UndoRecord&&) noexcept;
    UndoRecord& operator=(UndoRecord&&) noexcept;
    ~UndoRecord();

    UndoRecordHeader header;
    std::unique_ptr<CVelmaroDoc> document;
    std::unique_ptr<CPiece> section;
    // The section's staff pictures, which go with it.
    std::vector<std::unique_ptr<CVelmaroCntrItem>> staffPictures;
    std::vector<Bar> bars;
};

namespace UndoSnapshot {

// Writes a record of the document's present state at the header's section and measure. The
// invalid-argument exception when the document has no such section or measure; the memory
// exception when the file cannot grow.
void Write(FileStream& file, CVelmaroDoc& doc, const UndoRecordHeader& header);
// Reads a whole record; none when its mode is unknown or it names a section, staff, layer or
// measure that the document does not have. The archive exception when the record is damaged or
// cut short.
std::optional<UndoRecord> Read(FileStream& file, const CVelmaroDoc& doc);
// Moves a record's content into the document. The document's own sections and bars take it, so
// that whoever points at them keeps valid ones.
void Apply(UndoRecord& record, CVelmaroDoc& doc);

} // namespace UndoSnapshot
