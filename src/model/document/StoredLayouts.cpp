/*
 * Copies each section's layout mark and its bars' spacing and system breaks, then trades them with
 * the document's while a Writing object lives. Keep and Exchange walk the bars in the same order,
 * so a running number pairs a kept bar with the document's. Swapping twice restores both sides,
 * provided no shape changes in between.
 */
#include "model/document/StoredLayouts.h"

#include "model/document/VelmaroDoc.h"
#include "model/sections/Piece.h"

#include <algorithm>
#include <utility>

namespace {

// Calls f for every bar of a section, staff by staff, layer by layer, measure by measure.
template <class F>
void ForEachBar(CPiece& section, F f)
{
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            // Both upper bounds are last indexes, not counts, so a last index of -1 visits
            // nothing.
            for (int measure = 0; measure <= section.GetLastBarIndex(); ++measure)
                f(section.BarAt(staff, layer, measure));
        }
    }
}

} // namespace

void StoredLayouts::Keep(CVelmaroDoc& doc)
{
    m_sections.clear();
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i) {
        CPiece& section = doc.GetSection(i);
        Section& kept = m_sections.emplace_back();
        kept.layoutValid = section.layoutValid;
        ForEachBar(section, [&](CBar& bar) { kept.bars.push_back({bar.SpacingEntries(), bar.systemBreak}); });
    }
    m_kept = true;
}

void StoredLayouts::Drop()
{
    m_sections.clear();
    m_kept = false;
}

void StoredLayouts::Exchange(CVelmaroDoc& doc)
{
    // Sections added or removed since Keep leave the surplus on either side unswapped; after Drop
    // this is 0.
    const int sections = std::min(int(m_sections.size()), doc.GetLastSectionIndex() + 1);
    for (int i = 0; i < sections; ++i) {
        CPiece& section = doc.GetSection(i);
        Section& kept = m_sections[size_t(i)];
        size_t count = 0;
        bool same = true;
        ForEachBar(section, [&](CBar& bar) {
            same = same && count < kept.bars.size()
                   && kept.bars[count].spacing.size() == bar.SpacingEntries().size();
            ++count;
        });
        // Comparing the whole section before swapping avoids a half-exchanged one. With 6 bars
        // kept, a seventh clears same, while a walk of 4 is caught by count.
        if (!same || count != kept.bars.size())
            continue;
        std::swap(section.layoutValid, kept.layoutValid);
        size_t b = 0;
        ForEachBar(section, [&](CBar& bar) {
            Bar& keptBar = kept.bars[b++];
            std::swap(bar.SpacingEntries(), keptBar.spacing);
            std::swap(bar.systemBreak, keptBar.systemBreak);
        });
    }
}

StoredLayouts::Writing::Writing(StoredLayouts& kept, CVelmaroDoc& doc) : m_kept(kept), m_doc(doc)
{
    m_kept.Exchange(m_doc);
}

StoredLayouts::Writing::~Writing() { m_kept.Exchange(m_doc); }
