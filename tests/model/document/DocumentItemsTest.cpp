/*
 * Checks that a document keeps its embedded objects through saving and loading, and that its item
 * list follows a text being edited. The storage tests build object bytes by hand and compare whole
 * byte arrays, because the objects must survive unchanged. The synchronisation tests attach a
 * FakeEditedText with SetEditedText; setting itemsNeedSync then makes the next GetItems match the
 * items to the text's objects. The document owns the items, so the raw pointers held here last
 * only until a synchronisation removes their item.
 */
#include "model/DocumentBytes.h"
#include "model/document/EditedText.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "support/ByteBuilder.h"
#include "support/PngPicture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// An object as the framework stores it: its fields (kind, number, aspect, moniker and, when
// further is set, four bytes more), then the size of its storage and a compound-file image.
QByteArray FrameworkObject(uint32_t number, bool further = false)
{
    // The fixed fields take 12 bytes, so the storage size is at offset 12 and the storage at 16,
    // or four bytes later when further is set. Tests below patch bytes at these offsets, so a new
    // field here moves them.
    ByteBuilder b;
    b.u32(0x00000002).u32(number).u16(1).u16(0);
    if (further)
        b.u32(0xCAFEF00D);
    constexpr uint32_t kStorageBytes = 600;
    b.u32(kStorageBytes).bytes({0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1});
    // Starts at 8 because the signature is already written and counts towards the 600 bytes.
    // Mixing in the number makes the objects differ, so that swapped contents are noticed.
    for (uint32_t i = 8; i < kStorageBytes; ++i)
        b.u8(uint8_t(i * 7 + number));
    return b;
}

QByteArray Png() { return PngPicture({4, 3}, Qt::darkCyan); }


// The bytes of a document's header alone, to follow a hand-built item list.
QByteArray HeaderOf(CVelmaroDoc& doc)
{
    // A stored document begins with a four-byte item count, which is cut off here. The document
    // must have no items, or their bytes would be left in front of the header.
    const QByteArray all = StoreDocument(doc);
    return all.mid(4);
}

CVelmaroCntrItem* AddItem(CVelmaroDoc& doc, const QByteArray& data, quint8 target, int index, int position = 0)
{
    CVelmaroCntrItem* item = doc.CreateClientItem(data);
    item->textTarget = target;
    item->index = index;
    item->position = position;
    return item;
}

TEST(DocumentItems, ItemsKeepTheirStoredObjectsByteForByte)
{
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const QByteArray png = Png();
    CVelmaroCntrItem* framework = AddItem(doc, FrameworkObject(1), TextTargetSectionBeginning, 2, 17);
    framework->width = 2540;
    framework->height = 1270;
    AddItem(doc, CVelmaroCntrItem::PictureObjectData(png), TextTargetCoverPage, 0, 3);
    AddItem(doc, FrameworkObject(3, true), TextTargetStaffLine, 1, 4);
    doc.CreateClientItem();

    const QByteArray first = StoreDocument(doc);
    CVelmaroDoc read;
    LoadDocument(first, read);
    const auto& items = read.GetItems();
    ASSERT_EQ(items.size(), 3u) << "the item without an object is not stored";
    EXPECT_EQ(items[0]->ObjectData(), FrameworkObject(1));
    EXPECT_EQ(items[0]->textTarget, TextTargetSectionBeginning);
    EXPECT_EQ(items[0]->index, 2);
    EXPECT_EQ(items[0]->position, 17);
    EXPECT_EQ(items[0]->width, 2540);
    EXPECT_EQ(items[0]->height, 1270);
    EXPECT_TRUE(items[0]->PictureData().isEmpty());
    EXPECT_EQ(items[1]->PictureData(), png);
    EXPECT_EQ(QImage::fromData(items[1]->PictureData()).size(), QSize(4, 3));
    EXPECT_EQ(items[2]->ObjectData(), FrameworkObject(3, true));
    EXPECT_EQ(StoreDocument(read), first);
}

