// The edit window's drawing of a staff of several layers: each layer's rests stand clear of the
// notes the other layers sound meanwhile and of their rests.
#include "view/EditWindowTestSupport.h"

#include "model/sections/LayerStemModes.h"
#include "render/DrawnInk.h"
#include "render/staff-notation/StaffGlyphs.h"

namespace {
using namespace edit_fixtures;
namespace SG = StaffGlyphs;

struct EditLayerRests : EditWindowFixture {};

// Counts the rests the window draws, each of which must stand clear of every other glyph and word
// drawn: the notes and rests of its staff and of the staves around it, the lyrics.
int RestsClearOfTheNotes(CVelmaroView& view, int style)
{
    const std::vector<DrawnText> texts = EditWindowFixture::Record(view)->Texts();
    const auto isRest = [&](const DrawnText& t) {
        if (t.text.size() != 1)
            return false;
        const int code = t.text.front().unicode();
        return code >= SG::Rest(style, SG::RhythmIndex(SG::kWholeSign))
               && code <= SG::Rest(style, SG::kRhythmIndices - 1);
    };
    int rests = 0;
    for (const DrawnText& rest : texts) {
        if (!isRest(rest))
            continue;
        ++rests;
        for (const DrawnText& other : texts) {
            if (&other != &rest) {
                EXPECT_FALSE(Touch(TextBox(rest), TextBox(other)))
                    << "rest " << rest.text.toStdString() << " at " << rest.at.x() << "," << rest.at.y() << " on "
                    << other.text.toStdString() << " at " << other.at.x() << "," << other.at.y();
            }
        }
    }
    return rests;
}

TEST_F(EditLayerRests, RestsOfOneLayerStandClearOfTheOtherLayersNotes)
{
    auto piece = MakeSection(u"M", 2, QStringLiteral("Duo"));
    ASSERT_TRUE(piece->AddLayer());
    piece->SetLayerStemMode(0, 0, LayerStemModes::FixedUp, 1);
    piece->SetLayerStemMode(0, 1, LayerStemModes::FixedDown, 1);
    // Rests on the middle line, where the import writes them, against chords of the other layer.
    SetStaff(piece->BarAt(0, 0, 0), kTreble, {Rest('2'), {'2', {3, 5}, 0, {}}});
    SetStaff(piece->BarAt(0, 1, 0), kTreble, {{'2', {2, 4, 6}, 0, {}}, Rest('2')});
    SetStaff(piece->BarAt(0, 0, 1), kTreble, {N('2', 4), {'2', {1, 3}, 0, {}}});
    SetStaff(piece->BarAt(0, 1, 1), kTreble, {Rest('1')});
    const int style = piece->mensStyle;
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    EXPECT_EQ(RestsClearOfTheNotes(*view, style), 3);
}

TEST_F(EditLayerRests, RestsOfSilentVoicesStandApartAndClearOfStemsThatPointAtThem)
{
    // Four voices in the mensural style, their stems free: two of them resting whole measures, the
    // others resting in turn under and over chords.
    auto piece = MakeSection(u"M", 2, QStringLiteral("Fantasia"));
    piece->mensStyle = 1;
    for (int layer = 1; layer < 4; ++layer)
        ASSERT_TRUE(piece->AddLayer());
    for (int layer = 0; layer < 4; ++layer)
        piece->SetLayerStemMode(0, layer, LayerStemModes::Free, 0);
    SetStaff(piece->BarAt(0, 0, 0), kTreble, {N('2', 8), Rest('2')});
    SetStaff(piece->BarAt(0, 1, 0), kTreble, {Rest('3'), {'3', {5, 7}, 0, {}}, N('2', 6)});
    SetStaff(piece->BarAt(0, 0, 1), kTreble, {Rest('3'), N('3', 9), Rest('2')});
    SetStaff(piece->BarAt(0, 1, 1), kTreble, {N('2', 2), {'3', {3, 8}, 0, {}}, {'3', {5, 7}, 0, {}}});
    for (int bar = 0; bar < 2; ++bar) {
        for (int layer = 2; layer < 4; ++layer)
            SetStaff(piece->BarAt(0, layer, bar), kTreble, {Rest('1')});
    }
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    EXPECT_EQ(RestsClearOfTheNotes(*view, 1), 8);
}

TEST_F(EditLayerRests, RestsMovedBeyondTheirStaffKeepClearOfTheStaffAboveAndOfTheLyrics)
{
    // Two staves set close: lyrics under the upper one; in the lower one, a rest of the upper layer
    // over a chord reaching high over the staff and one of the lower layer under a chord reaching
    // low under it, with lyrics under the staff.
    auto piece = MakeSection(u"MM", 1, QStringLiteral("Kyrie"));
    piece->Staff(0).gap = 0;
    piece->mensStyle = 3;
    SetStaff(piece->BarAt(0, 0, 0), kTreble, {N('2', 12, 0, QStringLiteral("Ky-")), N('4', 13, 0, QStringLiteral("ry-e"))});
    piece->SelectStaff(1);
    ASSERT_TRUE(piece->AddLayer());
    piece->SetLayerStemMode(1, 0, LayerStemModes::FixedUp, 1);
    piece->SetLayerStemMode(1, 1, LayerStemModes::FixedDown, 1);
    SetStaff(piece->BarAt(1, 0, 0), kTreble,
             {{'4', {4}, NoteFlags::Rest, QStringLiteral("e-")}, {'2', {10, 12, 14}, 0, QStringLiteral("lei-son")}});
    SetStaff(piece->BarAt(1, 1, 0), kTreble, {{'4', {-8, -4, 0}, 0, {}}, Rest('2')});
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    EXPECT_EQ(RestsClearOfTheNotes(*view, 3), 2);
}

} // namespace
