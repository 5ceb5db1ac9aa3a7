// What each element drawn on a page or in the edit window is and where it stands in the document,
// marked as a group of the device context around the calls that draw it (no surface draws
// anything for a group). A recording then tells which element every glyph and line belongs to:
// the checks of drawn pages tell the touches that notation makes (a stem on its heads, a beam on
// its stems) from signs drawn over each other.
#pragma once

#include <optional>
#include <span>

class DeviceContext;

enum class ElementKind : int {
    None,
    // The staff and its edges.
    StaffLine, BarLine, RepeatDots, Ending, Meter, Clef, KeySignature, BarNumber, TempoMark, Direct,
    GroupSign, StaffName,
    // Tablature: a course's sign (its letter or number with its strokes, dashes and brackets), the
    // short lines of a course the staff leaves out, the rhythm sign with its dot and brackets.
    Letter, TabLedgerLine, RhythmSign,
    // Staff notation.
    Head, Stem, Beam, Dot, Accidental, LedgerLine, NoteBracket, Rest, EditorialAccidental,
    // Signs of notes and columns of either kind.
    Ornament, Fingering, ColumnMark, Lyric, Figure,
    // Spans: slurs, ties and tuplets, and the other spanning signs.
    Slur, Span,
    // Texts of measures and pages.
    FreeText, FootnoteMark,
};

// Where an element stands; a field left unset is the enclosing group's. Measures, columns and
// slots (a staff note's slot, a tablature course's screen line) count from 0.
struct ElementPlace {
    static constexpr int kUnset = -1;
    int section = kUnset;
    int staff = kUnset;
    int layer = kUnset;
    int measure = kUnset;
    int column = kUnset;
    int slot = kUnset;
    // Where a span or a beam ends.
    int lastMeasure = kUnset;
    int lastColumn = kUnset;
    // Stands where the user placed it.
    bool placed = false;

    // This place with the fields `inner` sets taken from it.
    ElementPlace Within(const ElementPlace& inner) const;
};

struct DrawnElement {
    ElementKind kind = ElementKind::None;
    ElementPlace place;

    // The element a group's words describe; none for a group of another kind.
    static std::optional<DrawnElement> Read(std::span<const int> words);
};

// Marks the calls drawn while it lives as one element of a kind at a place (or, with kind None,
// the place of the elements drawn in it).
class ScopedElement {
public:
    ScopedElement(DeviceContext& dc, ElementKind kind, const ElementPlace& place = {});
    ScopedElement(DeviceContext& dc, const ElementPlace& place) : ScopedElement(dc, ElementKind::None, place) {}
    ~ScopedElement();
    ScopedElement(const ScopedElement&) = delete;
    ScopedElement& operator=(const ScopedElement&) = delete;

private:
    DeviceContext& m_dc;
};
