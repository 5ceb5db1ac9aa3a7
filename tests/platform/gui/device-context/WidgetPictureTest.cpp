// A window's picture is written as its file's name says, through the window's own paint.
#include "platform/gui/device-context/WidgetPicture.h"

#include "support/PdfPages.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window that draws one red line across itself.
class LineWindow : public QWidget {
protected:
    // For the 200 x 100 window the line runs from (10, 10) to (190, 90), so its midpoint is (100,
    // 50), the pixel the test probes in the PNG.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::red, 3));
        painter.drawLine(10, 10, width() - 10, height() - 10);
    }
};

TEST(WidgetPicture, EachFileIsWrittenAsItsNameSaysAndOtherNamesAreRefused)
{
    const QTemporaryDir folder;
    LineWindow window;
    window.resize(200, 100);
    // A file that cannot be opened reads as empty, which makes the checks on its content fail.
    const auto read = [&](const QString& name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // The capitals show that the case of the extension does not matter.
    ASSERT_TRUE(SaveWidgetPicture(window, folder.filePath(QStringLiteral("a.PNG"))));
    QImageReader png(folder.filePath(QStringLiteral("a.PNG")));
    EXPECT_EQ(png.format(), QByteArray("png"));
    const QImage image = png.read();
    // The image is in physical pixels, so a screen scaled by 2 gives 400 x 200 for this window.
    EXPECT_EQ(image.size(), window.size() * window.devicePixelRatio());
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::red));

    ASSERT_TRUE(SaveWidgetPicture(window, folder.filePath(QStringLiteral("a.pdf"))));
    EXPECT_EQ(PdfPageCount(folder.filePath(QStringLiteral("a.pdf"))), 1);

    ASSERT_TRUE(SaveWidgetPicture(window, folder.filePath(QStringLiteral("a.svg"))));
    const QByteArray svg = read(QStringLiteral("a.svg"));
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(40).constData();
    EXPECT_TRUE(svg.contains("<svg")) << "a drawing, not an image in an SVG's name";
    // The drawing's coordinates are the window's own units, not multiplied by the pixel ratio.
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 200 100\""));
    EXPECT_TRUE(svg.contains("stroke=\"#ff0000\"")) << "the line as a stroke of the drawing";

    // Only the last extension decides, so "a.svg.txt" is refused like a name without one. A
    // refusal must also leave no empty file behind.
    for (const char* name : {"a.jpg", "a", "a.svg.txt"}) {
        EXPECT_FALSE(SaveWidgetPicture(window, folder.filePath(QString::fromLatin1(name)))) << name;
        EXPECT_FALSE(QFile::exists(folder.filePath(QString::fromLatin1(name)))) << name;
    }
    // The extension is a good one here, but the folder does not exist: a failed write has to be
    // reported as false too.
    EXPECT_FALSE(SaveWidgetPicture(window, folder.filePath(QStringLiteral("no-folder/a.svg"))));
}

} // namespace
