/*
 * Runs the commands that thin out, fill in and rebeam rhythm signs on small documents and compares
 * the music before and after. Tablature bars are built from strings, marked if a case needs it,
 * laid out and opened; Signs then reads the signs back as one string and Word the flags kept
 * beside them. Cleaning and filling are checked as a pair, since filling must restore what
 * cleaning left out. Rebeaming is compared byte by byte with a second copy of the piece beamed
 * directly by a known beat. The other tests cover undo steps and the states in which the commands
 * are disabled.
 */
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/BeatTables.h"
#include "model/bars/NoteFlags.h"

#include <functional>

namespace {

using namespace edit_fixtures;
namespace NF = NoteFlags;

// The rhythm signs of a tablature bar, one character a column: the value, or '-' for none.
QString Signs(const CBar& bar)
{
    QString signs;
    // GetLastColumn is an index and not a count, hence the <=. A sign of value 0 is a real sign
    // and comes out as '0', not as '-'.
    for (int k = 0; k <= bar.GetLastColumn(); ++k) {
        const BarColumn& column = *bar.GetColumn(k);
        signs += column.HasRhythmSign() ? QChar(u'0' + column.RhythmSign()) : QChar(u'-');
    }
    return signs;
}

// The flags at position 0 belong to the column's rhythm sign: its dot, fermata, ornament and
// beams, and also the chord's colour.
quint32 Word(const CBar& bar, int column) { return bar.GetColumn(column)->TabFlags(0); }

void AddToWord(CBar& bar, int column, quint32 bits)
{
    // A reference, so the bits are added in the bar itself; bits already set stay.
    BarColumn& c = *bar.GetColumn(column);
    c.SetTabFlags(0, c.TabFlags(0) | bits);
}

struct Rhythm : EditingFixture {
    // One tablature staff; the first measure holds the given chords, the second one chord.
    CVelmaroView* OpenLute(const QStringList& chords, const std::function<void(CBar&)>& mark = {})
    {
        frames.clear();
        auto piece = MakeSection(u"T", 2, QStringLiteral("Lute"));
        SetTab(piece->BarAt(0, 0, 0), chords);
        SetTab(piece->BarAt(0, 0, 1), {"-a....."});
        // Calling an empty std::function would throw, and many cases pass none.
        if (mark)
            mark(piece->BarAt(0, 0, 0));
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(piece));
        return Open(LaidOutDocument(std::move(sections)));
    }
    CBar& Bar(int measure) { return Doc().GetSection(0).BarAt(0, 0, measure); }
};

// Signs reads this as "44422". Each column holds a note, because cleaning treats a column with a
// sign alone differently.
const QStringList kFourFourFourTwoTwo = {"4a.....", "4.a....", "4..a...", "2...a..", "2....a."};

