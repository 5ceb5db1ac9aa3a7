// Pictures in the text editor: pasting, dropping and copying text with its pictures, Paste
// Special, Insert Object, Object Properties and the object context menu. Each picture in the text
// is an item of the document, made as the picture enters the text.
#include "pages/text-editor/CText.h"

#include "model/document/VelmaroCntrItem.h"
#include "model/document/VelmaroDoc.h"
#include "pages/content/TextItems.h"
#include "pages/text-editor/ObjectLinks.h"
#include "pages/text-editor/TextClipboard.h"
#include "pages/text-editor/TextCommandIds.h"
#include "pages/text-editor/TextEditorDialogs.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "platform/services/MessageService.h"
#include "platform/services/MulDiv.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/rich-text/EmbeddedPicture.h"
#include "platform/gui/rich-text/RtfDocument.h"
#include "platform/gui/rich-text/TextObjects.h"
#include "platform/gui/desktop/WaitCursor.h"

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
constexpr int kPercent = 100;

// The format of the object selected alone, or none.
std::optional<QTextCharFormat> SelectedObject(const QTextCursor& selection)
{
    // An object takes up one character of the text, so a selection of any other length, such as an
    // object together with a letter, is not an object selected alone.
    if (selection.selectionEnd() - selection.selectionStart() != 1)
        return std::nullopt;
    QTextCursor object(selection.document());
    // charFormat() describes the character before the cursor, so the cursor goes to the
    // selection's end: for a selection from 4 to 5 it stands at 5 and reads character 4. It is a
    // separate cursor, so the user's selection does not move.
    object.setPosition(selection.selectionEnd());
    const QTextCharFormat format = object.charFormat();
    return TextObjects::ItemId(format) != 0 ? std::optional<QTextCharFormat>(format) : std::nullopt;
}

// The data belongs to the clipboard and can be replaced when the clipboard changes, so callers ask
// again after a dialog and do not keep the pointer.
const QMimeData* SystemClipboardData() { return QApplication::clipboard()->mimeData(); }

// A picture of the clipboard, embedded with no file behind it.
std::optional<PictureFiles::Picture> EmbeddedAsPicture(const std::optional<EmbeddedPicture>& picture)
{
    if (!picture)
        return std::nullopt;
    return PictureFiles::Picture{picture->png, picture->size, PictureSource()};
}

} // namespace

// Connects the object commands to their handlers. The update handlers look at the clipboard or the
// selection when they are called, so no enabled state is stored here. The context menu sends the
// same command ids and so reaches the same handlers.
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
    OnCommand(ID_OLE_EDIT_OBJECT, [this] { OnEditObject(); });
    OnUpdate(ID_OLE_EDIT_OBJECT, [this](CommandUpdate& u) {
        // GetSelectedItem() also brings the document's items in line with the text, so even this
        // state check can do that work; testing the selection first spares it when no object is
        // selected.
        const CVelmaroCntrItem* item = SelectedObject(m_richEdit->textCursor()) ? GetSelectedItem() : nullptr;
        u.Enable(item && ObjectLinks::IsPicture(*item));
    });
}

void CText::ReportObjectFailure() { ShowMessage(IDS_OBJECT_FAILED); }

// ---- The rich edit's callback ----

bool CText::CanPaste(const QMimeData& data) const
{
    return TextClipboard::PasteKindOf(data) != TextClipboard::PasteKind::None;
}

