// The edit window's colours as the profile keeps them.
#include "support/ScratchProfile.h"

#include "model/document/ProfileSections.h"
#include "view/drawing/DisplayColours.h"

#include <gtest/gtest.h>

namespace {

using ProfileSection::kDefaults;

// The table covers both outcomes: runs of blanks and tabs separate the numbers and a fourth number
// is ignored, while a missing number, commas, letters or a value outside 0 to 255 give the
// fallback whole. Nothing is clamped: "256 0 0" does not become 255 0 0.
TEST(ProfileColour, ParsesThreeNumbersAndFallsBackOtherwise)
{
    // No case spells out 1 2 3, so a result equal to it can only be the fallback.
    const QColor fallback(1, 2, 3);
    const struct {
        const char* text;
        QColor expected;
    } cases[] = {
        {"255 255 255", QColor(255, 255, 255)},
        {"  17\t193   193 ", QColor(17, 193, 193)},
        {"128 0 0 9", QColor(128, 0, 0)},
        {"", fallback},
        {"12 34", fallback},
        {"12,34,56", fallback},
        {"256 0 0", fallback},
        {"-1 0 0", fallback},
        {"a b c", fallback},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseProfileColour(QString::fromLatin1(c.text), fallback), c.expected) << c.text;
    // Writing uses single spaces, so the padded text of the second case would be stored back in
    // this plain form.
    EXPECT_EQ(FormatProfileColour(QColor(17, 193, 193)), QStringLiteral("17 193 193"));
}

// Each channel is multiplied by 7/10 and the fraction dropped: 128 gives 89.6 and so 89, 255 gives
// 178.5 and so 178. Rounding to nearest would give 90 and 179 and fail here.
TEST(ProfileColour, SelectionShadeTruncatesSevenTenths)
{
    EXPECT_EQ(SelectionShade(QColor(200, 100, 50)), QColor(140, 70, 35));
    EXPECT_EQ(SelectionShade(QColor(128, 0, 0)), QColor(89, 0, 0));
    EXPECT_EQ(SelectionShade(QColor(255, 255, 255)), QColor(178, 178, 178));
}

TEST(ProfileColour, DefaultsAndStoredValues)
{
    // The first Load must find no stored colours, otherwise the defaults could not be told from
    // saved values.
    ScratchProfile scratch;
    DisplayColours c = DisplayColours::Load(Profile::Instance());
    EXPECT_EQ(c.background, QColor(255, 255, 255));
    EXPECT_EQ(c.symbol, QColor(0, 0, 0));
    EXPECT_EQ(c.dimmedNote, QColor(128, 128, 128));
    EXPECT_EQ(c.selection, QColor(128, 0, 0));
    EXPECT_EQ(c.hiddenNote, QColor(17, 193, 193));

    // The key must match the one Load reads letter for letter; under any other spelling the
    // background would stay white.
    Profile::Instance().WriteString(kDefaults, QStringLiteral("BackgroudColour"), QStringLiteral("10 20 30"));
    Profile::Instance().WriteString(kDefaults, QStringLiteral("SelectionColour"), QStringLiteral("200 100 50"));
    Profile::Instance().WriteString(kDefaults, QStringLiteral("SymbolColour"), QStringLiteral("garbage"));
    c = DisplayColours::Load(Profile::Instance());
    EXPECT_EQ(c.background, QColor(10, 20, 30));
    // The shade is not stored under a key here: it follows from the stored selection colour, 200
    // 100 50 giving 140 70 35.
    EXPECT_EQ(c.selectionShade, QColor(140, 70, 35));
    EXPECT_EQ(c.symbol, QColor(0, 0, 0)) << "a damaged value keeps the default";
}

} // namespace
