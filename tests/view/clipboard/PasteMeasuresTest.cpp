/*
 * Tests pasting measures and whole sections from the clipboard into a document, both inserted at
 * the caret and written over measures already there. A typical test builds a small section, copies
 * a range of measures and staves from it, opens a target window, puts the caret on a staff and
 * measure and runs the paste command. It then compares serialized bars, bar marks, measure counts
 * or the last message with what is expected. Tests of refusals take a snapshot of document and
 * view first and require an equal one afterwards. The clipboard outlives the source document, so a
 * copy made in one window is pasted in a window opened later.
 */
#include "view/ClipboardFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/BarFlags.h"
#include "model/bars/NoteFlags.h"
#include "model/document/DrawingMends.h"
#include "model/tablature/TabFormat.h"
#include "model/files/StoredRanges.h"
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "view/clipboard/SelectionStream.h"

#include <QKeyEvent>

#include <cmath>
#include <functional>

namespace {

using namespace clipboard_fixtures;

struct PasteMeasures : ClipboardFixture {
    // Looked up anew on each call, so it follows whichever document is current after a test opens
    // another one.
    CPiece& Section() { return Doc().GetSection(0); }
    // Pastes with the caret on a staff and measure, in insert mode or over the measures there.
    bool PasteAt(CVelmaroView* view, int staff, int measure, bool replace)
    {
        // The mode is a setting of the view, not an argument of the command, so it has to be set
        // before the paste runs. It stays set on that view afterwards.
        view->ReplaceNotes = replace ? 1 : 0;
        PutCaret(view, staff, measure, 0);
        return Run(view, ID_EDIT_PASTE);
    }
    // The newest message box text, or an empty string when none was shown, so a test expecting a
    // message fails on the comparison instead of reading an empty list.
    QString LastMessage() { return messages->messages.empty() ? QString() : messages->messages.back().text; }
};

// One staff notation staff of `bars` measures, treble clef, key 1.
std::unique_ptr<CPiece> Voice(int bars)
{
    auto piece = CountedSection(u"M", bars);
    SetClefAndKey(*piece, 0, 0, kTreble, 1);
    return piece;
}

TEST_F(PasteMeasures, RefusalsLeaveTheDocumentAndTheRing)
{
    struct Case {
        const char* what;
        // Documents are given as factories because a document is moved into its window when
        // opened; each case builds its own just when it needs it.
        std::function<std::unique_ptr<CVelmaroDoc>()> source;
        int firstStaff, lastStaff;
        std::function<std::unique_ptr<CVelmaroDoc>()> target;
        int caretStaff;
        bool replace;
        QString message;
    };
    const Case cases[] = {
        {"two staves onto the last staff", [] { return LaidOutDocument(CountedSection(u"TT", 4)); }, 0, 1,
         [] { return LaidOutDocument(CountedSection(u"TT", 4)); }, 1, false,
         QStringLiteral("Not enough staves from the current staff down\nIt is impossible to paste")},
        {"tablature onto staff notation", [] { return LaidOutDocument(CountedSection(u"T", 4)); }, 0, 0,
         [] { return LaidOutDocument(Consort()); }, 0, false,
         QStringLiteral("Staff types don't match that\nof the selection in memory\nIt is impossible to paste")},
        {"two layers onto one", [] { return LaidOutDocument(Consort()); }, 0, 0,
         [] { return LaidOutDocument(Consort()); }, 1, false,
         QStringLiteral("Different layers structure in staff 2 from\nthat of the selection in memory\nIt is impossible to paste")},
        {"another key, replacing", [] { return LaidOutDocument(Voice(4)); }, 0, 0,
         [] {
             // Differs from the source only in the key, 3 against 1, so staff type and layers
             // match and the key is what stops the paste.
             auto voice = Voice(4);
             SetClefAndKey(*voice, 0, 0, kTreble, 3);
             return LaidOutDocument(std::move(voice));
         },
         0, true,
         QStringLiteral("The existing key structure does not match\nthat of the selection in memory\nIt is impossible to paste")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CopyOf(c.source(), 1, 2, c.firstStaff, c.lastStaff);
        CVelmaroView* view = Open(c.target());
        // Puts an entry in the undo ring before the snapshot, so that a refused paste which adds
        // or drops a state has something to disturb.
        ASSERT_TRUE(view->SaveUndoState(UndoMode::CaretMeasure));
        const DocumentState before = DocumentState::Of(Doc(), *view);
        // The command returns true even when the paste is refused. The message and the unchanged
        // state are what show the refusal.
        EXPECT_TRUE(PasteAt(view, c.caretStaff, 1, c.replace));
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_TRUE(DocumentState::Of(Doc(), *view) == before);
        EXPECT_EQ(view->EditCaret.Staff, c.caretStaff);
    }
}

TEST_F(PasteMeasures, InsertedMeasuresEqualTheCopiedOnes)
{
    // Six measures, 0 to 5. Copying 2 and 3 and inserting at 4 makes the last index 7, with the
    // copies at 4 and 5. The originals stand before the insertion point, so they keep their
    // indices and can be compared directly.
    CVelmaroView* view = Open(LaidOutDocument(CountedSection(u"TT", 6)));
    Select(view, 2, 3, 0, 1);
    ASSERT_TRUE(Run(view, ID_EDIT_COPY));
    ASSERT_TRUE(PasteAt(view, 0, 4, false));
    ASSERT_EQ(Section().GetLastBarIndex(), 7);
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(Bytes(Section().BarAt(s, 0, 4 + k)), Bytes(Section().BarAt(s, 0, 2 + k))) << s << k;
    }
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Section().GetLastBarIndex(), 5);
}

