// What an edit changed, as the edit view tells every view of its document: a level (section,
// measure or line) and a kind (deleted, inserted or content), or the full redraw.
#pragma once

namespace UpdateHint {
constexpr int Full = 0;

constexpr int SectionLevel = 0x10000;
constexpr int MeasureLevel = 0x20000;
constexpr int LineLevel = 0x40000;
constexpr int LevelMask = SectionLevel | MeasureLevel | LineLevel;

constexpr int Deleted = 1;
constexpr int Inserted = 2;
constexpr int Content = 4;
constexpr int KindMask = Deleted | Inserted | Content;

constexpr int SectionDeleted = SectionLevel | Deleted;
constexpr int SectionInserted = SectionLevel | Inserted;
constexpr int SectionContent = SectionLevel | Content;
constexpr int MeasureDeleted = MeasureLevel | Deleted;
constexpr int MeasureInserted = MeasureLevel | Inserted;
// The caret column or measure changed, or the caret moved.
constexpr int CaretMeasure = MeasureLevel | Content;
// A note sign or ornament on the caret line changed.
constexpr int CaretLine = LineLevel | Content;
} // namespace UpdateHint
