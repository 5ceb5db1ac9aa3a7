// Damaged documents: every truncation and a spread of flipped bits of a feature-rich document
// must end in the archive's own exceptions (or a document), never in a crash or a hang.
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"

#include <gtest/gtest.h>

namespace {

QByteArray FeatureRichArchive()
{
    CVelmaroDoc doc;
    EXPECT_TRUE(doc.OnNewDocument());
    doc.lockWord = 1;
    doc.locked = 1;
    doc.paperSize = 256;
    doc.paperWidth = 2000;
    doc.paperLength = 3000;
    doc.prefaceChapters = {QStringLiteral("{\\rtf1 one}"), QStringLiteral("two")};
    doc.prefaceTitles = {QStringLiteral("One"), QStringLiteral("Two")};
    doc.coverText = QStringLiteral("{\\rtf1 cover}");
    QByteArray object = QByteArray::fromHex("020000000100000001000000") + QByteArray::fromHex("58000000") +
                        QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(80, 'x');
    CVelmaroCntrItem* item = doc.CreateClientItem(object);
    item->textTarget = TextTargetSectionBeginning;
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    doc.Serialize(ar);
    return file.Data();
}

// Reads bytes as a document; true when they were read, false when the archive refused them.
bool TryRead(const QByteArray& bytes)
{
    CVelmaroDoc doc;
    MemoryFile file(bytes);
    Archive ar(file, Archive::Mode::Load);
    try {
        doc.Serialize(ar);
        return true;
    } catch (const ArchiveException&) {
    } catch (const MemoryException&) {
    } catch (const InvalidArgumentException&) {
    }
    return false;
}

TEST(DocumentCorpus, TruncatedDocumentsAreRefused)
{
    const QByteArray bytes = FeatureRichArchive();
    ASSERT_TRUE(TryRead(bytes));
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(TryRead(bytes.left(length))) << length;
}

TEST(DocumentCorpus, FlippedBitsNeverCrash)
{
    const QByteArray bytes = FeatureRichArchive();
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        for (int bit : {0, 3, 7}) {
            QByteArray damaged = bytes;
            damaged[at] = char(damaged[at] ^ (1 << bit));
            TryRead(damaged);
        }
    }
}

} // namespace
