// Pictures in the text editor: pasting, dropping and copying text with its pictures, Paste
// Special, Insert Object, Object Properties and the object context menu. Each picture in the text
// is an item of the document, made as the picture enters the text.
#include "pages/CText.h"

#include "model/VelmaroCntrItem.h"
#include "model/VelmaroDoc.h"
#include "pages/TextClipboard.h"
#include "pages/TextCommandIds.h"
#include "pages/TextEditorDialogs.h"
#include "pages/TextEditorStrings.h"
#include "pages/TextItems.h"
#include "platform/MessageService.h"
#include "platform/MulDiv.h"
#include "platform/ReportedCall.h"
#include "platform/StringTable.h"
#include "platform/gui/RtfDocument.h"
#include "platform/gui/TextObjects.h"
#include "platform/gui/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

#include <cmath>
#include <memory>

namespace {

using RichTextFormats::kMaxTwips;
// Scales are whole per cent: 100 shows a picture at its own size.
constexpr int kPercent = 100;

// The format of the object selected alone, or none.
std::optional<QTextCharFormat> SelectedObject(const QTextCursor& selection)
{
    // An object takes up exactly one character of the text, so a selection of another length
    // cannot be an object alone.
    if (selection.selectionEnd() - selection.selectionStart() != 1)
        return std::nullopt;
    QTextCursor object(selection.document());
    // A cursor's charFormat describes the character before it, so the cursor must stand at the
    // end: for an object at 5 the selection runs from 5 to 6, and 6 is the place to ask. Taking
    // selectionEnd and not the caret matters, since InsertItem leaves the caret in front of the
    // object.
    object.setPosition(selection.selectionEnd());
    const QTextCharFormat format = object.charFormat();
    return TextObjects::ItemId(format) != 0 ? std::optional<QTextCharFormat>(format) : std::nullopt;
}

// The clipboard owns this data and may replace it, so callers fetch it anew and do not keep the
// pointer while a dialog runs.
const QMimeData* SystemClipboardData() { return QApplication::clipboard()->mimeData(); }

} // namespace

void CText::RegisterObjectCommands()
{
    OnCommand(ID_EDIT_PASTE_SPECIAL, [this] { OnEditPasteSpecial(); });
    OnUpdate(ID_EDIT_PASTE_SPECIAL, [this](CommandUpdate& u) {
        const QMimeData* data = SystemClipboardData();
        u.Enable((data && !TextClipboard::PasteSpecialOffers(*data).empty()) || m_richEdit->canPaste());
    });
    OnCommand(ID_OLE_INSERT_NEW, [this] { OnInsertObject(); });
    OnCommand(ID_OLE_EDIT_PROPERTIES, [this] { OnObjectProperties(); });
    OnUpdate(ID_OLE_EDIT_PROPERTIES,
             [this](CommandUpdate& u) { u.Enable(SelectedObject(m_richEdit->textCursor()).has_value()); });
}

void CText::ReportObjectFailure() { ShowMessage(IDS_OBJECT_FAILED); }

// ---- The rich edit's callback ----

bool CText::CanPaste(const QMimeData& data) const
{
    return TextClipboard::PasteKindOf(data) != TextClipboard::PasteKind::None;
}

// Inserts the data in one form. A kind set by OnEditPasteSpecial wins; otherwise the data decides.
void CText::Paste(const QMimeData& data)
{
    using TextClipboard::PasteKind;
    switch (m_pasteKind.value_or(TextClipboard::PasteKindOf(data))) {
    case PasteKind::Objects: PasteObjects(data); break;
    case PasteKind::Rtf: PasteRtf(TextClipboard::RtfOf(data)); break;
    case PasteKind::Files: PastePictureFiles(data); break;
    case PasteKind::Text: m_richEdit->textCursor().insertText(data.text()); break;
    case PasteKind::Picture: {
        const WaitCursor wait;
        // An empty picture is passed on as it is, because InsertPicture reports the failure.
        InsertPicture(EmbedPicture(TextClipboard::PictureOf(data)), AfterInsert::CaretAfter);
        break;
    }
    case PasteKind::None: break;
    }
}

QMimeData* CText::ClipboardData(const QTextCursor& selection) const
{
    // The callback gives the clipboard code the object data for an item id, so that code needs no
    // access to the editor.
    return TextClipboard::MimeDataOf(selection, [this](quint64 itemId) { return ObjectDataOf(itemId); });
}

void CText::ShowContextMenu(const QPoint& globalPosition)
{
    // MakeContextMenu gives the menu no parent, so it must be freed here. exec returns once the
    // menu has closed.
    const std::unique_ptr<QMenu> menu(MakeContextMenu());
    menu->exec(globalPosition);
}

