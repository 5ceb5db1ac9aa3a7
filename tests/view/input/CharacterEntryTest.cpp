/*
 * Drives an edit view with key presses and checks what the document holds afterwards. Most tests
 * open a laid-out piece, put the caret on a measure, column and line, type, and then compare the
 * raw bytes of a bar or section, the character shown on a line, the number of undo snapshots and
 * the redo stream. Together these tell apart a character entered on the line, a sign applied to
 * the caret's note and a refused key, which must leave all of them as they were. The first test
 * needs no view: it asks the function that decides whether a character is a sign.
 */
#include "KeyboardFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/ClefStepTable.h"
#include "view/input/TypedCharacters.h"

namespace {

using namespace edit_fixtures;
namespace NF = NoteFlags;

// Italian tablature's lines of the six courses: course 1 lies at the bottom, on line 7.
constexpr int kItalianCourse2 = 6;
constexpr int kItalianCourse4 = 4;
constexpr int kItalianCourse6 = 2;
constexpr int kFrenchCourse2 = 3;
constexpr int kBassRow = 8;
// The scan codes of the keys that carry '1', '2' and '0'.
constexpr int kKey1 = 2;
constexpr int kKey0 = 11;

struct CharacterEntry : KeyboardFixture {
    // Looked up again at each call, which lets the tests that open several documents in a loop
    // read the one opened last.
    CPiece& Section() { return Doc().GetSection(0); }
    // The measure comes last here, while Caret takes staff, measure, column and line, and Shown
    // takes measure, column and line. The compiler can't tell a mix-up, since all of them are
    // plain integers.
    CBar& Bar(int staff, int layer, int measure) { return Section().BarAt(staff, layer, measure); }
    // An earlier Undo leaves a redo record that a refusal must not take.
    void LeaveRedoRecord(CVelmaroView* view)
    {
        // Saving a state and restoring it at once leaves the music as it was and no snapshot
        // behind, but a record in the redo stream. A failed ASSERT in this helper only returns
        // from the helper; the calling test runs on.
        ASSERT_TRUE(view->SaveUndoState(UndoMode::CaretMeasure));
        view->RestoreUndoState();
        ASSERT_GT(view->RedoStream.GetLength(), 0);
    }
};

TEST(TypedCharacters, SignKeysOfTablatureCourseLines)
{
    using Kind = NoteSignKey::Kind;
    struct Case {
        QChar c;
        int format;
        int line;
        bool note;
        quint32 flags;
        std::optional<NoteSignKey> sign;
        const char* what;
    };
    const Case cases[] = {
        {u'#', TabFormat::French, 3, false, 0, NoteSignKey{Kind::Attribute, 0x400}, "'#' is a sign in French"},
        {u'#', TabFormat::Italian, 3, false, 0, std::nullopt, "'#' is a fret on an empty Italian line"},
        {u'#', TabFormat::Spanish, 3, true, 0, NoteSignKey{Kind::Attribute, 0x400}, "'#' on a Spanish note"},
        {u'^', TabFormat::Spanish, 3, false, 0, std::nullopt, "'^' on an empty Spanish line"},
        {u'x', TabFormat::French, 3, true, 0, NoteSignKey{Kind::Attribute, 0xC00}, "'x' is a sign"},
        {u'x', TabFormat::GermanWithVariant(2), 3, true, 0, std::nullopt, "'x' is a German letter"},
        {u'/', TabFormat::French, 7, true, 0, NoteSignKey{Kind::Attribute, 0x3C00}, "'/' on a course"},
        {u'/', TabFormat::French, 8, true, 0, std::nullopt, "'/' is the bass row's stroke"},
        {u'/', TabFormat::French, 8, true, NF::BassFormCourseNumber, NoteSignKey{Kind::Attribute, 0x3C00},
         "'/' on a keypad number"},
        {u'.', TabFormat::Italian, 3, false, 0, NoteSignKey{Kind::Attribute, 0x4A00}, "'.' has its side flag"},
        {u'\\', TabFormat::French, 3, true, 0, NoteSignKey{Kind::OrnamentSide, 0}, "'\\' turns the side"},
        {u'#', TabFormat::French, 0, true, 0, std::nullopt, "the rhythm line has no signs"},
        {u'c', TabFormat::French, 3, true, 0, std::nullopt, "a letter is a fret"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedCharacters::TabNoteSign(c.c, c.format, c.line, c.note, c.flags), c.sign) << c.what;
}

// Each case enters one key by its scan code in column 0 and the character it should equal in
// column 1, then compares the two columns. No fret letter has to be written into the test, and the
// keyboard layout drops out of the comparison.
TEST_F(CharacterEntry, TheKeysOfScanCodesTwoThreeAndElevenTypeTheirSignsOnTablature)
{
    CVelmaroView* view = Open(LaidOutDocument(ItalianIntavolatura()));
    // A French layout: the key of '1' types '&', the key of '0' types 'à'; they enter what '!' and
    // ')' enter (frets 11 and 10), typed into the empty lines of the next column.
    struct Case {
        int line;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int scanCode;
        // The character that must give the same result when it is typed plainly. In the last case
        // Shift turns the key into a real '1', which has to stay '1' and not turn into '!'.
        QChar same;
    };
    const Case cases[] = {
        {kItalianCourse2, Qt::Key_Ampersand, Qt::NoModifier, QStringLiteral("&"), kKey1, u'!'},
        {kItalianCourse4, Qt::Key_Agrave, Qt::NoModifier, QStringLiteral("\u00E0"), kKey0, u')'},
        {kItalianCourse6, Qt::Key_1, Qt::ShiftModifier, QStringLiteral("1"), kKey1, u'1'},
    };
    for (const Case& c : cases) {
        Caret(view, 0, 0, 0, c.line);
        Press(view, c.key, c.modifiers, c.text, c.scanCode);
        Caret(view, 0, 0, 1, c.line);
        Type(view, QString(c.same));
        // Two blank lines would also compare equal, so this makes sure first that something was
        // entered.
        EXPECT_NE(Shown(view, 0, 0, c.line), u' ') << c.line;
        EXPECT_EQ(Shown(view, 0, 0, c.line), Shown(view, 0, 1, c.line)) << c.line;
    }
    // Three cases with two entries each, every entry one undo step.
    EXPECT_EQ(SnapshotCount(view), 6);

    // Staff notation takes the characters as typed, and neither is a note key.
    view = Open(LaidOutDocument(Consort()));
    // The same two keys must do nothing on a staff: the scan code mapping belongs to tablature
    // alone.
    Caret(view, 1, 0, 0, 5);
    const QByteArray before = Bytes(Section());
    Press(view, Qt::Key_Ampersand, Qt::NoModifier, QStringLiteral("&"), kKey1);
    Press(view, Qt::Key_Agrave, Qt::NoModifier, QStringLiteral("\u00E0"), kKey0);
    EXPECT_EQ(Bytes(Section()), before);
    EXPECT_EQ(SnapshotCount(view), 0);
}

TEST_F(CharacterEntry, RhythmDigitsFollowTheRhythmicRelation)
{
    struct Case {
        int relation;
        char digit;
        bool entered;
    };
    const Case cases[] = {{0, '1', true}, {0, '7', true}, {0, '8', false}, {0, '0', false},
                          {1, '0', true}, {1, '6', true}, {1, '7', false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "relation " << c.relation << ", digit " << c.digit);
        auto piece = ItalianIntavolatura();
        piece->rhythmicRelation = c.relation;
        CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
        Caret(view, 0, 0, 1, 0);
        // Puts something into the redo stream, without which the check of its length below could
        // not tell a refused digit from an entered one.
        LeaveRedoRecord(view);
        const QByteArray before = Bytes(Bar(0, 0, 0));
        Type(view, QString(QChar(c.digit)));
        EXPECT_EQ(Bytes(Bar(0, 0, 0)) != before, c.entered);
        EXPECT_EQ(SnapshotCount(view), c.entered ? 1 : 0);
        EXPECT_EQ(view->RedoStream.GetLength() > 0, !c.entered) << "Redo survives a refused digit";
        // For a refused digit this also shows that saving and restoring a state does not count as
        // a modification.
        EXPECT_EQ(Doc().IsModified(), c.entered);
    }
}

TEST_F(CharacterEntry, SignKeysDependOnTheFormatAndTheLine)
{
    struct Case {
        const char* what;
        // A factory and not a finished piece: LaidOutDocument takes the piece over, and a
        // unique_ptr in a const table could not be moved out.
        std::function<std::unique_ptr<CPiece>()> piece;
        int column;
        int line;
        QChar typed;
        // False does not mean refused. The bar's bytes change and one undo step is taken either
        // way; false says that the key acts as a sign and leaves the line's character alone.
        bool entered;
    };
    const Case cases[] = {
        {"'#' on an empty Italian line is fret 13", ItalianIntavolatura, 0, kItalianCourse2, u'#', true},
        {"'#' on an Italian note is an ornament", ItalianIntavolatura, 0, 7, u'#', false},
        {"'#' on an empty French line is still a sign", [] { return FrenchLuteSolo(4); }, 0, kFrenchCourse2, u'#',
         false},
        {"'x' is a German letter", GermanTablature, 0, 3, u'x', true},
        {"'x' on a French note is an ornament", [] { return FrenchLuteSolo(4); }, 0, 2, u'x', false},
        {"'/' on the French bass row is its stroke", [] { return FrenchLuteSolo(4); }, 0, kBassRow, u'/', true},
        {"'/' on a French course is an ornament", [] { return FrenchLuteSolo(4); }, 0, 2, u'/', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = Open(LaidOutDocument(c.piece()));
        Caret(view, 0, 0, c.column, c.line);
        const QByteArray before = Bytes(Bar(0, 0, 0));
        const QChar shown = Shown(view, 0, c.column, c.line);
        Type(view, QString(c.typed));
        if (!c.entered) {
            EXPECT_EQ(Shown(view, 0, c.column, c.line), shown) << "a sign leaves the line's character";
        }
        // Holds for the sign on the empty French line too: it leaves the line blank but is still
        // stored in the bar.
        EXPECT_NE(Bytes(Bar(0, 0, 0)), before);
        // A sign takes its one undo step from the note attribute it applies.
        EXPECT_EQ(SnapshotCount(view), 1);
    }
}

// The letters 'n', 't' and 'w' of French and German tablature, and Italian ':', ';' and '<' (frets 10
// to 12), typed on the course lines of a new column: each stores its fret, and none marks the
// rhythm word.
TEST_F(CharacterEntry, EachFormatTypesTheFretsOfItsKeyTable)
{
    constexpr quint32 kRhythmMarks = NF::RhythmMarkT | NF::RhythmMarkShiftT | NF::RhythmMarkW | NF::RhythmMarkN;
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CPiece>()> piece;
        QString typed; // one key on each course line from line 2 on
        QString shown; // what those lines then read
    };
    const Case cases[] = {
        {"French n, t and w: frets 12, 18 and 21", [] { return FrenchLuteSolo(4); }, QStringLiteral("ntw"), QStringLiteral("ntw")},
        {"German n and t: courses 3 and 2", GermanTablature, QStringLiteral("nt"), QStringLiteral("nt")},
        {"Italian :, ; and <: frets 10 to 12", ItalianIntavolatura, QStringLiteral(":;<"), QStringLiteral(":;<")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = Open(LaidOutDocument(c.piece()));
        // One beyond the last column. The first key creates the column there, and the following
        // keys land in the same one, each on its own line.
        const int column = Bar(0, 0, 0).GetColumnCount();
        for (int i = 0; i < c.typed.size(); ++i) {
            Caret(view, 0, 0, column, 2 + i);
            Type(view, c.typed.mid(i, 1));
        }
        for (int i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(Shown(view, 0, column, 2 + i), c.shown[i]) << "line " << 2 + i;
        EXPECT_EQ(Bar(0, 0, 0).GetNoteFlags(column, 0) & kRhythmMarks, 0u);
        EXPECT_EQ(SnapshotCount(view), c.typed.size()) << "every key one step";
    }

    // On an Italian line that holds a note, '<' is still the slur back to the note before.
    CVelmaroView* view = Open(LaidOutDocument(ItalianIntavolatura()));
    const int column = Bar(0, 0, 0).GetColumnCount();
    Caret(view, 0, 0, column, 2);
    Type(view, QStringLiteral("3"));
    Caret(view, 0, 0, column, 2);
    // Counted after the 3 is in, so that the extra span below can only come from '<'.
    const int spans = Bar(0, 0, 0).GetSpanCount();
    Type(view, QStringLiteral("<"));
    EXPECT_EQ(Shown(view, 0, column, 2), u'3');
    EXPECT_EQ(Bar(0, 0, 0).GetSpanCount(), spans + 1);
}

// Takes one note through the sign keys in turn, each key building on the flags the one before
// left, then undoes all of it and tries keys that must be refused.
TEST_F(CharacterEntry, SignKeysPutOrnamentsSidesAndSlursOnTheCaretNote)
{
    // Measure 1 of the solo: "3.ad.c.", "-..cd..", "4a.....", "-c.....", ...; the first course
    // lies on line 2.
    constexpr int kCourse1 = 2;
    constexpr quint32 kCross = 0xC00;
    CVelmaroView* view = Open(LaidOutDocument(FrenchLuteSolo(4)));
    CBar& bar = Bar(0, 0, 1);
    const QByteArray before = Bytes(Section());
    // Reads column 2 of the first course and keeps just the ornament bits and the side bit, so the
    // note's other flags don't disturb the comparisons.
    const auto flags = [&] { return bar.GetNoteFlags(2, kCourse1) & (NF::OrnamentMask | NF::OrnamentVariant); };

    Caret(view, 0, 1, 2, kCourse1);
    Type(view, QStringLiteral("x"));
    EXPECT_EQ(flags(), kCross);
    EXPECT_EQ(SnapshotCount(view), 1);
    EXPECT_TRUE(Doc().IsModified());
    Type(view, QStringLiteral("\\"));
    EXPECT_EQ(flags(), kCross | NF::OrnamentVariant) << "the ornament on the other side";
    EXPECT_EQ(SnapshotCount(view), 2) << "the character's own step";
    Type(view, QStringLiteral("x"));
    // The side bit outlives the ornament: taking the cross off clears 0xC00 alone.
    EXPECT_EQ(flags(), NF::OrnamentVariant) << "the same sign again takes it off";
    EXPECT_EQ(SnapshotCount(view), 3);

    Type(view, QStringLiteral(">"));
    // An ASSERT, since SpanAt(0) below needs a span to be there.
    ASSERT_EQ(bar.GetSpanCount(), 1);
    EXPECT_EQ(bar.SpanAt(0).StartColumn(), 2);
    EXPECT_EQ(bar.SpanAt(0).ColumnCount(), 1);
    EXPECT_EQ(bar.SpanAt(0).kind, SpanKind::SlurOtherSide);
    Type(view, QStringLiteral(">"));
    EXPECT_EQ(bar.GetSpanCount(), 0) << "'>' twice takes the slur off";
    Type(view, QStringLiteral("<"));
    ASSERT_EQ(bar.GetSpanCount(), 1);
    // '<' and '>' give slurs of different kinds, Slur and SlurOtherSide.
    EXPECT_EQ(bar.SpanAt(0).kind, SpanKind::Slur);
    EXPECT_EQ(SnapshotCount(view), 6);
    // The six keys were x, \, x, >, > and <. Keys that take something off again count as steps of
    // their own, so six undos are needed to reach the bytes of the start.
    for (int step = 0; step < 6; ++step)
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Section()), before) << "every key one undo step";

    // Refused: a slur from a line without a note, a sign beyond the last column.
    LeaveRedoRecord(view);
    const QByteArray refused = Bytes(Section());
    // Course 2 is empty in column 2, so the slur has no note to start from.
    Caret(view, 0, 1, 2, kCourse1 + 1);
    Type(view, QStringLiteral(">"));
    // A fret typed beyond the last column would create a column; a sign needs a note that is
    // already there, so both characters are refused.
    Caret(view, 0, 1, bar.GetColumnCount(), kCourse1);
    Type(view, QStringLiteral("x\\"));
    EXPECT_EQ(Bytes(Section()), refused);
    EXPECT_EQ(SnapshotCount(view), 0);
    EXPECT_GT(view->RedoStream.GetLength(), 0);
}

// The column beyond the measure may be created only once the character is known to be accepted.
// Creating it earlier would leave an empty column behind, move the caret or lose the redo record
// when the key is refused.
TEST_F(CharacterEntry, ARefusedCharacterLeavesTheCaretBeyondTheMeasure)
{
    CVelmaroView* view = Open(LaidOutDocument(ItalianIntavolatura()));
    const int columns = Bar(0, 0, 0).GetColumnCount();
    Caret(view, 0, 0, columns, kItalianCourse2);
    LeaveRedoRecord(view);
    // Set once more, so that the test does not depend on where restoring the undo state left the
    // caret.
    Caret(view, 0, 0, columns, kItalianCourse2);
    const QByteArray before = Bytes(Bar(0, 0, 0));
    Type(view, QStringLiteral("z"));
    EXPECT_EQ(Bytes(Bar(0, 0, 0)), before);
    EXPECT_EQ(view->EditCaret.Column, columns) << "still waiting beyond the last column";
    EXPECT_EQ(SnapshotCount(view), 0);
    EXPECT_GT(view->RedoStream.GetLength(), 0);

    Type(view, QStringLiteral("3"));
    EXPECT_EQ(Bar(0, 0, 0).GetColumnCount(), columns + 1);
    EXPECT_EQ(Shown(view, 0, columns, kItalianCourse2), u'3') << "the next fret lands in a new column";
    // The accepted fret is a new edit, so the redo record that survived the 'z' is now dropped.
    EXPECT_EQ(view->RedoStream.GetLength(), 0);
    Type(view, QStringLiteral(" "));
    EXPECT_EQ(Bar(0, 0, 0).GetColumnCount(), columns + 1) << "tablature keeps the caret on its chord";
}

TEST_F(CharacterEntry, ALockedDocumentTakesNoCharacter)
{
    CVelmaroView* view = Open(LaidOutDocument(ItalianIntavolatura()));
    Doc().locked = 1;
    Caret(view, 0, 0, 0, kItalianCourse2);
    const QByteArray before = Bytes(Section());
    // A fret and a slur key, so that both ways of changing the measure meet the lock.
    Type(view, QStringLiteral("3>"));
    EXPECT_EQ(Bytes(Section()), before);
    EXPECT_EQ(SnapshotCount(view), 0);
}

TEST_F(CharacterEntry, TypingReplacesTheCaretSelection)
{
    CVelmaroView* view = Open(LaidOutDocument(ItalianIntavolatura()));
    Caret(view, 0, 0, 0, kItalianCourse2);
    // Set after the caret is placed, so that placing the caret cannot disturb it. The test checks
    // that typing empties the selection and that the fret lands at the caret, not what becomes of
    // the measures that were selected.
    view->MeasureSelection = {1, 2, 0, 0, -1};
    Type(view, QStringLiteral("4"));
    EXPECT_TRUE(view->MeasureSelection.IsEmpty());
    EXPECT_EQ(Shown(view, 0, 0, kItalianCourse2), u'4');
}

// The key press with Ctrl is handled without any text following it. A view that then waited for a
// character to swallow would lose the 'c' typed next.
TEST_F(CharacterEntry, AKeyThatTypesNothingDropsNoLaterCharacter)
{
    CVelmaroView* view = Open(LaidOutDocument(FrenchLuteSolo(4)));
    Caret(view, 0, 0, 0, kBassRow);
    // Ctrl+3 is keypad 3: a number on the bass row, and no character of its own.
    Press(view, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(Shown(view, 0, 0, kBassRow), u'3');
    Caret(view, 0, 0, 0, kFrenchCourse2);
    Type(view, QStringLiteral("c"));
    EXPECT_EQ(Shown(view, 0, 0, kFrenchCourse2), u'c');
}

// Typing a chord after the last one gives the chords without a rhythm sign the sign of the chord
// before them. The sign of column 3 passes to column 4 and to the new column, skipping the fermata
// column between them.
TEST_F(CharacterEntry, TheRhythmOfTypedChordsIsFilledInAndBeamed)
{
    CVelmaroView* view = Open(LaidOutDocument(FrenchLuteSolo(4)));
    // The filling in is expected of a section that beams its tablature, so the test stops here if
    // the piece is not one.
    ASSERT_TRUE(Section().BeamsTablature());
    CBar& bar = Bar(0, 0, 2);
    const int columns = bar.GetColumnCount();
    // Chord 4 has no sign but a mark of its own; the last chord stands under a fermata.
    bar.SetNoteFlags(4, 0, bar.GetNoteFlags(4, 0) | NF::RhythmMarkT);
    bar.SetNoteFlags(columns - 1, 0, bar.GetNoteFlags(columns - 1, 0) | NF::Fermata);
    Caret(view, 0, 2, columns, kFrenchCourse2);
    Type(view, QStringLiteral("a"));
    // Read after typing, so columns 3, 4 and the new one are compared as they stand together in
    // the result.
    const quint8 sign = bar.GetColumn(3)->RhythmSign();
    EXPECT_EQ(bar.GetColumn(4)->RhythmSign(), sign);
    EXPECT_TRUE(bar.GetNoteFlags(4, 0) & NF::RhythmMarkT) << "a filled chord keeps its rhythm word's marks";
    EXPECT_FALSE(bar.GetColumn(columns - 1)->HasRhythmSign()) << "a mark column is passed over";
    EXPECT_EQ(bar.GetColumn(columns)->RhythmSign(), sign);
}

TEST_F(CharacterEntry, ACaretMeasureAnotherViewTookAwayGivesWayToTheLastMeasure)
{
    // Two views on one document: what one undoes can take away the measure on which the other's
    // caret stands.
    CVelmaroView* other = Open(LaidOutDocument(ItalianIntavolatura()));
    CVelmaroView* view = OpenWindow(1000, 400);
    const int last = Section().GetLastBarIndex();
    Caret(other, 0, last, 0, kItalianCourse2);
    // Return on the last measure appends a measure, which gives the second view a place at last +
    // 1.
    Press(other, Qt::Key_Return);
    Caret(view, 0, last + 1, 0, kItalianCourse2);
    // The other window's Undo takes the measure this caret stands on away, while this window,
    // hidden behind it, draws nothing that would move its caret.
    view->hide();
    EXPECT_TRUE(Run(other, ID_EDIT_UNDO));
    ASSERT_EQ(Section().GetLastBarIndex(), last);
    // The pointer to the removed measure must be gone before the next key, which would otherwise
    // write through it. The caret's measure number is checked only after that key, when it has
    // fallen back to the last measure.
    EXPECT_EQ(view->CurrentBar, nullptr);
    Type(view, QStringLiteral("5"));
    EXPECT_EQ(view->EditCaret.Measure, last);
    EXPECT_EQ(Shown(view, last, 0, kItalianCourse2), u'5');
}

// ---- Staff notation ----

TEST_F(CharacterEntry, ANoteTakesTheAccidentalOfAnEarlierNoteInAnotherLayer)
{
    CVelmaroView* view = Open(LaidOutDocument(Consort()));
    // Measure 2 has a sharp on step 3 in layer 0; the caret types in layer 1 after it.
    Section().Staff(0).currentLayer = 1;
    const int columns = Bar(0, 1, 2).GetColumnCount();
    Caret(view, 0, 2, columns, 3);
    Type(view, QStringLiteral("4"));
    ASSERT_EQ(Bar(0, 1, 2).GetColumnCount(), columns + 1);
    // The key '4' says nothing of an accidental: the sharp comes from the earlier note on step 3
    // in layer 0, so the search has to cover the measure's other layers.
    EXPECT_TRUE(Bar(0, 1, 2).GetNoteFlags(columns, 0) & NF::Sharp);
    EXPECT_EQ(view->EditCaret.Column, columns + 1) << "the caret waits beyond the new note";
    const QByteArray after = Bytes(Bar(0, 1, 2));
    Type(view, QStringLiteral(" "));
    EXPECT_EQ(Bytes(Bar(0, 1, 2)), after) << "a space beyond the measure changes nothing";
}

TEST_F(CharacterEntry, TypingIntoPlaceholdersRemovesThemAndEmptyLayersFollow)
{
    CVelmaroView* view = Open(LaidOutDocument(Consort()));
    Section().SelectStaff(1);
    ASSERT_TRUE(Section().AddLayer());
    const int columns = Bar(1, 0, 0).GetColumnCount();
    // The new layer copies the column count of layer 0 with placeholders. It is also the current
    // layer from here on, so the typing below goes into layer 1.
    ASSERT_EQ(Bar(1, 1, 0).GetColumnCount(), columns);
    ASSERT_TRUE(Bar(1, 1, 0).AddSpan(0, 6, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0));

    // Layer 1 holds placeholders only: the note typed into its first column replaces them all.
    Caret(view, 1, 0, 0, 4);
    Type(view, QStringLiteral("1"));
    EXPECT_EQ(Bar(1, 1, 0).GetColumnCount(), 1);
    EXPECT_FALSE(Bar(1, 1, 0).GetNoteFlags(0, 0) & NF::Placeholder);
    EXPECT_EQ(Bar(1, 1, 0).GetSpanCount(), 0) << "the placeholders' spans go with them";
    EXPECT_EQ(view->EditCaret.Column, 1);

    // Layer 0 of measure 1 changes while layer 1 has no rhythm of its own there: layer 1 follows.
    Section().Staff(1).currentLayer = 0;
    // Back in layer 0, a note typed beyond measure 1 adds a column. Layer 1 holds only
    // placeholders there and must grow to the same count, still with nothing but placeholders.
    Caret(view, 1, 1, Bar(1, 0, 1).GetColumnCount(), 4);
    Type(view, QStringLiteral("3"));
    const CBar& follower = Bar(1, 1, 1);
    ASSERT_EQ(follower.GetColumnCount(), Bar(1, 0, 1).GetColumnCount());
    for (int k = 0; k <= follower.GetLastColumn(); ++k)
        EXPECT_TRUE(follower.GetNoteFlags(k, 0) & NF::Placeholder) << "column " << k;
}

TEST_F(CharacterEntry, RestKeyOnAOneLayerStaffPutsTheRestOnItsStep)
{
    CVelmaroView* view = Open(LaidOutDocument(Consort()));
    const int alto = Section().BarAt(1, 0, 0).clef;
    Caret(view, 1, 0, 0, 5);
    // Compared in whole thousandths, which avoids testing floating-point widths for equality.
    const int columnWidth = int(Bar(1, 0, 0).GetColumnWidth(0) * 1000);
    Type(view, QStringLiteral("p"));
    const BarColumn& column = *Bar(1, 0, 0).GetColumn(0);
    EXPECT_TRUE(column.StaffFlags(0) & NF::Rest);
    EXPECT_EQ(column[BarColumn::Staff::NoteByte(0)], quint8(ClefStep(alto) - 4));
    EXPECT_EQ(int(Bar(1, 0, 0).GetColumnWidth(0) * 1000), columnWidth) << "no new layout";
    // Unlike a typed note, which moves the caret to the next column, the rest leaves it where it
    // is.
    EXPECT_EQ(view->EditCaret.Column, 0);
}

} // namespace
