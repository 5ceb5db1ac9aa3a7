/*
 * Queues sign texts with the font, colour and alignment they were given, then replays them once
 * the measure's signs have been resolved against each other. Begin must precede Hold, whose two
 * lists stay parallel, so that entry i of one describes entry i of the other until DrawMeasure
 * empties both.
 */
#include "render/staff-notation/HeldSigns.h"

#include "render/GlyphInk.h"

#include <algorithm>
#include <cmath>

namespace {
// Signs keep a tenth of a pitch apart.
constexpr double kGapOfPitch = 0.1;
} // namespace

void HeldSigns::Begin(int measure, int layer)
{
    m_measure = measure;
    m_layer = layer;
}

void HeldSigns::Hold(const DeviceContext& dc, int column, Kind kind, int x, int y, const QString& text, int pitch,
                     bool above, bool moves, ElementKind element)
{
    const double step = pitch / 2.0;
    SignStack::Sign sign;
    sign.order = {m_measure, m_layer, column, int(kind)};
    sign.ink = GlyphInk(dc.CurrentFont(), text, {x, y}, pitch);
    // Away from the notes a step at a time: up over them, down under them, whichever way y grows.
    sign.step = !moves ? 0 : above ? -step : step;
    m_signs.push_back(sign);
    m_held.push_back({text, dc.CurrentFont(), dc.GetTextColor(), dc.GetTextAlign(), x, y,
                      {element, {.layer = m_layer, .measure = m_measure, .column = column}}});
    // The widest gap wins and lasts until Clear: pitches 10 and 6 give 1.0 for both.
    m_gap = std::max(m_gap, kGapOfPitch * std::abs(pitch));
}

void HeldSigns::DrawMeasure(DeviceContext& dc)
{
    SignStack::Resolve(m_signs, m_before, m_gap);
    // Cleared only after Resolve has read it; a measure without signs therefore leaves nothing for
    // the next to avoid.
    m_before.clear();
    for (size_t i = 0; i < m_held.size(); ++i) {
        const Held& held = m_held[i];
        const ScopedFont font(dc, held.font);
        const ScopedTextColor colour(dc, held.colour);
        const ScopedTextAlign align(dc, held.align);
        const ScopedElement element(dc, held.element.kind, held.element.place);
        // Only the total is rounded: three moves of -2.5 give -7.5, drawn 8 units up.
        dc.TextOut(held.x, held.y + int(std::lround(m_signs[i].moves * m_signs[i].step)), held.text);
        m_before.push_back(m_signs[i].Placed());
    }
    m_held.clear();
    m_signs.clear();
}

void HeldSigns::Clear()
{
    m_held.clear();
    m_signs.clear();
    m_before.clear();
    m_gap = 0;
}
