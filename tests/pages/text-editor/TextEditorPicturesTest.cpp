// Pictures in the text editor: each is an item of the document, tied to its text by kind, index
// and character position, kept through closing and reopening, made by Insert Object, a paste or a
// drop, and gone when it leaves the text; the items of other texts are never touched.
#include "pages/TextEditorFixture.h"

#include "pages/text-editor/TextClipboard.h"
#include "pages/text-editor/TextCommandIds.h"
#include "pages/text-editor/TextEditorStrings.h"
#include "platform/strings/RtfPlainText.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/rich-text/TextObjects.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QtEndian>

#include <algorithm>

namespace {

using TextClipboard::PasteKind;

// The stored data of an object of another program: the framework's fields, then a compound file.
QByteArray ForeignObjectData()
{
    // The result is 64 bytes: 12 bytes of filler, a length of 4 bytes, and a storage of 8 + 40 =
    // 48 bytes whose size that length gives. The storage has no real content, so nothing can be
    // drawn from it.
    QByteArray data(12, '\x01');
    const QByteArray storage = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(40, 'x');
    // The length is stored low byte first whatever the machine, so the bytes are the same
    // everywhere.
    const quint32 size = qToLittleEndian(quint32(storage.size()));
    data.append(reinterpret_cast<const char*>(&size), sizeof size);
    return data + storage;
}

// The helpers look at a picture from its two sides. Objects reads the placed characters in the
// open editor, ItemsOf reads the items the document holds, and the tests compare the two by item
// id and position.
struct Pictures : TextEditorFixture {
    // The item objects of the open editor: position and item id.
    std::vector<std::pair<int, quint64>> Objects(CText* editor) const
    {
        std::vector<std::pair<int, quint64>> objects;
        for (const TextObjects::PlacedItem& placed : TextObjects::PlacedItems(*editor->RichEdit().document()))
            objects.emplace_back(placed.position, TextObjects::ItemId(placed.format));
        return objects;
    }
    // The default index of -1 is that of a text which exists once, such as the cover page. Texts
    // of sections and chapters need their number.
    std::vector<CVelmaroCntrItem*> ItemsOf(int kind, int index = -1)
    {
        std::vector<CVelmaroCntrItem*> items;
        for (const auto& item : doc->GetItems()) {
            // The document keeps ownership, so these pointers are good only until the item is
            // deleted. Tests that delete one keep its id or its bytes instead.
            if (item->textTarget == kind && item->index == index)
                items.push_back(item.get());
        }
        return items;
    }

    // What a copy of the editor's selection puts on the clipboard.
    static QMimeData* Copy(CText* editor)
    {
        // The cast relies on the fixture opening its editors as TestText. The caller has to delete
        // the data returned, and the tests do so with a unique_ptr.
        return static_cast<TestText*>(editor)->ClipboardData(editor->RichEdit().textCursor());
    }
};

TEST_F(Pictures, AnInsertedPictureComesBackAtItsCharacter)
{
    doc->coverText = QStringLiteral("abcdef");
    CText* editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    Select(editor, 3, 3);
    // The file is queued before the command is sent, because the scripted dialog answers while the
    // command runs.
    dialogs->InsertFile(WritePicture(QStringLiteral("picture.png"), {48, 24}, Qt::blue));
    editor->OnCmdMsg(ID_OLE_INSERT_NEW);
    // A picture is a single character of the text, U+FFFC, so it counts as one position in
    // selections and in the item's stored position.
    EXPECT_EQ(editor->RichEdit().toPlainText(), QString::fromUtf16(u"abc\uFFFCdef"));
    Close(editor);

    const std::vector<CVelmaroCntrItem*> items = ItemsOf(TextTargetCoverPage);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->position, 3);
    // Sizes are in hundredths of a millimetre, 2540 to the inch, with 96 pixels to the inch: 48
    // pixels give 1270 and 24 give 635.
    EXPECT_EQ(items[0]->width, 48 * 2540 / 96);
    EXPECT_EQ(items[0]->height, 24 * 2540 / 96);
    EXPECT_EQ(QImage::fromData(items[0]->PictureData()).size(), QSize(48, 24));
    EXPECT_EQ(RtfToPlainText(doc->coverText), QStringLiteral("abc def")) << "the text keeps a placeholder";

    editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(Objects(editor).size(), 1u);
    // The same id shows that reopening ties the character to the item already there and does not
    // make a second one.
    EXPECT_EQ(Objects(editor)[0], std::make_pair(3, items[0]->Id()));
    EXPECT_EQ(editor->RichEdit().toPlainText(), QString::fromUtf16(u"abc\uFFFCdef"));
    Close(editor);
    // Closing without a change must not add an item either.
    EXPECT_EQ(ItemsOf(TextTargetCoverPage).size(), 1u);
}

TEST_F(Pictures, ADeletedPictureLosesItsItemAndOtherTextsKeepTheirs)
{
    doc->AddSection();
    doc->GetSection(1).textAtEnd = QStringLiteral("one two");
    // The id is kept and not the pointer, because this item will be destroyed and may then only be
    // looked up.
    const quint64 deleted = PictureItem(TextTargetSectionEnd, 1, 1)->Id();
    CVelmaroCntrItem* kept = PictureItem(TextTargetSectionEnd, 1, 4);
    // The neighbours are chosen close to the text being edited: the same kind with another index,
    // or the same index with another kind. An update that compared one of the two alone would
    // change some of them.
    const std::vector<CVelmaroCntrItem*> others = {
        PictureItem(TextTargetSectionEnd, 0, 1),       PictureItem(TextTargetSectionEnd, 2, 1),
        PictureItem(TextTargetSectionBeginning, 1, 1), PictureItem(TextTargetPrefaceChapter, 1, 1),
        PictureItem(TextTargetCoverPage, -1, 0),       PictureItem(TextTargetStaffLine, 1, 0),
    };
    CVelmaroCntrItem* foreign = doc->CreateClientItem(ForeignObjectData());
    foreign->textTarget = TextTargetPostscriptChapter;
    foreign->index = 0;
    // This item gets no kind, index or position. Closing any text adopts it, which the last checks
    // of the test show.
    CVelmaroCntrItem* untied = doc->CreateClientItem(ForeignObjectData());
    const QByteArray foreignBytes = foreign->ObjectData();
    // The values are copied out, since the items themselves are live and would change along with
    // any mistake.
    std::vector<std::tuple<quint8, int, int>> before;
    for (const CVelmaroCntrItem* item : others)
        before.emplace_back(item->textTarget, item->index, item->position);

    // The host's section has to agree with the text passed to Open, as the items are tied to the
    // section by its number.
    host->section = 1;
    CText* editor = Open(TextTargetSectionEnd, doc->GetSection(1).textAtEnd);
    ASSERT_NE(editor, nullptr);
    // Two and not three: the item without a text is not placed in the editor when it opens.
    ASSERT_EQ(Objects(editor).size(), 2u);
    Select(editor, 1, 2);
    editor->RichEdit().textCursor().removeSelectedText();
    Close(editor);

    const std::vector<CVelmaroCntrItem*> items = ItemsOf(TextTargetSectionEnd, 1);
    EXPECT_EQ(items.size(), 2u) << "the picture kept and the item that had no text";
    EXPECT_NE(std::find(items.begin(), items.end(), kept), items.end());
    // Deleting the one character at 1 moves the picture from 4 to 3, and the item has to be told
    // of it when the text is closed.
    EXPECT_EQ(kept->position, 3) << "the position follows the text";
    EXPECT_EQ(doc->LookupItem(deleted), nullptr);
    for (size_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(std::make_tuple(others[i]->textTarget, others[i]->index, others[i]->position), before[i]) << i;
        EXPECT_NE(doc->LookupItem(others[i]->Id()), nullptr) << i;
    }
    EXPECT_EQ(foreign->textTarget, TextTargetPostscriptChapter);
    EXPECT_EQ(foreign->ObjectData(), foreignBytes);
    EXPECT_EQ(untied->textTarget, TextTargetSectionEnd) << "an item without a text is tied to the text closed";
    EXPECT_EQ(untied->index, 1);
}

