/*
 * Builds index maps for sections and staves that changed place, looks indices up in them and turns
 * them round. An empty map stands for no change, and an index outside a map comes back as it went
 * in. Inverse yields the same kind of map, so lookups work alike in both directions.
 */
#include "view/undo/UndoRenumbering.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {
// Index i of a map, or i itself where the map says nothing.
int Mapped(const std::vector<int>& map, int i) { return i >= 0 && i < int(map.size()) ? map[size_t(i)] : i; }
} // namespace

UndoRenumbering UndoRenumbering::SectionInserted(int count, int index)
{
    UndoRenumbering r;
    r.sectionCount = count + 1;
    // Sections from the insertion point on shift up by one: 3 sections with an insertion at 1 give
    // {0, 2, 3}.
    for (int i = 0; i < count; ++i)
        r.sections.push_back(i < index ? i : i + 1);
    return r;
}

UndoRenumbering UndoRenumbering::SectionsMoved(std::vector<int> newIndexOf)
{
    UndoRenumbering r;
    r.sectionCount = int(newIndexOf.size());
    r.sections = std::move(newIndexOf);
    return r;
}

UndoRenumbering UndoRenumbering::StavesSwapped(int section, int count, int first, int second)
{
    UndoRenumbering r;
    r.staffSection = section;
    r.staves.resize(size_t(count));
    std::iota(r.staves.begin(), r.staves.end(), 0);
    std::swap(r.staves[size_t(first)], r.staves[size_t(second)]);
    return r;
}

bool UndoRenumbering::MovesAnything() const
{
    for (size_t i = 0; i < sections.size(); ++i) {
        if (sections[i] != int(i))
            return true;
    }
    // An insertion behind the last section leaves each old index alone, {0, 1, 2} with a count of
    // 4, so the count alone shows it.
    if (!sections.empty() && sectionCount != int(sections.size()))
        return true;
    for (size_t i = 0; i < staves.size(); ++i) {
        if (staves[i] != int(i))
            return true;
    }
    return false;
}

int UndoRenumbering::Section(int old) const { return Mapped(sections, old); }

int UndoRenumbering::Staff(int section, int old) const
{
    return section == staffSection ? Mapped(staves, old) : old;
}

UndoRenumbering UndoRenumbering::Inverse() const
{
    UndoRenumbering r;
    if (!sections.empty()) {
        r.sectionCount = int(sections.size());
        // A new section that no old one maps to keeps -1: {0, 2, 3} with a count of 4 turns into
        // {0, -1, 1, 2}.
        r.sections.assign(size_t(sectionCount), -1);
        for (size_t old = 0; old < sections.size(); ++old) {
            if (sections[old] >= 0 && sections[old] < sectionCount)
                r.sections[size_t(sections[old])] = int(old);
        }
    }
    if (!staves.empty()) {
        r.staffSection = staffSection;
        if (!sections.empty()) {
            // The staves' section is named by its index after the move, which for the inverse is
            // the old index.
            const auto old = std::find(sections.begin(), sections.end(), staffSection);
            r.staffSection = old == sections.end() ? -1 : int(old - sections.begin());
        }
        r.staves.assign(staves.size(), 0);
        for (size_t old = 0; old < staves.size(); ++old)
            r.staves[size_t(staves[old])] = int(old);
    }
    return r;
}
