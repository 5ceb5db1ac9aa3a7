// The byte layout of the measure clipboard: a WORD kind, then either a block of measures (kind 0)
// or one section's archive (kind 1). Integers little-endian, no padding.
//
// Kind 0, after the kind word:
//   counted array of DWORD   the source section's staff attribute words, one per staff
//   counted array of BYTE    each staff's last layer index
//   WORD                     first staff of the block
//   WORD                     last staff of the block
//   per staff of the block   WORD clef in force at the first measure (signed), DWORD key in force
//                            (signed)
//   DWORD                    tempo in force at the first measure
//   DWORD                    beat in force at the first measure
//   WORD                     number of measures
//   per measure              WORD the source measure's index, then for each staff of the block and
//                            each of its layers from 0 to its last layer index, the bar's archive
// Counted arrays carry a WORD count (0xFFFF followed by a DWORD count for larger ones).
//
// Kind 1, after the kind word: the section's archive.
//
// Values in force: clef 0 and -1 set no clef, key 255 sets no key, tempo 0 sets no tempo; the beat
// is 4 unless a measure says otherwise.
#pragma once

#include "model/bars/Bar.h"

#include <QtGlobal>

#include <memory>
#include <vector>

class Archive;

namespace SelectionStream {

enum Kind : quint16 { BlockKind = 0, SectionKind = 1 };

constexpr int kNoClef = 0;
constexpr int kNoClefMark = -1;
constexpr int kNoKey = CBar::kKeyUnchanged;
constexpr int kNoTempo = 0;
constexpr int kDefaultBeat = CBar::kDefaultBeatCode;
// The clef of a staff-notation staff that no measure gives one.
constexpr int kDefaultStaffClef = 1;
constexpr int kDefaultKey = 0;
constexpr int kMaxLayerIndex = 3;

constexpr bool SetsClef(int clef) { return clef != kNoClef && clef != kNoClefMark; }
constexpr bool SetsKey(int key) { return key != kNoKey; }

// The clef and key in force at the block's first measure on one staff.
struct StaffValues {
    int clef = kNoClef;
    int key = kDefaultKey;
};

// The header of a block: everything before its measures.
struct BlockHeader {
    std::vector<quint32> attributes;
    std::vector<quint8> lastLayers;
    int firstStaff = 0;
    int lastStaff = 0;
    // One per staff of the block.
    std::vector<StaffValues> staves;
    int tempo = kNoTempo;
    int beat = kDefaultBeat;
    int measureCount = 0;

    int StaffCount() const { return lastStaff - firstStaff + 1; }
    int LastLayerOf(int blockStaff) const { return lastLayers[size_t(firstStaff + blockStaff)]; }
};

// A block read whole: bars[measure][block staff][layer].
struct Block {
    BlockHeader header;
    std::vector<std::vector<std::vector<std::unique_ptr<CBar>>>> bars;
};

// Writes the header after the kind word; the measures follow.
void WriteBlockHeader(Archive& ar, const BlockHeader& header);
// Reads a block after its kind word into objects of its own. The archive exception when the
// bytes are cut short or damaged, or when the header contradicts itself: the first staff after the
// last, staves or layers outside the stream's arrays, a layer index above 3, no measures.
Block ReadBlock(Archive& ar);

} // namespace SelectionStream
