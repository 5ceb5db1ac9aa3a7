/*
 * Moves the pointer through QCursor, with the mover in use held by InstalledService.
 */
#include "platform/gui/desktop/PointerMover.h"

#include "platform/services/InstalledService.h"

#include <QCursor>

namespace {
class CursorPointerMover : public PointerMover {
public:
    bool MoveTo(QPoint global) override
    {
        QCursor::setPos(global);
        // setPos() returns nothing, so reading the position back is the only way to learn the
        // outcome.
        return QCursor::pos() == global;
    }
};

using Installed = InstalledService<PointerMover, CursorPointerMover>;
} // namespace

PointerMover& PointerMover::Instance() { return Installed::Instance(); }

std::unique_ptr<PointerMover> PointerMover::Install(std::unique_ptr<PointerMover> mover)
{
    return Installed::Install(std::move(mover));
}