TEST_F(Rhythm, CleanLeavesOutRepeatedSignsAndFillWritesThemBack)
{
    struct Case {
        const char* what;
        QStringList chords;
        std::function<void(CBar&)> mark;
        QString cleaned;
    };
    // Cleaning walks the columns and drops a sign equal to the one before: "44422" becomes
    // "4--2-". A mark on column 1 keeps that sign, but column 2 still repeats a 4 and loses its
    // own, so "44-2-". The tuplet spans columns 0 and 1, so column 2 is the first after it and
    // stays. In the breve case the value 0 must not pass for a missing sign. After the rhythm-only
    // column 1 the next 4 counts as new, and only the last is dropped: "444-".
    const Case cases[] = {
        {"the repeats of 4 and of 2", kFourFourFourTwoTwo, {}, "4--2-"},
        {"a fermata keeps its sign", kFourFourFourTwoTwo, [](CBar& bar) { AddToWord(bar, 1, NF::Fermata); }, "44-2-"},
        {"an ornament keeps its sign", kFourFourFourTwoTwo, [](CBar& bar) { AddToWord(bar, 2, NF::RhythmMarkT); },
         "4-42-"},
        {"a sign (0xF8000) keeps its sign", kFourFourFourTwoTwo,
         [](CBar& bar) { AddToWord(bar, 4, NF::RhythmMarkN); }, "4--22"},
        {"a 0x400 mark keeps its sign", kFourFourFourTwoTwo, [](CBar& bar) { AddToWord(bar, 1, 0x400); }, "44-2-"},
        {"the first sign after a tuplet stays", kFourFourFourTwoTwo,
         [](CBar& bar) { bar.AddSpan(0, 0, 1, 0, SpanKind::Tuplet, 1, 0, 0, 0, 0); }, "4-42-"},
        {"the first sign after a tuplet stays, a breve too", {"0a.....", "0.a....", "0..a..."},
         [](CBar& bar) { bar.AddSpan(0, 0, 1, 0, SpanKind::Tuplet, 1, 0, 0, 0, 0); }, "0-0"},
        {"a rhythm-only column keeps its sign, and the walk starts over",
         {"4a.....", "4......", "4..a...", "4...a.."}, {}, "444-"},
        {"a different dot is a different sign", {"4a.....", "4.a...."},
         [](CBar& bar) { AddToWord(bar, 1, NF::Dot); }, "44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = OpenLute(c.chords, c.mark);
        CBar& bar = Bar(0);
        const QString signs = Signs(bar);
        // The beam bits are masked out, since cleaning may change the beams of a sign it keeps.
        std::vector<quint32> words;
        for (int k = 0; k <= bar.GetLastColumn(); ++k)
            words.push_back(Word(bar, k) & ~NF::BeamMask);

        ASSERT_TRUE(Run(view, ID_EDIT_CLEAN_RHYTHMIC_VALUES));
        EXPECT_EQ(Signs(bar), c.cleaned);
        for (int k = 0; k <= bar.GetLastColumn(); ++k) {
            if (c.cleaned[k] != u'-') {
                EXPECT_EQ(Word(bar, k), words[size_t(k)]) << "a kept sign keeps its word, without beams, " << k;
            }
        }

        ASSERT_TRUE(Run(view, ID_EDIT_FILL_RHYTHMIC_VALUES));
        EXPECT_EQ(Signs(bar), signs);
        // The last sign of the first measure, 2 for "44422", must reach the unsigned chord of the
        // second, so filling does not stop at the barline.
        EXPECT_EQ(Signs(Bar(1)), QStringLiteral("%1").arg(signs.back())) << "the sign carries into the next measure";
    }
}

TEST_F(Rhythm, FillKeepsAChordsOwnMarksAndAddsTheDots)
{
    CVelmaroView* view = OpenLute({"4a.....", "-.a....", "-..a..."}, [](CBar& bar) {
        AddToWord(bar, 0, NF::Dot);
        AddToWord(bar, 1, NF::TabColour | NF::RhythmMarkT);
    });
    ASSERT_TRUE(Run(view, ID_EDIT_FILL_RHYTHMIC_VALUES));
    CBar& bar = Bar(0);
    EXPECT_EQ(Signs(bar), QStringLiteral("444"));
    // Column 1 takes the 4 and its dot and keeps its own colour and ornament. Column 2 gets the
    // dot alone: marks of the chord before are not carried along with the sign.
    EXPECT_EQ(Word(bar, 1), NF::TabColour | NF::RhythmMarkT | NF::Dot);
    EXPECT_EQ(Word(bar, 2), NF::Dot);
}

TEST_F(Rhythm, FillLeavesTheChordsBeforeTheFirstSignAlone)
{
    // The sign 3 is carried forward only, into the second measure; the chord in front of it has
    // nothing to repeat and its flags stay 0.
    CVelmaroView* view = OpenLute({"-a.....", "3.a...."});
    ASSERT_TRUE(Run(view, ID_EDIT_FILL_RHYTHMIC_VALUES));
    EXPECT_EQ(Signs(Bar(0)), QStringLiteral("-3"));
    EXPECT_EQ(Word(Bar(0), 0), 0u);
    EXPECT_EQ(Signs(Bar(1)), QStringLiteral("3"));
}

TEST_F(Rhythm, SignOnMainBeatFillsTheFirstChordOfEachMeasureOnly)
{
    CVelmaroView* view = OpenLute({"3a.....", "-.a...."});
    ASSERT_TRUE(Run(view, ID_EDIT_RHYTHMIC_SIGN_ON_MAIN_BEAT));
    // The second chord of the first measure stays without a sign, where the fill command would
    // have written a 3.
    EXPECT_EQ(Signs(Bar(0)), QStringLiteral("3-"));
    EXPECT_EQ(Signs(Bar(1)), QStringLiteral("3"));
}

TEST_F(Rhythm, TheCommandsAreOneUndoStepEachAndTheCallsNone)
{
    for (const int command :
         {ID_EDIT_CLEAN_RHYTHMIC_VALUES, ID_EDIT_FILL_RHYTHMIC_VALUES, ID_EDIT_RHYTHMIC_SIGN_ON_MAIN_BEAT}) {
        // Each command needs something to change, or its snapshot would be dropped: repeated signs
        // for cleaning, a chord without a sign for the other two.
        CVelmaroView* view = OpenLute(command == ID_EDIT_CLEAN_RHYTHMIC_VALUES ? kFourFourFourTwoTwo
                                                                               : QStringList{"4a.....", "-.a...."});
        // Cleared so that the flag seen after the command comes from it, and so that Undo has an
        // unmodified state to go back to.
        Doc().SetModifiedFlag(false);
        const QByteArray before = Bytes(Doc());
        ASSERT_TRUE(Run(view, command));
        EXPECT_TRUE(Doc().IsModified());
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO)) << command;
        EXPECT_EQ(Bytes(Doc()), before) << command;
        EXPECT_FALSE(Doc().IsModified());
        ASSERT_TRUE(Run(view, ID_EDIT_REDO));
        ASSERT_TRUE(Run(view, command)) << "again, with nothing left to do";
        EXPECT_EQ(SnapshotCount(view), 1) << "a command that changes nothing drops its snapshot";
    }
    CVelmaroView* view = OpenLute(kFourFourFourTwoTwo);
    EXPECT_TRUE(view->CleanRhythmicValues());
    EXPECT_TRUE(view->FillRhythmicValues());
    EXPECT_EQ(SnapshotCount(view), 0) << "called by other commands they take none";
}