TEST(DocumentItems, ReadsAHandBuiltItemListAndWritesVersion1)
{
    CVelmaroDoc empty;
    ASSERT_TRUE(empty.OnNewDocument());
    const QByteArray header = HeaderOf(empty);
    const char kClassName[] = "CVelmaroCntrItem";
    ByteBuilder b;
    // A count of 1, then the class record as MFC archives write it: the tag 0xFFFF for a class not
    // met before, a schema number, the name's length and the name without its closing zero.
    b.u32(1).u16(0xFFFF).u16(0).u16(uint16_t(sizeof kClassName - 1)).raw(QByteArray(kClassName));
    b.raw(FrameworkObject(9)).u16(7).u8(TextTargetPrefaceChapter).u32(1).u32(42).u32(100).u32(200);
    b.raw(header);

    CVelmaroDoc doc;
    LoadDocument(b, doc);
    const auto& items = doc.GetItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->itemVersion, 7);
    EXPECT_EQ(items[0]->textTarget, TextTargetPrefaceChapter);
    EXPECT_EQ(items[0]->index, 1);
    EXPECT_EQ(items[0]->position, 42);
    EXPECT_EQ(items[0]->width, 100);
    EXPECT_EQ(items[0]->height, 200);

    QByteArray expected = b;
    // The version follows 4 bytes of count, 6 of class record, the 16-character name and the
    // object of 616 bytes, which puts it at 642. Setting its low byte is enough, as the 7 it
    // replaces has a zero high byte.
    const qsizetype version = 4 + 6 + qsizetype(sizeof kClassName - 1) + FrameworkObject(9).size();
    expected[version] = 1;
    EXPECT_EQ(StoreDocument(doc), expected);
}

