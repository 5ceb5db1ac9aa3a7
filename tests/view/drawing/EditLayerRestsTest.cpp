// The edit window's drawing of a staff of two layers: each layer's rests stand clear of the notes
// the other layer sounds meanwhile.
#include "view/EditWindowTestSupport.h"

#include "model/LayerStemModes.h"
#include "render/DrawnInk.h"
#include "render/StaffGlyphs.h"

namespace {
using namespace edit_fixtures;
namespace SG = StaffGlyphs;

struct EditLayerRests : EditWindowFixture {};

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

    const std::vector<DrawnText> texts = Record(*view)->Texts();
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
            if (other.font == rest.font && !isRest(other)) {
                EXPECT_FALSE(Touch(TextBox(rest), TextBox(other)))
                    << "rest " << rest.text.toStdString() << " at " << rest.at.x() << "," << rest.at.y() << " on "
                    << other.text.toStdString() << " at " << other.at.x() << "," << other.at.y();
            }
        }
    }
    EXPECT_EQ(rests, 3);
}

} // namespace
