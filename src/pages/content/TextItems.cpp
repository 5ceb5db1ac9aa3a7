/*
 * Selects a text's embedded items and turns each into an object format, built from its picture and
 * size, that takes the placeholder's position. PlaceTextItem does not check which text an item
 * belongs to, so callers select with BelongsToText first.
 */
#include "pages/content/TextItems.h"

#include "model/document/TextTarget.h"
#include "model/document/VelmaroCntrItem.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "platform/gui/rich-text/TextObjects.h"


bool BelongsToText(const CVelmaroCntrItem& item, int target, int index)
{
    if (item.textTarget != target)
        return false;
    // For other targets the index is ignored.
    return !(IsSectionBound(target) || IsChapterBound(target)) || item.index == index;
}

ObjectPicture ItemPicture(const CVelmaroCntrItem& item)
{
    return ObjectPicture::Cached(item.StorageData(), item.DrawAspect());
}

QTextCharFormat TextItemFormat(const CVelmaroCntrItem& item)
{
    const ObjectPicture picture = ItemPicture(item);
    QSize hundredths(item.width, item.height);
    // One missing side discards both: a stored 500 by 0 takes the picture's width as well as its
    // height.
    if (hundredths.width() <= 0 || hundredths.height() <= 0)
        hundredths = picture.SizeHundredths();
    const QSize twips = hundredths.width() > 0 && hundredths.height() > 0
                            ? TextObjects::TwipsFromHundredths(hundredths)
                            : QSize(RichTextFormats::kTwipsPerInch, RichTextFormats::kTwipsPerInch);
    return TextObjects::ItemFormat(item.Id(), twips, picture);
}

bool PlaceTextItem(QTextDocument& document, const CVelmaroCntrItem& item)
{
    return TextObjects::PlaceObject(document, item.position, TextItemFormat(item));
}
