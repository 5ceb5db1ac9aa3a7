/*
 * Turns the bytes of a picture file or of data of a known type into a PNG with its source
 * attached. The three makers, from a file, from data and from an earlier picture, fill in a source
 * and pass it with the bytes to Make, which sorts them into a kind, renders them, chooses content
 * or icon and attaches the source. Rendering works in inches, from which both the pixel count and
 * the shown size follow. Failure comes back as an empty optional, and a linked file must be
 * stamped after its path is set.
 */
#include "platform/gui/rich-text/PictureFiles.h"

#include "platform/files/ObjectStorage.h"
#include "platform/gui/rich-text/EmbeddedPicture.h"
#include "platform/gui/rich-text/ObjectPicture.h"
#include "platform/gui/rich-text/RichTextFormats.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QPdfDocument>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace PictureFiles {

namespace {

// A drawing, a PDF page or a metafile becomes a picture of this many dots per inch, no side longer
// than the largest.
constexpr double kRenderDotsPerInch = 200;
// Bounds what goes through Pixels; a raster picture keeps the pixels its reader gives.
constexpr int kMaxRenderSide = 4096;
constexpr double kPointsPerInch = 72;
using RichTextFormats::kHundredthsPerInch;
// No file larger than this is read: no picture needs as much.
constexpr qint64 kMaxFileBytes = 256 << 20;
// The icon of a picture shown as an icon, and the width of the name under it (screen pixels).
constexpr int kIconPixels = 32;
constexpr int kIconLabelWidth = 144;
constexpr int kIconGap = 4;
const QStringList kMetafileTypes = {QStringLiteral("image/emf"), QStringLiteral("image/wmf"),
                                    QStringLiteral("image/x-emf"), QStringLiteral("image/x-wmf")};

enum class Kind { Raster, Svg, Pdf, Metafile };

// The type decides before the bytes do. The plain comparisons beside inherits cover a MIME
// database that does not know the name and returns an invalid type. What matches nothing is left
// to the image reader as Raster.
Kind KindOf(const QString& mimeType, const QByteArray& data)
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    if (type.inherits(kSvgType) || mimeType == kSvgType)
        return Kind::Svg;
    if (type.inherits(kPdfType) || mimeType == kPdfType)
        return Kind::Pdf;
    // The bytes are looked at too, so a metafile that arrives under another type name is still
    // played as one.
    if (kMetafileTypes.contains(mimeType) || ObjectStorage::IsMetafile(data))
        return Kind::Metafile;
    return Kind::Raster;
}

// One scale serves both sides, so the proportions hold: 10 by 5 inches gives 2000 by 1000 pixels,
// while 40 by 10 inches is held to 4096 / 40 = 102.4 dots per inch and gives 4096 by 1024. The
// small floor keeps a zero side from dividing by zero, and a side has at least one pixel.
QSize Pixels(QSizeF inches)
{
    const double scale = std::min({kRenderDotsPerInch, kMaxRenderSide / std::max(inches.width(), 1e-6),
                                   kMaxRenderSide / std::max(inches.height(), 1e-6)});
    return {std::max(1, int(std::lround(inches.width() * scale))), std::max(1, int(std::lround(inches.height() * scale)))};
}

QSize Hundredths(QSizeF inches)
{
    return {int(std::lround(inches.width() * kHundredthsPerInch)), int(std::lround(inches.height() * kHundredthsPerInch))};
}

// The size is kept apart from the pixels because the limit on a side lowers the resolution, not
// the size: a drawing 40 inches wide has 4096 pixels but stays 101600 hundredths wide.
struct Rendered {
    QImage image;
    QSize hundredths;
};

// RGB32 has no transparency, so whatever the image leaves clear must be filled first.
QImage OnWhite(const QImage& image)
{
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    return white;
}

