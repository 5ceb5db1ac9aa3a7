// What a bar-line or column drag keeps while it runs, one set for the whole program (only one
// mouse drags at a time, whichever view it is in): the offset last applied, whether Shift was down
// when the drag began, the fine offsets it started from and where the pointer may go.
#pragma once

#include <QRect>

#include <optional>
#include <vector>

struct MouseDragState {
    // A fine offset of a bar as the first move of a drag found it. Column -1 is the start space.
    struct SavedOffset {
        int staff = 0;
        int layer = 0;
        int column = 0;
        float offset = 0.0f;
    };

    // The displacement last applied (spacing units; logical units for the first system's
    // indent), so that a move to the same place changes nothing.
    float LastDragOffset = 0.0f;
    // Shift was down at the first move of a column drag: the aligned columns of every staff move.
    int DragShiftHeld = 0;
    std::vector<SavedOffset> SavedOffsets;
    // Where the pointer may go while the drag runs, in the pixels of the dragging view's window;
    // the handlers keep the points they use inside it (a window cannot hold the pointer itself).
    std::optional<QRect> Confinement;

    // Every drag begins afresh.
    void Reset() { *this = MouseDragState(); }
    // A point kept inside the confinement.
    QPoint Confined(QPoint point) const
    {
        if (!Confinement)
            return point;
        return {qBound(Confinement->left(), point.x(), Confinement->right()),
                qBound(Confinement->top(), point.y(), Confinement->bottom())};
    }

    static MouseDragState& Shared()
    {
        static MouseDragState state;
        return state;
    }
};