QMenu* CText::MakeContextMenu()
{
    auto* menu = new QMenu;
    const auto add = [this, menu](const QString& text, int command) {
        QAction* action = menu->addAction(text);
        // The command is captured by value, because the connection outlives this call of add.
        connect(action, &QAction::triggered, this, [this, command] { RunReported([&] { OnCmdMsg(command); }); });
        return action;
    };
    add(tr("Paste Special..."), ID_EDIT_PASTE_SPECIAL);
    add(tr("Insert Object..."), ID_OLE_INSERT_NEW);
    menu->addSeparator();
    // The enabled state is settled here once, from the selection at the time the menu is made.
    add(tr("Object P&roperties..."), ID_OLE_EDIT_PROPERTIES)
        ->setEnabled(SelectedObject(m_richEdit->textCursor()).has_value());
    return menu;
}

// ---- Pasting ----

void CText::PasteRtf(const QString& rtf)
{
    // The RTF is read into a document of its own and goes into the text as one fragment, which
    // replaces the selection. textCursor returns a copy, so the moved cursor has to be set back.
    QTextDocument part;
    RtfDocument::Read(rtf, part);
    QTextCursor cursor = m_richEdit->textCursor();
    cursor.insertFragment(QTextDocumentFragment(&part));
    m_richEdit->setTextCursor(cursor);
}

// Builds the copied part aside: reads its RTF, makes an item for each object that has data, places
// the object in the part, and then inserts the whole part at the cursor.
void CText::PasteObjects(const QMimeData& data)
{
    const std::optional<TextClipboard::CopiedPart> copied = TextClipboard::ReadObjects(data);
    // Without readable objects the text is still pasted, from the RTF alone.
    if (!copied) {
        PasteRtf(TextClipboard::RtfOf(data));
        return;
    }
    const WaitCursor wait;
    CVelmaroDoc& doc = Document();
    QTextDocument part;
    RtfDocument::Read(copied->rtf, part);
    // Each object becomes an item of this text, holding the copied object.
    std::vector<CVelmaroCntrItem*> made;
    // The insertion replaces the selection, so the part begins at the selection's start. With a
    // start of 10, an object at offset 4 gets position 14.
    const int start = m_richEdit->textCursor().selectionStart();
    for (const TextClipboard::CopiedObject& object : copied->objects) {
        if (object.objectData.isEmpty())
            continue;
        CVelmaroCntrItem* item = doc.CreateClientItem(object.objectData);
        // The mark covers the time in which the item exists but the editor's text does not hold
        // its object yet. It is cleared after the fragment is in.
        item->beingCreated = true;
        item->textTarget = quint8(m_kind);
        item->index = EditorIndex();
        item->position = start + object.offset;
        // Keeps both sides from 1 to kMaxTwips, so a copied width of 0 becomes 1.
        const QSize twips(qBound(1, object.twips.width(), kMaxTwips),
                          qBound(1, object.twips.height(), kMaxTwips));
        // The offset counts within the part, while item->position counts within the editor's text.
        if (TextObjects::PlaceObject(
                part, object.offset,
                TextObjects::ItemFormat(item->Id(), twips, ItemPicture(*item)))) {
            m_objectData.insert(item->Id(), item->ObjectData());
            made.push_back(item);
        } else {
            // An object that could not be placed must not leave an item behind without a place in
            // the text.
            doc.DeleteItem(item);
        }
    }
    QTextCursor cursor = m_richEdit->textCursor();
    cursor.insertFragment(QTextDocumentFragment(&part));
    m_richEdit->setTextCursor(cursor);
    for (CVelmaroCntrItem* item : made)
        item->beingCreated = false;
    // Set last, when the text and the new items agree.
    doc.itemsNeedSync = 1;
}

void CText::PastePictureFiles(const QMimeData& data)
{
    // Each picture leaves the caret behind it, so several files end up in the order of their URLs.
    // A file that fails is reported by InsertPicture, and the loop goes on with the next.
    const WaitCursor wait;
    const QList<QUrl> urls = data.urls();
    for (const QUrl& url : urls)
        InsertPicture(EmbedPictureFile(url.toLocalFile()), AfterInsert::CaretAfter);
}

// Makes the item first, because the object in the text carries the item's id, and then inserts the
// object. Without a picture it reports the failure and leaves the text and the items as they were.
void CText::InsertPicture(const std::optional<EmbeddedPicture>& picture, AfterInsert after)
{
    if (!picture) {
        ReportObjectFailure();
        return;
    }
    CVelmaroDoc& doc = Document();
    doc.SetTextTarget(m_kind);
    CVelmaroCntrItem* item = doc.CreateClientItem(CVelmaroCntrItem::PictureObjectData(picture->png));
    item->beingCreated = true;
    item->textTarget = quint8(m_kind);
    item->index = EditorIndex();
    item->position = m_richEdit->textCursor().selectionStart();
    // The size, in hundredths, must be set before InsertItem, which works out the object's twips
    // from it.
    item->width = picture->size.width();
    item->height = picture->size.height();
    m_objectData.insert(item->Id(), item->ObjectData());
    InsertItem(*item, QImage::fromData(picture->png), after);
    item->beingCreated = false;
    doc.itemsNeedSync = 1;
}

