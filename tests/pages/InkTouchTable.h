// The touches that belong to notation: two items of ink that may meet because of what they are and
// whom they belong to (a stem on its own heads, not on another chord's), each with its reason.
// Every other meeting of ink on a page is a fault.
#pragma once

#include "pages/InkItems.h"

#include <array>

namespace ink_check {

namespace touch {

using K = ElementKind;

inline bool Known(int field) { return field != ElementPlace::kUnset; }
inline bool Same(int a, int b) { return Known(a) && a == b; }

inline bool SameStaff(const InkItem& a, const InkItem& b)
{
    return Same(a.element.place.section, b.element.place.section) && Same(a.element.place.staff, b.element.place.staff);
}

// The same column of the same layer: one chord, or one tablature column.
inline bool SameChord(const InkItem& a, const InkItem& b)
{
    const ElementPlace& p = a.element.place;
    const ElementPlace& q = b.element.place;
    return SameStaff(a, b) && Same(p.layer, q.layer) && Same(p.measure, q.measure) && Same(p.column, q.column);
}

inline bool Is(const InkItem& item, std::initializer_list<K> kinds)
{
    return std::find(kinds.begin(), kinds.end(), item.element.kind) != kinds.end();
}

// The column of `item` lies from a span's (or beam's) first column to its last, in its layer.
inline bool Within(const InkItem& span, const InkItem& item)
{
    const ElementPlace& s = span.element.place;
    const ElementPlace& i = item.element.place;
    if (!SameStaff(span, item) || !Same(s.layer, i.layer) || !Known(i.measure) || !Known(i.column))
        return false;
    const auto before = [](int m1, int c1, int m2, int c2) { return m1 < m2 || (m1 == m2 && c1 <= c2); };
    const int lastMeasure = Known(s.lastMeasure) ? s.lastMeasure : s.measure;
    return before(s.measure, s.column, i.measure, i.column) && before(i.measure, i.column, lastMeasure, s.lastColumn);
}

// At the first or the last column of a span, in its layer.
inline bool AtEnds(const InkItem& span, const InkItem& item)
{
    const ElementPlace& s = span.element.place;
    const ElementPlace& i = item.element.place;
    const int lastMeasure = Known(s.lastMeasure) ? s.lastMeasure : s.measure;
    return SameStaff(span, item) && Same(s.layer, i.layer)
           && ((Same(s.measure, i.measure) && Same(s.column, i.column))
               || (Same(lastMeasure, i.measure) && Same(s.lastColumn, i.column)));
}

// Vertical strokes at one x: each one's middle lies within the other's width.
inline bool AtOneX(const InkItem& a, const InkItem& b)
{
    return a.box.left() <= b.box.center().x() && b.box.center().x() <= a.box.right()
           && b.box.left() <= a.box.center().x() && a.box.center().x() <= b.box.right();
}

// Boxes that only graze: what they share is thinner than a quarter of the smaller one, across or
// down.
inline bool Grazing(const InkItem& a, const InkItem& b)
{
    constexpr double kGraze = 0.25;
    const QRectF both = a.box.intersected(b.box);
    return both.height() < kGraze * std::min(a.box.height(), b.box.height())
           || both.width() < kGraze * std::min(a.box.width(), b.box.width());
}

// The signs written on a staff, which stand on and between its lines.
inline bool OnStaff(const InkItem& item)
{
    return !Is(item, {K::None, K::Lyric, K::Figure, K::FreeText, K::FootnoteMark, K::BarNumber, K::TempoMark,
                      K::StaffName, K::StaffLine});
}

struct Rule {
    const char* reason;
    // Whether the rule lets a meet b (the table tries both orders).
    bool (*lets)(const InkItem& a, const InkItem& b);
};

inline const std::array kRules = {
    Rule{"notation is written on its staff's lines",
         [](const InkItem& a, const InkItem& b) { return Is(a, {K::StaffLine}) && OnStaff(b) && SameStaff(a, b); }},
    Rule{"a bar line runs through the staves it joins",
         [](const InkItem& a, const InkItem& b) {
             return Is(a, {K::BarLine}) && Is(b, {K::StaffLine})
                    && Same(a.element.place.section, b.element.place.section);
         }},
    Rule{"a bar line joined to the next staff runs on into that staff's bar line",
         [](const InkItem& a, const InkItem& b) {
             return Is(a, {K::BarLine}) && Is(b, {K::BarLine}) && Same(a.element.place.section, b.element.place.section)
                    && !Same(a.element.place.staff, b.element.place.staff) && AtOneX(a, b);
         }},
    Rule{"an ending's hook stands on the bar line it begins at",
         [](const InkItem& a, const InkItem& b) {
             return Is(a, {K::Ending}) && Is(b, {K::BarLine}) && Same(a.element.place.section, b.element.place.section);
         }},
    Rule{"the endings of neighbouring measures meet at the bar line between them",
         [](const InkItem& a, const InkItem& b) { return Is(a, {K::Ending}) && Is(b, {K::Ending}) && SameStaff(a, b); }},
    Rule{"a stem stands on the heads of its chord",
         [](const InkItem& a, const InkItem& b) { return Is(a, {K::Stem}) && Is(b, {K::Head}) && SameChord(a, b); }},
    Rule{"a chord's stem is drawn in pieces, from each of its notes",
         [](const InkItem& a, const InkItem& b) { return Is(a, {K::Stem}) && Is(b, {K::Stem}) && SameChord(a, b); }},
    Rule{"the heads of a chord a third apart touch on the line between them, a second's beside the stem",
         [](const InkItem& a, const InkItem& b) {
             return Is(a, {K::Head}) && Is(b, {K::Head}) && SameChord(a, b) && Grazing(a, b);
         }},
    Rule{"a ledger line two notes of a chord need is drawn for each of them",
         [](const InkItem& a, const InkItem& b) {
             return Is(a, {K::LedgerLine}) && Is(b, {K::LedgerLine}) && SameChord(a, b);
         }},
    Rule{"a ledger line runs through its head and its stem",
         [](const InkItem& a, const InkItem& b) {
             return Is(a, {K::LedgerLine}) && Is(b, {K::Head, K::Stem}) && SameChord(a, b);
         }},
    Rule{"voices sounding together share the staff's ledger lines: one's runs through the other's heads and stem",
         [](const InkItem& a, const InkItem& b) {
             const ElementPlace& p = a.element.place;
             const ElementPlace& q = b.element.place;
             return Is(a, {K::LedgerLine}) && Is(b, {K::LedgerLine, K::Head, K::Stem}) && SameStaff(a, b)
                    && Known(p.layer) && Known(q.layer) && p.layer != q.layer && Same(p.measure, q.measure)
                    && a.onset && a.onset == b.onset;
         }},
    Rule{"a beam joins the stems of its group",
         [](const InkItem& a, const InkItem& b) {
             return Is(a, {K::Beam}) && Is(b, {K::Stem, K::RhythmSign}) && Within(a, b);
         }},
    Rule{"a tie or slur begins and ends at its notes, and crosses the ledger lines they stand on as it crosses the "
         "staff's lines",
         [](const InkItem& a, const InkItem& b) {
             return Is(a, {K::Slur}) && Is(b, {K::Head, K::Stem, K::Letter, K::LedgerLine}) && AtEnds(a, b);
         }},
    Rule{"a tie or slur to a later measure crosses the bar lines between its notes",
         [](const InkItem& a, const InkItem& b) {
             const ElementPlace& s = a.element.place;
             const int bar = b.element.place.measure;
             return Is(a, {K::Slur}) && Is(b, {K::BarLine}) && SameStaff(a, b) && Known(s.measure)
                    && Known(s.lastMeasure) && s.measure < s.lastMeasure && Known(bar) && s.measure <= bar
                    && bar <= s.lastMeasure;
         }},
    Rule{"a tablature ledger line runs through its letter",
         [](const InkItem& a, const InkItem& b) {
             return Is(a, {K::TabLedgerLine}) && Is(b, {K::Letter}) && SameChord(a, b)
                    && Same(a.element.place.slot, b.element.place.slot);
         }},
    Rule{"a sign the user placed stands where it was put",
         [](const InkItem& a, const InkItem&) { return a.element.place.placed; }},
};

} // namespace touch

// The rule of the table that lets two items meet, if any.
inline const touch::Rule* TouchRuleFor(const InkItem& a, const InkItem& b)
{
    for (const touch::Rule& rule : touch::kRules) {
        if (rule.lets(a, b) || rule.lets(b, a))
            return &rule;
    }
    return nullptr;
}

} // namespace ink_check