TEST_F(Pictures, TextAndRtfPastesMakeNoItemAndAPictureMakesOne)
{
    CText* editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    auto* text = static_cast<TestText*>(editor);

    QMimeData plain;
    plain.setText(QStringLiteral("plain"));
    text->Paste(plain);
    QMimeData rtf;
    rtf.setData(TextClipboard::kRtfMimeType, "{\\rtf1\\b bold\\b0}");
    // With both formats present the RTF is taken, so this text must not turn up in the editor.
    rtf.setText(QStringLiteral("ignored"));
    text->Paste(rtf);
    EXPECT_EQ(editor->RichEdit().toPlainText(), QStringLiteral("plainbold"));
    EXPECT_TRUE(doc->GetItems().empty());

    QMimeData picture;
    // A picture can arrive as a decoded image or as the bytes of a PNG. Both ways have to make an
    // item.
    picture.setImageData(QImage::fromData(PngPicture({30, 30}, Qt::red)));
    text->Paste(picture);
    QMimeData pictureBytes;
    pictureBytes.setData(QStringLiteral("image/png"), PngPicture({10, 20}, Qt::red));
    text->Paste(pictureBytes);
    EXPECT_EQ(doc->GetItems().size(), 2u);
    EXPECT_EQ(Objects(editor).size(), 2u);

    messages->messages.clear();
    QMimeData unreadable;
    unreadable.setData(QStringLiteral("image/png"), "not a picture");
    // The kind is judged by the format offered, not by the bytes. Unreadable data therefore still
    // counts as a picture, and the failure appears only when it is pasted.
    EXPECT_EQ(TextClipboard::PasteKindOf(unreadable), PasteKind::Picture);
    text->Paste(unreadable);
    ASSERT_EQ(messages->messages.size(), 1u) << "a picture that cannot be pasted is reported";
    EXPECT_EQ(messages->messages[0].text, QStringLiteral("Failed to create object."));
    // The failed paste must leave no half-made item behind.
    EXPECT_EQ(doc->GetItems().size(), 2u);

    // The fixture's directory is written with this-> because a local variable further down has the
    // same name.
    const QString notes = this->files.filePath(QStringLiteral("notes.txt"));
    QFile notesFile(notes);
    ASSERT_TRUE(notesFile.open(QIODevice::WriteOnly));
    notesFile.write("words");
    notesFile.close();
    QMimeData files;
    // One drop carries a good file and a bad one. The bad one gives a message and does not stop
    // the good one from being inserted.
    files.setUrls({QUrl::fromLocalFile(WritePicture(QStringLiteral("picture.png"), {5, 5}, Qt::blue)), QUrl::fromLocalFile(notes)});
    messages->messages.clear();
    text->Paste(files);
    EXPECT_EQ(doc->GetItems().size(), 3u) << "a picture file dropped becomes a picture";
    EXPECT_EQ(messages->messages.size(), 1u) << "a file that is no picture is reported";
    Close(editor);
    EXPECT_EQ(ItemsOf(TextTargetCoverPage).size(), 3u);
}

TEST_F(Pictures, APictureCopiedFromTheCoverBecomesAnItemOfASectionText)
{
    doc->coverText = QStringLiteral("ab");
    CVelmaroCntrItem* cover = PictureItem(TextTargetCoverPage, -1, 1, {33, 11});
    CText* editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    // The selection holds the letter and the picture, since the picture is the one character at
    // position 1.
    Select(editor, 0, 2);
    std::unique_ptr<QMimeData> copied(Copy(editor));
    ASSERT_TRUE(copied);
    Select(editor, 1, 2);
    std::unique_ptr<QMimeData> pictureAlone(Copy(editor));
    EXPECT_TRUE(pictureAlone->hasImage()) << "a picture alone goes to the clipboard as a picture too";
    // The plain text leaves out the picture's character, so another program does not receive a
    // stray U+FFFC.
    EXPECT_EQ(copied->text(), QStringLiteral("a"));
    // The editor is closed before the paste: the copied data has to carry all it needs without the
    // editor it came from.
    Close(editor);

    doc->GetSection(1).textAtEnd = QStringLiteral("xyz");
    host->section = 1;
    editor = Open(TextTargetSectionEnd, doc->GetSection(1).textAtEnd);
    ASSERT_NE(editor, nullptr);
    Select(editor, 1, 1);
    static_cast<TestText*>(editor)->Paste(*copied);
    // Pasting after "x" puts the "a" at 1 and the picture at 2, which is the position the new item
    // must have.
    EXPECT_EQ(editor->RichEdit().toPlainText(), QString::fromUtf16(u"xa\uFFFCyz"));
    Close(editor);

    const std::vector<CVelmaroCntrItem*> section = ItemsOf(TextTargetSectionEnd, 1);
    ASSERT_EQ(section.size(), 1u);
    // The copy gets an item of its own. If both texts shared one, deleting the picture from the
    // section would take it from the cover.
    EXPECT_NE(section[0], cover);
    EXPECT_EQ(section[0]->position, 2);
    EXPECT_EQ(section[0]->PictureData(), cover->PictureData()) << "the same picture";
    EXPECT_EQ(section[0]->width, cover->width);
    EXPECT_EQ(ItemsOf(TextTargetCoverPage).size(), 1u) << "the cover keeps its own";
}

