#include "view/drawing/EditWindowPicture.h"

#include "platform/gui/device-context/WidgetPicture.h"
#include "view/CVelmaroView.h"

#include <QCoreApplication>

namespace {
// A first paint places the overlay windows, which follow once the paint is over; the picture is
// taken after them.
void PaintSettled(CVelmaroView& view)
{
    view.viewport()->grab();
    QCoreApplication::processEvents();
}
} // namespace

QImage EditWindowImage(CVelmaroView& view)
{
    PaintSettled(view);
    return view.viewport()->grab().toImage();
}

bool SaveEditWindowPicture(CVelmaroView& view, const QString& path)
{
    PaintSettled(view);
    return SaveWidgetPicture(*view.viewport(), path);
}
