#include "model/document/VelmaroDoc.h"
#include "model/sections/Piece.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a layout writes into a section: widths, start spaces, system breaks and the mark that its
// pages are laid out.
void LayOut(CPiece& section)
{
    section.layoutValid = 1;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        for (int measure = 0; measure <= section.GetLastBarIndex(); ++measure) {
            CBar& bar = section.BarAt(staff, 0, measure);
            bar.SetStartSpace(3.5f, 1);
            for (int column = 0; column <= bar.GetLastColumn(); ++column)
                bar.SetColumnSpacing(2.25f + float(column), column);
            bar.systemBreak = measure % 2;
        }
    }
}

class StoredLayoutsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Profile::UseFile(m_dir.filePath(QStringLiteral("profile.ini")));
        CVelmaroDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        for (int i = 0; i < 3; ++i)
            doc.GetSection(0).AppendBar();
        doc.AddSection();
        ASSERT_TRUE(doc.OnSaveDocument(Path("read.qv3")));
    }
    QString Path(const char* name) const { return m_dir.filePath(QLatin1StringView(name)); }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The document read, laid out by `look`, then saved: the file's bytes.
    QByteArray SavedAfter(const std::function<void(CVelmaroDoc&)>& look)
    {
        CVelmaroDoc doc;
        EXPECT_TRUE(doc.OnOpenDocument(Path("read.qv3")));
        look(doc);
        EXPECT_TRUE(doc.OnSaveDocument(Path("saved.qv3")));
        return Read(Path("saved.qv3"));
    }

    QTemporaryDir m_dir;
    ScopedScriptedMessages m_messages;
};

TEST_F(StoredLayoutsTest, ASaveAfterOnlyLookingWritesTheDocumentAsSavedAtOnce)
{
    const QByteArray atOnce = SavedAfter([](CVelmaroDoc&) {});
    EXPECT_EQ(SavedAfter([](CVelmaroDoc& doc) {
                  LayOut(doc.GetSection(0));
                  LayOut(doc.GetSection(1));
              }),
              atOnce);
    // A change taken back (Undo, a step withdrawn) leaves the document as read.
    EXPECT_EQ(SavedAfter([](CVelmaroDoc& doc) {
                  doc.SetModifiedFlag(true);
                  LayOut(doc.GetSection(0));
                  doc.SetModifiedFlag(false);
              }),
              atOnce);

    // Saved once more without a change, the file stays as it is; the layouts' values stay in the
    // document for its windows.
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("read.qv3")));
    LayOut(doc.GetSection(0));
    ASSERT_TRUE(doc.OnSaveDocument(Path("first.qv3")));
    ASSERT_TRUE(doc.OnSaveDocument(Path("second.qv3")));
    EXPECT_EQ(Read(Path("first.qv3")), atOnce);
    EXPECT_EQ(Read(Path("second.qv3")), atOnce);
    EXPECT_EQ(doc.GetSection(0).layoutValid, 1);
    EXPECT_EQ(doc.GetSection(0).BarAt(0, 0, 1).systemBreak, 1);
    EXPECT_FLOAT_EQ(doc.GetSection(0).BarAt(0, 0, 1).GetColumnSpacing(0), 2.25f);
}

// A change makes what the layouts made the document's; saved, that is what the file holds, and
// looking after the save stores nothing again.
TEST_F(StoredLayoutsTest, AfterAChangeTheFileTakesWhatTheLayoutsMade)
{
    const struct {
        const char* what;
        bool savedBetween;
        int secondLaidOut;
    } cases[] = {
        {"looked at after the change", false, 1},
        {"saved after the change, then looked at", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(Path("read.qv3")));
        LayOut(doc.GetSection(0));
        doc.SetModifiedFlag(true);
        if (c.savedBetween) {
            ASSERT_TRUE(doc.OnSaveDocument(Path("between.qv3")));
        }
        LayOut(doc.GetSection(1));
        ASSERT_TRUE(doc.OnSaveDocument(Path("saved.qv3")));

        CVelmaroDoc saved;
        ASSERT_TRUE(saved.OnOpenDocument(Path("saved.qv3")));
        EXPECT_EQ(saved.GetSection(0).layoutValid, 1);
        EXPECT_EQ(saved.GetSection(0).BarAt(0, 0, 1).systemBreak, 1);
        EXPECT_FLOAT_EQ(saved.GetSection(0).BarAt(0, 0, 1).GetColumnSpacing(0), 2.25f);
        EXPECT_EQ(saved.GetSection(1).layoutValid, c.secondLaidOut);
    }
}

TEST_F(StoredLayoutsTest, AMeasureMoreOrLessWritesTheSectionAsItIs)
{
    CVelmaroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("read.qv3")));
    LayOut(doc.GetSection(0));
    LayOut(doc.GetSection(1));
    // A change that did not mark the document (a locked document's) reshaped the first section.
    doc.GetSection(0).AppendBar();
    ASSERT_TRUE(doc.OnSaveDocument(Path("saved.qv3")));
    CVelmaroDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(Path("saved.qv3")));
    EXPECT_EQ(saved.GetSection(0).BarAt(0, 0, 1).systemBreak, 1) << "the section reshaped is written as it is";
    EXPECT_EQ(saved.GetSection(1).layoutValid, 0) << "the other keeps what the file held";
}

} // namespace
