/*
 * Tests how measures are copied, cut and selected, and the exact bytes a copy offers. Commands run
 * through the view as from the menu; Offered() gives the bytes on the measure clipboard, which are
 * compared with a stream built by hand or read back through SelectionStream. A selection is given
 * as first and last measure, then first and last staff, counted from 0 and with both ends
 * included. Copying clears the selection, so a test that copies twice has to select again in
 * between.
 */
#include "view/ClipboardFixture.h"

#include "dialogs/base/CommandIds.h"
#include "support/ByteBuilder.h"
#include "view/clipboard/SelectionStream.h"

#include <QBuffer>
#include <QImage>

namespace {

using namespace clipboard_fixtures;

// Reads offered bytes back into a block, so that tests can look at single clefs and keys instead
// of comparing raw bytes.
struct MeasureClipboard : ClipboardFixture {
    // The block a copy wrote, and its header.
    static SelectionStream::Block BlockOf(const QByteArray& bytes)
    {
        MemoryFile file(bytes);
        Archive ar(file, Archive::Mode::Load);
        // This check also does a step of the reading: it takes the kind word off the archive, and
        // ReadBlock expects to start right behind it.
        EXPECT_EQ(ar.ReadWord(), SelectionStream::BlockKind);
        return SelectionStream::ReadBlock(ar);
    }
    static SelectionStream::BlockHeader HeaderOf(const QByteArray& bytes) { return BlockOf(bytes).header; }
};

// The two layouts, built by hand: the framing and the header of a block of two staves and three
// measures, and a section behind its kind word; the bars and the section in the model's own format.
TEST_F(MeasureClipboard, CopyAndCopySectionWriteTheTwoLayouts)
{
    CVelmaroView* view = Open(LaidOutDocument(CountedSection(u"TT", 3)));
    CPiece& section = Doc().GetSection(0);
    ByteBuilder block;
    // The leading 0 marks a block of measures; the copy of a whole section further down starts
    // with 1 instead. The words and bytes must keep these widths, since the result is compared
    // byte for byte.
    block.u16(0)
        .u16(2).u32(section.Staff(0).attributes).u32(section.Staff(1).attributes)
        .u16(2).u8(0).u8(0)
        .u16(0).u16(1)
        .u16(0).u32(0)   // tablature without a clef: 0; the first measure's key 0
        .u16(0).u32(0)
        .u32(100).u32(4) // tempo and beat of the first measure
        .u16(3);
    // The bars go measure by measure, not staff by staff: a word with the measure's number, then
    // the bar of each staff.
    for (int m = 0; m < 3; ++m) {
        block.u16(quint16(m));
        for (int s = 0; s < 2; ++s)
            block.raw(Bytes(section.BarAt(s, 0, m)));
    }
    Select(view, 0, 2, 0, 1);
    ASSERT_TRUE(Run(view, ID_EDIT_COPY));
    EXPECT_EQ(Offered(), block.data());
    EXPECT_TRUE(view->MeasureSelection.IsEmpty()) << "the selection goes with the copy";
    EXPECT_FALSE(Doc().IsModified());
    // Copying leaves the document alone, so it must not leave an undo step either.
    EXPECT_EQ(SnapshotCount(view), 0);

    // The selection is already gone at this point, which shows that copying a section doesn't
    // depend on one.
    ASSERT_TRUE(Run(view, ID_EDIT_COPY_SECTION));
    EXPECT_EQ(Offered(), ByteBuilder().u16(1).raw(Bytes(section)).data());
}

TEST_F(MeasureClipboard, ValuesInForceAtTheBlocksStart)
{
    auto consort = Consort();
    // Staff 2 loses its clef and key altogether; staff 0 gets an alto clef at measure 3.
    SetClefAndKey(*consort, 2, 0, 0, CBar::kKeyUnchanged);
    SetClefAndKey(*consort, 0, 3, kAlto, CBar::kKeyUnchanged);
    CVelmaroView* view = Open(LaidOutDocument(std::move(consort)));
    // The block starts at measure 3, so its header has to state what applies there even where the
    // clef or key was set earlier.
    Select(view, 3, 5, 0, 2);
    ASSERT_TRUE(Run(view, ID_EDIT_COPY));
    const SelectionStream::BlockHeader header = HeaderOf(Offered());
    ASSERT_EQ(header.staves.size(), 3u);
    EXPECT_EQ(header.staves[0].clef, kAlto) << "the first measure's own clef";
    EXPECT_EQ(header.staves[1].clef, kAlto);
    EXPECT_EQ(header.staves[2].clef, 1) << "staff notation without a clef";
    EXPECT_EQ(header.staves[2].key, 0) << "no key";
    // Measure 3 was written with its key unchanged, so this 1 has to be found by looking back to
    // an earlier measure.
    EXPECT_EQ(header.staves[0].key, 1);
    // The clef that goes into the header must not be taken out of the document's own bar.
    EXPECT_EQ(Doc().GetSection(0).BarAt(0, 0, 3).clef, kAlto) << "the document keeps its clef";

    Open(LaidOutDocument(CountedSection(u"T", 4)));
    Select(frames.back().get(), 1, 2, 0, 0);
    ASSERT_TRUE(Run(frames.back().get(), ID_EDIT_COPY));
    EXPECT_EQ(HeaderOf(Offered()).staves[0].clef, 0) << "tablature without a clef";
}

// A block from measure 0 keeps every bar's clef and key; inside a block, a clef that comes back
// (C, F, C) is written again.
TEST_F(MeasureClipboard, BarsKeepTheClefsTheMusicChangesTo)
{
    auto consort = Consort();
    SetClefAndKey(*consort, 2, 2, kAlto, CBar::kKeyUnchanged);
    SetClefAndKey(*consort, 2, 3, kBass, CBar::kKeyUnchanged);
    SetClefAndKey(*consort, 2, 4, kBass, CBar::kKeyUnchanged);
    CVelmaroView* view = Open(LaidOutDocument(std::move(consort)));
    // The indexes of the block count from its own start: bars[1] is measure 2 of the section, and
    // staff 2 is found at index 0.
    Select(view, 1, 4, 2, 2);
    ASSERT_TRUE(Run(view, ID_EDIT_COPY));
    const SelectionStream::Block block = BlockOf(Offered());
    EXPECT_EQ(block.header.staves[0].clef, kBass);
    EXPECT_EQ(block.bars[1][0][0]->clef, kAlto);
    // The header already says bass, so comparing with the header alone would drop this clef and
    // leave the measure in alto. Each bar has to be compared with the clef in force just before
    // it.
    EXPECT_EQ(block.bars[2][0][0]->clef, kBass) << "the bass clef comes back";
    EXPECT_EQ(block.bars[3][0][0]->clef, 0) << "a repeated clef is left out";

    Select(view, 0, 1, 0, 0);
    ASSERT_TRUE(Run(view, ID_EDIT_COPY));
    const SelectionStream::Block first = BlockOf(Offered());
    EXPECT_EQ(first.bars[0][0][0]->clef, kTreble);
    EXPECT_EQ(first.bars[0][0][0]->key, 1);
}

TEST_F(MeasureClipboard, CutDeletesOrEmptiesMeasures)
{
    struct Case {
        const char* what;
        int firstMeasure, lastMeasure, firstStaff, lastStaff;
        int measures;
        int caret;
    };
    // With all staves selected the measures themselves go: 6 - 3 leaves 3, with the caret on the
    // first measure after the gap. With one staff of two the count stays 6 and the bars are only
    // emptied. Cutting everything would leave 0, but a section keeps at least one measure.
    const Case cases[] = {
        {"all staves of measures 2-4", 2, 4, 0, 1, 3, 2},
        {"one staff of two", 1, 3, 1, 1, 6, 1},
        {"everything", 0, 5, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = Open(LaidOutDocument(CountedSection(u"TT", 6)));
        CPiece& section = Doc().GetSection(0);
        Select(view, c.firstMeasure, c.lastMeasure, c.firstStaff, c.lastStaff);
        ASSERT_TRUE(Run(view, ID_EDIT_CUT));
        EXPECT_EQ(section.GetLastBarIndex() + 1, c.measures);
        EXPECT_EQ(view->EditCaret.Measure, c.caret);
        EXPECT_FALSE(Offered().isEmpty());
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(SnapshotCount(view), 1);
        // A count of 6 occurs only in the one-staff case, where the measures stay and their
        // contents have to be checked.
        if (c.measures == 6) {
            for (int m = c.firstMeasure; m <= c.lastMeasure; ++m) {
                // The format that follows takes the blank columns away again.
                const CBar& bar = section.BarAt(1, 0, m);
                for (int col = 0; col < bar.GetColumnCount(); ++col)
                    EXPECT_TRUE(bar.IsBlankColumn(bar.GetColumn(col), true));
            }
            // Staff 0 was not selected, so its music in the same measures must survive.
            EXPECT_FALSE(section.BarAt(0, 0, 2).IsBlankColumn(section.BarAt(0, 0, 2).GetColumn(0), true));
        }
        // One snapshot was taken for the whole cut, so a single undo must bring back all six
        // measures, the last of them at index 5.
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_EQ(section.GetLastBarIndex(), 5);
    }
}

TEST_F(MeasureClipboard, SetSelectionBringsEntriesIntoTheSection)
{
    struct Case {
        const char* what;
        BarSelectionValues entered;
        MeasureSelection selected;
    };
    // Eight measures numbered from 11 (offset 10), three staves.
    const Case cases[] = {
        {"in range", {12, 14, 1, 2}, {1, 3, 0, 1, -1}},
        {"right beyond the end", {12, 99, 2, 9}, {1, 7, 1, 2, -1}},
        {"reversed", {15, 12, 3, 1}, {1, 4, 0, 2, -1}},
        {"far before the start", {-50, 11, 0, 1}, {0, 0, 0, 0, -1}},
    };
    CVelmaroView* view = Open(LaidOutDocument(Consort()));
    Doc().GetSection(0).barNumberingOffset = 10;
    // An entry becomes an index by taking away 11 for measures and 1 for staves, then is limited
    // to the section and put in order. For example, 99 gives 88, limited to 7, and staff 9 gives
    // 8, limited to 2. The entries 15 and 12 give 4 and 1, which are swapped to 1 and 4. An entry
    // of -50 gives -61, raised to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->barSelection.answers.push_back(c.entered);
        ASSERT_TRUE(Run(view, ID_EDIT_SET_SELECTION));
        EXPECT_EQ(view->MeasureSelection.FirstMeasure, c.selected.FirstMeasure);
        EXPECT_EQ(view->MeasureSelection.LastMeasure, c.selected.LastMeasure);
        EXPECT_EQ(view->MeasureSelection.FirstStaff, c.selected.FirstStaff);
        EXPECT_EQ(view->MeasureSelection.LastStaff, c.selected.LastStaff);
    }
    view->MeasureSelection.Clear();
    // An empty answer stands for Cancel.
    dialogs->barSelection.answers.push_back(std::nullopt);
    ASSERT_TRUE(Run(view, ID_EDIT_SET_SELECTION));
    // With nothing selected the dialog starts at the first measure and staff, shown in the user's
    // numbering: index 0 + offset 10 + 1 = 11, and staff 0 + 1 = 1.
    EXPECT_EQ(dialogs->barSelection.asked.back(), (BarSelectionValues{11, 11, 1, 1}));
    EXPECT_TRUE(view->MeasureSelection.IsEmpty()) << "Cancel changes nothing";

    ASSERT_TRUE(Run(view, ID_EDIT_SELECT_ALL));
    EXPECT_EQ(view->MeasureSelection.LastMeasure, 7);
    EXPECT_EQ(view->MeasureSelection.LastStaff, 2);
}

TEST_F(MeasureClipboard, AStreamThatCannotGrowGivesTheMessage)
{
    CVelmaroView* view = Open(LaidOutDocument(CountedSection(u"T", 4)));
    Select(view, 0, 3, 0, 0);
    MemoryFile stream;
    // Twenty bytes are too few for four measures, so the writing fails part of the way through.
    stream.SetCapacityLimit(20);
    EXPECT_FALSE(view->SerializeSelection(stream));
    // What was written before the failure must be taken back, so that no half block is left to be
    // pasted.
    EXPECT_EQ(stream.GetLength(), 0);
    ASSERT_FALSE(messages->messages.empty());
    EXPECT_EQ(messages->messages.back().text, QStringLiteral("Insufficient memory to perform operation."));
}

// The picture and the measures are two clipboards: each copy keeps the other's entry.
TEST_F(MeasureClipboard, CopyToClipboardOffersThePictureBesideTheMeasures)
{
    CVelmaroView* view = Open(LaidOutDocument(CountedSection(u"T", 4)));
    EXPECT_FALSE(Enabled(view, ID_EDIT_COPY_TO_CLIPBOARD)) << "nothing selected";
    Select(view, 0, 1, 0, 0);
    ASSERT_TRUE(Run(view, ID_EDIT_COPY));
    const QByteArray measures = Offered();
    // The copy has cleared the selection, and the picture command is enabled only while there is
    // one.
    Select(view, 0, 1, 0, 0);
    ASSERT_TRUE(Run(view, ID_EDIT_COPY_TO_CLIPBOARD));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).startsWith("<?xml"));
    QImage png;
    EXPECT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_TRUE(data->hasImage());
    EXPECT_EQ(Offered(), measures) << "the measures stay";
    EXPECT_TRUE(Enabled(view, ID_EDIT_PASTE));

    // Other measures than before, since copying the same ones would offer equal bytes and could
    // not show that the entry was replaced.
    Select(view, 2, 3, 0, 0);
    ASSERT_TRUE(Run(view, ID_EDIT_COPY));
    EXPECT_NE(Offered(), measures);
    // The clipboard's data is fetched anew, because the pointer taken earlier may no longer be
    // valid once the contents have been replaced.
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")).isEmpty())
        << "the picture stays";

    // Plain text replaces the whole clipboard, measures included, so there is nothing left for
    // Paste to take.
    QGuiApplication::clipboard()->setText(QStringLiteral("another program's text"));
    EXPECT_FALSE(Enabled(view, ID_EDIT_PASTE)) << "the flag follows the clipboard";
}

} // namespace
