// A white picture drawn through the painter device context, for people to look at: 100 dpi,
// thousandths of an inch with y upwards, transparent text background; saved under the test
// artefact folder.
#pragma once

#include "platform/gui/device-context/PainterDeviceContext.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <memory>

class ArtefactSheet {
public:
    static constexpr int kDotsPerMetre = 3937; // 100 dpi
    static constexpr int kUnitsPerPixel = 10;  // thousandths of an inch at 100 dpi

    ArtefactSheet(int widthUnits, int heightUnits)
        : m_image(widthUnits / kUnitsPerPixel, heightUnits / kUnitsPerPixel, QImage::Format_RGB32)
    {
        m_image.setDotsPerMeterX(kDotsPerMetre);
        m_image.setDotsPerMeterY(kDotsPerMetre);
        m_image.fill(Qt::white);
        m_painter = std::make_unique<QPainter>(&m_image);
        m_dc = std::make_unique<PainterDeviceContext>(*m_painter);
        m_dc->SetMapMode(MapMode::HiEnglish);
        m_dc->SetBkMode(BkMode::Transparent);
    }

    PainterDeviceContext& dc() { return *m_dc; }

    // Ends the drawing and writes the picture to the artefact folder's relative path.
    bool Save(const QString& relativePath)
    {
        m_dc.reset();
        m_painter->end();
        const QString path = QStringLiteral(VELMARO_TEST_OUTPUT "/") + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        return m_image.save(path);
    }

private:
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<PainterDeviceContext> m_dc;
};