// Gives nothing when the bytes cannot be decoded as the kind chosen. The page matters to a PDF
// document and is ignored for the other kinds.
std::optional<Rendered> Render(const QByteArray& data, Kind kind, int page)
{
    Rendered rendered;
    switch (kind) {
    case Kind::Raster: {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // Applies the orientation stored in the image, such as a camera's; it has to be set before
        // the read.
        reader.setAutoTransform(true);
        rendered.image = reader.read();
        if (rendered.image.isNull())
            return std::nullopt;
        rendered.hundredths = PictureSizeHundredths(rendered.image);
        return rendered;
    }
    case Kind::Svg: {
        QSvgRenderer svg(data);
        if (!svg.isValid())
            return std::nullopt;
        // A drawing without a usable size of its own takes that of its view box; with neither
        // there is nothing to scale by.
        QSizeF size = svg.defaultSize();
        if (size.isEmpty())
            size = svg.viewBoxF().size();
        if (size.isEmpty())
            return std::nullopt;
        const QSizeF inches = size / kScreenDotsPerInch;
        rendered.image = QImage(Pixels(inches), QImage::Format_RGB32);
        rendered.image.fill(Qt::white);
        QPainter painter(&rendered.image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without bounds the drawing fills the painter's whole viewport, so the image's size sets
        // the scale.
        svg.render(&painter);
        rendered.hundredths = Hundredths(inches);
        return rendered;
    }
    case Kind::Pdf: {
        // The document reads from the buffer while it renders too, so the buffer is declared first
        // and outlives it.
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument pdf;
        pdf.load(&buffer);
        if (pdf.status() != QPdfDocument::Status::Ready || page < 0 || page >= pdf.pageCount())
            return std::nullopt;
        // A page of 612 by 792 points is 8.5 by 11 inches and is rendered at 1700 by 2200 pixels.
        const QSizeF inches = pdf.pagePointSize(page) / kPointsPerInch;
        if (inches.isEmpty())
            return std::nullopt;
        const QImage image = pdf.render(page, Pixels(inches));
        if (image.isNull())
            return std::nullopt;
        rendered.image = OnWhite(image);
        rendered.hundredths = Hundredths(inches);
        return rendered;
    }
    case Kind::Metafile: {
        const ObjectPicture metafile = ObjectPicture::FromMetafile(data);
        if (!metafile.HasPicture())
            return std::nullopt;
        // A metafile that names no size is taken as one inch square, which Pixels turns into 200
        // by 200.
        rendered.hundredths = metafile.SizeHundredths().isEmpty() ? QSize(kHundredthsPerInch, kHundredthsPerInch)
                                                                  : metafile.SizeHundredths();
        rendered.image = metafile.ToImage(Pixels(QSizeF(rendered.hundredths) / kHundredthsPerInch));
        return rendered;
    }
    }
    return std::nullopt;
}

// The icon of a file's type with the file's name under it.
Rendered IconOf(const PictureSource& source)
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(source.mimeType);
    // The type's own icon is tried first, then the one for its general class; if the theme has
    // neither, the icon is null and a page is drawn below.
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    // Cutting the middle keeps both the start of the name and its extension readable.
    const QString name = metrics.elidedText(source.fileName, Qt::ElideMiddle, kIconLabelWidth);
    Rendered rendered;
    rendered.image = QImage(kIconLabelWidth, kIconPixels + kIconGap + metrics.height(), QImage::Format_RGB32);
    rendered.image.fill(Qt::white);
    QPainter painter(&rendered.image);
    const QRect iconBox((kIconLabelWidth - kIconPixels) / 2, 0, kIconPixels, kIconPixels);
    if (!icon.isNull()) {
        icon.paint(&painter, iconBox);
    } else {
        // A page with a folded corner where the desktop has no icon for the type.
        const int fold = kIconPixels / 4;
        // The box spans 56 to 87 across and the fold is 8, so the corners are (60,0), (75,0),
        // (83,8), (83,31) and (60,31).
        const QPoint page[] = {iconBox.topLeft() + QPoint(4, 0), iconBox.topRight() - QPoint(4 + fold, 0),
                               iconBox.topRight() + QPoint(-4, fold), iconBox.bottomRight() - QPoint(4, 0),
                               iconBox.bottomLeft() + QPoint(4, 0)};
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(Qt::white);
        painter.drawPolygon(page, int(std::size(page)));
    }
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(QRect(0, kIconPixels + kIconGap, kIconLabelWidth, metrics.height()), Qt::AlignCenter, name);
    painter.end();
    rendered.hundredths = Hundredths(QSizeF(rendered.image.size()) / kScreenDotsPerInch);
    return rendered;
}

