/*
 * Ties stored items to the text that shows them: tells whether an item belongs to a text, and
 * rebuilds an object's format from its item to place it at the stored position.
 */
#include "pages/TextItems.h"

#include "model/TextTarget.h"
#include "model/VelmaroCntrItem.h"
#include "platform/gui/EmbeddedPicture.h"
#include "platform/gui/RichTextFormats.h"
#include "platform/gui/TextObjects.h"

#include <QImage>

bool BelongsToText(const CVelmaroCntrItem& item, int target, int index)
{
    if (item.textTarget != target)
        return false;
    // The index counts just for texts bound to a section or chapter; for other targets the target
    // alone decides.
    return !(IsSectionBound(target) || IsChapterBound(target)) || item.index == index;
}

QTextCharFormat TextItemFormat(const CVelmaroCntrItem& item)
{
    QImage picture;
    if (const QByteArray png = item.PictureData(); !png.isEmpty())
        picture.loadFromData(png, "PNG");
    QSize hundredths(item.width, item.height);
    // If either stored side is not positive, the picture's own size is used instead.
    if (hundredths.width() <= 0 || hundredths.height() <= 0)
        hundredths = picture.isNull() ? QSize() : PictureSizeHundredths(picture);
    // With neither a stored size nor a readable picture, the object becomes one inch square.
    const QSize twips = hundredths.width() > 0 && hundredths.height() > 0
                            ? TextObjects::TwipsFromHundredths(hundredths)
                            : QSize(RichTextFormats::kTwipsPerInch, RichTextFormats::kTwipsPerInch);
    return TextObjects::ItemFormat(item.Id(), twips, picture);
}

bool PlaceTextItem(QTextDocument& document, const CVelmaroCntrItem& item)
{
    return TextObjects::PlaceObject(document, item.position, TextItemFormat(item));
}
