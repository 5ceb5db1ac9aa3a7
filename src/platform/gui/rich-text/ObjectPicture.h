// Stands in for drawing an OLE object in a container (OleDraw from the object's cache): the
// picture of a document's object, drawn at any size through a device context. A picture is a
// bitmap, a metafile played record by record, or, for an object without a picture that can be
// drawn, a frame with the name of the object's kind.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;

class ObjectPicture {
public:
    // No picture: an empty frame.
    ObjectPicture() = default;
    static ObjectPicture FromImage(const QImage& image);
    // A Windows metafile or an enhanced metafile; its own size in hundredths of a millimetre
    // when it names none (empty for none known).
    static ObjectPicture FromMetafile(const QByteArray& metafile, QSize hundredths = {});
    // The picture of an object's storage: a picture file of this program's making (PNG), or
    // another program's storage with the picture it keeps of itself, in the aspect wanted where it
    // keeps several. An object without such a picture gives a frame with its kind's name.
    static ObjectPicture FromStorage(const QByteArray& storage, quint32 aspect = 1);
    // As FromStorage, kept for the same bytes while they are drawn again and again.
    static ObjectPicture Cached(const QByteArray& storage, quint32 aspect = 1);

    bool HasPicture() const;
    // The bitmap of a bitmap picture; null for the others.
    QImage Image() const;
    bool IsMetafile() const;
    // The name of the object's kind shown in the frame of an object without a picture.
    QString ClassName() const;
    // The picture's own size, hundredths of a millimetre (a bitmap's at its resolution, else at
    // 96 dots per inch); empty when not known.
    QSize SizeHundredths() const;

    // Draws the picture stretched into a rectangle of the context, or the frame with the name.
    void Draw(DeviceContext& dc, const DcRect& rect) const;
    // The same onto a painter, into a rectangle of its coordinates.
    void Paint(QPainter& painter, const QRectF& rect) const;
    // The picture as a bitmap of a size (pixels), white where it draws nothing.
    QImage ToImage(QSize pixels) const;

    // The same picture: made from the same bytes or image once.
    bool operator==(const ObjectPicture& other) const { return m_data == other.m_data; }

private:
    struct Data;
    explicit ObjectPicture(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    std::shared_ptr<const Data> m_data;
};

Q_DECLARE_METATYPE(ObjectPicture)
