// What the measure layout settles in the music of a bar index before it spaces the columns: clef
// fields stay only while some staff-notation staff changes its clef there, a meter on one staff
// gives every later staff a placeholder with the meter's room (and a placeholder without a meter
// before it goes), blank columns go, a layer bar left empty is refilled with placeholders of
// another layer's rhythm, and every bar keeps at least one column.
//
// The layout settles each bar index it lays out; a document read from a file, and every section
// that enters a document from outside, is settled whole, so that laying it out, printing it or
// looking at it later changes nothing that is stored. Settling a settled section changes nothing.
#pragma once

#include <functional>

class CPiece;

namespace MeasureSettling {

// Settles bar index `index` of every staff and layer. `before` (when given) is called once,
// before the first change. True when something changed.
bool SettleIndex(CPiece& section, int index, const std::function<void()>& before = {});
// Every bar index of a section; true when something changed.
bool SettleSection(CPiece& section);

} // namespace MeasureSettling
