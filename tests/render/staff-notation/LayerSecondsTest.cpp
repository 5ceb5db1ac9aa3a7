// Chords of two layers at one onset: one stands beside the other where their heads lie a second
// apart or one voice's stem would run through the other's heads, and both keep their places
// otherwise.
#include "render/staff-notation/StaffBarFixture.h"

#include "model/sections/LayerStemModes.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "render/staff-notation/LayerSeconds.h"

#include <cstdlib>
#include <memory>

namespace {
constexpr int kStaff = 1;
constexpr int kBar = 0;
constexpr int kHead = 120;

class LayerSecondsTest : public StaffBarFixture {
protected:
    LayerSecondsTest() : piece(std::make_unique<CPiece>(QStringLiteral("Title"), QString(), QString()))
    {
        piece->AppendBar();
        piece->AddStaff(StaffAttributes::StaffNotation);
        piece->AddLayer();
        piece->SetLayerStemMode(kStaff, 0, LayerStemModes::FixedUp, 1);
        piece->SetLayerStemMode(kStaff, 1, LayerStemModes::FixedDown, 1);
    }
    void Fill(int layer, const std::vector<LayerColumn>& columns)
    {
        FillLayerBar(piece->BarAt(kStaff, layer, kBar), columns, 1.0f);
    }
    int Shift(int layer, int column) const
    {
        return LayerSeconds::Shift(*piece, kStaff, layer, kBar, column, kClef, kHead, kPitch);
    }

    std::unique_ptr<CPiece> piece;
};

TEST_F(LayerSecondsTest, OneVoiceMovesBesideOnlyWhereItMeetsTheOther)
{
    // Steps under the top line; the upper voice's stems go up, the lower voice's down unless a
    // column reverses its stem. The later voice moves, but where the voices cross the one whose
    // stem stands up does, so that neither stem runs past the other's heads, and where one stem
    // runs past the other's head that one does, so that its head and tie stand right of the stem.
    constexpr int kNone = -1;
    const struct {
        const char* name;
        std::vector<LayerColumn> upper;
        std::vector<LayerColumn> lower;
        int moves;  // the layer that moves
    } kCases[] = {
        {"a second apart", {{'3', {4}}}, {{'3', {5}}}, 1},
        {"at one step", {{'3', {4}}}, {{'3', {4}}}, 1},
        {"a third apart", {{'3', {4}}}, {{'3', {6}}}, kNone},
        {"crossed: the upper stem would run through the lower head", {{'3', {8}}}, {{'3', {4}}}, 0},
        {"crossed by a second", {{'3', {5}}}, {{'3', {4}}}, 0},
        {"the lower voice rests", {{'3', {4}}}, {{'3', {5}, NoteFlags::Rest}}, kNone},
        {"a second apart at another onset", {{'2', {4}}}, {{'3', {9}}, {'3', {5}}}, kNone},
        // Both stems up: the lower one would run past the upper head, which moves right of it.
        {"both up", {{'3', {2}}}, {{'3', {6}, NoteFlags::StemReversed}}, 0},
        {"both down", {{'3', {2}, NoteFlags::StemReversed}}, {{'3', {6}}}, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Fill(0, c.upper);
        Fill(1, c.lower);
        const int lowerColumn = int(c.lower.size()) - 1;
        EXPECT_EQ(Shift(1, lowerColumn) > kHead, c.moves == 1);
        EXPECT_EQ(Shift(0, 0) > kHead, c.moves == 0);
    }
}

TEST_F(LayerSecondsTest, TheLozengesOfStylesTwoAndThreeMeetAThirdApart)
{
    Fill(0, {{'3', {4}}});
    Fill(1, {{'3', {6}}});
    for (const int style : {1, 2, 3}) {
        piece->mensStyle = style;
        EXPECT_EQ(Shift(1, 0) > kHead, style != 1) << style;
        EXPECT_EQ(Shift(0, 0), 0) << style;
    }
}

TEST_F(LayerSecondsTest, TheMovedChordClearsTheEarlierDotsWithItsOwnAccidentals)
{
    Fill(0, {{'3', {4}}});
    Fill(1, {{'3', {5}}});
    const int plain = Shift(1, 0);
    Fill(1, {{'3', {5}, NoteFlags::Flat}});
    EXPECT_GT(Shift(1, 0), plain);
    Fill(0, {{'3', {4}, NoteFlags::Dot}});
    Fill(1, {{'3', {5}}});
    EXPECT_GT(Shift(1, 0), plain);
}

TEST_F(LayerSecondsTest, TheMovedChordTakesTheRoomOfEveryAccidentalItShows)
{
    // Two flats a third apart stand in two columns, further left than one flat.
    Fill(0, {{'3', {4}}});
    Fill(1, {{'3', {5, 7}, NoteFlags::Flat}});
    const int oneFlat = Shift(1, 0);
    BarColumn& chord = *piece->BarAt(kStaff, 1, kBar).GetColumn(0);
    chord.SetStaffFlags(1, NoteFlags::Flat);
    EXPECT_GE(Shift(1, 0), oneFlat - kPitch) << "a pitch more for the second column";

    // A plain note after a flat on its note earlier in the bar shows a natural.
    Fill(0, {{'3', {2}}, {'3', {4}}});
    Fill(1, {{'3', {9}}, {'3', {5}}});
    const int plain = Shift(1, 1);
    Fill(1, {{'3', {5}, NoteFlags::Flat}, {'3', {5}}});
    EXPECT_GT(Shift(1, 1), plain);

    // Above the staff a chord's accidentals stand clear of its ledger lines, further left.
    Fill(0, {{'3', {-3}}});
    Fill(1, {{'3', {-2}, NoteFlags::Flat}});
    const int inTheStaff = oneFlat;
    EXPECT_GT(Shift(1, 0), inTheStaff + std::abs(kPitch) / 2) << "on the first ledger line";
}

TEST_F(LayerSecondsTest, AThirdVoiceStandsBesideTheSecondWhereThatOneMoved)
{
    // Three voices a second apart, their stems down below the first: the second moves beside the
    // first, the third beside the second, not onto it.
    piece->SelectStaff(kStaff);
    ASSERT_TRUE(piece->AddLayer());
    piece->SetLayerStemMode(kStaff, 2, LayerStemModes::FixedDown, 1);
    Fill(0, {{'3', {4}}});
    Fill(1, {{'3', {5}}});
    Fill(2, {{'3', {6}}});
    const int second = Shift(1, 0);
    ASSERT_GT(second, kHead);
    EXPECT_GE(Shift(2, 0), second + kHead);
}
} // namespace
