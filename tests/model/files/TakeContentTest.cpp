// Taking over the content of a document, section or bar read on its own: whoever points at the
// receiving objects keeps valid ones, and the content is the loaded one to the byte.
#include "model/DocumentBytes.h"
#include "model/PieceFixtures.h"

#include "model/document/VelmaroDoc.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "support/ScratchProfile.h"

#include <gtest/gtest.h>

namespace {

// Serialize runs in both directions, so the bar is passed as a mutable reference even though it is
// only stored here.
QByteArray Stored(CBar& bar)
{
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    bar.Serialize(ar);
    return file.Data();
}

// A document of `sections` blank sections whose first bar carries `tempo`.
std::unique_ptr<CVelmaroDoc> Document(int sections, int tempo)
{
    auto doc = std::make_unique<CVelmaroDoc>();
    // Tempos count up from `tempo`, so Document(3, 60) gives 60, 61 and 62. Sections that end up
    // in the wrong order then change the stored bytes.
    for (int i = 0; i < sections; ++i)
        doc->AddSection()->BarAt(0, 0, 0).tempo = tempo + i;
    doc->pageNumberString = QStringLiteral("- # -");
    return doc;
}

TEST(TakeContent, ADocumentKeepsItsSectionObjectsAndWhatNoArchiveCarries)
{
    const ScratchProfile profile;
    // Three sections take over two, three and four, so the receiver has to drop one, match exactly
    // and add one.
    for (const int loadedSections : {2, 3, 4}) {
        const auto doc = Document(3, 60);
        doc->SetPathName(QStringLiteral("kept.qv3"));
        doc->SetModifiedFlag(true);
        doc->horizontalScale = 2.0f;
        std::vector<CPiece*> before;
        for (int i = 0; i <= doc->GetLastSectionIndex(); ++i)
            before.push_back(&doc->GetSection(i));
        const auto loaded = Document(loadedSections, 90);
        loaded->pageNumberString = QStringLiteral("#");
        // Taking the content empties the loaded document, so its bytes must be stored before the
        // call.
        const QByteArray expected = StoreDocument(*loaded);

        doc->TakeArchivedContent(*loaded);

        EXPECT_EQ(StoreDocument(*doc), expected) << loadedSections << " sections";
        ASSERT_EQ(doc->GetLastSectionIndex(), loadedSections - 1);
        // Only the sections that both documents have can keep their objects: min(4, 3) leaves the
        // fourth loaded section without an earlier address to compare.
        for (int i = 0; i < std::min(loadedSections, 3); ++i)
            EXPECT_EQ(&doc->GetSection(i), before[size_t(i)]) << "section " << i << " is the same object";
        EXPECT_EQ(doc->GetCurrentSectionIndex(), 0);
        EXPECT_EQ(doc->GetPathName(), QStringLiteral("kept.qv3"));
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->horizontalScale, 2.0f);
        EXPECT_EQ(loaded->GetLastSectionIndex(), -1) << "the loaded document is left empty";
    }
}

TEST(TakeContent, ASectionAndABarKeepTheirIdentity)
{
    auto piece = piece_test::TwoStaffPiece();
    auto other = piece_test::TwoStaffPiece();
    other->AppendBar();
    other->title = QStringLiteral("Other");
    // The expected bytes are stored first, because `other` has no staves left after the call.
    const QByteArray expected = piece_test::Stored(*other);
    piece->TakeContentOf(*other);
    EXPECT_EQ(piece_test::Stored(*piece), expected);
    piece_test::ExpectInvariants(*piece);
    EXPECT_EQ(other->GetStaffCount(), 0);

    // The reference is bound before the take-over and compared by address afterwards, which would
    // fail if the bar were replaced instead of filled.
    CBar& bar = piece->BarAt(0, 0, 0);
    CBar loaded(0);
    loaded.AppendBlankColumn();
    loaded.AppendBlankColumn();
    loaded.tempo = 72;
    const QByteArray bytes = Stored(loaded);
    bar.TakeContentOf(loaded);
    EXPECT_EQ(&piece->BarAt(0, 0, 0), &bar);
    EXPECT_EQ(Stored(bar), bytes);
    EXPECT_EQ(loaded.GetColumnCount(), 0) << "the loaded bar is left empty";
    // Index -1 addresses the entry in front of the first column, which exists even in a bar
    // without columns.
    EXPECT_EQ(loaded.GetColumnSpacing(-1), 0.0f) << "and keeps its start entry";
}

} // namespace
