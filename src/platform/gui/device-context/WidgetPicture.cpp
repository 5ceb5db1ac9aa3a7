/*
 * Saves a widget's picture as PNG, PDF or SVG, chosen by the file name's extension. PNG comes from
 * a grabbed pixmap, while PDF and SVG have the widget render itself through Paint onto a device
 * set to its size.
 */
#include "platform/gui/device-context/WidgetPicture.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

namespace {
// PDF pages and SVG drawings hold the window at the screen's resolution.
constexpr int kScreenResolution = 96;

const struct {
    QLatin1StringView extension;
    PictureFileKind kind;
} kPictureExtensions[] = {
    {QLatin1StringView(".png"), PictureFileKind::Png},
    {QLatin1StringView(".pdf"), PictureFileKind::Pdf},
    {QLatin1StringView(".svg"), PictureFileKind::Svg},
};

bool Paint(QWidget& widget, QPaintDevice& device)
{
    QPainter painter;
    // Fails when the device cannot be opened for painting, for example when the path cannot be
    // written.
    if (!painter.begin(&device))
        return false;
    widget.render(&painter);
    return painter.end();
}

bool SavePdf(QWidget& widget, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(kScreenResolution);
    // At 96 units per inch a widget of 960 by 480 gets a page of 10 by 5 inches, so one widget
    // pixel is one page unit. The margins are cleared so that the page holds it whole.
    writer.setPageSize(QPageSize(QSizeF(widget.size()) / kScreenResolution, QPageSize::Inch));
    writer.setPageMargins(QMarginsF());
    return Paint(widget, writer);
}

bool SaveSvg(QWidget& widget, const QString& path)
{
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setResolution(kScreenResolution);
    generator.setSize(widget.size());
    generator.setViewBox(widget.rect());
    return Paint(widget, generator);
}
} // namespace

std::optional<PictureFileKind> PictureFileKindOf(const QString& path)
{
    for (const auto& entry : kPictureExtensions) {
        // Only the end of the name is compared, in either case; the file need not exist.
        if (path.endsWith(entry.extension, Qt::CaseInsensitive))
            return entry.kind;
    }
    return std::nullopt;
}

bool SaveWidgetPicture(QWidget& widget, const QString& path)
{
    const std::optional<PictureFileKind> kind = PictureFileKindOf(path);
    // An unknown extension fails before anything is written.
    if (!kind)
        return false;
    switch (*kind) {
    case PictureFileKind::Png: return widget.grab().save(path, "PNG");
    case PictureFileKind::Pdf: return SavePdf(widget, path);
    case PictureFileKind::Svg: return SaveSvg(widget, path);
    }
    return false;
}