// Measures pasted into a section of another tablature format hand their right-hand marks over as
// switching the source section to that format does, so that each mark stays with its note.
TEST_F(PasteMeasures, MeasuresPastedIntoAnotherFormatHandTheirMarksOver)
{
    using Tab = BarColumn::Tab;
    // Courses 1 to 3 and 6, the marks stored where the source format puts them.
    const auto marked = [](int format) {
        auto piece = MakeSection(u"T", 1, QStringLiteral("Marked"));
        // Two columns: the first has letters on courses 1, 2, 3 and 6, the second on courses 1 and
        // 2.
        SetTab(piece->BarAt(0, 0, 0), {QStringLiteral("3abc..a"), QStringLiteral("3aa....")});
        // A copy of the column is changed and then written back with SetColumn. Marks go on
        // courses 1, 3 and 6, leaving course 2 without one, so a mark that moves to a neighbouring
        // note shows up in the comparison.
        BarColumn column = *piece->BarAt(0, 0, 0).GetColumn(0);
        for (const auto& [position, mark] : {std::pair{Tab::kFirstCourse, 0x2u}, std::pair{Tab::kFirstCourse + 2, 0x4u},
                                             std::pair{Tab::kSixthCourse, 0x8u}})
            column.SetTabFlags(position, column.TabFlags(position) | mark);
        piece->BarAt(0, 0, 0).SetColumn(0, column);
        // The format must be set before the marks are lowered, because the call receives nothing
        // but the section and has to find the format there.
        piece->tabFormat = format;
        DrawingMends::LowerRightHandMarks(*piece);
        return piece;
    };
    const std::pair<int, int> cases[] = {{TabFormat::Italian, TabFormat::French},
                                         {TabFormat::French, TabFormat::Italian},
                                         {TabFormat::German, TabFormat::Italian},
                                         {TabFormat::Italian, TabFormat::German}};
    for (const auto& [source, target] : cases) {
        SCOPED_TRACE(QStringLiteral("%1 into %2").arg(source).arg(target).toStdString());
        const QByteArray copied = CopyOf(LaidOutDocument(marked(source)), 0, 0, 0, 0);
        ASSERT_FALSE(copied.isEmpty());
        // The expected result is built without the clipboard: the same music in the source format,
        // then given the target format and lowered again.
        auto switched = marked(source);
        switched->tabFormat = target;
        DrawingMends::LowerRightHandMarks(*switched);

        auto into = CountedSection(u"T", 2);
        into->tabFormat = target;
        CVelmaroView* view = Open(LaidOutDocument(std::move(into)));
        // Inserted between the two measures of the target section, so the pasted one is measure 1.
        ASSERT_TRUE(PasteAt(view, 0, 1, false));
        const CBar& pasted = Section().BarAt(0, 0, 1);
        const CBar& expected = switched->BarAt(0, 0, 0);
        // Has to stop the test on a mismatch, as the loop below reads columns of both bars by the
        // same index.
        ASSERT_EQ(pasted.GetColumnCount(), expected.GetColumnCount());
        for (int k = 0; k < expected.GetColumnCount(); ++k)
            EXPECT_EQ(pasted.GetColumn(k)->bytes, expected.GetColumn(k)->bytes) << "column " << k;
    }
}