TEST_F(Pictures, AForeignObjectShowsAsABoxKeepsItsBytesMovesAndCanBeDeleted)
{
    doc->coverText = QStringLiteral("a b c");
    CVelmaroCntrItem* foreign = doc->CreateClientItem(ForeignObjectData());
    foreign->textTarget = TextTargetCoverPage;
    foreign->index = -1;
    foreign->position = 1;
    // One inch by half an inch: 2540 and 1270 hundredths of a millimetre are 1440 and 720 twips,
    // the size expected of the box.
    foreign->width = 2540;
    foreign->height = 1270;
    const QByteArray bytes = foreign->ObjectData();

    CText* editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    const std::vector<TextObjects::PlacedItem> placed = TextObjects::PlacedItems(*editor->RichEdit().document());
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_FALSE(TextObjects::ItemPicture(placed[0].format).HasPicture()) << "a framed box";
    EXPECT_EQ(TextObjects::SizeInTwips(placed[0].format), QSize(1440, 720)) << "of its stored size";

    // Moved: cut and pasted after "c".
    Select(editor, 1, 2);
    // A cut is done in its two steps, copying and then removing. The bytes have to travel in the
    // copied data, because the removal takes the object out of the text.
    std::unique_ptr<QMimeData> cut(Copy(editor));
    editor->RichEdit().textCursor().removeSelectedText();
    // The position counts the text as it is after the cut. The pasted object lands exactly there,
    // so the item is expected at 4.
    Select(editor, 4, 4);
    static_cast<TestText*>(editor)->Paste(*cut);
    Close(editor);
    std::vector<CVelmaroCntrItem*> items = ItemsOf(TextTargetCoverPage);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->position, 4);
    // The program cannot draw this object, so its bytes must come through the move unchanged for
    // the one that made it.
    EXPECT_EQ(items[0]->ObjectData(), bytes) << "its bytes go with it";
    EXPECT_EQ(items[0]->width, 2540);

    editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    Select(editor, 4, 5);
    editor->RichEdit().textCursor().removeSelectedText();
    Close(editor);
    EXPECT_TRUE(ItemsOf(TextTargetCoverPage).empty());
}

TEST_F(Pictures, UndoBringsADeletedPictureBackWithAnItem)
{
    doc->coverText = QStringLiteral("ab");
    CVelmaroCntrItem* item = PictureItem(TextTargetCoverPage, -1, 1);
    // The bytes are copied now because the item is gone as soon as its character is deleted, and
    // its pointer must not be used after that.
    const QByteArray bytes = item->ObjectData();
    CText* editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    Select(editor, 1, 2);
    editor->RichEdit().textCursor().removeSelectedText();
    // This is checked before the text is closed: a deletion reaches the document at once, not
    // first at closing.
    EXPECT_TRUE(ItemsOf(TextTargetCoverPage).empty()) << "the document follows the text";
    editor->OnCmdMsg(ID_TEXT_UNDO);
    Close(editor);
    const std::vector<CVelmaroCntrItem*> items = ItemsOf(TextTargetCoverPage);
    ASSERT_EQ(items.size(), 1u);
    // The item is compared by its bytes and position and not by its pointer, as the undo has to
    // make an item again after the first one was deleted.
    EXPECT_EQ(items[0]->ObjectData(), bytes);
    EXPECT_EQ(items[0]->position, 1);
}

