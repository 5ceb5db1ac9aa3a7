// The signs over and under the columns of a staff-notation staff line (the notes' ornaments and
// dynamics, the marks over the columns), held back while a measure's layers are drawn: at the end
// of the measure they take their places apart from each other and from the last measure's signs
// (SignStack), in the order of the layers and columns whatever order the layers were drawn in, and
// are drawn there. A drawing that holds none draws its signs where they stand.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"
#include "render/DrawnElement.h"
#include "render/staff-notation/SignStack.h"

#include <QRectF>
#include <QString>

#include <vector>

class HeldSigns {
public:
    // What a sign is to its column, which decides its turn among the column's signs.
    enum class Kind { Mark, Ornament, SlotOrnament };

    // The signs held from now on belong to this measure and layer.
    void Begin(int measure, int layer);
    // Holds a text the bar drawing draws at (x, y) in dc's font, colour and alignment (centred on
    // x, on its baseline), on a staff of line pitch `pitch`. `above`: the sign stands over its
    // notes (else under them); `moves`: it may move away from them. It is drawn marked as an
    // element of kind `element` in its measure, layer and column.
    void Hold(const DeviceContext& dc, int column, Kind kind, int x, int y, const QString& text, int pitch, bool above,
              bool moves, ElementKind element);
    // Places the measure's signs, draws them and keeps their ink, which the next measure's clear.
    void DrawMeasure(DeviceContext& dc);
    // A new line, or a drawing that leaves the line: nothing drawn before stands beside the next.
    void Clear();

private:
    struct Held {
        QString text;
        Font font;
        ColorRef colour = kBlack;
        int align = 0;
        int x = 0;
        int y = 0;
        DrawnElement element;
    };
    int m_measure = 0;
    int m_layer = 0;
    std::vector<Held> m_held;
    std::vector<SignStack::Sign> m_signs;
    std::vector<QRectF> m_before;
    double m_gap = 0;
};
