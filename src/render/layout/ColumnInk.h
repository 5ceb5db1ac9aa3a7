// The ink of a column as the bars draw it, for the measure layout: how far a drawing recorded about
// x = 0 reaches to either side, and the inks kept across layouts under all that a column's drawing
// depends on (every line of a page is laid out by a layout of its own).
#pragma once

#include "render/BarDrawParams.h"

#include <QByteArray>
#include <QHash>

#include <utility>

class CPiece;
class CVelmaroDoc;
class RecordingDeviceContext;

namespace ColumnInk {
// How far the drawing reaches left and right of x = 0, logical units: its texts by their glyphs'
// outlines (each measured once for its font, text and alignment), its lines and rectangles.
std::pair<double, double> ReachOf(const RecordingDeviceContext& dc);

// What a measured column of either kind is drawn with: the section's and document's styles, its
// room counted in the room unit whatever the line's stretch, at the tablature's pitch.
BarDrawParams MeasuredParams(const CPiece& section, const CVelmaroDoc& doc, double roomUnit, int tabPitch);

// Inks kept by key, up to a bound past which they are measured afresh.
template <class Ink>
class Kept {
public:
    const Ink* Find(const QByteArray& key) const
    {
        const auto found = m_inks.constFind(key);
        return found == m_inks.cend() ? nullptr : &*found;
    }
    const Ink& Keep(const QByteArray& key, const Ink& ink)
    {
        if (m_inks.size() >= kBound)
            m_inks.clear();
        return *m_inks.insert(key, ink);
    }

private:
    static constexpr qsizetype kBound = 16384;
    QHash<QByteArray, Ink> m_inks;
};
} // namespace ColumnInk
