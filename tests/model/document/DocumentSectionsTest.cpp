/*
 * Exercises adding, deleting, moving and merging the sections of a document, and how the items
 * attached to them follow. A test builds a CVelmaroDoc, attaches items with AddItem, runs the
 * section operations and compares Titles and Items with the expected lists. Items anchored to a
 * section are renumbered with it, while those of the cover page, a preface chapter or the contents
 * header keep their index. The fixture owns the folder from which default.qvt is taken for
 * inserted sections, and records the messages that failures raise.
 */
#include "model/files/LoadFlags.h"
#include "model/sections/Piece.h"
#include "model/document/ProgramFolder.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"
#include "model/TitledSections.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sections named by their titles and items by their section indexes, in a program folder of
// their own (with or without a default template).
class DocumentSectionsTest : public ::testing::Test {
protected:
    // The profile and the program folder both point into m_dir, so its validity is checked first.
    // The folder starts without a default.qvt, so inserted sections are blank until a test writes
    // that file.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Profile::UseFile(m_dir.filePath("profile.ini"));
        SetProgramFolder(m_dir.path());
    }
    // The program folder outlives the fixture, so it is cleared here, before m_dir is destroyed
    // and its folder removed.
    void TearDown() override { SetProgramFolder(QString()); }

    // A stored picture, as items carry them.
    static QByteArray Picture() { return CVelmaroCntrItem::PictureObjectData(QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(40, 'p')); }

    // The index counts sections for the section and staff-line targets, but not for the cover
    // page, preface or contents targets. The position serves here to recognise an item again after
    // it went through a file.
    static CVelmaroCntrItem* AddItem(CVelmaroDoc& doc, quint8 target, int index, int position = 0)
    {
        CVelmaroCntrItem* item = doc.CreateClientItem(Picture());
        item->textTarget = target;
        item->index = index;
        item->position = position;
        return item;
    }

    // "target:index" of every item, in the document's order.
    static QStringList Items(CVelmaroDoc& doc)
    {
        // In the expected strings 3 is the end of a section, 4 its beginning and 5 a staff line;
        // these follow their section. 1 is a preface chapter, 6 the cover page and 7 the contents
        // header; these stay as they are.
        QStringList items;
        for (const auto& item : doc.GetItems())
            items << QStringLiteral("%1:%2").arg(item->textTarget).arg(item->index);
        return items;
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    ScopedScriptedMessages m_messages;
};

TEST_F(DocumentSectionsTest, ANewDocumentHasOneBlankSection)
{
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetLastSectionIndex(), 0);
    EXPECT_EQ(doc.GetCurrentSectionIndex(), 0);
    // The addresses are compared, so the current section must be the stored object itself and not
    // a copy.
    ASSERT_EQ(doc.GetCurrentSection(), &doc.GetSection(0));
    CBar* bar = doc.GetCurrentSection()->SelectBar(0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->tempo, 120);
    EXPECT_EQ(bar->beatCode, 4);
    EXPECT_EQ(doc.GetCurrentSection()->GetStaffCount(), 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentSectionsTest, DeletingTheOnlySectionLeavesNone)
{
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.DeleteSection(0));
    EXPECT_EQ(doc.GetLastSectionIndex(), -1);
    // The index stays 0 although no section is left. Code that uses the current section has to
    // test the pointer for null, or the last index for -1.
    EXPECT_EQ(doc.GetCurrentSectionIndex(), 0);
    EXPECT_EQ(doc.GetCurrentSection(), nullptr);
    EXPECT_EQ(doc.SetCurrentSection(0), nullptr);
    EXPECT_FALSE(doc.DeleteSection(0));
    EXPECT_THROW(doc.GetSection(0), InvalidArgumentException);
}

TEST_F(DocumentSectionsTest, DeletingASectionTakesItsItemsAndRenumbersTheLater)
{
    CVelmaroDoc doc;
    MakeSections(doc, {"A", "B", "C"});
    doc.SetCurrentSection(0);
    AddItem(doc, TextTargetSectionBeginning, 0);
    AddItem(doc, TextTargetSectionEnd, 1);
    AddItem(doc, TextTargetStaffLine, 1);
    AddItem(doc, TextTargetStaffLine, 2);
    AddItem(doc, TextTargetCoverPage, 1);
    AddItem(doc, TextTargetPrefaceChapter, 2);
    AddItem(doc, TextTargetContentsHeader, 2);

    EXPECT_TRUE(doc.DeleteSection(1));
    EXPECT_EQ(Titles(doc), (QStringList{"A", "C"}));
    // The items 3:1 and 5:1 belonged to the deleted section and are gone, and 5:2 becomes 5:1
    // because C moved from 2 to 1. 6:1, 1:2 and 7:2 carry the same numbers but do not count
    // sections, so they stay.
    EXPECT_EQ(Items(doc), (QStringList{"4:0", "5:1", "6:1", "1:2", "7:2"}));
    EXPECT_EQ(doc.GetCurrentSectionIndex(), 0);
    EXPECT_EQ(doc.GetCurrentSection()->title, "A");
}