// Insert mode on one staff-notation staff: treble clef from measure 0, bass at measure 3, treble
// again at measure 4, tempo 80 at measure 5.
TEST_F(PasteMeasures, MarksAreCarriedAroundTheBlock)
{
    // The clefs in force are treble in measures 0 to 2, bass in 3, and treble from 4 to 7. A
    // measure stores a clef only where it changes.
    const auto source = [] {
        auto voice = Voice(8);
        SetClefAndKey(*voice, 0, 3, kBass, CBar::kKeyUnchanged);
        SetClefAndKey(*voice, 0, 4, kTreble, CBar::kKeyUnchanged);
        voice->BarAt(0, 0, 5).tempo = 80;
        return LaidOutDocument(std::move(voice));
    };
    struct Case {
        const char* what;
        int first, last;
        int caret;
        std::vector<int> clefs;  // of the measures from the caret on
        int followingTempo;      // of the measure after the block
    };
    // Second case traced: measures 2 and 3 go in at 6. Measure 6 needs no clef since treble is in
    // force, 7 brings its bass, and the old measure 6, now 8, has to gain a treble clef or it
    // would be read in bass. In the third case the old measure 0 moves to 1 and still shows its
    // treble clef.
    const Case cases[] = {
        {"the same clef gives no mark", 1, 2, 6, {0, 0, 0}, 0},
        {"a block ending in another clef", 2, 3, 6, {0, kBass, kTreble}, 0},
        {"measure 0 keeps the stream's own", 3, 3, 0, {kBass, kTreble}, 0},
        {"a following tempo change is kept", 1, 1, 5, {0, 0}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = Open(source());
        Select(view, c.first, c.last, 0, 0);
        ASSERT_TRUE(Run(view, ID_EDIT_COPY));
        ASSERT_TRUE(PasteAt(view, 0, c.caret, false));
        for (size_t i = 0; i < c.clefs.size(); ++i) {
            const int clef = Section().BarAt(0, 0, c.caret + int(i)).clef;
            // Both -1 and 0 count as no clef mark here, so either stored form passes.
            EXPECT_EQ(clef == -1 ? 0 : clef, c.clefs[i]) << "measure " << c.caret + int(i);
        }
        // The first measure after the block. In the last case this is 5 + 1 - 1 + 1 = 6, where the
        // old measure 5 with tempo 80 now stands.
        const int following = c.caret + c.last - c.first + 1;
        EXPECT_EQ(Section().BarAt(0, 0, following).tempo, c.followingTempo);
    }
}

TEST_F(PasteMeasures, StavesThatReceiveNothingGetEmptyMeasuresAlike)
{
    auto trio = CountedSection(u"TTT", 5);
    AddBarFlags(*trio, 2, BarFlags::RepeatEnd);
    CVelmaroView* view = Open(LaidOutDocument(std::move(trio)));
    // Only the middle staff is copied. Inserting it at measure 4 lengthens the whole section, so
    // staves 0 and 2 need a measure there too, with the same bar marks, key, tempo and beat but no
    // music.
    Select(view, 2, 2, 1, 1);
    ASSERT_TRUE(Run(view, ID_EDIT_COPY));
    ASSERT_TRUE(PasteAt(view, 1, 4, false));
    const CBar& pasted = Section().BarAt(1, 0, 4);
    for (const int s : {0, 2}) {
        const CBar& filled = Section().BarAt(s, 0, 4);
        EXPECT_EQ(filled.TestBarFlags(0x1FF8), pasted.TestBarFlags(0x1FF8));
        EXPECT_EQ(filled.key, pasted.key);
        EXPECT_EQ(filled.tempo, pasted.tempo);
        EXPECT_EQ(filled.beatCode, pasted.beatCode);
        EXPECT_TRUE(filled.IsBlankColumn(filled.GetColumn(0), true));
    }
}

TEST_F(PasteMeasures, ReplaceNotes)
{
    {
        SCOPED_TRACE("past the end appends");
        // In these sections measure n has n + 1 columns, which tells the measures apart. Three
        // measures written from measure 2 of four replace 2 and 3 and append one: measure 2 then
        // has the 1 column of source measure 0, and measure 4 the 3 columns of source measure 2.
        CVelmaroView* view = Open(LaidOutDocument(CountedSection(u"T", 4)));
        Select(view, 0, 2, 0, 0);
        ASSERT_TRUE(Run(view, ID_EDIT_COPY));
        ASSERT_TRUE(PasteAt(view, 0, 2, true));
        EXPECT_EQ(Section().GetLastBarIndex(), 4);
        EXPECT_EQ(Section().BarAt(0, 0, 2).GetColumnCount(), 1);
        EXPECT_EQ(Section().BarAt(0, 0, 4).GetColumnCount(), 3);
    }
    {
        SCOPED_TRACE("a one-measure section inserts");
        const QByteArray two = CopyOf(LaidOutDocument(CountedSection(u"T", 4)), 1, 2, 0, 0);
        CVelmaroView* view = Open(LaidOutDocument(CountedSection(u"T", 1)));
        // Replace mode is on, yet both measures are added to the single one, giving a last index
        // of 2.
        ASSERT_TRUE(PasteAt(view, 0, 0, true));
        EXPECT_EQ(Section().GetLastBarIndex(), 2);
    }
    {
        SCOPED_TRACE("a key change inside the block");
        auto changing = Voice(4);
        // The block begins in key 1, as the target does, and changes to key 2 in its second
        // measure. A match at the start of the block is therefore not enough for replacing.
        SetClefAndKey(*changing, 0, 2, 0, 2);
        CopyOf(LaidOutDocument(std::move(changing)), 1, 2, 0, 0);
        CVelmaroView* view = Open(LaidOutDocument(Voice(4)));
        const DocumentState before = DocumentState::Of(Doc(), *view);
        EXPECT_TRUE(PasteAt(view, 0, 1, true));
        EXPECT_EQ(LastMessage().left(21), QStringLiteral("The existing key stru"));
        EXPECT_TRUE(DocumentState::Of(Doc(), *view) == before);
    }
    {
        SCOPED_TRACE("the other staves take the pasted staff's marks");
        auto source = CountedSection(u"TT", 4);
        // The marks are set on staff 0 alone, and only that staff is copied. Staff 1 of the target
        // can get them only from the paste itself.
        source->BarAt(0, 0, 1).SetBarFlags(BarFlags::RepeatStart | BarFlags::DoubleBarLine);
        source->BarAt(0, 0, 1).tempo = 72;
        CopyOf(LaidOutDocument(std::move(source)), 1, 1, 0, 0);
        CVelmaroView* view = Open(LaidOutDocument(CountedSection(u"TT", 4)));
        ASSERT_TRUE(PasteAt(view, 0, 3, true));
        const CBar& pasted = Section().BarAt(0, 0, 3);
        const CBar& other = Section().BarAt(1, 0, 3);
        EXPECT_EQ(other.TestBarFlags(0x1FF8), BarFlags::RepeatStart | BarFlags::DoubleBarLine);
        EXPECT_EQ(other.tempo, 72);
        EXPECT_EQ(pasted.tempo, 72);
        EXPECT_EQ(other.GetColumnCount(), 4) << "the other staff's music stays";
    }
}

TEST_F(PasteMeasures, ASectionGoesAfterTheCurrentOneAndUndoTakesItAway)
{
    CVelmaroView* view = Open(LaidOutDocument(CountedSection(u"TT", 3)));
    ASSERT_TRUE(Run(view, ID_EDIT_COPY_SECTION));
    // Serialized now because MakeDocument puts another document in place, after which Section() no
    // longer refers to the copied one.
    const QByteArray copied = Bytes(Section());
    MakeDocument(2, 2);
    CVelmaroView* target = OpenWindow();
    const QByteArray before = Bytes(Doc());
    ASSERT_TRUE(Run(target, ID_EDIT_PASTE));
    // The target has sections 0 and 1 with the caret in 0. The pasted section becomes 1, the old 1
    // moves to 2, and the caret goes to the new section.
    ASSERT_EQ(Doc().GetLastSectionIndex(), 2);
    EXPECT_EQ(target->EditCaret.Section, 1);
    EXPECT_EQ(Bytes(Doc().GetSection(1)), copied);
    EXPECT_EQ(shell->TabsOf(*target).labels.size(), 3);
    ASSERT_TRUE(Run(target, ID_EDIT_UNDO));
    EXPECT_EQ(Doc().GetLastSectionIndex(), 1);
    EXPECT_EQ(Bytes(Doc()), before);
}

// Bytes from another instance or another program are untrusted: cut short or damaged, they are
// refused with the document and the undo ring as they were.
TEST_F(PasteMeasures, DamagedBytesChangeNothing)
{
    const QByteArray block = CopyOf(LaidOutDocument(Consort()), 1, 2, 0, 2);
    // The window that CopyOf opened last, so the section is copied from the same document as the
    // block.
    CVelmaroView* sectionView = frames.back().get();
    ASSERT_TRUE(Run(sectionView, ID_EDIT_COPY_SECTION));
    const QByteArray section = Offered();
    CVelmaroView* view = Open(LaidOutDocument(Consort()));
    ASSERT_TRUE(view->SaveUndoState(UndoMode::CaretMeasure));
    const DocumentState before = DocumentState::Of(Doc(), *view);
    for (const QByteArray& bytes : {block, section}) {
        // Steps by 1 for lengths below 8 and by more as the length grows, for example from 16 to
        // 19. Cuts are dense in the leading bytes and the run stays short for large data. The full
        // length is not tried.
        for (qsizetype length = 0; length < bytes.size(); length += 1 + length / 8) {
            EXPECT_FALSE(view->PasteSelection(bytes.left(length))) << length;
            ASSERT_TRUE(DocumentState::Of(Doc(), *view) == before) << length;
        }
        // Flips the top bit of one byte at a time in the first 64 bytes. A changed byte may still
        // give readable data, so both outcomes are allowed: a refusal must leave the state alone,
        // and an accepted paste is undone so that the next round starts from the old document.
        for (qsizetype at = 0; at < std::min<qsizetype>(bytes.size(), 64); ++at) {
            QByteArray flipped = bytes;
            flipped[at] = char(flipped[at] ^ 0x80);
            if (!view->PasteSelection(flipped))
                ASSERT_TRUE(DocumentState::Of(Doc(), *view) == before) << at;
            else
                ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        }
    }
}

// A section of the most measures a file can hold takes no more from any command, and says why;
// writing over measures it has still works.
TEST_F(PasteMeasures, AFullSectionRefusesEveryMeasureMore)
{
    // Index of the last measure in a full section.
    static constexpr int last = CPiece::kMaxBars - 1;
    struct Case {
        const char* what;
        std::function<void(CVelmaroView*)> command;
    };
    const Case refusals[] = {
        {"paste inserting", [this](CVelmaroView* view) { PasteAt(view, 0, 1, false); }},
        {"paste over the last measure and past it", [this](CVelmaroView* view) { PasteAt(view, 0, last, true); }},
        {"insert measure",
         [](CVelmaroView* view) {
             PutCaret(view, 0, 1, 0);
             Run(view, ID_EDIT_INSERT_MEASURE);
         }},
        {"split measure",
         [](CVelmaroView* view) {
             // The caret is on the second column of measure 3, which is given two columns below,
             // so there is music on both sides of the split.
             PutCaret(view, 0, 3, 1);
             Run(view, ID_EDIT_SPLIT_MEASURE);
         }},
        {"Enter on the last measure",
         [](CVelmaroView* view) {
             PutCaret(view, 0, last, 0);
             // Sent straight to the view as a key press, so this case goes through the keyboard
             // handling and not through a menu command.
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
             QCoreApplication::sendEvent(view, &enter);
         }},
    };
    CopyOf(LaidOutDocument(CountedSection(u"T", 4)), 1, 2, 0, 0);
    auto full = MakeSection(u"T", CPiece::kMaxBars, QStringLiteral("Full"));
    SetTab(full->BarAt(0, 0, 3), {"3a.....", "3.a...."});
    CVelmaroView* view = Open(LaidOutDocument(std::move(full)));
    const DocumentState before = DocumentState::Of(Doc(), *view);
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        // Cleared for each case; otherwise the text left by the case before would satisfy the
        // check although this command said nothing.
        messages->messages.clear();
        c.command(view);
        EXPECT_EQ(LastMessage(), "A section can hold at most 32768 measures.");
    }
    // Checked once after all the commands, so a change made by any one of them shows here.
    EXPECT_TRUE(DocumentState::Of(Doc(), *view) == before);

    messages->messages.clear();
    // The two copied measures replace 1 and 2. Nothing is added, so the limit does not apply and
    // no message may appear.
    EXPECT_TRUE(PasteAt(view, 0, 1, true));
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(Section().GetLastBarIndex(), last);
}

