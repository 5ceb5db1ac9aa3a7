// The document's embedded items in a text as the editor shows them and the pages print them: which
// items belong to a text, and the object each one puts in place of its placeholder character.
#pragma once

#include "platform/gui/rich-text/ObjectPicture.h"

#include <QTextCharFormat>

class CVelmaroCntrItem;
class QTextDocument;

// The items of a text: those of its target and, for a section or chapter text, of its index.
bool BelongsToText(const CVelmaroCntrItem& item, int target, int index);

// The picture of an item's object: the picture of this program's making, or the picture another
// program's object keeps of itself, in the item's aspect; a frame with the object's kind without.
ObjectPicture ItemPicture(const CVelmaroCntrItem& item);

// The object of an item: its picture (or a frame) at the item's stored size; an item stored
// without a size shows its picture's own size, or an inch square when that is not known.
QTextCharFormat TextItemFormat(const CVelmaroCntrItem& item);

// Puts the item's object in place of its placeholder character; false when the text has no
// character there.
bool PlaceTextItem(QTextDocument& document, const CVelmaroCntrItem& item);
