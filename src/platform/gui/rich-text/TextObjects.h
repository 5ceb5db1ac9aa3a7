// Stands in for the objects embedded in a rich edit control: object characters of a
// QTextDocument that take their size in the layout. They hold the \object and \pict groups read
// from an RTF text, kept as they stand, and the document's embedded items placed at their
// character positions.
#pragma once

#include "platform/gui/rich-text/ObjectPicture.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QTextFormat>

#include <vector>

class QTextDocument;

namespace TextObjects {

// An \object or \pict group of an RTF text, written back unchanged.
inline constexpr int kKeptGroupObject = QTextFormat::UserObject + 1;
// One of the document's embedded objects; an RTF text keeps a placeholder character for it.
inline constexpr int kItemObject = QTextFormat::UserObject + 2;

// The format of a kept group of a size in twips.
QTextCharFormat KeptGroupFormat(const QString& group, QSize twips);
// The group of a kept-group format; empty for any other format.
QString KeptGroup(const QTextFormat& format);

// The format of an embedded item (by its id) of a size in twips: its picture drawn at that size,
// or a frame of it when there is no picture.
QTextCharFormat ItemFormat(quint64 itemId, QSize twips, const ObjectPicture& picture = {});
QTextCharFormat ItemFormat(quint64 itemId, QSize twips, const QImage& picture);
// The format of text written next to an object: its format without what makes it an object.
QTextCharFormat TextFormatOf(QTextCharFormat format);
// The item id of an item format; 0 for any other format.
quint64 ItemId(const QTextFormat& format);
// Gives an item format another item.
void SetItemId(QTextCharFormat& format, quint64 itemId);
// Gives an object format another size in twips.
void SetSizeInTwips(QTextCharFormat& format, QSize twips);
// The picture of an item format; none (a frame) when it has none.
ObjectPicture ItemPicture(const QTextFormat& format);
// Gives an item format another picture.
void SetItemPicture(QTextCharFormat& format, const ObjectPicture& picture);

// An embedded item's object in a document: its character position and its format.
struct PlacedItem {
    int position = 0;
    QTextCharFormat format;
};
// The embedded items' objects of a document, in the order of the text.
std::vector<PlacedItem> PlacedItems(const QTextDocument& document);

QSize SizeInTwips(const QTextFormat& format);

// An object's size in twips (1 to 22 inches a side) from the hundredths of a millimetre that an
// item keeps, and back.
QSize TwipsFromHundredths(QSize hundredths);
QSize HundredthsFromTwips(QSize twips);

// Puts an object in place of the character at a position (the placeholder of an embedded item),
// keeping that character's font. False when no character is there (a paragraph end or past the
// text).
bool PlaceObject(QTextDocument& document, int position, const QTextCharFormat& objectFormat);

// Lets the document's layout size and draw the objects, at the document's resolution
// (RichTextFormats::TextResolution). The RTF reader does it for the texts it reads.
void RegisterObjects(QTextDocument& document);

} // namespace TextObjects