TEST_F(DocumentSectionsTest, InsertingABlankSectionMovesTheLaterItems)
{
    CVelmaroDoc doc;
    MakeSections(doc, {"A", "B"});
    AddItem(doc, TextTargetSectionEnd, 0);
    AddItem(doc, TextTargetSectionBeginning, 1);
    AddItem(doc, TextTargetCoverPage, 1);
    doc.SetModifiedFlag(false);

    CPiece* inserted = doc.InsertSection(1);
    ASSERT_NE(inserted, nullptr);
    inserted->title = "new";
    EXPECT_EQ(Titles(doc), (QStringList{"A", "new", "B"}));
    EXPECT_EQ(doc.GetCurrentSectionIndex(), 1);
    EXPECT_EQ(doc.GetCurrentSection(), inserted);
    EXPECT_EQ(inserted->SelectBar(0)->tempo, 120);
    // B moved from 1 to 2 and took its item 4:1 along as 4:2; the end of A lies before the
    // insertion and the cover page is no section.
    EXPECT_EQ(Items(doc), (QStringList{"3:0", "4:2", "6:1"}));
    EXPECT_TRUE(doc.IsModified());

    // The last index is 2 here, so this asks for position 4, which would leave a gap after the
    // last section. Both refused calls must leave the three sections alone.
    EXPECT_EQ(doc.InsertSection(doc.GetLastSectionIndex() + 2), nullptr);
    EXPECT_EQ(doc.InsertSection(-1), nullptr);
    EXPECT_EQ(doc.GetLastSectionIndex(), 2);
}

TEST_F(DocumentSectionsTest, InsertedSectionsComeFromTheDefaultTemplate)
{
    CVelmaroDoc templateSource;
    ASSERT_TRUE(templateSource.OnNewDocument());
    CPiece& first = templateSource.GetSection(0);
    first.AddStaff(1);
    first.AddStaff(0);
    first.tabFormat = 3;
    first.title = "not in a template";
    {
        // The flag is global, so the guard's block ends right after the save and the documents
        // below work in normal mode.
        const LoadFlagGuard templateMode(LoadFlag::TemplateModeFlag, 1);
        ASSERT_TRUE(templateSource.OnSaveDocument(Path("default.qvt")));
    }

    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetSection(0).GetStaffCount(), 1) << "a new document's first section is always blank";
    AddItem(doc, TextTargetSectionBeginning, 0);
    CPiece* inserted = doc.InsertSection(0);
    ASSERT_NE(inserted, nullptr);
    // One staff of the new document and the two added ones make 3, which tells a template section
    // from a blank one with a single staff.
    EXPECT_EQ(inserted->GetStaffCount(), 3);
    EXPECT_EQ(inserted->tabFormat, 3);
    EXPECT_TRUE(inserted->title.isEmpty());
    EXPECT_EQ(inserted->GetCurrentBarIndex(), 0);
    EXPECT_EQ(Items(doc), (QStringList{"4:1"}));
    ASSERT_NE(doc.AddSection(), nullptr);
    EXPECT_EQ(doc.GetSection(2).GetStaffCount(), 3);
    EXPECT_TRUE(m_messages->messages.empty());
}

