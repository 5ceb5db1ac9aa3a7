// Stands in for SetCursorPos: puts the mouse pointer on a point of the screen. Some platforms do
// not let a program move the pointer, so the caller learns whether it now stands there. Tests
// install a mover of their own.
#pragma once

#include <QPoint>

#include <memory>

class PointerMover {
public:
    virtual ~PointerMover() = default;

    // Moves the pointer to a point of the screen; true when it stands there now.
    virtual bool MoveTo(QPoint global) = 0;

    static PointerMover& Instance();
    // Installs a mover (nullptr restores the one over QCursor) and returns the previous one.
    static std::unique_ptr<PointerMover> Install(std::unique_ptr<PointerMover> mover);
};
