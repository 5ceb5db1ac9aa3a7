/*
 * Packs an element's kind and place into a row of ints that opens a group on the device context,
 * and unpacks such a row again. The constructor lists the words by position while Read picks them
 * by name, so the enum, the array and Read must change together.
 */
#include "render/DrawnElement.h"

#include "platform/gui/device-context/DeviceContext.h"

#include <array>

namespace {
// The first word tells the groups of drawn elements from any other.
constexpr int kElementGroup = 0x454C;
// kWords comes last and so equals the length of a row, 11.
enum Word { kMark, kKind, kSection, kStaff, kLayer, kMeasure, kColumn, kSlot, kLastMeasure, kLastColumn, kPlaced, kWords };

int Inner(int outer, int inner) { return inner == ElementPlace::kUnset ? outer : inner; }
} // namespace

// An inner place can turn `placed` on but not off, since false also stands for "not given".
ElementPlace ElementPlace::Within(const ElementPlace& inner) const
{
    return {Inner(section, inner.section),     Inner(staff, inner.staff),   Inner(layer, inner.layer),
            Inner(measure, inner.measure),     Inner(column, inner.column), Inner(slot, inner.slot),
            Inner(lastMeasure, inner.lastMeasure), Inner(lastColumn, inner.lastColumn), placed || inner.placed};
}

std::optional<DrawnElement> DrawnElement::Read(std::span<const int> words)
{
    // The length is tested first, so an empty span is not indexed.
    if (words.size() != kWords || words[kMark] != kElementGroup)
        return std::nullopt;
    return DrawnElement{ElementKind(words[kKind]),
                        {words[kSection], words[kStaff], words[kLayer], words[kMeasure], words[kColumn], words[kSlot],
                         words[kLastMeasure], words[kLastColumn], words[kPlaced] != 0}};
}

ScopedElement::ScopedElement(DeviceContext& dc, ElementKind kind, const ElementPlace& place) : m_dc(dc)
{
    const std::array<int, kWords> words{kElementGroup, int(kind),   place.section,     place.staff,
                                        place.layer,   place.measure, place.column,    place.slot,
                                        place.lastMeasure, place.lastColumn, place.placed ? 1 : 0};
    m_dc.BeginGroup(words);
}

ScopedElement::~ScopedElement() { m_dc.EndGroup(); }
