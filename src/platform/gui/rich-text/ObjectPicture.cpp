/*
 * Makes a picture from an image, a metafile or a stored object's bytes, and draws it into a device
 * context, a painter or a new image. FromStorage decides what the bytes hold, and Cached keeps its
 * latest results. Images are drawn directly; for everything else Paint prepares a device context
 * and hands over to Draw, which plays the metafile or falls back to a frame with the object's
 * class name. ToImage goes through Paint in the same way.
 */
#include "platform/gui/rich-text/ObjectPicture.h"

#include "platform/files/ObjectStorage.h"
#include "platform/files/PictureSource.h"
#include "platform/gui/device-context/DeviceIndependentBitmap.h"
#include "platform/gui/rich-text/EmbeddedPicture.h"
#include "platform/gui/device-context/MetafilePlayer.h"
#include "platform/gui/device-context/PainterDeviceContext.h"

#include <QMutex>
#include <QPainter>

#include <cmath>
#include <list>
#include <utility>

namespace {
// So many stored objects' pictures are kept made while they are drawn.
constexpr size_t kCachedPictures = 32;
// The frame's name stands this far in from the frame, in thousandths of the frame's smaller side.
constexpr int kNameInsetPerMille = 50;
constexpr unsigned kNameFormat =
    DrawTextFlag::Center | DrawTextFlag::VCenter | DrawTextFlag::WordBreak | DrawTextFlag::NoPrefix;
} // namespace

// At most one of image and metafile is filled. Both stay empty when a stored object brings no
// picture, and the class name is then what Draw has to show.
struct ObjectPicture::Data {
    QImage image;
    QByteArray metafile;
    // Filled as the metafile is drawn: its bytes stay as they are while the picture lives.
    mutable MetafilePlayer::DecodedBitmaps bitmaps;
    QSize hundredths;
    QString className;
};

ObjectPicture ObjectPicture::FromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    auto data = std::make_shared<Data>();
    data->image = image;
    data->hundredths = PictureSizeHundredths(image);
    return ObjectPicture(std::move(data));
}

ObjectPicture ObjectPicture::FromMetafile(const QByteArray& metafile, QSize hundredths)
{
    if (!ObjectStorage::IsMetafile(metafile))
        return {};
    auto data = std::make_shared<Data>();
    data->metafile = metafile;
    // The size the metafile states itself comes first; the caller's size counts only when it
    // states none.
    data->hundredths = MetafilePlayer::SizeHundredths(metafile).value_or(hundredths);
    return ObjectPicture(std::move(data));
}

ObjectPicture ObjectPicture::FromStorage(const QByteArray& storage, quint32 aspect)
{
    const std::optional<ObjectStorage::StoredObject> object = ObjectStorage::Read(storage, aspect);
    if (!object) {
        // Bytes that are no stored object are tried as a picture file. The decoded image also
        // lends its size to a metafile found inside the file, in case that states none.
        const QImage image = QImage::fromData(storage);
        // A metafile that a picture of this program shows is drawn from its records.
        if (const std::optional<PictureSource> source = PictureChunk::Read(storage);
            source && aspect == ObjectStorage::kContentAspect && ObjectStorage::IsMetafile(source->data))
            return FromMetafile(source->data, PictureSizeHundredths(image));
        return FromImage(image);
    }
    // Made even when the object has no presentation, so that its class name survives for the
    // frame.
    auto data = std::make_shared<Data>();
    data->className = object->className;
    if (const std::optional<ObjectStorage::Presentation>& presentation = object->picture) {
        using Kind = ObjectStorage::Presentation::Kind;
        switch (presentation->kind) {
        case Kind::Metafile:
            data->metafile = presentation->data;
            data->hundredths = MetafilePlayer::SizeHundredths(presentation->data).value_or(QSize());
            break;
        case Kind::Dib: data->image = ImageFromDib(presentation->data); break;
        case Kind::BitmapFile: data->image = QImage::fromData(presentation->data, "BMP"); break;
        }
        // The size the object gave its picture stands before the picture's own.
        if (!presentation->hundredths.isEmpty())
            data->hundredths = presentation->hundredths;
        else if (!data->image.isNull())
            data->hundredths = PictureSizeHundredths(data->image);
    }
    return ObjectPicture(std::move(data));
}

