// Pictures of a document's pages for people to look at, in the test artefacts' folder.
#pragma once

#include "SystemPageFixtures.h"

#include <QDir>

namespace page_test {

// A page painted at 100 dots per inch into test-artefacts/pages/<name>-<page>.png.
inline bool SavePagePicture(PageEngine& engine, int page, const QString& name)
{
    constexpr int kUnitsPerPixel = 10;
    constexpr int kDotsPerMetre = 3937;
    const DeviceInfo printer = engine.PrinterDevice();
    const QSize size(printer.pixels.width() * 1000 / printer.dpiX / kUnitsPerPixel,
                     printer.pixels.height() * 1000 / printer.dpiY / kUnitsPerPixel);
    const QDir folder(QStringLiteral(VELMARO_TEST_OUTPUT "/pages"));
    QDir().mkpath(folder.path());
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    PaintPage(engine, page, image);
    return image.save(folder.filePath(QStringLiteral("%1-%2.png").arg(name).arg(page)));
}

// Every page so.
inline bool SavePagePictures(PageEngine& engine, const QString& name)
{
    bool saved = true;
    for (int page = 1; page <= engine.PageCount(); ++page)
        saved = SavePagePicture(engine, page, name) && saved;
    return saved;
}

} // namespace page_test
