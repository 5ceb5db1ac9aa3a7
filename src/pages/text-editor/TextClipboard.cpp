/*
 * Turns a selection of text with embedded objects into clipboard data, and decides what a paste or
 * a drop does with the data it meets. MimeDataOf writes one selection in several forms at once.
 * The richest is a packed form of RTF plus object data, which ReadObjects unpacks field by field
 * in the same order. PasteKindOf picks a single form by fixed precedence, while PasteSpecialOffers
 * lists several. Nothing is kept between calls.
 */
#include "pages/text-editor/TextClipboard.h"

#include "pages/text-editor/TextEditorStrings.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "platform/gui/rich-text/RtfDocument.h"
#include "platform/gui/rich-text/TextObjects.h"

#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>

namespace {

// The pixels of a size in hundredths of a millimetre on a screen of 96 dots per inch.
QSize PixelsOfHundredths(QSize hundredths)
{
    constexpr int kScreenDotsPerInch = 96;
    // Multiplies before dividing, since whole numbers would lose the fraction: a width of 2540
    // gives 96 pixels. A width of 10 gives 0, raised to 1 so that the bitmap is never empty.
    return {std::max(1, hundredths.width() * kScreenDotsPerInch / RichTextFormats::kHundredthsPerInch),
            std::max(1, hundredths.height() * kScreenDotsPerInch / RichTextFormats::kHundredthsPerInch)};
}

// The version of the copied-part format, written first.
constexpr quint32 kObjectsFormatVersion = 1;
// A copied part names no more objects than this.
constexpr quint32 kMaxObjects = 100000;
// Other names under which programs offer RTF.
constexpr const char* kOtherRtfMimeTypes[] = {"application/rtf", "text/richtext"};

bool HasRtf(const QMimeData& data)
{
    if (data.hasFormat(TextClipboard::kRtfMimeType))
        return true;
    for (const char* type : kOtherRtfMimeTypes) {
        if (data.hasFormat(type))
            return true;
    }
    return false;
}

// Picture formats that programs name by their MIME type.
const QLatin1StringView kImageMimePrefix("image/");

} // namespace

// Goes by format names alone, so PictureOf can still return null after a true here. An SVG drawing
// counts too, as its type begins with the same prefix.
bool TextClipboard::HasPicture(const QMimeData& data)
{
    if (data.hasImage())
        return true;
    const QStringList formats = data.formats();
    return std::any_of(formats.begin(), formats.end(),
                       [](const QString& format) { return format.startsWith(kImageMimePrefix); });
}

QImage TextClipboard::PictureOf(const QMimeData& data)
{
    if (data.hasImage()) {
        if (const QImage image = qvariant_cast<QImage>(data.imageData()); !image.isNull())
            return image;
    }
    const QStringList formats = data.formats();
    // Formats are tried in the order the data list them, and one that cannot be decoded gives way
    // to the next.
    for (const QString& format : formats) {
        if (!format.startsWith(kImageMimePrefix))
            continue;
        if (const QImage image = QImage::fromData(data.data(format)); !image.isNull())
            return image;
    }
    return {};
}

QMimeData* TextClipboard::MimeDataOf(const QTextCursor& selection, const ObjectDataOf& objectData)
{
    // Copying into a document of its own makes the object positions count from the start of the
    // part, not of the whole text.
    QTextDocument part;
    TextObjects::RegisterObjects(part);
    QTextCursor(&part).insertFragment(selection.selection());

    const std::vector<TextObjects::PlacedItem> placedItems = TextObjects::PlacedItems(part);
    std::vector<CopiedObject> objects;
    // An item without stored data still gets its entry, with an empty array.
    for (const TextObjects::PlacedItem& placed : placedItems)
        objects.push_back(
            {placed.position, objectData(TextObjects::ItemId(placed.format)), TextObjects::SizeInTwips(placed.format)});

    const QString rtf = RtfDocument::Write(part);
    // The caller owns the returned data.
    auto* data = new QMimeData;
    QByteArray packed;
    QDataStream out(&packed, QIODevice::WriteOnly);
    // ReadObjects depends on this order and on these integer widths; a change to either needs a
    // new format version.
    out << kObjectsFormatVersion << rtf << quint32(objects.size());
    for (const CopiedObject& object : objects)
        out << qint32(object.offset) << object.objectData << object.twips;
    data->setData(kObjectsMimeType, packed);
    data->setData(kRtfMimeType, rtf.toLatin1());
    data->setText(part.toPlainText().remove(QChar::ObjectReplacementCharacter));

    // A picture alone goes on the clipboard as the picture as well.
    if (placedItems.size() == 1 && part.characterCount() == 2) {
        // The 2 characters are the object's placeholder and the paragraph end that even an empty
        // document has; one letter beside the object makes 3.
        const QTextCharFormat& format = placedItems.front().format;
        const ObjectPicture picture = TextObjects::ItemPicture(format);
        if (!picture.Image().isNull()) {
            data->setImageData(picture.Image());
        } else if (picture.HasPicture()) {
            // A metafile goes as a bitmap of the size it shows at on the screen.
            const QSize hundredths = TextObjects::HundredthsFromTwips(TextObjects::SizeInTwips(format));
            data->setImageData(picture.ToImage(PixelsOfHundredths(hundredths)));
        }
    }
    return data;
}

