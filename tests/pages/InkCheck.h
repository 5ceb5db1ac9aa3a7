// The ink check of a drawn page: every item of ink against every other on the page; two items of
// different elements whose ink meets are an overlap, unless the touch table says their touch
// belongs to notation. An overlap reads as the page, where it is, and the two items with their
// glyph codes or line ends and the section, staff, layer, measure and column they belong to.
#pragma once

#include "pages/InkItems.h"
#include "pages/InkTouchTable.h"

#include "model/document/VelmaroDoc.h"
#include "model/sections/LayerTiming.h"
#include "model/sections/Piece.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

namespace ink_check {

struct Overlap {
    size_t first = 0;
    size_t second = 0;
};

inline const char* KindName(ElementKind kind)
{
    static constexpr const char* kNames[] = {
        "unmarked", "staff line", "bar line", "repeat dots", "ending", "meter", "clef", "key signature",
        "bar number", "tempo mark", "direct", "group sign", "staff name", "letter", "tablature ledger line",
        "rhythm sign", "head", "stem", "beam", "dot", "accidental", "ledger line", "note bracket", "rest",
        "editorial accidental", "ornament", "fingering", "column mark", "lyric", "figure", "slur", "span",
        "free text", "footnote mark"};
    const auto index = size_t(kind);
    return index < std::size(kNames) ? kNames[index] : "?";
}

// An item as a developer looks for it: what it is, what was drawn and where it belongs (counted
// from 1, as the program counts sections, staves, measures and columns).
inline QString Describe(const InkItem& item)
{
    const ElementPlace& p = item.element.place;
    QStringList where;
    const auto add = [&](const char* name, int value, int from) {
        if (value != ElementPlace::kUnset)
            where << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(value + from);
    };
    add("section", p.section, 1);
    add("staff", p.staff, 1);
    add("layer", p.layer, 1);
    add("measure", p.measure, 1);
    add("column", p.column, 1);
    add("slot", p.slot, 0);
    QString text = QStringLiteral("%1 %2").arg(QLatin1String(KindName(item.element.kind)), item.what);
    if (!where.isEmpty())
        text += QStringLiteral(" [%1]").arg(where.join(QStringLiteral(", ")));
    return text;
}

// The pairs of items whose ink meets outside the touch table, in the order of the page's calls.
inline std::vector<Overlap> Overlaps(const std::vector<InkItem>& items)
{
    std::vector<size_t> byLeft(items.size());
    std::iota(byLeft.begin(), byLeft.end(), size_t(0));
    std::sort(byLeft.begin(), byLeft.end(), [&](size_t a, size_t b) { return items[a].box.left() < items[b].box.left(); });
    std::vector<Overlap> overlaps;
    for (size_t i = 0; i < byLeft.size(); ++i) {
        const InkItem& a = items[byLeft[i]];
        for (size_t j = i + 1; j < byLeft.size() && items[byLeft[j]].box.left() <= a.box.right(); ++j) {
            const InkItem& b = items[byLeft[j]];
            if (a.elementId == b.elementId || b.box.top() > a.box.bottom() || a.box.top() > b.box.bottom()
                || TouchRuleFor(a, b) || !a.shape.intersects(b.shape))
                continue;
            overlaps.push_back({std::min(byLeft[i], byLeft[j]), std::max(byLeft[i], byLeft[j])});
        }
    }
    std::sort(overlaps.begin(), overlaps.end(), [](const Overlap& x, const Overlap& y) {
        return std::pair(x.first, x.second) < std::pair(y.first, y.second);
    });
    return overlaps;
}

// One line per overlap of a page.
inline QStringList Report(const std::vector<InkItem>& items, const std::vector<Overlap>& overlaps, int page)
{
    QStringList lines;
    for (const Overlap& o : overlaps) {
        const InkItem& a = items[o.first];
        const InkItem& b = items[o.second];
        const QRectF both = a.box.intersected(b.box);
        lines << QStringLiteral("page %1 at %2 mm: %3 meets %4")
                     .arg(page)
                     .arg(detail::Point(both.center()), Describe(a), Describe(b));
    }
    return lines;
}

// Gives every item of a column of the document's music the time in its measure where the column
// sounds, so that the touches of voices sounding together can be told from those of neighbours.
inline void SetOnsets(std::vector<InkItem>& items, const CVelmaroDoc& doc)
{
    std::map<std::tuple<int, int, int, int>, std::vector<int>> onsets;
    for (InkItem& item : items) {
        const ElementPlace& p = item.element.place;
        if (p.section < 0 || p.section > doc.GetLastSectionIndex() || p.staff < 0 || p.layer < 0 || p.measure < 0
            || p.column < 0)
            continue;
        const CPiece& section = doc.GetSection(p.section);
        if (p.staff >= section.GetStaffCount() || p.layer > section.Staff(p.staff).lastLayer
            || p.measure > section.GetLastBarIndex())
            continue;
        const auto key = std::tuple(p.section, p.staff, p.layer, p.measure);
        auto at = onsets.find(key);
        if (at == onsets.end())
            at = onsets.emplace(key, LayerTiming::Onsets(section.Layer(p.staff, p.layer), p.measure)).first;
        if (size_t(p.column) < at->second.size())
            item.onset = at->second[size_t(p.column)];
    }
}

// The overlaps of one recorded page; with the document, voices sounding together are known.
inline QStringList PageOverlaps(const RecordingDeviceContext& dc, int page, detail::Outlines& outlines,
                                const CVelmaroDoc* doc = nullptr)
{
    std::vector<InkItem> items = InkItemsOf(dc, outlines);
    if (doc)
        SetOnsets(items, *doc);
    return Report(items, Overlaps(items), page);
}

} // namespace ink_check