TEST_F(Pictures, ObjectPropertiesScaleTheSelectedPicture)
{
    doc->coverText = QStringLiteral("ab");
    PictureItem(TextTargetCoverPage, -1, 1, {40, 20});
    CText* editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    // A new update object is made for each question, so an earlier answer cannot carry over.
    const auto enabled = [editor] {
        CommandUpdate update(ID_OLE_EDIT_PROPERTIES);
        editor->OnUpdateCmdUI(update);
        return update.IsEnabled();
    };
    // The letter "a" alone is selected, so there is no object for the commands to work on.
    Select(editor, 0, 1);
    EXPECT_FALSE(enabled());
    const std::unique_ptr<QMenu> plainMenu(editor->MakeContextMenu());
    ASSERT_EQ(plainMenu->actions().size(), 5);
    EXPECT_EQ(plainMenu->actions()[0]->text(), QStringLiteral("Paste Special..."));
    EXPECT_EQ(plainMenu->actions()[1]->text(), QStringLiteral("Insert Object..."));
    EXPECT_TRUE(plainMenu->actions()[2]->isSeparator());
    EXPECT_EQ(plainMenu->actions()[3]->text(), QStringLiteral("&Edit"));
    EXPECT_EQ(plainMenu->actions()[4]->text(), QStringLiteral("Object P&roperties..."));
    EXPECT_FALSE(plainMenu->actions()[3]->isEnabled());
    EXPECT_FALSE(plainMenu->actions()[4]->isEnabled());

    Select(editor, 1, 2);
    EXPECT_TRUE(enabled());
    // The menu is built again because its entries are enabled for the selection at the time it is
    // made.
    const std::unique_ptr<QMenu> objectMenu(editor->MakeContextMenu());
    EXPECT_TRUE(objectMenu->actions()[3]->isEnabled()) << "a picture opens in another program";
    EXPECT_TRUE(objectMenu->actions()[4]->isEnabled());
    // Answers are queued before the command, as with the other scripted dialogs. The first number
    // is the scale in per cent.
    dialogs->objectProperties.push_back(ScriptedTextEditorDialogs::PropertiesAnswer{250, std::nullopt, TextEditorDialogs::LinkCommand::None, QString()});
    editor->OnCmdMsg(ID_OLE_EDIT_PROPERTIES);
    EXPECT_EQ(dialogs->objectPropertiesScale, 100);
    dialogs->objectProperties.push_back(ScriptedTextEditorDialogs::PropertiesAnswer{900, std::nullopt, TextEditorDialogs::LinkCommand::None, QString()});
    editor->OnCmdMsg(ID_OLE_EDIT_PROPERTIES);
    // The second dialog opens at 250, not at 100: the scale is measured against the picture's
    // original size and not against its present one.
    EXPECT_EQ(dialogs->objectPropertiesScale, 250);
    Close(editor);
    const std::vector<CVelmaroCntrItem*> items = ItemsOf(TextTargetCoverPage);
    ASSERT_EQ(items.size(), 1u);
    // 900 per cent is cut to 500. A width of 40 pixels is 1058 units, times 5 gives 5290; a height
    // of 20 is 529, giving 2645. The tolerance of 5 covers rounding before the multiplication.
    EXPECT_NEAR(items[0]->width, 40 * 2540 / 96 * 5, 5) << "at most 500 per cent";
    EXPECT_NEAR(items[0]->height, 20 * 2540 / 96 * 5, 5);
}

TEST_F(Pictures, PasteSpecialOffersWhatTheClipboardHolds)
{
    struct Case {
        const char* name;
        bool text;
        bool rtf;
        bool picture;
        bool objects;
        std::vector<PasteKind> offered;
        PasteKind paste;
    };
    // An ordinary paste prefers the editor's own objects format, but the list offered never names
    // it. The last two filled rows differ by the picture alone: with it, Picture takes the place
    // of Rtf in the list.
    const Case cases[] = {
        {"text", true, false, false, false, {PasteKind::Text}, PasteKind::Text},
        {"rtf", true, true, false, false, {PasteKind::Rtf, PasteKind::Text}, PasteKind::Rtf},
        {"picture", false, false, true, false, {PasteKind::Picture}, PasteKind::Picture},
        {"a copied picture", true, true, true, true, {PasteKind::Picture, PasteKind::Text}, PasteKind::Objects},
        {"copied text with pictures", true, true, false, true, {PasteKind::Rtf, PasteKind::Text}, PasteKind::Objects},
        {"nothing", false, false, false, false, {}, PasteKind::None},
    };
    for (const Case& c : cases) {
        QMimeData data;
        if (c.text)
            data.setText(QStringLiteral("t"));
        if (c.rtf)
            data.setData(TextClipboard::kRtfMimeType, "{\\rtf1 t}");
        if (c.picture)
            data.setImageData(QImage::fromData(PngPicture({2, 2}, Qt::red)));
        // Empty data is enough, since it is the presence of the format that decides here.
        if (c.objects)
            data.setData(TextClipboard::kObjectsMimeType, QByteArray());
        std::vector<PasteKind> offered;
        for (const TextClipboard::PasteOffer& offer : TextClipboard::PasteSpecialOffers(data))
            offered.push_back(offer.kind);
        EXPECT_EQ(offered, c.offered) << c.name;
        EXPECT_EQ(TextClipboard::PasteKindOf(data), c.paste) << c.name;
    }
    // The text before the line break is the entry's name and the text after it describes the
    // result, so both parts and the break have to stay in the string.
    EXPECT_EQ(LoadString(IDS_PASTE_RTF), QStringLiteral("Rich Text (RTF)\ntext with font and paragraph formatting"));
    EXPECT_EQ(LoadString(IDS_PASTE_TEXT), QStringLiteral("Unformatted Text\ntext without any formatting"));
}