// Keeps the latest results in order of use, newest first, so that repeated drawing does not read
// the storage again.
ObjectPicture ObjectPicture::Cached(const QByteArray& storage, quint32 aspect)
{
    // By the bytes' own buffer: an item keeps its bytes while they stay the same.
    struct Entry {
        // Holding the array keeps its buffer alive, so the address compared below cannot pass to
        // other bytes while the entry stands. Equal bytes in another buffer simply get an entry of
        // their own.
        QByteArray storage;
        quint32 aspect;
        ObjectPicture picture;
    };
    static QMutex mutex;
    static std::list<Entry> entries;
    // Held while FromStorage runs as well, so two threads cannot make the same picture twice.
    const QMutexLocker lock(&mutex);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->aspect == aspect && it->storage.constData() == storage.constData() && it->storage.size() == storage.size()) {
            // Splicing moves the entry to the front without copying it, so the back of the list is
            // the one unused longest.
            entries.splice(entries.begin(), entries, it);
            return entries.front().picture;
        }
    }
    entries.push_front({storage, aspect, FromStorage(storage, aspect)});
    // The 33rd entry pushes out the one at the back; the new one is at the front and stays.
    if (entries.size() > kCachedPictures)
        entries.pop_back();
    return entries.front().picture;
}

bool ObjectPicture::HasPicture() const { return m_data && (!m_data->image.isNull() || !m_data->metafile.isEmpty()); }

QImage ObjectPicture::Image() const { return m_data ? m_data->image : QImage(); }

bool ObjectPicture::IsMetafile() const { return m_data && !m_data->metafile.isEmpty(); }

QString ObjectPicture::ClassName() const { return m_data ? m_data->className : QString(); }

QSize ObjectPicture::SizeHundredths() const { return m_data ? m_data->hundredths : QSize(); }

void ObjectPicture::Draw(DeviceContext& dc, const DcRect& rect) const
{
    if (m_data && !m_data->image.isNull()) {
        dc.StretchPicture(rect, m_data->image);
        return;
    }
    // A metafile that does not play falls through to the frame, as does an object without a
    // picture.
    if (m_data && MetafilePlayer::Play(dc, m_data->metafile, rect, m_data->bitmaps))
        return;
    const ScopedBrush brush(dc, Brush::Hollow());
    const ScopedPen pen(dc, Pen::Black());
    dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    if (!m_data || m_data->className.isEmpty())
        return;
    // The sides may be negative where an axis runs the other way, hence the absolute values. A
    // rectangle of 200 by 100 gives 100 * 50 / 1000 = 5.
    const int inset = std::min(std::abs(rect.Width()), std::abs(rect.Height())) * kNameInsetPerMille / 1000;
    // Where y grows upward, bottom is less than top and the inset changes sign: top 100 and bottom
    // 0 with inset 5 become 95 and 5.
    const int down = rect.bottom > rect.top ? 1 : -1;
    DcRect inside{rect.left + inset, rect.top + down * inset, rect.right - inset, rect.bottom - down * inset};
    const ScopedTextColor colour(dc, kBlack);
    // Transparent, so that the text does not fill the background behind it. This mode is put back
    // by hand below, unlike the scoped brush, pen and colour.
    const BkMode previous = dc.SetBkMode(BkMode::Transparent);
    dc.DrawText(m_data->className, inside, kNameFormat);
    dc.SetBkMode(previous);
}

void ObjectPicture::Paint(QPainter& painter, const QRectF& rect) const
{
    if (m_data && !m_data->image.isNull()) {
        painter.drawImage(rect, m_data->image);
        return;
    }
    // Drawn in the painter's own pixels, so that the picture is as fine as the surface.
    const QRectF onSurface = painter.transform().mapRect(rect);
    // Under one pixel there is nothing to show, and leaving here also keeps zero out of the
    // divisions below.
    if (onSurface.width() < 1 || onSurface.height() < 1)
        return;
    painter.save();
    painter.translate(rect.topLeft());
    // Cancels the painter's own scale so that one unit is one surface pixel: a width of 10 at
    // scale 4 covers 40 pixels, and 10 / 40 = 0.25 brings the scale back to 1. Draw takes whole
    // numbers, so without this it would round to coarser steps.
    painter.scale(rect.width() / onSurface.width(), rect.height() / onSurface.height());
    {
        // The inner block ends the context before the painter is restored, so its destructor still
        // meets the painter in the state it was made with.
        PainterDeviceContext dc(painter);
        // The context draws within what the painter's own clip leaves, in the units it draws in.
        if (painter.hasClipping())
            dc.SelectClipRgn(painter.clipRegion());
        Draw(dc, {0, 0, int(std::lround(onSurface.width())), int(std::lround(onSurface.height()))});
    }
    painter.restore();
}

QImage ObjectPicture::ToImage(QSize pixels) const
{
    if (pixels.isEmpty())
        return {};
    // Scaled to exactly the asked size, even when that changes the proportions.
    if (m_data && !m_data->image.isNull())
        return m_data->image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before painting; white becomes the
    // ground behind a metafile or frame.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint(painter, QRectF(QPointF(), QSizeF(pixels)));
    return image;
}
