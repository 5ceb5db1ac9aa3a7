/*
 * Represents each embedded object as one replacement character whose format carries all its data:
 * the object type, the size in twips, and either a kept group's text or an item id with a picture.
 * The format builders write these properties, the getters read them back, and PlaceObject lays
 * such a format over an existing character. Once RegisterObjects has run for a document, its
 * layout asks ObjectHandler to size and draw both object types, and the handler works from the
 * format alone.
 */
#include "platform/gui/rich-text/TextObjects.h"

#include "platform/services/MulDiv.h"
#include "platform/gui/rich-text/RichTextFormats.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A property added here must also be cleared in TextFormatOf, or text written next to an object
// would carry it along.
enum Property {
    kGroupProperty = QTextFormat::UserProperty + 0x100,
    kItemIdProperty,
    kWidthProperty,
    kHeightProperty,
    kPictureProperty,
};

constexpr QChar kObjectCharacter = QChar::ObjectReplacementCharacter;
using RichTextFormats::kHundredthsPerInch;
using RichTextFormats::kMaxTwips;
using RichTextFormats::kTwipsPerInch;

QTextCharFormat ObjectFormat(int type, QSize twips)
{
    QTextCharFormat format;
    format.setObjectType(type);
    format.setProperty(kWidthProperty, twips.width());
    format.setProperty(kHeightProperty, twips.height());
    return format;
}

// Sizes the object characters by their twips and draws their picture or an empty frame.
class ObjectHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override
    {
        const QPointF dotsPerInch = RichTextFormats::TextResolution(*document);
        const QSize twips = TextObjects::SizeInTwips(format);
        return {RichTextFormats::TwipsToLayout(twips.width(), dotsPerInch.x()),
                RichTextFormats::TwipsToLayout(twips.height(), dotsPerInch.y())};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        // A kept group's format has no picture property, so ItemPicture yields a default
        // ObjectPicture and the frame is drawn.
        TextObjects::ItemPicture(format).Paint(*painter, rect);
    }
};

} // namespace

QTextCharFormat TextObjects::TextFormatOf(QTextCharFormat format)
{
    // While the object type is set, the format still describes an object; the properties below are
    // merely its data. The parameter is a copy, so the caller's format keeps both.
    format.clearProperty(QTextFormat::ObjectType);
    for (const int property : {kGroupProperty, kItemIdProperty, kWidthProperty, kHeightProperty, kPictureProperty})
        format.clearProperty(property);
    return format;
}

QTextCharFormat TextObjects::KeptGroupFormat(const QString& group, QSize twips)
{
    QTextCharFormat format = ObjectFormat(kKeptGroupObject, twips);
    format.setProperty(kGroupProperty, group);
    return format;
}

QString TextObjects::KeptGroup(const QTextFormat& format)
{
    return format.objectType() == kKeptGroupObject ? format.stringProperty(kGroupProperty) : QString();
}

QTextCharFormat TextObjects::ItemFormat(quint64 itemId, QSize twips, const ObjectPicture& picture)
{
    QTextCharFormat format = ObjectFormat(kItemObject, twips);
    format.setProperty(kItemIdProperty, itemId);
    format.setProperty(kPictureProperty, QVariant::fromValue(picture));
    return format;
}

QTextCharFormat TextObjects::ItemFormat(quint64 itemId, QSize twips, const QImage& picture)
{
    return ItemFormat(itemId, twips, ObjectPicture::FromImage(picture));
}

quint64 TextObjects::ItemId(const QTextFormat& format)
{
    // Since 0 also means "not an item", an item stored with id 0 cannot be told from plain text
    // here.
    return format.objectType() == kItemObject ? format.property(kItemIdProperty).toULongLong() : 0;
}

QSize TextObjects::TwipsFromHundredths(QSize hundredths)
{
    const auto twips = [](int units) {
        // An inch is 2540 hundredths of a millimetre or 1440 twips, so 1270 becomes 720. The lower
        // bound turns a zero or negative side into 1 twip, which keeps the object from vanishing
        // in the layout.
        return qBound(1, MulDiv(units, kTwipsPerInch, kHundredthsPerInch), kMaxTwips);
    };
    return {twips(hundredths.width()), twips(hundredths.height())};
}

QSize TextObjects::HundredthsFromTwips(QSize twips)
{
    // No bounds are applied on the way back. Twips are coarser than hundredths, so several
    // hundredths share one twip value and a round trip need not return the number it started from.
    return {MulDiv(twips.width(), kHundredthsPerInch, kTwipsPerInch),
            MulDiv(twips.height(), kHundredthsPerInch, kTwipsPerInch)};
}

void TextObjects::SetItemId(QTextCharFormat& format, quint64 itemId) { format.setProperty(kItemIdProperty, itemId); }

void TextObjects::SetSizeInTwips(QTextCharFormat& format, QSize twips)
{
    format.setProperty(kWidthProperty, twips.width());
    format.setProperty(kHeightProperty, twips.height());
}

ObjectPicture TextObjects::ItemPicture(const QTextFormat& format)
{
    return format.property(kPictureProperty).value<ObjectPicture>();
}

void TextObjects::SetItemPicture(QTextCharFormat& format, const ObjectPicture& picture)
{
    format.setProperty(kPictureProperty, QVariant::fromValue(picture));
}

std::vector<TextObjects::PlacedItem> TextObjects::PlacedItems(const QTextDocument& document)
{
    std::vector<PlacedItem> items;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.objectType() != kItemObject)
                continue;
            // Neighbouring characters with an identical format form one fragment, so the same item
            // placed twice in a row arrives as one. A fragment of length 2 at position 10 gives
            // entries at 10 and 11.
            for (int i = 0; i < fragment.length(); ++i)
                items.push_back({fragment.position() + i, format});
        }
    }
    return items;
}

QSize TextObjects::SizeInTwips(const QTextFormat& format)
{
    return {format.intProperty(kWidthProperty), format.intProperty(kHeightProperty)};
}

bool TextObjects::PlaceObject(QTextDocument& document, int position, const QTextCharFormat& objectFormat)
{
    // characterCount() includes the final paragraph end: "abc" counts 4, so positions 0 to 2 pass.
    // The separator test refuses the paragraph ends inside the text.
    if (position < 0 || position >= document.characterCount() - 1
        || document.characterAt(position) == QChar::ParagraphSeparator)
        return false;
    QTextCursor cursor(&document);
    // A cursor's charFormat() is that of the character before it, so the cursor must stand behind
    // the placeholder to read its font. Moving back with the anchor kept then selects exactly that
    // character for insertText to replace.
    cursor.setPosition(position + 1);
    QTextCharFormat format = cursor.charFormat();
    format.merge(objectFormat);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    // One character replaces one, so the positions of other placeholders stay valid while a caller
    // places several objects.
    cursor.insertText(QString(kObjectCharacter), format);
    return true;
}

void TextObjects::RegisterObjects(QTextDocument& document)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // Both types are registered together, so testing one is enough to make repeated calls
    // harmless. Handlers belong to the layout, so a document given a new layout needs this call
    // again.
    if (layout->handlerForObject(kKeptGroupObject))
        return;
    // The document is the handler's parent and deletes it.
    auto* handler = new ObjectHandler(&document);
    layout->registerHandler(kKeptGroupObject, handler);
    layout->registerHandler(kItemObject, handler);
}

#include "TextObjects.moc"