void CText::Paste(const QMimeData& data)
{
    using TextClipboard::PasteKind;
    // OnEditPasteSpecial() sets m_pasteKind for the length of its own call to Paste(). Otherwise
    // it is empty and the data decides the kind.
    const PasteKind kind = m_pasteKind.value_or(TextClipboard::PasteKindOf(data));
    switch (kind) {
    case PasteKind::Objects: PasteObjects(data); break;
    case PasteKind::Rtf: PasteRtf(TextClipboard::RtfOf(data)); break;
    case PasteKind::Files: PastePictureFiles(data); break;
    case PasteKind::Text: m_richEdit->textCursor().insertText(data.text()); break;
    case PasteKind::Picture: {
        const WaitCursor wait;
        InsertPictureObject(EmbeddedAsPicture(EmbedPicture(TextClipboard::PictureOf(data))), false, AfterInsert::CaretAfter);
        break;
    }
    case PasteKind::Svg:
    case PasteKind::Pdf: {
        const WaitCursor wait;
        // The type serves twice: it names the format to fetch from the data and tells FromData()
        // how to read the bytes.
        const QString type = kind == PasteKind::Svg ? PictureFiles::kSvgType : PictureFiles::kPdfType;
        InsertPictureObject(PictureFiles::FromData(data.data(type), type, {}), false, AfterInsert::CaretAfter);
        break;
    }
    case PasteKind::None: break;
    }
}

QMimeData* CText::ClipboardData(const QTextCursor& selection) const
{
    return TextClipboard::MimeDataOf(selection, [this](quint64 itemId) { return ObjectDataOf(itemId); });
}

void CText::ShowContextMenu(const QPoint& globalPosition)
{
    // The menu has no parent, so this pointer is its owner and deletes it once exec() has
    // returned.
    const std::unique_ptr<QMenu> menu(MakeContextMenu());
    menu->exec(globalPosition);
}

void CText::OpenObject()
{
    RunReported([&] {
        // A picture is opened for editing and another object shows its properties. With no object
        // selected the properties command is sent as well, and its handler returns without opening
        // a box.
        const CVelmaroCntrItem* item = GetSelectedItem();
        OnCmdMsg(item && ObjectLinks::IsPicture(*item) ? ID_OLE_EDIT_OBJECT : ID_OLE_EDIT_PROPERTIES);
    });
}

// The caller owns the menu. The actions are enabled for the selection at this moment, so a menu is
// made anew for each opening and not kept.
QMenu* CText::MakeContextMenu()
{
    auto* menu = new QMenu;
    const auto add = [this, menu](const QString& text, int command) {
        QAction* action = menu->addAction(text);
        connect(action, &QAction::triggered, this, [this, command] { RunReported([&] { OnCmdMsg(command); }); });
        return action;
    };
    add(tr("Paste Special..."), ID_EDIT_PASTE_SPECIAL);
    add(tr("Insert Object..."), ID_OLE_INSERT_NEW);
    menu->addSeparator();
    const bool selected = SelectedObject(m_richEdit->textCursor()).has_value();
    const CVelmaroCntrItem* item = selected ? GetSelectedItem() : nullptr;
    add(tr("&Edit"), ID_OLE_EDIT_OBJECT)->setEnabled(item && ObjectLinks::IsPicture(*item));
    add(tr("Object P&roperties..."), ID_OLE_EDIT_PROPERTIES)->setEnabled(selected);
    return menu;
}

// ---- Pasting ----

void CText::PasteRtf(const QString& rtf)
{
    // The text is read into a document of its own and enters the editor in one insertion, which
    // replaces the selection. textCursor() returns a copy, so the cursor must be set back for the
    // caret to end up behind the pasted text.
    QTextDocument part;
    RtfDocument::Read(rtf, part);
    QTextCursor cursor = m_richEdit->textCursor();
    cursor.insertFragment(QTextDocumentFragment(&part));
    m_richEdit->setTextCursor(cursor);
}