TEST(DocumentItems, UnrecognisedObjectsRefuseTheFile)
{
    struct Case {
        const char* name;
        QByteArray object;
    };
    QByteArray wrongSignature = FrameworkObject(1);
    wrongSignature[16] = 'X';
    QByteArray tooShort = FrameworkObject(1);
    // Bytes 12 and 13 are the low half of the storage size, 600 or 0x0258. They now give 8, just
    // the length of the signature.
    tooShort[12] = 8;
    tooShort[13] = 0;
    const Case cases[] = {
        {"no storage signature", wrongSignature},
        {"a storage ending inside its own fields", tooShort},
        {"too short for any object", QByteArray(20, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVelmaroDoc doc;
        AddItem(doc, c.object, TextTargetCoverPage, 0);
        // Written outside the try block: storing takes the bytes as they are, and only the reading
        // may raise the expected exception.
        const QByteArray bytes = StoreDocument(doc);
        CVelmaroDoc read;
        try {
            LoadDocument(bytes, read);
            FAIL() << "an unknown object was read";
        } catch (const ArchiveException& e) {
            EXPECT_TRUE(e.Message().startsWith("Unexpected file format."));
        }
    }
}

// A text open in an editor, with its objects.
class FakeEditedText : public EditedText {
public:
    FakeEditedText(quint8 target, int section, int chapter) : m_target(target), m_section(section), m_chapter(chapter) {}

    quint8 TextTarget() const override { return m_target; }
    int SectionIndex() const override { return m_section; }
    int ChapterIndex() const override { return m_chapter; }
    int ObjectCount() const override { return int(objects.size()); }
    std::optional<Object> GetObject(int i) const override
    {
        if (unavailable == i)
            return std::nullopt;
        return objects[size_t(i)];
    }
    // Writes the item's id into the object, which is how a later synchronisation recognises it.
    void BindObject(int i, quint64 itemId) override { objects[size_t(i)].itemId = itemId; }

    std::vector<Object> objects;
    int unavailable = -1;

private:
    quint8 m_target;
    int m_section;
    int m_chapter;
};

EditedText::Object ObjectOf(const CVelmaroCntrItem* item, int position)
{
    return {item->Id(), {}, position, 10, 20};
}

// GetItems carries out a pending synchronisation, so calling this is also what triggers it.
std::vector<const CVelmaroCntrItem*> Survivors(CVelmaroDoc& doc)
{
    std::vector<const CVelmaroCntrItem*> items;
    for (const auto& item : doc.GetItems())
        items.push_back(item.get());
    return items;
}

TEST(DocumentItems, SynchronisationFollowsTheEditedText)
{
    CVelmaroDoc doc;
    // The text opened below is the beginning of section 2, so items of another section or target
    // are left alone, even staffPicture with its index of 2. An item without an object, or one
    // still being created, is spared too.
    CVelmaroCntrItem* kept = AddItem(doc, FrameworkObject(1), TextTargetSectionBeginning, 2, 5);
    CVelmaroCntrItem* deleted = AddItem(doc, FrameworkObject(2), TextTargetSectionBeginning, 2, 9);
    CVelmaroCntrItem* otherSection = AddItem(doc, FrameworkObject(3), TextTargetSectionBeginning, 1, 0);
    CVelmaroCntrItem* cover = AddItem(doc, FrameworkObject(4), TextTargetCoverPage, 0, 0);
    CVelmaroCntrItem* staffPicture = AddItem(doc, FrameworkObject(5), TextTargetStaffLine, 2, 1);
    CVelmaroCntrItem* withoutObject = AddItem(doc, {}, TextTargetSectionBeginning, 2, 0);
    CVelmaroCntrItem* beingCreated = AddItem(doc, FrameworkObject(6), TextTargetSectionBeginning, 2, 0);
    beingCreated->beingCreated = true;

    FakeEditedText text(TextTargetSectionBeginning, 2, 0);
    // The id 0 marks an object that has no item yet; the document creates one and reports its id
    // through BindObject.
    text.objects = {ObjectOf(kept, 6), {0, CVelmaroCntrItem::PictureObjectData(Png()), 30, 500, 600}};
    doc.SetEditedText(&text);
    // The drawing of staff pictures sets its own target while the text is open.
    doc.SetTextTarget(TextTargetStaffLine);
    doc.itemsNeedSync = 1;

    const auto items = Survivors(doc);
    EXPECT_EQ(doc.itemsNeedSync, 0);
    // Seven items less the deleted one, plus the one made for the new picture, is 7 again, so the
    // count alone would not show the change.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(std::count(items.begin(), items.end(), deleted), 0);
    for (const CVelmaroCntrItem* item : {kept, otherSection, cover, staffPicture, withoutObject, beingCreated})
        EXPECT_EQ(std::count(items.begin(), items.end(), item), 1);
    EXPECT_EQ(kept->position, 6);
    const CVelmaroCntrItem* added = doc.LookupItem(text.objects[1].itemId);
    ASSERT_NE(added, nullptr) << "the new object was told its item";
    EXPECT_EQ(added->textTarget, TextTargetSectionBeginning);
    EXPECT_EQ(added->index, 2);
    EXPECT_EQ(added->position, 30);
    EXPECT_EQ(added->width, 500);
    EXPECT_FALSE(added->PictureData().isEmpty());

    // The second synchronisation finds the new item through its object.
    doc.itemsNeedSync = 1;
    EXPECT_EQ(Survivors(doc).size(), 7u);
}

TEST(DocumentItems, ChapterItemsAndUnavailableObjects)
{
    CVelmaroDoc doc;
    CVelmaroCntrItem* chapter0 = AddItem(doc, FrameworkObject(1), TextTargetPrefaceChapter, 0, 0);
    CVelmaroCntrItem* chapter1 = AddItem(doc, FrameworkObject(2), TextTargetPrefaceChapter, 1, 0);
    CVelmaroCntrItem* lost = AddItem(doc, FrameworkObject(3), TextTargetPrefaceChapter, 1, 4);
    // For a chapter text the item index comes from ChapterIndex. The section index is 0, the same
    // as chapter0's index, so using it by mistake would drop that item.
    FakeEditedText text(TextTargetPrefaceChapter, 0, 1);
    text.objects = {ObjectOf(chapter1, 2), ObjectOf(lost, 4)};
    text.unavailable = 1;
    // Taken before the synchronisation, because the item is gone afterwards.
    const quint64 lostId = lost->Id();
    doc.SetEditedText(&text);
    doc.SyncEmbeddedItems();
    EXPECT_EQ(doc.currentChapterIndex, 1);
    EXPECT_NE(doc.LookupItem(chapter0->Id()), nullptr);
    EXPECT_NE(doc.LookupItem(chapter1->Id()), nullptr);
    EXPECT_EQ(doc.LookupItem(lostId), nullptr) << "an object that cannot be had counts as gone";
}

TEST(DocumentItems, WithoutAnEditedTextSynchronisationOnlyClearsTheFlag)
{
    CVelmaroDoc doc;
    AddItem(doc, FrameworkObject(1), TextTargetSectionEnd, 0, 0);
    doc.itemsNeedSync = 1;
    EXPECT_EQ(doc.GetItems().size(), 1u);
    EXPECT_EQ(doc.itemsNeedSync, 0);
}

} // namespace