TEST_F(Pictures, PasteSpecialPastesTheEntryChosen)
{
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(QStringLiteral("words"));
    data->setImageData(QImage::fromData(PngPicture({8, 8}, Qt::red)));
    QApplication::clipboard()->setMimeData(data);
    CText* editor = Open(TextTargetCoverPage, doc->coverText);
    ASSERT_NE(editor, nullptr);
    CommandUpdate update(ID_EDIT_PASTE_SPECIAL);
    editor->OnUpdateCmdUI(update);
    EXPECT_TRUE(update.IsEnabled());

    // The answer is an index into the entries shown. They are in the order picture, text, so 1 is
    // the text.
    dialogs->pasteSpecial.push_back(1);
    editor->OnCmdMsg(ID_EDIT_PASTE_SPECIAL);
    EXPECT_EQ(dialogs->pasteSpecialEntries, QStringList({LoadString(IDS_PASTE_PICTURE), LoadString(IDS_PASTE_TEXT)}));
    EXPECT_EQ(editor->RichEdit().toPlainText(), QStringLiteral("words"))
        << "the text, though a paste takes the picture";
    dialogs->pasteSpecial.push_back(0);
    editor->OnCmdMsg(ID_EDIT_PASTE_SPECIAL);
    EXPECT_EQ(Objects(editor).size(), 1u);
    // No value stands for Cancel. The text is compared afterwards to show that the picture pasted
    // before is still the last thing in it.
    dialogs->pasteSpecial.push_back(std::nullopt);
    editor->OnCmdMsg(ID_EDIT_PASTE_SPECIAL);
    EXPECT_EQ(editor->RichEdit().toPlainText(), QString::fromUtf16(u"words\uFFFC")) << "Cancel pastes nothing";
    Close(editor);
    // The clipboard is shared by the whole process, so it is emptied to keep this data out of
    // other tests.
    QApplication::clipboard()->clear();
}

TEST(TextDrops, ADropMovesCtrlCopiesAndCtrlShiftLinks)
{
    const Qt::DropActions both = Qt::CopyAction | Qt::MoveAction;
    struct Case {
        Qt::KeyboardModifiers modifiers;
        Qt::DropActions allowed;
        Qt::DropAction proposed;
        Qt::DropAction effect;
    };
    // Where the effect asked for is allowed, the proposed action differs from it, which shows that
    // the keys decide. In the rows where it is not allowed, such as Ctrl+Shift without a link or
    // Ctrl with moving alone, the result equals the proposed action.
    const Case cases[] = {
        {Qt::NoModifier, both, Qt::CopyAction, Qt::MoveAction},
        {Qt::ShiftModifier, both, Qt::CopyAction, Qt::MoveAction},
        {Qt::ControlModifier, both, Qt::MoveAction, Qt::CopyAction},
        {Qt::ControlModifier | Qt::ShiftModifier, both | Qt::LinkAction, Qt::CopyAction, Qt::LinkAction},
        {Qt::ControlModifier | Qt::ShiftModifier, both, Qt::MoveAction, Qt::MoveAction},
        {Qt::NoModifier, Qt::CopyAction, Qt::CopyAction, Qt::CopyAction},
        {Qt::ControlModifier, Qt::MoveAction, Qt::MoveAction, Qt::MoveAction},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextClipboard::DropEffect(c.modifiers, c.allowed, c.proposed), c.effect) << int(c.modifiers);
}

} // namespace