void CText::PasteObjects(const QMimeData& data)
{
    // When the copied objects cannot be read, the paste falls back to the RTF of the same data.
    const std::optional<TextClipboard::CopiedPart> copied = TextClipboard::ReadObjects(data);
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
    // The fragment replaces the selection and so begins where the selection begins. With a start
    // of 40, an object at offset 7 gets position 47.
    const int start = m_richEdit->textCursor().selectionStart();
    for (const TextClipboard::CopiedObject& object : copied->objects) {
        if (object.objectData.isEmpty())
            continue;
        CVelmaroCntrItem* item = doc.CreateClientItem(object.objectData);
        // The flag covers the time in which the document has the item but the editor's text has no
        // character for it yet. It is cleared after the fragment has been inserted.
        item->beingCreated = true;
        item->textTarget = quint8(m_kind);
        item->index = EditorIndex();
        item->position = start + object.offset;
        // A side of 0 or less becomes 1 twip and a huge one is cut to kMaxTwips, so that copied
        // data cannot give an object an impossible size.
        const QSize twips(qBound(1, object.twips.width(), kMaxTwips),
                          qBound(1, object.twips.height(), kMaxTwips));
        // The objects are placed in the separate part, so offsets count from its beginning and not
        // from that of the editor's text. If an object cannot be placed, its item is deleted
        // again; otherwise the document would keep an item that no character refers to.
        if (TextObjects::PlaceObject(
                part, object.offset,
                TextObjects::ItemFormat(item->Id(), twips, ItemPicture(*item)))) {
            m_objectData.insert(item->Id(), item->ObjectData());
            made.push_back(item);
        } else {
            doc.DeleteItem(item);
        }
    }
    QTextCursor cursor = m_richEdit->textCursor();
    // The fragment is taken after the loop because it copies the part as it is now, with the
    // objects in place.
    cursor.insertFragment(QTextDocumentFragment(&part));
    m_richEdit->setTextCursor(cursor);
    for (CVelmaroCntrItem* item : made)
        item->beingCreated = false;
    // Asks for the items to be matched with the text again; GetSelectedItem() sets the same flag
    // before it calls GetItems().
    doc.itemsNeedSync = 1;
}

// The files go in one after another, and the caret left behind each picture keeps them in the
// order of the list. A file that gives no picture is reported and the loop goes on with the next.
void CText::PastePictureFiles(const QMimeData& data)
{
    const WaitCursor wait;
    const QList<QUrl> urls = data.urls();
    // Ctrl+Shift on the drop links the pictures to their files.
    PictureFiles::Options options;
    options.link = m_richEdit->LinkingDrop();
    for (const QUrl& url : urls)
        InsertPictureObject(PictureFiles::FromFile(url.toLocalFile(), options), false, AfterInsert::CaretAfter);
}

// The common last step of pasted pictures, dropped files and Insert Object. Callers pass on what
// the conversion gave without checking it: an empty picture is reported here, before an item is
// made or the text is touched.
void CText::InsertPictureObject(const std::optional<PictureFiles::Picture>& picture, bool asIcon, AfterInsert after)
{
    if (!picture) {
        ReportObjectFailure();
        return;
    }
    CVelmaroDoc& doc = Document();
    doc.SetTextTarget(m_kind);
    // The look and the link state are written into the object data itself, not just into the
    // item's fields.
    CVelmaroCntrItem* item = doc.CreateClientItem(CVelmaroCntrItem::PictureObjectData(
        picture->png, asIcon ? CVelmaroCntrItem::kIconAspect : CVelmaroCntrItem::kContentAspect,
        picture->source.IsLink()));
    item->beingCreated = true;
    item->textTarget = quint8(m_kind);
    item->index = EditorIndex();
    // The object's character replaces the selection, so it will stand at the selection's start.
    item->position = m_richEdit->textCursor().selectionStart();
    // InsertItem() computes the size in the text from these two fields, so they must be set before
    // it is called.
    item->width = picture->hundredths.width();
    item->height = picture->hundredths.height();
    // Keeps a copy of the object data under the item's id. OnItemChanged() has to renew it when
    // the item changes.
    m_objectData.insert(item->Id(), item->ObjectData());
    InsertItem(*item, ItemPicture(*item), after);
    item->beingCreated = false;
    doc.itemsNeedSync = 1;
    if (picture->source.IsLink())
        m_links->Refresh();
}