TEST_F(DocumentSectionsTest, ATemplateWithoutASectionFailsCleanly)
{
    CVelmaroDoc empty;
    ASSERT_TRUE(empty.OnNewDocument());
    // With its only section deleted, the document saves as a well-formed template that has nothing
    // to insert.
    empty.DeleteSection(0);
    {
        const LoadFlagGuard templateMode(LoadFlag::TemplateModeFlag, 1);
        ASSERT_TRUE(empty.OnSaveDocument(Path("default.qvt")));
    }
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    AddItem(doc, TextTargetSectionEnd, 0);
    EXPECT_EQ(doc.InsertSection(0), nullptr);
    EXPECT_EQ(doc.GetLastSectionIndex(), 0);
    // The item still has index 0: a failed insertion must not renumber items for a section that
    // never arrived.
    EXPECT_EQ(Items(doc), (QStringList{"3:0"}));
    ASSERT_EQ(m_messages->messages.size(), 1u);
    EXPECT_EQ(m_messages->messages[0].text, "Unexpected file format.");

    QFile::remove(Path("default.qvt"));
    QFile damaged(Path("default.qvt"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a template");
    damaged.close();
    EXPECT_EQ(doc.InsertSection(1), nullptr);
    EXPECT_EQ(doc.GetLastSectionIndex(), 0);
    EXPECT_EQ(m_messages->messages.size(), 2u);
}

TEST_F(DocumentSectionsTest, MovingSectionsSwapsTheirItems)
{
    CVelmaroDoc doc;
    MakeSections(doc, {"A", "B", "C"});
    AddItem(doc, TextTargetSectionEnd, 0);
    AddItem(doc, TextTargetStaffLine, 1);
    AddItem(doc, TextTargetSectionBeginning, 2);
    AddItem(doc, TextTargetCoverPage, 1);

    // True moves a section towards the front and false towards the end, so the first and the last
    // section have nowhere to go.
    EXPECT_FALSE(doc.MoveSection(0, true));
    EXPECT_FALSE(doc.MoveSection(2, false));
    EXPECT_EQ(Titles(doc), (QStringList{"A", "B", "C"}));

    doc.SetCurrentSection(1);
    EXPECT_TRUE(doc.MoveSection(1, false));
    EXPECT_EQ(Titles(doc), (QStringList{"A", "C", "B"}));
    // B goes from 1 to 2 and C from 2 to 1, so 5:1 becomes 5:2 and 4:2 becomes 4:1. The current
    // index follows B to 2.
    EXPECT_EQ(Items(doc), (QStringList{"3:0", "5:2", "4:1", "6:1"}));
    EXPECT_EQ(doc.GetCurrentSectionIndex(), 2);
    EXPECT_EQ(doc.GetCurrentSection()->title, "B");

    // Moving the section before the current one moves the current one the other way.
    EXPECT_TRUE(doc.MoveSection(1, false));
    EXPECT_EQ(Titles(doc), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(doc.GetCurrentSectionIndex(), 1);
    EXPECT_EQ(doc.GetCurrentSection(), &doc.GetSection(1));
}

TEST_F(DocumentSectionsTest, InsertingADocumentPlacesItsSectionsAfterTheCurrentOne)
{
    CVelmaroDoc other;
    MakeSections(other, {"X", "Y", "Z"});
    AddItem(other, TextTargetSectionBeginning, 0, 11);
    AddItem(other, TextTargetStaffLine, 2, 12);
    AddItem(other, TextTargetCoverPage, 0, 13);
    ASSERT_TRUE(other.OnSaveDocument(Path("other.QV3")));

    CVelmaroDoc doc;
    MakeSections(doc, {"A", "B", "C", "D"});
    AddItem(doc, TextTargetSectionEnd, 1);
    AddItem(doc, TextTargetSectionEnd, 2);
    AddItem(doc, TextTargetStaffLine, 3);
    AddItem(doc, TextTargetPrefaceChapter, 3);
    doc.SetCurrentSection(1);
    doc.SetModifiedFlag(false);

    ASSERT_TRUE(doc.InsertDocument(Path("other.QV3")));
    EXPECT_EQ(Titles(doc), (QStringList{"A", "B", "X", "Y", "Z", "C", "D"}));
    EXPECT_EQ(doc.GetCurrentSectionIndex(), 4);
    EXPECT_EQ(doc.GetCurrentSection()->title, "Z");
    EXPECT_EQ(doc.GetCurrentSection()->GetCurrentBarIndex(), 0);
    // Three sections arrive behind index 1, so 3:2 becomes 3:5 and 5:3 becomes 5:6. The inserted
    // items come last and are shifted by 2: 4:0 becomes 4:2 and 5:2 becomes 5:4. The other
    // document's cover page item is left out.
    EXPECT_EQ(Items(doc), (QStringList{"3:1", "3:5", "5:6", "1:3", "4:2", "5:4"}));
    EXPECT_EQ(doc.GetItems()[4]->position, 11);
    EXPECT_EQ(doc.GetItems()[4]->ObjectData(), Picture());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentSectionsTest, InsertingAnOlderDocumentOrAFailedOne)
{
    CVelmaroDoc other;
    MakeSections(other, {"X"});
    {
        const LoadFlagGuard oldFormat(LoadFlag::OldFormatLoadFlag, 1);
        ASSERT_TRUE(other.OnSaveDocument(Path("other.qv2")));
    }
    CVelmaroDoc doc;
    MakeSections(doc, {"A"});
    ASSERT_TRUE(doc.InsertDocument(Path("other.qv2")));
    EXPECT_EQ(Titles(doc), (QStringList{"A", "X"}));

    EXPECT_FALSE(doc.InsertDocument(Path("missing.qv3")));
    EXPECT_EQ(Titles(doc), (QStringList{"A", "X"}));
    EXPECT_EQ(m_messages->messages.size(), 1u);
    // The flag must be down after a failed insertion too, or the next load or save would use the
    // old format.
    EXPECT_EQ(GetLoadFlag(LoadFlag::OldFormatLoadFlag), 0);
}

TEST_F(DocumentSectionsTest, InsertingIntoADocumentWithoutSections)
{
    CVelmaroDoc other;
    MakeSections(other, {"X", "Y"});
    ASSERT_TRUE(other.OnSaveDocument(Path("other.qv3")));
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.DeleteSection(0);
    ASSERT_TRUE(doc.InsertDocument(Path("other.qv3")));
    EXPECT_EQ(Titles(doc), (QStringList{"X", "Y"}));
    // The current index was 0 with no section behind it, so X must land at 0 and not at 1. The
    // last inserted section, Y, becomes the current one.
    EXPECT_EQ(doc.GetCurrentSectionIndex(), 1);
}

} // namespace