// The block of one tablature measure whose start space is the one given, as another instance of
// the program, or another program, may put it on the clipboard.
QByteArray OneMeasureBlock(float startSpace)
{
    namespace SS = SelectionStream;
    auto source = CountedSection(u"T", 2);
    CBar& bar = source->BarAt(0, 0, 1);
    bar.SetStartSpace(startSpace, 1);
    SS::BlockHeader header;
    // The three lists describe the staves in parallel and have one entry each, for the single
    // staff in the block.
    header.attributes = {source->Staff(0).attributes};
    header.lastLayers = {0};
    header.staves = {SS::StaffValues()};
    header.measureCount = 1;
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    // The order of writing is the stream's format: the kind, the block header, a 16-bit 1, then
    // the bar. Changing it here without the reader would make the paste fail for a reason other
    // than the start space.
    ar << quint16(SS::BlockKind);
    SS::WriteBlockHeader(ar, header);
    ar << quint16(1);
    bar.Serialize(ar);
    return file.Data();
}

// The repaint after a paste draws the pasted bar at the start space the bytes gave it: one beyond
// any layout's is cut back as it is read.
TEST_F(PasteMeasures, AStartSpaceBeyondAnyLayoutIsPastedWithinIt)
{
    CVelmaroView* view = Open(LaidOutDocument(CountedSection(u"T", 4)));
    // Put on the clipboard directly, since copying from a document would not produce such a start
    // space.
    SelectionClipboard::PutMeasures(OneMeasureBlock(2.2e24f));
    // Lets pending events, such as a notice of the changed clipboard, be handled before the paste
    // command runs.
    QCoreApplication::processEvents();
    ASSERT_TRUE(PasteAt(view, 0, 2, false));
    ASSERT_EQ(Section().GetLastBarIndex(), 4);
    // The absolute value is compared, so a large negative start space would fail as well.
    EXPECT_LE(std::abs(Section().BarAt(0, 0, 2).GetStartSpace(1.0f)), StoredRanges::kMaxSpacing);
    // repaint() draws at once instead of queuing a paint event, so the pasted bar is really drawn
    // within the test.
    view->viewport()->repaint();
}

} // namespace