std::optional<TextClipboard::CopiedPart> TextClipboard::ReadObjects(const QMimeData& data)
{
    // Data without this format give an empty array, so the first read fails and the result is
    // none.
    QByteArray packed = data.data(kObjectsMimeType);
    QDataStream in(&packed, QIODevice::ReadOnly);
    quint32 version = 0;
    quint32 count = 0;
    CopiedPart part;
    in >> version >> part.rtf >> count;
    // A stream's failure status stays set, so one check covers all three reads. The count is
    // checked before the loop trusts it.
    if (in.status() != QDataStream::Ok || version != kObjectsFormatVersion || count > kMaxObjects)
        return std::nullopt;
    for (quint32 i = 0; i < count; ++i) {
        qint32 offset = 0;
        CopiedObject object;
        in >> offset >> object.objectData >> object.twips;
        // One bad object rejects the whole part, so a caller never gets only some of its objects.
        if (in.status() != QDataStream::Ok || offset < 0)
            return std::nullopt;
        object.offset = offset;
        part.objects.push_back(std::move(object));
    }
    return part;
}

QString TextClipboard::RtfOf(const QMimeData& data)
{
    if (data.hasFormat(kObjectsMimeType)) {
        // A damaged part falls through to the plain RTF that may accompany it.
        if (const std::optional<CopiedPart> part = ReadObjects(data))
            return part->rtf;
    }
    // Latin-1 maps each byte to one character, so decoding loses nothing.
    if (data.hasFormat(kRtfMimeType))
        return QString::fromLatin1(data.data(kRtfMimeType));
    for (const char* type : kOtherRtfMimeTypes) {
        if (data.hasFormat(type))
            return QString::fromLatin1(data.data(type));
    }
    return {};
}

TextClipboard::PasteKind TextClipboard::PasteKindOf(const QMimeData& data)
{
    // The program's own form comes first because MimeDataOf puts RTF and text beside it, and those
    // would lose the objects.
    if (data.hasFormat(kObjectsMimeType))
        return PasteKind::Objects;
    if (HasRtf(data))
        return PasteKind::Rtf;
    const QList<QUrl> urls = data.urls();
    // The empty check is needed because all_of is true for an empty list. A single address that is
    // not a local file rules out Files.
    if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
        return PasteKind::Files;
    if (data.hasText())
        return PasteKind::Text;
    // Must precede the picture test, which would also accept the SVG type.
    if (data.hasFormat(kSvgMimeType))
        return PasteKind::Svg;
    if (HasPicture(data))
        return PasteKind::Picture;
    if (data.hasFormat(kPdfMimeType))
        return PasteKind::Pdf;
    return PasteKind::None;
}

std::vector<TextClipboard::PasteOffer> TextClipboard::PasteSpecialOffers(const QMimeData& data)
{
    std::vector<PasteOffer> offers;
    const bool picture = HasPicture(data);
    if (picture)
        offers.push_back({PasteKind::Picture, IDS_PASTE_PICTURE});
    if (data.hasFormat(kSvgMimeType))
        offers.push_back({PasteKind::Svg, IDS_PASTE_SVG});
    if (data.hasFormat(kPdfMimeType))
        offers.push_back({PasteKind::Pdf, IDS_PASTE_PDF});
    // Either form will do, as RtfOf reads RTF from both.
    if (!picture && (HasRtf(data) || data.hasFormat(kObjectsMimeType)))
        offers.push_back({PasteKind::Rtf, IDS_PASTE_RTF});
    if (data.hasText())
        offers.push_back({PasteKind::Text, IDS_PASTE_TEXT});
    return offers;
}

Qt::DropAction TextClipboard::DropEffect(Qt::KeyboardModifiers modifiers, Qt::DropActions allowed,
                                         Qt::DropAction proposed)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    // Ctrl+Shift is tested before Ctrl alone, which would otherwise turn a link into a copy. Shift
    // alone moves.
    const Qt::DropAction effect = control && modifiers.testFlag(Qt::ShiftModifier) ? Qt::LinkAction
                                  : control                                       ? Qt::CopyAction
                                                                                  : Qt::MoveAction;
    // For example, Ctrl over a source that allows only moving yields the proposed action, not a
    // copy.
    return allowed.testFlag(effect) ? effect : proposed;
}
