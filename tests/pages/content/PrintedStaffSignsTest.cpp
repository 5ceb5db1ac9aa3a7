// The signs of staff notation as printed: the signs over and under neighbouring columns (dynamics on
// beamed quavers, a loud dynamic before a stopped note, the signs of two voices at once, a fermata
// beside them) stand apart, and fingering marks stored over their chord show beside it.
#include "pages/PageFaults.h"
#include "pages/PagePictures.h"

#include "model/bars/NoteFlags.h"
#include "model/sections/LayerStemModes.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <gtest/gtest.h>

#include <set>

namespace {
using namespace page_test;
namespace SG = StaffGlyphs;

constexpr int kClef = 1;
constexpr quint32 Sign(int number) { return quint32(number) << SG::Bits::SignShift; }

TEST(PrintedStaffSigns, SignsOfNeighbouringColumnsAndFingeringsStandClearOfEverything)
{
    auto doc = MakeDocument();
    CPiece& section = AddSection(*doc, u"M", 2, 4, QStringLiteral("Cantus"));
    section.mensStyle = 2;
    section.SelectStaff(0);
    ASSERT_TRUE(section.AddLayer());
    section.SetLayerStemMode(0, 0, LayerStemModes::FixedUp, 1);
    section.SetLayerStemMode(0, 1, LayerStemModes::FixedDown, 1);
    using NoteFlags::BeamEnd;
    using NoteFlags::BeamStart;
    FillNotation(section.BarAt(0, 0, 0), {{'4', {3}, BeamStart | Sign(15)},
                                          {'4', {4}, BeamEnd | Sign(16)},
                                          {'3', {4}, Sign(19)},
                                          {'3', {2}, Sign(20)},
                                          {'3', {3}, NoteFlags::Fermata}});
    FillNotation(section.BarAt(0, 1, 0), {{'2', {7}, Sign(14)}, {'3', {8}, Sign(17)}, {'3', {7}, Sign(18)}});
    // A third whose marks were dropped on it: the small 0 of the left hand, the thumb's p.
    FillNotation(section.BarAt(0, 0, 1), {{'1', {3, 5}}});
    FillNotation(section.BarAt(0, 1, 1), {{'1', {9}}});
    CBar& third = section.BarAt(0, 0, 1);
    third.SetCurrentColumn(0);
    BarColumn column = *third.GetColumn(0);
    column.SetStaffFlags(0, 1u << SG::Bits::LeftFingeringShift);
    column.SetStaffFlags(1, 1u << SG::Bits::RightFingerShift);
    third.SetColumn(0, column);
    third.SetFingeringPos(0, 3, -2, 0);
    third.SetSecondFingeringPos(1, -4, 6);
    section.BarAt(0, 0, 0).clef = section.BarAt(0, 1, 0).clef = kClef;

    // The signs, which stand clear of each other, and the fingerings, which stand clear of
    // everything.
    std::set<QString> signs;
    for (int number = 2; number <= 23; ++number) {
        const std::string_view glyphs = SG::OrnamentOf(number, true).glyphs;
        signs.insert(QString::fromLatin1(glyphs.data(), qsizetype(glyphs.size())));
    }
    signs.insert(QString(QChar(SG::ColumnMark(NoteFlags::Fermata, section.mensStyle, false))));
    const std::set<QString> fingerings = {QString(QChar(SG::LeftHandFingering(1))), QStringLiteral("p")};

    SystemPages pages(std::move(doc));
    ASSERT_EQ(pages.engine.Repaginate(), 1);
    const std::vector<page_faults::Mark> marks = page_faults::MarksOf(*pages.Record(1));
    int drawn = 0;
    for (const page_faults::Mark& sign : marks) {
        const bool fingering = fingerings.count(sign.text);
        if (!fingering && !signs.count(sign.text))
            continue;
        ++drawn;
        for (const page_faults::Mark& other : marks) {
            if (other.call != sign.call && (fingering || signs.count(other.text))) {
                EXPECT_FALSE(page_faults::Overlap(sign.ink, other.ink))
                    << page_faults::Describe(sign).toStdString() << " on " << page_faults::Describe(other).toStdString();
            }
        }
    }
    EXPECT_EQ(drawn, 10);
    SavePagePicture(pages.engine, 1, QStringLiteral("staff-signs"));
}

} // namespace