// Stores the bytes for an embedded drawing, PDF or metafile, and for a bitmap shown as an icon. A
// linked picture stores none, since its file has them, nor does a bitmap shown as content, since
// the PNG holds it.
std::optional<Picture> Make(const QByteArray& data, PictureSource source, bool asIcon)
{
    const Kind kind = KindOf(source.mimeType, data);
    // The content is rendered even when an icon is wanted, so data that cannot be drawn yields no
    // icon either.
    const std::optional<Rendered> content = Render(data, kind, source.page);
    if (!content)
        return std::nullopt;
    // An embedded picture keeps its source when the picture does not show all of it.
    source.data = source.IsLink() || (kind == Kind::Raster && !asIcon) ? QByteArray() : data;
    Rendered shown = asIcon ? IconOf(source) : *content;
    // The picture file names its own size, by its resolution.
    SetPictureSizeHundredths(shown.image, shown.hundredths);
    const std::optional<EmbeddedPicture> embedded = EmbedPicture(shown.image);
    if (!embedded)
        return std::nullopt;
    Picture picture;
    // The source is written into the PNG before it is moved into the result below.
    picture.png = PictureChunk::Attach(embedded->png, source);
    picture.hundredths = shown.hundredths;
    picture.source = std::move(source);
    return picture;
}

// The size is checked before reading, so an oversized file is refused without loading it.
std::optional<QByteArray> ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return std::nullopt;
    return file.readAll();
}

// Reads the file named by the link, so the link must be set before the call.
void Stamp(PictureSource& source)
{
    const QFileInfo info(source.link);
    source.linkSize = info.size();
    source.linkModified = info.lastModified().toMSecsSinceEpoch();
}

} // namespace

QStringList FilePatterns()
{
    QStringList patterns;
    const auto formats = QImageReader::supportedImageFormats();
    for (const QByteArray& format : formats)
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    // The reader's list depends on the installed image plugins and may already name some of these,
    // which are then not repeated.
    for (const char* pattern : {"*.svg", "*.pdf", "*.emf", "*.wmf"}) {
        if (!patterns.contains(QLatin1StringView(pattern)))
            patterns.append(QLatin1StringView(pattern));
    }
    return patterns;
}

std::optional<Picture> FromFile(const QString& path, const Options& options)
{
    const std::optional<QByteArray> data = ReadFile(path);
    if (!data)
        return std::nullopt;
    const QFileInfo info(path);
    PictureSource source;
    source.fileName = info.fileName();
    source.mimeType = QMimeDatabase().mimeTypeForFileNameAndData(path, *data).name();
    source.page = options.page;
    // The path is made absolute so that the link does not depend on the current directory.
    if (options.link) {
        source.link = info.absoluteFilePath();
        Stamp(source);
    }
    return Make(*data, std::move(source), options.asIcon);
}

std::optional<Picture> FromData(const QByteArray& data, const QString& mimeType, const Options& options)
{
    PictureSource source;
    source.mimeType = mimeType;
    source.page = options.page;
    // "image/png" gives "Picture.png"; a type without a known suffix gives plain "Picture".
    const QString suffix = QMimeDatabase().mimeTypeForName(mimeType).preferredSuffix();
    source.fileName = QStringLiteral("Picture") + (suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix);
    return Make(data, std::move(source), options.asIcon);
}

// Takes the linked file first, then the embedded bytes, then the PNG. A bitmap shown as an icon
// can return to its content because Make kept its bytes.
std::optional<Picture> Remake(const QByteArray& png, const PictureSource& source, bool asIcon)
{
    PictureSource again = source;
    QByteArray data = source.data;
    if (source.IsLink()) {
        const std::optional<QByteArray> file = ReadFile(source.link);
        if (!file)
            return std::nullopt;
        data = *file;
        // The new stamp belongs to the bytes just read; the old one would still describe the
        // earlier file.
        Stamp(again);
    } else if (data.isEmpty()) {
        // The type must change with the bytes, which are now a PNG whatever the source was.
        data = png;
        again.mimeType = QStringLiteral("image/png");
    }
    return Make(data, std::move(again), asIcon);
}

QByteArray FileBytes(const QByteArray& png, const PictureSource& source)
{
    return source.data.isEmpty() ? png : source.data;
}

// Tests the same field as FileBytes so that name and bytes agree: "plan.svg" with its data keeps
// its name, while "photo.jpg" without data becomes "photo.png".
QString FileName(const PictureSource& source)
{
    const QString name = source.fileName.isEmpty() ? QStringLiteral("Picture") : source.fileName;
    if (!source.data.isEmpty())
        return name;
    // The picture itself stands for a bitmap that was not kept.
    return QFileInfo(name).completeBaseName() + QStringLiteral(".png");
}

} // namespace PictureFiles
