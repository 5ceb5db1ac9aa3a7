// What a text editor puts on the clipboard and takes from it (the rich edit's clipboard formats
// and its OLE callback's paste and drop answers): the selection as rich text with its embedded
// objects, as RTF, as plain text and, for a picture alone, as the picture; which of them a paste
// takes, what Paste Special offers, and what a drop does.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <Qt>

#include <functional>
#include <optional>
#include <vector>

class QMimeData;
class QTextCursor;
class QTextDocument;

namespace TextClipboard {

// A part of a text with its embedded objects, in a form of this program's own.
inline constexpr char kObjectsMimeType[] = "application/x-velmaro-text-objects";
inline constexpr char kRtfMimeType[] = "text/rtf";

// An object of a copied part: where it stands in the part, its stored data and its size.
struct CopiedObject {
    int offset = 0;
    QByteArray objectData;
    QSize twips;
};

// The stored data of an embedded item, by the item's id; empty when there is none.
using ObjectDataOf = std::function<QByteArray(quint64 itemId)>;

// The selection for the clipboard: its text with the objects, as RTF (objects as placeholders),
// as plain text (without objects) and, when the selection is one picture, the picture.
QMimeData* MimeDataOf(const QTextCursor& selection, const ObjectDataOf& objectData);

// A copied part read back: its text (placeholders where the objects stand) and its objects; none
// for damaged data.
struct CopiedPart {
    QString rtf;
    std::vector<CopiedObject> objects;
};
std::optional<CopiedPart> ReadObjects(const QMimeData& data);

// The RTF of the data: its own, or that of a copied part.
QString RtfOf(const QMimeData& data);

// Whether the data offer a picture, and the picture (null when it cannot be read).
bool HasPicture(const QMimeData& data);
QImage PictureOf(const QMimeData& data);

// An SVG drawing and a PDF document, as programs put them on the clipboard.
inline constexpr char kSvgMimeType[] = "image/svg+xml";
inline constexpr char kPdfMimeType[] = "application/pdf";

enum class PasteKind { None, Objects, Rtf, Files, Text, Picture, Svg, Pdf };
// What a paste takes from the data: a copied part with its objects, else RTF, else files of this
// machine (each a picture), else plain text, else an SVG drawing, else a picture, else a PDF
// document (its first page as a picture).
PasteKind PasteKindOf(const QMimeData& data);

// An entry of Paste Special: what it pastes, and its text (a string id: a name, a line break and
// what the paste gives).
struct PasteOffer {
    PasteKind kind = PasteKind::None;
    int textId = 0;
    bool operator==(const PasteOffer&) const = default;
};
// The entries of Paste Special for the data: a picture, an SVG drawing, a PDF document, RTF
// unless the data hold a picture, and plain text.
std::vector<PasteOffer> PasteSpecialOffers(const QMimeData& data);

// What a drop does: Ctrl+Shift links (dropped picture files become pictures linked to them), Ctrl
// copies, otherwise it moves; an effect that the drag does not allow leaves the proposed one.
Qt::DropAction DropEffect(Qt::KeyboardModifiers modifiers, Qt::DropActions allowed, Qt::DropAction proposed);

} // namespace TextClipboard
