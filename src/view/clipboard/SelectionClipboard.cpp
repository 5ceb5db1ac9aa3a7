/*
 * Each put builds a fresh QMimeData, copies into it the other kind of content from data this
 * program still owns, and hands it to the system clipboard through Publish. Reading goes two ways:
 * Measures fetches the bytes from the clipboard itself, while OffersMeasures answers from a flag
 * that a Watch renews at each dataChanged signal. The watch and the pointer to the last published
 * data are function statics shared by these calls. Without a GUI application the puts do nothing
 * and the queries answer empty or false.
 */
#include "view/clipboard/SelectionClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace SelectionClipboard {
namespace {

// Follows the clipboard's changes and remembers whether it offers measure bytes.
class Watch : public QObject {
public:
    explicit Watch(QClipboard* clipboard) : QObject(clipboard), m_clipboard(clipboard)
    {
        connect(clipboard, &QClipboard::dataChanged, this, &Watch::Refresh);
        // The signal tells only of later changes, so what the clipboard holds already is read once
        // here.
        Refresh();
    }
    bool Offers() const { return m_offers; }
    void Refresh()
    {
        const QMimeData* data = m_clipboard->mimeData();
        m_offers = data && data->hasFormat(QLatin1StringView(kMimeType));
    }

private:
    QClipboard* m_clipboard;
    bool m_offers = false;
};

QClipboard* Clipboard()
{
    // The cast gives null both for no application object and for a plain QCoreApplication, so
    // callers must test the result.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

Watch* TheWatch()
{
    // The watch is a child of the clipboard and dies with it; QPointer then turns null, and the
    // next call tries to make a new one.
    static QPointer<Watch> watch;
    if (!watch) {
        if (QClipboard* clipboard = Clipboard())
            watch = new Watch(clipboard);
    }
    return watch;
}

// The data this program put on the clipboard last; the clipboard deletes it once another
// program's data replaces it.
QPointer<QMimeData>& Published()
{
    static QPointer<QMimeData> data;
    return data;
}

// What this program put on the clipboard and still owns there; nullptr when another program
// owns it. Some platforms do not tell ownership: there the data put there last still stands.
const QMimeData* OwnData(QClipboard& clipboard)
{
    const QMimeData* current = clipboard.mimeData();
    if (clipboard.ownsClipboard() || (current && current == Published()))
        return current;
    return nullptr;
}

void CopyMeasures(const QMimeData& from, QMimeData& to)
{
    if (from.hasFormat(QLatin1StringView(kMimeType)))
        to.setData(QLatin1StringView(kMimeType), from.data(QLatin1StringView(kMimeType)));
}

void CopyPicture(const QMimeData& from, QMimeData& to)
{
    for (const char* type : {kSvgMimeType, kPngMimeType}) {
        if (from.hasFormat(QLatin1StringView(type)))
            to.setData(QLatin1StringView(type), from.data(QLatin1StringView(type)));
    }
    // The decoded image is a separate entry from the PNG bytes, so it is carried over as well.
    if (from.hasImage())
        to.setImageData(from.imageData());
}

void Publish(QClipboard& clipboard, QMimeData* data)
{
    TheWatch();
    Published() = data;
    // The clipboard takes ownership of the data here; callers must not delete it.
    clipboard.setMimeData(data);
}

} // namespace

void PutMeasures(const QByteArray& bytes)
{
    QClipboard* clipboard = Clipboard();
    if (!clipboard)
        return;
    auto* data = new QMimeData;
    // The old picture is copied before Publish, since replacing the clipboard's data can delete
    // the object own points to.
    if (const QMimeData* own = OwnData(*clipboard))
        CopyPicture(*own, *data);
    // With empty bytes the format is left out altogether, so hasFormat fails and the watch reports
    // no measures.
    if (!bytes.isEmpty())
        data->setData(QLatin1StringView(kMimeType), bytes);
    Publish(*clipboard, data);
}

void PutPicture(const QByteArray& svg, const QImage& image)
{
    QClipboard* clipboard = Clipboard();
    if (!clipboard)
        return;
    auto* data = new QMimeData;
    if (const QMimeData* own = OwnData(*clipboard))
        CopyMeasures(*own, *data);
    if (!svg.isEmpty())
        data->setData(QLatin1StringView(kSvgMimeType), svg);
    // A null image adds neither PNG nor image data; the measures and any SVG are still published.
    if (!image.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        data->setData(QLatin1StringView(kPngMimeType), png);
        data->setImageData(image);
    }
    Publish(*clipboard, data);
}

QByteArray Measures()
{
    QClipboard* clipboard = Clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data ? data->data(QLatin1StringView(kMimeType)) : QByteArray();
}

bool OffersMeasures()
{
    const Watch* watch = TheWatch();
    return watch && watch->Offers();
}

} // namespace SelectionClipboard