void CText::InsertItem(CVelmaroCntrItem& item, const ObjectPicture& picture, AfterInsert after)
{
    QTextCursor cursor = m_richEdit->textCursor();
    // Starting from the format at the caret, the object's character keeps its surroundings' font
    // and other properties, and the item's id, size and picture are laid over them.
    QTextCharFormat format = cursor.charFormat();
    const QSize twips = TextObjects::TwipsFromHundredths(QSize(item.width, item.height));
    format.merge(TextObjects::ItemFormat(item.Id(), twips, picture));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    // The cursor stands behind the new character; stepping back with the anchor kept selects that
    // one character. This is the selection that SelectedObject() accepts, so Object Properties and
    // Edit apply to the new object at once.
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
    for (const TextClipboard::PasteOffer& offer : offers)
        entries.append(LoadString(offer.textId));
    const std::optional<int> chosen = TextEditorDialogs::Instance().PasteSpecial(this, entries);
    // The index is checked because the dialogs can be replaced through Install(), and a scripted
    // answer need not fit the offers.
    if (!chosen || *chosen < 0 || *chosen >= int(offers.size()))
        return;
    m_pasteKind = offers[size_t(*chosen)].kind;
    // Clears the kind on every way out, also when Paste() throws. If it stayed set, the next
    // ordinary paste would be forced into the kind chosen here.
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
    const std::optional<TextEditorDialogs::InsertChoice> choice = TextEditorDialogs::Instance().InsertObject(this);
    if (!choice || choice->path.isEmpty())
        return;
    const WaitCursor wait;
    PictureFiles::Options options;
    options.link = choice->link;
    options.asIcon = choice->asIcon;
    options.page = choice->page;
    // The icon choice goes two ways: in the options it tells FromFile() what to draw, and as an
    // argument it sets the aspect stored in the object data. A file that cannot be read is
    // reported by InsertPictureObject().
    InsertPictureObject(PictureFiles::FromFile(choice->path, options), choice->asIcon, AfterInsert::SelectObject);
}

void CText::OnEditObject()
{
    if (CVelmaroCntrItem* item = GetSelectedItem())
        m_links->Edit(*item);
}

