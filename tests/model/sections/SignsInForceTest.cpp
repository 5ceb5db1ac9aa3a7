#include "model/sections/SignsInForce.h"

#include "model/bars/BarFlags.h"
#include "model/bars/KeyCode.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using SignsInForce::Sign;

constexpr int kBars = 9;

// One tablature staff of nine bars: no clef at bar 0, a clef at bar 2 and a stray clef field of -1 at bar 4, keys at
// bars 0 and 5 and a damaged one at bar 7, a meter at bar 3 and a meter placeholder at bar 6.
std::unique_ptr<CPiece> Signed()
{
    auto piece = std::make_unique<CPiece>(QStringLiteral("Signs"), QString(), QString());
    for (int i = 1; i < kBars; ++i)
        piece->AppendBar();
    CPiece& p = *piece;
    p.BarAt(0, 0, 0).clef = 0;
    p.BarAt(0, 0, 2).clef = 4;
    p.BarAt(0, 0, 4).clef = -1;
    p.BarAt(0, 0, 0).key = 2;
    p.BarAt(0, 0, 5).key = -3;
    p.BarAt(0, 0, 7).key = 99;
    p.BarAt(0, 0, 3).SetBarFlags(1);
    p.BarAt(0, 0, 6).SetBarFlags(BarFlags::MeterPlaceholder);
    return piece;
}

// The answers for bars -1 to kBars (one past the last).
std::vector<int> Answers(const CPiece& piece, Sign sign)
{
    std::vector<int> answers;
    for (int bar = -1; bar <= kBars; ++bar)
        answers.push_back(SignsInForce::SetAt(piece.Layer(0, 0), sign, bar));
    return answers;
}

TEST(SignsInForce, TheNearestBarSettingEachSignWithAndWithoutAScope)
{
    const auto piece = Signed();
    const std::vector<int> clef = {-1, -1, -1, 2, 2, 2, 2, 2, 2, 2, 2};
    const std::vector<int> key = {-1, 0, 0, 0, 0, 0, 5, 5, 5, 5, 5};
    const std::vector<int> meter = {-1, -1, -1, -1, 3, 3, 3, 3, 3, 3, 3};
    EXPECT_EQ(Answers(*piece, Sign::Clef), clef) << "-1 sets no clef";
    EXPECT_EQ(Answers(*piece, Sign::Key), key) << "a damaged key sets none";
    EXPECT_EQ(Answers(*piece, Sign::Meter), meter) << "a placeholder sets no meter";

    const SignsInForce::Scope scope;
    // Asked backwards first, then forwards: the kept answers are the same.
    for (int bar = kBars; bar >= 0; --bar)
        SignsInForce::SetAt(piece->Layer(0, 0), Sign::Clef, bar);
    EXPECT_EQ(Answers(*piece, Sign::Clef), clef);
    EXPECT_EQ(Answers(*piece, Sign::Key), key);
    EXPECT_EQ(Answers(*piece, Sign::Meter), meter);
}

TEST(SignsInForce, AForgottenBarIsReadAgainAndAnEndedScopeKeepsNothing)
{
    const auto piece = Signed();
    CBar& bar6 = piece->BarAt(0, 0, 6);
    {
        const SignsInForce::Scope scope;
        EXPECT_EQ(SignsInForce::SetAt(piece->Layer(0, 0), Sign::Clef, 8), 2);
        // The layout settles a clef field, and says so.
        bar6.clef = 1;
        SignsInForce::Forget(*piece, 6);
        EXPECT_EQ(SignsInForce::SetAt(piece->Layer(0, 0), Sign::Clef, 8), 6);
        EXPECT_EQ(SignsInForce::SetAt(piece->Layer(0, 0), Sign::Clef, 5), 2) << "the bars before stay";
    }
    // An edit between two scopes.
    bar6.clef = 0;
    piece->BarAt(0, 0, 1).key = 5;
    const SignsInForce::Scope next;
    EXPECT_EQ(SignsInForce::SetAt(piece->Layer(0, 0), Sign::Clef, 8), 2);
    EXPECT_EQ(SignsInForce::SetAt(piece->Layer(0, 0), Sign::Key, 3), 1);
}

TEST(SignsInForce, AnEmptyLayerSetsNothing)
{
    const BarLayer none;
    const SignsInForce::Scope scope;
    EXPECT_EQ(SignsInForce::SetAt(none, Sign::Clef, 0), -1);
    EXPECT_EQ(SignsInForce::SetAt(none, Sign::Key, 5), -1);
}

} // namespace