TEST_F(Rhythm, RebeamGroupsByTheMeterAndKeepsTheBeatBeforeOn5Over8)
{
    const auto song = [] {
        auto piece = MakeSection(u"M", 3, QStringLiteral("Eighths"));
        const std::vector<Note> sixEighths(6, N('4', 4));
        for (int i = 0; i < 3; ++i)
            SetStaff(piece->BarAt(0, 0, i), kTreble, i == 0 ? std::vector<Note>(4, N('4', 4)) : sixEighths);
        SetMeter(*piece, 1, BarFlags::NumericMeter);
        // The count is in the high byte and the unit in the low one: 6 << 8 | 8 is 6/8. The first
        // measure gets no meter and is expected in quarters.
        piece->BarAt(0, 0, 1).numericMeter = 6 << 8 | 8;
        SetMeter(*piece, 2, BarFlags::NumericMeter);
        piece->BarAt(0, 0, 2).numericMeter = 5 << 8 | 8;
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(piece));
        return LaidOutDocument(std::move(sections));
    };
    // What the bars must hold: each beamed by the given beat.
    const auto expected = song();
    // Beams the measure in the expected copy itself and returns its bytes at that moment, so
    // beaming the same measure again by another beat leaves earlier results valid.
    const auto beamed = [&](int measure, int beat) {
        CBar& bar = expected->GetSection(0).BarAt(0, 0, measure);
        bar.RecomputeBeams(beat, 0, 0);
        return Bytes(bar);
    };
    const QByteArray inQuarters = beamed(0, BeatTables::kQuarter);
    const QByteArray sixEight = beamed(1, 576);
    const QByteArray fiveEight = beamed(2, 576);
    // If quarters and dotted quarters gave the same beams, the 6/8 check below would pass with the
    // wrong beat.
    ASSERT_NE(beamed(1, BeatTables::kQuarter), sixEight) << "the beat makes a difference here";

    CVelmaroView* view = Open(song());
    const QByteArray before = Bytes(Doc());
    ASSERT_TRUE(Run(view, ID_EDIT_REBEAM_NOTES));
    CPiece& section = Doc().GetSection(0);
    EXPECT_EQ(Bytes(section.BarAt(0, 0, 0)), inQuarters);
    EXPECT_EQ(Bytes(section.BarAt(0, 0, 1)), sixEight) << "6/8 beams by dotted quarters";
    EXPECT_EQ(Bytes(section.BarAt(0, 0, 2)), fiveEight) << "5/8 keeps the beat of the measure before";
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Doc()), before);
}

TEST_F(Rhythm, TheCommandsWaitForTheirMoment)
{
    // Both commands start out enabled, and each state is taken back before the next is set, so
    // every refusal has a single cause.
    CVelmaroView* view = OpenLute(kFourFourFourTwoTwo);
    EXPECT_TRUE(Enabled(view, ID_EDIT_FILL_RHYTHMIC_VALUES));
    EXPECT_TRUE(Enabled(view, ID_EDIT_REBEAM_NOTES));
    Doc().locked = 1;
    EXPECT_FALSE(Enabled(view, ID_EDIT_FILL_RHYTHMIC_VALUES)) << "a locked document";
    EXPECT_FALSE(Enabled(view, ID_EDIT_CLEAN_RHYTHMIC_VALUES));
    Doc().locked = 0;
    view->TextEditorOpen = 1;
    EXPECT_FALSE(Enabled(view, ID_EDIT_REBEAM_NOTES)) << "a text editor is open";
    view->TextEditorOpen = 0;
    view->Playing = 1;
    EXPECT_FALSE(Enabled(view, ID_EDIT_REBEAM_NOTES)) << "animated playback runs";
    view->Playing = 0;
    view->CurrentSection->tabStyle = 2;
    EXPECT_FALSE(Enabled(view, ID_EDIT_FILL_RHYTHMIC_VALUES)) << "a style that shows signs only where they change";
    EXPECT_FALSE(Enabled(view, ID_EDIT_REBEAM_NOTES)) << "nor beams tablature";
}

} // namespace