// Brings the text up to date with a changed item: first the stored object data, then the
// characters that carry its id. The loop does not stop at the first match, so copies of the object
// in the text are renewed too. An id without an item is ignored.
void CText::OnItemChanged(quint64 itemId)
{
    const CVelmaroCntrItem* item = Document().LookupItem(itemId);
    if (!item)
        return;
    m_objectData.insert(itemId, item->ObjectData());
    QTextDocument& document = *m_richEdit->document();
    for (const TextObjects::PlacedItem& placed : TextObjects::PlacedItems(document)) {
        if (TextObjects::ItemId(placed.format) != itemId)
            continue;
        // setCharFormat() below replaces the whole format, so the change is made on a copy of the
        // present one to keep the character's other properties.
        QTextCharFormat format = placed.format;
        TextObjects::SetItemPicture(format, ItemPicture(*item));
        TextObjects::SetSizeInTwips(format, TextObjects::TwipsFromHundredths(QSize(item->width, item->height)));
        // A cursor of its own selects the one character, from 12 to 13 for an object at 12, and
        // leaves the user's caret and selection alone.
        QTextCursor cursor(&document);
        cursor.setPosition(placed.position);
        cursor.setPosition(placed.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

CVelmaroCntrItem* CText::GetSelectedItem()
{
    if (!SelectedObject(m_richEdit->textCursor()))
        return nullptr;
    // The items follow the text first, so that an object brought back has its item again.
    CVelmaroDoc& doc = Document();
    // GetItems() is called for the matching it does, not for its result, and the flag must be set
    // first to ask for it.
    doc.itemsNeedSync = 1;
    doc.GetItems();
    // The format is read again because the matching may have given the object another item id. The
    // result can still be null, so callers check it.
    const std::optional<QTextCharFormat> format = SelectedObject(m_richEdit->textCursor());
    return format ? doc.LookupItem(TextObjects::ItemId(*format)) : nullptr;
}

void CText::OnObjectProperties()
{
    CVelmaroCntrItem* item = GetSelectedItem();
    // Read after GetSelectedItem(), whose matching of items and text may change the format.
    const std::optional<QTextCharFormat> selected = SelectedObject(m_richEdit->textCursor());
    if (!item || !selected)
        return;
    // A picture's scale counts from its own size; another object's from the size it has.
    const auto ownSize = [](const QTextCharFormat& format) {
        const QSize pictureSize = TextObjects::ItemPicture(format).SizeHundredths();
        return pictureSize.isEmpty() ? TextObjects::SizeInTwips(format) : TextObjects::TwipsFromHundredths(pictureSize);
    };
    const QSize shown = TextObjects::SizeInTwips(*selected);
    const QSize own = ownSize(*selected);
    // An empty own size would mean a division by zero in the scale below.
    if (own.isEmpty())
        return;
    TextEditorDialogs::Properties properties;
    // The scale comes from the width alone: 2160 twips shown for an own width of 1440 is 150 per
    // cent. A result of 5 is raised to 10 and one of 700 lowered to 500, the limits of the
    // dialog's box.
    properties.scale = qBound(TextEditorDialogs::kMinScale, int(std::lround(kPercent * double(shown.width()) / own.width())),
                              TextEditorDialogs::kMaxScale);
    properties.asIcon = item->DrawAspect() == CVelmaroCntrItem::kIconAspect;
    properties.picture = ObjectLinks::IsPicture(*item);
    if (item->IsLinked())
        properties.linkSource = item->Source().value_or(PictureSource()).link;
    // The box runs its own event loop and Update Now works on the document meanwhile, so the item
    // is remembered by its id and looked up again, both in the callback and after the box has
    // closed.
    const quint64 itemId = item->Id();
    const auto updateNow = [this, itemId] {
        RunReported([&] {
            if (CVelmaroCntrItem* linked = Document().LookupItem(itemId))
                m_links->UpdateNow(*linked);
        });
    };
    const std::optional<TextEditorDialogs::PropertiesChoice> chosen =
        TextEditorDialogs::Instance().ObjectProperties(this, properties, updateNow);
    item = Document().LookupItem(itemId);
    if (!chosen || !item)
        return;

    // The link command and the look first: they may give the picture another own size.
    using LinkCommand = TextEditorDialogs::LinkCommand;
    // The item is asked again whether it is linked, since the answer from before the box opened
    // may no longer hold. A link command for anything but a linked picture is dropped.
    switch (properties.picture && item->IsLinked() ? chosen->link : LinkCommand::None) {
    case LinkCommand::ChangeSource: m_links->ChangeSource(*item, chosen->newSource); break;
    case LinkCommand::BreakLink: m_links->BreakLink(*item); break;
    case LinkCommand::None: break;
    }
    const bool lookChanged = properties.picture && chosen->asIcon != properties.asIcon;
    if (lookChanged)
        m_links->ShowAsIcon(*item, chosen->asIcon);
    // A picture shown the other way keeps its own size unless another scale was asked for.
    if (lookChanged && chosen->scale == properties.scale)
        return;
    // Bounded again because installed dialogs other than Qt's may return any number.
    const int percent = qBound(TextEditorDialogs::kMinScale, chosen->scale, TextEditorDialogs::kMaxScale);
    QTextCursor cursor = m_richEdit->textCursor();
    // The link command and the change of look can rewrite the object's format, so the one read
    // before the box opened is out of date. If the object is no longer selected alone, the scale
    // is not applied.
    const std::optional<QTextCharFormat> now = SelectedObject(cursor);
    if (!now)
        return;
    // The percentage applies to the own size, not to the size shown, so repeated changes do not
    // add up: 1440 by 720 twips at 150 per cent become 2160 by 1080 whatever the scale was before.
    const QSize base = ownSize(*now);
    QTextCharFormat format = *now;
    TextObjects::SetSizeInTwips(format, {qBound(1, MulDiv(base.width(), percent, kPercent), kMaxTwips),
                                         qBound(1, MulDiv(base.height(), percent, kPercent), kMaxTwips)});
    // The cursor still selects just the object's character, so the format reaches nothing else,
    // and setting the cursor back keeps the object selected.
    cursor.setCharFormat(format);
    m_richEdit->setTextCursor(cursor);
    Document().itemsNeedSync = 1;
}
