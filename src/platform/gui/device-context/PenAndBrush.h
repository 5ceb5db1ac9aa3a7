// Stands in for GDI pens (CreatePen, ExtCreatePen) and brushes (CreateSolidBrush, the hollow
// stock brush) as small values; widths and dash lengths are in logical units.
#pragma once

#include "platform/services/ColorRef.h"

#include <QList>

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null, UserStyle };
enum class PenCap { Round, Square, Flat };
enum class PenJoin { Round, Bevel, Miter };

struct Pen {
    PenStyle style = PenStyle::Solid;
    // Logical units; 0 draws one device pixel wide whatever the mapping.
    int width = 0;
    ColorRef color = kBlack;
    PenCap cap = PenCap::Round;
    PenJoin join = PenJoin::Round;
    // Dash and gap lengths of a user style, alternating, in logical units.
    QList<int> pattern;

    bool operator==(const Pen&) const = default;

    // CreatePen: round ends and joins.
    static Pen Simple(PenStyle style, int width, ColorRef color)
    {
        return {style, width, color, PenCap::Round, PenJoin::Round, {}};
    }
    // ExtCreatePen with a geometric pen.
    static Pen Geometric(PenStyle style, int width, ColorRef color, PenCap cap,
                         PenJoin join = PenJoin::Round, QList<int> pattern = {})
    {
        return {style, width, color, cap, join, std::move(pattern)};
    }
    static Pen Black() { return {}; }
    static Pen Hidden() { return Simple(PenStyle::Null, 0, kBlack); }
};

struct Brush {
    bool hollow = false;
    ColorRef color = kWhite;

    bool operator==(const Brush&) const = default;

    static Brush Solid(ColorRef color) { return {false, color}; }
    static Brush Hollow() { return {true, kBlack}; }
    static Brush White() { return Solid(kWhite); }
};
