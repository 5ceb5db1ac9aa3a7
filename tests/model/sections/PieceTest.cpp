// The section record: defaults, the cursor, shared tunings, key signatures, bar numbering.
#include "model/PieceFixtures.h"

#include "model/bars/BarFlags.h"
#include "model/bars/KeyCode.h"
#include "platform/files/Exceptions.h"

#include <gtest/gtest.h>

using namespace piece_test;
namespace SA = StaffAttributes;

// Pins the defaults that the constructor sets without further calls. The cursor must already be on
// the single bar, so CurrentBar can be used at once.
TEST(PieceRecord, NewSectionHasOneTablatureStaffWithOneBar)
{
    CPiece piece(QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("A"));
    EXPECT_EQ(piece.title, "T");
    EXPECT_EQ(piece.subtitle, "S");
    EXPECT_EQ(piece.composer, "A");
    EXPECT_EQ(piece.formatVersion, 19);
    EXPECT_EQ(Shape(piece), "T1|1");
    const PieceStaff& staff = piece.Staff(0);
    // The bytes, from the lowest, hold the staff kind (0, tablature), channel 1, program 0x19 = 25
    // and bank 0.
    EXPECT_EQ(staff.attributes, 0x190100u);
    EXPECT_EQ(staff.pan, 64);
    EXPECT_EQ(staff.gap, 100u);
    EXPECT_EQ(staff.visible, 1);
    EXPECT_EQ(staff.tuning, StaffTuning::Default());
    EXPECT_EQ(piece.StaffNotationTuning(), StaffTuning::Default());
    EXPECT_EQ(piece.GetCurrentBarIndex(), 0);
    ASSERT_NE(piece.CurrentBar(), nullptr);
    EXPECT_EQ(piece.CurrentBar()->key, 0);
    EXPECT_EQ(piece.CurrentBar()->clef, 1);
    EXPECT_EQ(piece.CurrentBar()->GetColumnCount(), 1);
    EXPECT_FLOAT_EQ(piece.CurrentBar()->GetStartSpace(1.0f), -1.4f);

    EXPECT_EQ(piece.tabFormat, 1);
    EXPECT_EQ(piece.lettersOnSpaces, 1);
    EXPECT_EQ(piece.justifiedBars, 1);
    EXPECT_EQ(piece.brokenBarLines, 1);
    EXPECT_EQ(piece.minimumSpacing, 400);
    EXPECT_EQ(piece.endingsLineHeight, 1);
    EXPECT_EQ(piece.lastFixedBreak, 10000);
    EXPECT_EQ(piece.printThisSection, 1);
    EXPECT_EQ(piece.headingHeights, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(piece.scalingFactors, (std::array<float, 8>{}));
    ExpectInvariants(piece);
}

TEST(PieceRecord, DefaultTuningIsTheSixCourseLute)
{
    const StaffTuning t = StaffTuning::Default();
    // Seven entries are compared for six courses: the zero in the seventh shows that the tuning
    // ends there. The courses lie 5, 5, 4, 5 and 5 half steps apart.
    EXPECT_EQ((std::array<int, 7>{t.pitch[0], t.pitch[1], t.pitch[2], t.pitch[3], t.pitch[4], t.pitch[5], t.pitch[6]}),
              (std::array<int, 7>{67, 62, 57, 53, 48, 43, 0}));
    EXPECT_EQ((std::array<int, 7>{t.octave[0], t.octave[1], t.octave[2], t.octave[3], t.octave[4], t.octave[5], t.octave[6]}),
              (std::array<int, 7>{0, 0, 0, 0, 1, 1, 0}));
}

TEST(PieceRecord, RemoveAllLeavesNoStaffAndAddStaffStartsAgain)
{
    auto piece = TwoStaffPiece();
    piece->title = QStringLiteral("kept");
    piece->RemoveAll();
    // An empty section reports -1 for its last indexes, so loops that run up to and including them
    // do nothing.
    EXPECT_EQ(piece->GetLastStaffIndex(), -1);
    EXPECT_EQ(piece->GetLastBarIndex(), -1);
    EXPECT_EQ(piece->GetCurrentBarIndex(), -1);
    // The two accessors differ when there is no bar: CurrentBar returns null, GetCurrentBar
    // throws.
    EXPECT_EQ(piece->CurrentBar(), nullptr);
    EXPECT_THROW(piece->GetCurrentBar(), InvalidArgumentException);
    EXPECT_EQ(piece->title, "kept");

    // The first staff added to an empty section brings a bar with the default key and clef and
    // puts the cursor on it, so no Select call is needed before GetCurrentBar.
    piece->AddStaff(SA::StaffNotation);
    EXPECT_EQ(Shape(*piece), "M1|1");
    EXPECT_EQ(piece->GetCurrentBar().key, 0);
    EXPECT_EQ(piece->GetCurrentBar().clef, 1);
    ExpectInvariants(*piece);
}

TEST(PieceCursor, RefusedMovesLeaveEveryCacheUnchanged)
{
    auto piece = TwoStaffPiece();
    // Moves off bar 0 first, so that a refused move which reset the cursor to the start would be
    // noticed.
    piece->SelectBar(1);
    const CursorState before = Cursor(*piece);
    EXPECT_FALSE(piece->SelectStaff(-1));
    EXPECT_FALSE(piece->SelectStaff(2));
    EXPECT_FALSE(piece->SelectLayer(-1));
    EXPECT_FALSE(piece->SelectLayer(2));
    // SelectBar reports a refusal with null, while the staff and layer calls return false. Bars 0
    // to 2 exist, so 3 is the first index past the end.
    EXPECT_EQ(piece->SelectBar(-1), nullptr);
    EXPECT_EQ(piece->SelectBar(3), nullptr);
    EXPECT_EQ(Cursor(*piece), before);
}

TEST(PieceCursor, SelectStaffChoosesLayerAndTuningByKind)
{
    auto piece = TwoStaffPiece();
    // Staff 1 is current here, so it gets a third layer with index 2. Selecting that layer makes
    // it the one the staff must return to after the visit to staff 0.
    piece->AddLayer();
    ASSERT_TRUE(piece->SelectLayer(2));
    piece->SelectStaff(0);
    // A tablature staff ignores whatever its current-layer entry says.
    piece->Staff(0).currentLayer = 2;
    ASSERT_TRUE(piece->SelectStaff(0));
    EXPECT_EQ(piece->GetLastLayerIndex(), 0);
    // Addresses are compared because CurrentTuning has to refer to the stored tuning; an equal
    // copy would lose later edits.
    EXPECT_EQ(&piece->CurrentTuning(), &piece->Staff(0).tuning);
    EXPECT_FALSE(piece->SelectLayer(1));

    ASSERT_TRUE(piece->SelectStaff(1));
    EXPECT_EQ(piece->GetLastLayerIndex(), 2);
    EXPECT_EQ(piece->GetCurrentLayer(), 2);
    EXPECT_EQ(&piece->CurrentTuning(), &piece->StaffNotationTuning());
    // The bar is not re-selected by a staff change; SelectBar gives the same moment.
    EXPECT_EQ(piece->SelectBar(1), &piece->BarAt(1, 2, 1));
    ExpectInvariants(*piece);
}

TEST(PieceCursor, StaffNotationStavesShareOneTuning)
{
    auto piece = TwoStaffPiece();
    piece->AddStaff(SA::StaffNotation);
    piece->AddStaff(SA::Tablature);
    piece->SelectStaff(1);
    // Written through the reference while staff 1 is current. Staff 2 must see 70, since staff
    // notation staves use one tuning, while tablature staves 0 and 3 each keep their own.
    piece->CurrentTuning().pitch[0] = 70;
    EXPECT_EQ(piece->GetStaffTuning(2).pitch[0], 70);
    EXPECT_EQ(&piece->GetStaffTuning(1), &piece->GetStaffTuning(2));
    EXPECT_NE(&piece->GetStaffTuning(0), &piece->GetStaffTuning(3));
    EXPECT_EQ(piece->GetStaffTuning(0).pitch[0], 67);
}

TEST(PieceCursor, IndexesOutsideTheStavesRaise)
{
    auto piece = TwoStaffPiece();
    // Unlike the Select calls, these accessors throw on a bad index. Each index here lies outside
    // its range: two staves, two layers on staff 1, three bars, and layer 4 for the stem modes.
    EXPECT_THROW(piece->Staff(2), InvalidArgumentException);
    EXPECT_THROW(piece->GetStaffKind(-1), InvalidArgumentException);
    EXPECT_THROW(piece->GetStaffDistance(7), InvalidArgumentException);
    EXPECT_THROW(piece->Layer(1, 2), InvalidArgumentException);
    EXPECT_THROW(piece->BarAt(0, 0, 3), InvalidArgumentException);
    EXPECT_THROW(piece->SetLayerStemMode(0, 4, 1, 0), InvalidArgumentException);
}

TEST(PieceStaffValues, MidiBytesAndStemModes)
{
    auto piece = TwoStaffPiece();
    piece->SelectStaff(1);
    piece->SetStaffChannel(3);
    piece->SetStaffProgram(40);
    piece->SetStaffBank(2);
    // From the lowest byte: kind 1, channel 3, program 40 = 0x28, bank 2. Each setter must replace
    // its own byte and leave the others alone.
    EXPECT_EQ(piece->Staff(1).attributes, 0x02280301u);
    EXPECT_EQ(piece->GetStaffChannel(), 3);
    EXPECT_EQ(piece->GetStaffProgram(), 40);
    EXPECT_EQ(piece->GetStaffBank(), 2);
    EXPECT_EQ(piece->GetCurrentStaffKind(), 1);

    piece->SetLayerStemMode(1, 1, 2, 1);
    piece->SetLayerStemMode(1, 0, 1, 0);
    // Each layer uses four bits, the mode in the lower two and the second value in the third.
    // Layer 0 gives 1, layer 1 gives 2 + 4 = 6, together 0x61.
    EXPECT_EQ(piece->Staff(1).stemModes, 0x61);
    int mode = 0;
    int only = 0;
    piece->GetLayerStemMode(1, 1, mode, only);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(only, 1);
}

TEST(PieceKeySignature, LargestKeyInForceAndChanges)
{
    auto piece = TwoStaffPiece();
    piece->AddStaff(SA::StaffNotation);
    // Staff 1 (layer 0 is its current layer after this) and staff 2.
    piece->SelectStaff(1);
    piece->SelectLayer(0);
    piece->BarAt(1, 0, 0).key = 3;
    piece->BarAt(2, 0, 0).key = -2;
    piece->BarAt(1, 0, 1).key = KeyCode::Unchanged;
    piece->BarAt(2, 0, 1).key = KeyCode::Unchanged;
    // Minor keys are stored as 10 plus the number of accidentals, so 13 counts as three sharps,
    // the signature already in force on this staff.
    piece->BarAt(1, 0, 2).key = 13; // the relative minor of three sharps
    piece->BarAt(2, 0, 2).key = 1234; // no key at all
    piece->SelectStaff(0);

    // Starts at -1 so that a result left unwritten cannot pass for 0 or 1.
    int changed = -1;
    // Size counts, not direction: three sharps outweigh two flats.
    EXPECT_EQ(piece->GetMaxKeySignature(0, &changed), 3);
    EXPECT_EQ(changed, 1);
    // Both staves say Unchanged, so the keys of bar 0 still apply and nothing has changed.
    EXPECT_EQ(piece->GetMaxKeySignature(1, &changed), 3);
    EXPECT_EQ(changed, 0);
    // 13 has the same three sharps as before and 1234 is ignored as a key, so neither staff
    // reports a change.
    EXPECT_EQ(piece->GetMaxKeySignature(2, &changed), 3);
    EXPECT_EQ(changed, 0);
    // Clamped to the bars; the cursor stays on its staff.
    EXPECT_EQ(piece->GetMaxKeySignature(99, nullptr), 3);
    EXPECT_EQ(piece->GetCurrentStaffIndex(), 0);
}

TEST(PieceKeySignature, CancellingSignatureIsAChange)
{
    auto piece = TwoStaffPiece();
    piece->SelectStaff(1);
    piece->SelectLayer(0);
    piece->BarAt(1, 0, 0).key = -4;
    piece->BarAt(1, 0, 1).key = 0;
    int changed = 0;
    // The new key has no accidentals, yet the answer is 4: the flats being cancelled still count
    // in the bar that cancels them.
    EXPECT_EQ(piece->GetMaxKeySignature(1, &changed), 4);
    EXPECT_EQ(changed, 1);
}

TEST(PieceNumbering, CountsWithOffsetsAndUncountedBars)
{
    auto piece = TwoStaffPiece();
    piece->AppendBar();
    piece->AppendBar(); // five bars
    // Marked on every staff, so bar 0 really is left out of the count.
    for (int s = 0; s < 2; ++s)
        piece->BarAt(s, 0, 0).SetBarFlags(BarFlags::NotCounted);
    // Only one staff marks bar 2: it still counts.
    piece->BarAt(1, 0, 2).SetBarFlags(BarFlags::NotCounted);
    // Set on staff 0 only, yet both staves must show the shifted number.
    piece->BarAt(0, 0, 3).SetBarNumberOffset(4);
    piece->NumberBars();
    auto numbers = [&](int staff) {
        std::vector<int> n;
        for (int i = 0; i <= piece->GetLastBarIndex(); ++i)
            n.push_back(piece->BarAt(staff, 0, i).barNumber);
        return n;
    };
    // A bar takes the current count, which then advances if the bar is counted. Bar 0 shows 0
    // without advancing, so bar 1 shows 0 too and bar 2 shows 1. Bar 3 shows 2 + 4 = 6, and the
    // offset carries on into bar 4.
    EXPECT_EQ(numbers(0), (std::vector<int>{0, 0, 1, 6, 7}));
    EXPECT_EQ(numbers(1), (std::vector<int>{0, 0, 1, 6, 7}));
}
