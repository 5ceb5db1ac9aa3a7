// The edit window's drawing of the signs of staff notation: the dynamics and ornaments of
// neighbouring columns of two voices stand apart, and a left-hand fingering stored over its chord
// (the small 0 among them) shows beside it.
#include "view/EditWindowTestSupport.h"

#include "model/bars/NoteFlags.h"
#include "model/sections/LayerStemModes.h"
#include "render/DrawnInk.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <set>

namespace {
using namespace edit_fixtures;
namespace SG = StaffGlyphs;

struct EditStaffSigns : EditWindowFixture {};

constexpr quint32 Sign(int number) { return quint32(number) << SG::Bits::SignShift; }
constexpr quint32 LeftHand(int value) { return quint32(value) << SG::Bits::LeftFingeringShift; }

TEST_F(EditStaffSigns, SignsOfNeighbouringColumnsStandApartAndFingeringsShowBesideTheirChords)
{
    auto piece = MakeSection(u"M", 2, QStringLiteral("Cantus"));
    ASSERT_TRUE(piece->AddLayer());
    piece->SetLayerStemMode(0, 0, LayerStemModes::FixedUp, 1);
    piece->SetLayerStemMode(0, 1, LayerStemModes::FixedDown, 1);
    using NoteFlags::BeamEnd;
    using NoteFlags::BeamStart;
    // mp and mf on beamed quavers, fff before a "+", the lower voice's dynamics under them.
    SetStaff(piece->BarAt(0, 0, 0), kTreble,
             {N('4', 3, BeamStart | Sign(15)), N('4', 4, BeamEnd | Sign(16)), N('3', 4, Sign(19)), N('3', 2, Sign(20))});
    SetStaff(piece->BarAt(0, 1, 0), kTreble, {N('2', 7, Sign(14)), N('3', 8, Sign(17)), N('3', 7, Sign(18))});
    // The small 0 and the 1 of the left hand on a third, both stored over its heads.
    SetStaff(piece->BarAt(0, 0, 1), kTreble, {{'1', {3, 5}, 0, {}}});
    CBar& third = piece->BarAt(0, 0, 1);
    third.SetCurrentColumn(0);
    BarColumn column = *third.GetColumn(0);
    column.SetStaffFlags(0, column.StaffFlags(0) | LeftHand(1));
    column.SetStaffFlags(1, column.StaffFlags(1) | LeftHand(2));
    third.SetColumn(0, column);
    third.SetFingeringPos(0, 0, 5, 0);
    third.SetFingeringPos(1, 0, 5, 0);
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));

    std::set<QString> signs;
    for (int number = 2; number <= 22; ++number) {
        const std::string_view glyphs = SG::OrnamentOf(number, true).glyphs;
        signs.insert(QString::fromLatin1(glyphs.data(), qsizetype(glyphs.size())));
    }
    const std::set<QString> fingerings = {QString(QChar(SG::LeftHandFingering(1))),
                                          QString(QChar(SG::LeftHandFingering(2)))};
    const std::vector<DrawnText> texts = Record(*view)->Texts();
    int drawnSigns = 0;
    int drawnFingerings = 0;
    for (const DrawnText& sign : texts) {
        const bool fingering = fingerings.count(sign.text);
        if (!fingering && !signs.count(sign.text))
            continue;
        ++(fingering ? drawnFingerings : drawnSigns);
        // A fingering keeps clear of everything, a sign of the other signs.
        for (const DrawnText& other : texts) {
            if (&other != &sign && (fingering || signs.count(other.text))) {
                EXPECT_FALSE(Touch(TextBox(sign), TextBox(other)))
                    << sign.text.toStdString() << " at " << sign.at.x() << "," << sign.at.y() << " on "
                    << other.text.toStdString() << " at " << other.at.x() << "," << other.at.y();
            }
        }
    }
    EXPECT_EQ(drawnSigns, 7);
    EXPECT_EQ(drawnFingerings, 2);
}

} // namespace