void CText::InsertItem(CVelmaroCntrItem& item, const QImage& picture, AfterInsert after)
{
    QTextCursor cursor = m_richEdit->textCursor();
    // Merging into the format at the cursor keeps the character properties that the object format
    // does not set.
    QTextCharFormat format = cursor.charFormat();
    const QSize twips = TextObjects::TwipsFromHundredths(QSize(item.width, item.height));
    format.merge(TextObjects::ItemFormat(item.Id(), twips, picture));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    // After the insertion the cursor stands behind the object. One step back with the anchor kept
    // selects just that character, which is what SelectedObject looks for.
    if (after == AfterInsert::SelectObject)
        cursor.setPosition(cursor.position() - 1, QTextCursor::KeepAnchor);
    m_richEdit->setTextCursor(cursor);
}

// ---- Commands ----

void CText::OnEditPasteSpecial()
{
    const QMimeData* data = SystemClipboardData();
    if (!data)
        return;
    const std::vector<TextClipboard::PasteOffer> offers = TextClipboard::PasteSpecialOffers(*data);
    if (offers.empty())
        return;
    QStringList entries;
    // Entries and offers run in the same order, so the index chosen in the dialog also picks the
    // offer.
    for (const TextClipboard::PasteOffer& offer : offers)
        entries.append(LoadString(offer.textId));
    const std::optional<int> chosen = TextEditorDialogs::Instance().PasteSpecial(this, entries);
    // Other dialogs can be installed, so the answer is checked against the range before it is used
    // as an index.
    if (!chosen || *chosen < 0 || *chosen >= int(offers.size()))
        return;
    m_pasteKind = offers[size_t(*chosen)].kind;
    // Clears the chosen kind when the function is left, also by an exception. Otherwise the next
    // ordinary paste would still use it.
    struct Reset {
        std::optional<TextClipboard::PasteKind>& kind;
        ~Reset() { kind.reset(); }
    } reset{m_pasteKind};
    // The clipboard may have changed while the dialog was open.
    if (const QMimeData* now = SystemClipboardData())
        Paste(*now);
}

void CText::OnInsertObject()
{
    const QString path = TextEditorDialogs::Instance().InsertObject(this);
    if (path.isEmpty())
        return;
    const WaitCursor wait;
    // The new object is left selected, so Object Properties can be used on it straight away.
    InsertPicture(EmbedPictureFile(path), AfterInsert::SelectObject);
}

CVelmaroCntrItem* CText::GetSelectedItem()
{
    // Leaves before the items are synced when no object is selected alone.
    if (!SelectedObject(m_richEdit->textCursor()))
        return nullptr;
    // The items follow the text first, so that an object brought back has its item again.
    CVelmaroDoc& doc = Document();
    doc.itemsNeedSync = 1;
    doc.GetItems();
    // Read again after the sync, so that the lookup uses the id the text holds now.
    const std::optional<QTextCharFormat> format = SelectedObject(m_richEdit->textCursor());
    return format ? doc.LookupItem(TextObjects::ItemId(*format)) : nullptr;
}

void CText::OnObjectProperties()
{
    // The item comes first because GetSelectedItem syncs the items; the format read next is the
    // one after that sync.
    const CVelmaroCntrItem* item = GetSelectedItem();
    const std::optional<QTextCharFormat> selected = SelectedObject(m_richEdit->textCursor());
    if (!item || !selected)
        return;
    // A picture's scale counts from its own size; another object's from the size it has.
    const QSize shown = TextObjects::SizeInTwips(*selected);
    const QSize pictureSize = TextObjects::ItemPicture(*selected).SizeHundredths();
    const QSize own = pictureSize.isEmpty() ? shown : TextObjects::TwipsFromHundredths(pictureSize);
    if (own.isEmpty())
        return;
    // Only the width counts: an object 720 twips wide whose own width is 1440 stands at 50 per
    // cent.
    const int scale = int(std::lround(kPercent * double(shown.width()) / own.width()));
    // The dialog starts within its limits, so an object at 700 per cent is offered as 500.
    const std::optional<int> chosen = TextEditorDialogs::Instance().ObjectProperties(
        this, qBound(TextEditorDialogs::kMinScale, scale, TextEditorDialogs::kMaxScale));
    if (!chosen)
        return;
    // Installed dialogs may answer outside the limits, so the answer is bounded too.
    const int percent = qBound(TextEditorDialogs::kMinScale, *chosen, TextEditorDialogs::kMaxScale);
    QTextCharFormat format = *selected;
    // Both sides are worked out from the own size with the same percentage: 3000 by 2000 at 50
    // gives 1500 by 1000. A side never falls below 1 twip.
    TextObjects::SetSizeInTwips(format, {qBound(1, MulDiv(own.width(), percent, kPercent), kMaxTwips),
                                         qBound(1, MulDiv(own.height(), percent, kPercent), kMaxTwips)});
    QTextCursor cursor = m_richEdit->textCursor();
    // The format began as a copy of the selected one, so the object keeps its item id and picture.
    cursor.setCharFormat(format);
    m_richEdit->setTextCursor(cursor);
    Document().itemsNeedSync = 1;
}
