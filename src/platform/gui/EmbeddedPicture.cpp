/*
 * Encodes an image as PNG bytes together with its physical size. The file variant only reads the
 * image and hands it on, so a failed read arrives as a null image and ends in the same empty
 * result.
 */
#include "platform/gui/EmbeddedPicture.h"

#include "platform/gui/RichTextFormats.h"

#include <QBuffer>
#include <QImageReader>

#include <cmath>

namespace {
constexpr double kHundredthsPerMetre = 100000.0;
constexpr double kDefaultDotsPerInch = 96.0;
// A resolution below one dot per millimetre is taken as none given.
constexpr int kMinDotsPerMetre = 1000;

int Hundredths(int pixels, int dotsPerMetre)
{
    // At 4000 dots per metre, 400 pixels give 400 * 100000 / 4000 = 10000, which is 100 mm.
    // Without a usable resolution, 96 pixels give one inch.
    const double units = dotsPerMetre >= kMinDotsPerMetre ? pixels * kHundredthsPerMetre / dotsPerMetre
                                                          : pixels * double(RichTextFormats::kHundredthsPerInch) / kDefaultDotsPerInch;
    return int(std::lround(units));
}
} // namespace

QSize PictureSizeHundredths(const QImage& image)
{
    return {Hundredths(image.width(), image.dotsPerMeterX()), Hundredths(image.height(), image.dotsPerMeterY())};
}

std::optional<EmbeddedPicture> EmbedPicture(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    EmbeddedPicture picture;
    QBuffer buffer(&picture.png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    picture.size = PictureSizeHundredths(image);
    return picture;
}

std::optional<EmbeddedPicture> EmbedPictureFile(const QString& path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file, so the PNG is upright and its width and height
    // match what is seen.
    reader.setAutoTransform(true);
    return EmbedPicture(reader.read());
}
