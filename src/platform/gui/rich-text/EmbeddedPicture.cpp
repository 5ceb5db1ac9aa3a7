/*
 * Works out an image's size in hundredths of a millimetre from its pixels and dots per metre, sets
 * the resolution that gives a wanted size, and packs an image as PNG bytes together with its size.
 */
#include "platform/gui/rich-text/EmbeddedPicture.h"

#include "platform/gui/rich-text/RichTextFormats.h"

#include <QBuffer>

#include <cmath>

namespace {
constexpr double kHundredthsPerMetre = 100000.0;
// A resolution below one dot per millimetre is taken as none given.
constexpr int kMinDotsPerMetre = 1000;

int Hundredths(int pixels, int dotsPerMetre)
{
    // 300 pixels at 3000 dots per metre give 300 * 100000 / 3000 = 10000, which is 100 mm. Without
    // a usable resolution, 96 pixels make one inch.
    const double units = dotsPerMetre >= kMinDotsPerMetre ? pixels * kHundredthsPerMetre / dotsPerMetre
                                                          : pixels * double(RichTextFormats::kHundredthsPerInch) / kScreenDotsPerInch;
    return int(std::lround(units));
}
} // namespace

QSize PictureSizeHundredths(const QImage& image)
{
    return {Hundredths(image.width(), image.dotsPerMeterX()), Hundredths(image.height(), image.dotsPerMeterY())};
}

void SetPictureSizeHundredths(QImage& image, QSize hundredths)
{
    if (hundredths.isEmpty())
        return;
    // The reverse of Hundredths: 300 pixels over 10000 give 3000 dots per metre. The check above
    // rules out a zero divisor.
    image.setDotsPerMeterX(int(std::lround(image.width() * kHundredthsPerMetre / hundredths.width())));
    image.setDotsPerMeterY(int(std::lround(image.height() * kHundredthsPerMetre / hundredths.height())));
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
