#include "view/drawing/EditWindowPicture.h"

#include "view/CVelmaroView.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
constexpr QLatin1StringView kPdfExtension(".pdf");
// The PDF page holds the window at the screen's resolution.
constexpr int kPdfResolution = 96;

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
    if (!path.endsWith(kPdfExtension, Qt::CaseInsensitive))
        return EditWindowImage(view).save(path, "PNG");
    PaintSettled(view);
    QPdfWriter writer(path);
    const QSize size = view.viewport()->size();
    writer.setResolution(kPdfResolution);
    writer.setPageSize(QPageSize(QSizeF(size) / kPdfResolution, QPageSize::Inch));
    writer.setPageMargins(QMarginsF());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    view.viewport()->render(&painter);
    return painter.end();
}
