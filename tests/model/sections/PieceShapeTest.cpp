// Operations that change the shape of a section: staves, layers and bars, with their limits.
#include "model/PieceFixtures.h"

#include "model/bars/BarFlags.h"
#include "model/bars/ClefStepTable.h"
#include "model/bars/KeyCode.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/StaffGroup.h"

#include <gtest/gtest.h>

#include <functional>

using namespace piece_test;
namespace SA = StaffAttributes;

namespace {

// AddStaff makes the new staff current, so staff 1 is selected again at the end. The piece starts
// with two staves, so a count of 126 reaches the limit of 128.
void AddStaves(CPiece& piece, int count)
{
    for (int i = 0; i < count; ++i)
        piece.AddStaff(SA::Tablature);
    piece.SelectStaff(1);
}

// One operation on a fresh two-staff piece. The shape text gives for each staff T (tablature) or M
// (staff notation) with its number of layers, then the number of bars; the piece starts as
// T1,M2|3. A null shape means that the operation must succeed, but no text is compared because op
// makes its own check.
struct ShapeCase {
    const char* name;
    std::function<void(CPiece&)> prepare;
    std::function<bool(CPiece&)> op;
    // Empty: refused, nothing changed.
    const char* shape;
};

// Turns an operation whose result is not used into a yes or no, by comparing the shape text before
// and after. Only a change to the staves, layers or number of bars shows up here.
bool Changes(CPiece& piece, const std::function<void(CPiece&)>& op)
{
    const QString before = Shape(piece);
    op(piece);
    return Shape(piece) != before;
}

const auto kNothing = [](CPiece&) {};

// The limits are 128 staves and 4 layers to a staff, with cases on both sides of them. Exploding a
// staff of three layers adds two staves: 2 + 124 + 2 = 128 is accepted, 2 + 125 + 2 = 129 is
// refused. Merging adds up the layers: 2 + 2 = 4 passes, 2 + 3 = 5 does not. In the merge cases
// AddLayer is meant for the staff just added, so it has to come before SelectStaff(1).
const ShapeCase kShapeCases[] = {
    {"add tablature staff", kNothing, [](CPiece& p) { return Changes(p, [](CPiece& q) { q.AddStaff(0); }); }, "T1,M2,T1|3"},
    {"add staff at 128", [](CPiece& p) { AddStaves(p, 126); },
     [](CPiece& p) { return Changes(p, [](CPiece& q) { q.AddStaff(1); }); }, ""},
    {"insert staff after 0", kNothing, [](CPiece& p) { return p.InsertStaff(0); }, "T1,M1,M2|3"},
    {"insert staff after the last", kNothing, [](CPiece& p) { return p.InsertStaff(1); }, "T1,M2,M1|3"},
    {"insert staff after -1", kNothing, [](CPiece& p) { return p.InsertStaff(-1); }, ""},
    {"insert staff after a missing staff", kNothing, [](CPiece& p) { return p.InsertStaff(2); }, ""},
    {"insert staff at 128", [](CPiece& p) { AddStaves(p, 126); }, [](CPiece& p) { return p.InsertStaff(0); }, ""},
    {"delete staff 0", kNothing, [](CPiece& p) { return p.DeleteStaff(0); }, "M2|3"},
    {"delete a missing staff", kNothing, [](CPiece& p) { return p.DeleteStaff(2); }, ""},
    {"delete the only staff", [](CPiece& p) { p.DeleteStaff(0); }, [](CPiece& p) { return p.DeleteStaff(0); }, ""},
    {"move staff up", kNothing, [](CPiece& p) { return p.MoveStaffUp(); }, "M2,T1|3"},
    {"move the first staff up", [](CPiece& p) { p.SelectStaff(0); }, [](CPiece& p) { return p.MoveStaffUp(); }, ""},
    {"move the last staff down", kNothing, [](CPiece& p) { return p.MoveStaffDown(); }, ""},
    {"add layer", kNothing, [](CPiece& p) { return p.AddLayer(); }, "T1,M3|3"},
    {"add a fifth layer", [](CPiece& p) { p.AddLayer(); p.AddLayer(); }, [](CPiece& p) { return p.AddLayer(); }, ""},
    {"add layer to tablature", [](CPiece& p) { p.SelectStaff(0); }, [](CPiece& p) { return p.AddLayer(); }, ""},
    {"delete layer", kNothing, [](CPiece& p) { return p.DeleteLayer(); }, "T1,M1|3"},
    {"delete the first layer", [](CPiece& p) { p.SelectLayer(0); }, [](CPiece& p) { return p.DeleteLayer(); }, "T1,M1|3"},
    {"delete the only layer", [](CPiece& p) { p.SelectStaff(0); }, [](CPiece& p) { return p.DeleteLayer(); }, ""},
    {"explode staff", [](CPiece& p) { p.AddLayer(); }, [](CPiece& p) { return p.ExplodeStaff(); }, "T1,M1,M1,M1|3"},
    {"explode a one-layer staff", [](CPiece& p) { p.SelectStaff(0); }, [](CPiece& p) { return p.ExplodeStaff(); }, ""},
    {"explode up to 128 staves", [](CPiece& p) { AddStaves(p, 124); p.AddLayer(); },
     [](CPiece& p) { return p.ExplodeStaff() && p.GetStaffCount() == 128; }, nullptr},
    {"explode past 128 staves", [](CPiece& p) { AddStaves(p, 125); p.AddLayer(); },
     [](CPiece& p) { return p.ExplodeStaff(); }, ""},
    {"merge staves", [](CPiece& p) { p.AddStaff(1); p.SelectStaff(1); }, [](CPiece& p) { return p.MergeStaves(); },
     "T1,M3|3"},
    {"merge into four layers", [](CPiece& p) { p.AddStaff(1); p.AddLayer(); p.SelectStaff(1); },
     [](CPiece& p) { return p.MergeStaves(); }, "T1,M4|3"},
    {"merge into five layers", [](CPiece& p) { p.AddStaff(1); p.AddLayer(); p.AddLayer(); p.SelectStaff(1); },
     [](CPiece& p) { return p.MergeStaves(); }, ""},
    {"merge with tablature", [](CPiece& p) { p.AddStaff(0); p.SelectStaff(1); },
     [](CPiece& p) { return p.MergeStaves(); }, ""},
    {"merge tablature", [](CPiece& p) { p.SelectStaff(0); }, [](CPiece& p) { return p.MergeStaves(); }, ""},
    {"merge the last staff", kNothing, [](CPiece& p) { return p.MergeStaves(); }, ""},
    {"insert bar 1", kNothing, [](CPiece& p) { return p.InsertBar(1) != nullptr; }, "T1,M2|4"},
    {"insert bar past the last", kNothing, [](CPiece& p) { return p.InsertBar(3) != nullptr; }, ""},
    {"insert bar -1", kNothing, [](CPiece& p) { return p.InsertBar(-1) != nullptr; }, ""},
    {"append bar", kNothing, [](CPiece& p) { return p.AppendBar() != nullptr; }, "T1,M2|4"},
    {"delete bar 2", kNothing, [](CPiece& p) { return p.DeleteBar(2); }, "T1,M2|2"},
    {"delete a missing bar", kNothing, [](CPiece& p) { return p.DeleteBar(3); }, ""},
};

class PieceShape : public testing::TestWithParam<ShapeCase> {};

} // namespace

TEST_P(PieceShape, KeepsTheInvariants)
{
    const ShapeCase& c = GetParam();
    auto piece = TwoStaffPiece();
    c.prepare(*piece);
    const QString before = Shape(*piece);
    const CursorState cursor = Cursor(*piece);
    const bool done = c.op(*piece);
    // Keeps an empty shape, which means refused, apart from a null one, which means success
    // without a comparison. A refusal must leave the cursor alone as well as the shape.
    if (c.shape && !*c.shape) {
        EXPECT_FALSE(done);
        EXPECT_EQ(Shape(*piece), before);
        EXPECT_EQ(Cursor(*piece), cursor);
    } else {
        EXPECT_TRUE(done);
        if (c.shape) {
            EXPECT_EQ(Shape(*piece), c.shape);
        }
    }
    ExpectInvariants(*piece);
}

INSTANTIATE_TEST_SUITE_P(Operations, PieceShape, testing::ValuesIn(kShapeCases),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and they must still differ after the replacement: "insert
                             // bar 1" becomes insert_bar_1 and "insert bar -1" becomes
                             // insert_bar__1.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(PieceStaves, NewStaffCopiesColumnsAndAttributesOfTheCurrentLayer)
{
    CPiece piece(QStringLiteral("T"), {}, {});
    CBar& bar = piece.GetCurrentBar();
    FillBar(bar, {2, 3, 3});
    bar.GetColumn(1)->SetTabFlags(0, NoteFlags::BarLineStart);
    bar.key = 2;
    bar.tempo = 90;
    bar.numericMeter = 0x0304;
    bar.SetBarFlags(BarFlags::RepeatStart);

    piece.AddStaff(SA::Tablature);
    const CBar& copy = piece.BarAt(1, 0, 0);
    EXPECT_EQ(copy.GetColumnCount(), 3);
    // The copy has the same number of columns and keeps the bar-line mark, but the rhythm signs
    // stay behind.
    EXPECT_EQ(copy.GetColumn(0)->RhythmSign(), BarColumn::kBlank);
    EXPECT_EQ(copy.GetColumn(1)->TabFlags(0), NoteFlags::BarLineStart);
    EXPECT_EQ(copy.key, 2);
    EXPECT_EQ(copy.tempo, 90);
    EXPECT_EQ(copy.numericMeter, 0x0304);
    EXPECT_EQ(copy.TestBarFlags(0xFFFF), BarFlags::RepeatStart);
    EXPECT_FLOAT_EQ(copy.GetStartSpace(1.0f), -1.4f);
    EXPECT_EQ(piece.GetCurrentStaffIndex(), 1);

    // A staff-notation copy has no rhythm sign to carry the bar-line mark.
    ASSERT_TRUE(piece.InsertStaff(1));
    EXPECT_EQ(piece.BarAt(2, 0, 0).GetColumn(1)->StaffFlags(0), 0u);
    EXPECT_EQ(piece.BarAt(2, 0, 0).GetLayout(), 1);
}

TEST(PieceStaves, InsertStaffResetsTheSharedTuning)
{
    auto piece = TwoStaffPiece();
    // The tuning is held by the piece for its staff-notation staves together, so inserting one
    // such staff also undoes a pitch changed earlier.
    piece->StaffNotationTuning().pitch[0] = 70;
    ASSERT_TRUE(piece->InsertStaff(piece->GetLastStaffIndex()));
    EXPECT_EQ(piece->StaffNotationTuning(), StaffTuning::Default());
    EXPECT_EQ(piece->GetCurrentStaffIndex(), 2);
}

TEST(PieceStaves, VisibleFlagsTravelWithTheirStaves)
{
    auto piece = TwoStaffPiece();
    piece->AddStaff(SA::StaffNotation); // staff 2
    piece->AddStaff(SA::StaffNotation); // staff 3
    // The name identifies the staff while its index changes, so each step can check that the flag
    // and the staff are still together.
    piece->Staff(2).name = QStringLiteral("hidden");
    piece->SetStaffVisible(2, false);

    ASSERT_TRUE(piece->DeleteStaff(0));
    EXPECT_FALSE(piece->IsStaffVisible(1));
    EXPECT_EQ(piece->Staff(1).name, "hidden");

    piece->SelectStaff(1);
    ASSERT_TRUE(piece->MoveStaffDown());
    EXPECT_TRUE(piece->IsStaffVisible(1));
    EXPECT_FALSE(piece->IsStaffVisible(2));
    EXPECT_EQ(piece->Staff(2).name, "hidden");

    // Merging staff 2 into staff 1 drops staff 2's entry; the hidden staff is gone, not moved.
    piece->SelectStaff(0);
    // Staff 0 takes in staff 1, so two of the three staves remain. The hidden one closes up from
    // index 2 to 1 and keeps its flag.
    ASSERT_TRUE(piece->MergeStaves());
    EXPECT_EQ(piece->GetStaffCount(), 2);
    EXPECT_EQ(piece->Staff(1).name, "hidden");
    EXPECT_FALSE(piece->IsStaffVisible(1));
    ExpectInvariants(*piece);
}

TEST(PieceStaves, AddedLayerCarriesTheRhythmOfLayerZeroAsPlaceholders)
{
    auto piece = TwoStaffPiece();
    piece->SelectLayer(0);
    CBar& bar = piece->BarAt(1, 0, 1);
    FillBar(bar, {'2', '3', '/'});
    bar.GetColumn(1)->SetStaffFlags(0, NoteFlags::Dot);
    (*bar.GetColumn(1))[BarColumn::Staff::NoteByte(1)] = 3; // a chord: only the rhythm is copied
    bar.AddSpan(0, 2, 1, 0, 1, 1, 0, 0, 0, 0);

    ASSERT_TRUE(piece->AddLayer());
    EXPECT_EQ(piece->GetCurrentLayer(), 2);
    EXPECT_EQ(piece->GetCurrentBarIndex(), 2);
    const CBar& copy = piece->BarAt(1, 2, 1);
    ASSERT_EQ(copy.GetColumnCount(), 3);
    const char signs[] = {'2', '3', '/'};
    for (int k = 0; k < 3; ++k) {
        const BarColumn& c = *copy.GetColumn(k);
        EXPECT_EQ(c.RhythmSign(), signs[k]) << k;
        EXPECT_TRUE(c.StaffFlags(0) & NoteFlags::Placeholder) << k;
        EXPECT_EQ(c.ChordSize(), 1) << k;
        EXPECT_EQ(c[BarColumn::Staff::NoteByte(0)], 7) << k;
    }
    EXPECT_TRUE(copy.GetColumn(1)->StaffFlags(0) & NoteFlags::Dot);
    EXPECT_EQ(copy.GetSpanCount(), 1);

    // Deleting the first layer drops the placeholders that stood for it.
    piece->SelectLayer(0);
    // The reference bar belongs to the layer deleted here and must not be used after this line.
    // The cursor goes to the layer that now has index 0, and the pointer to the current bar has to
    // follow.
    ASSERT_TRUE(piece->DeleteLayer());
    EXPECT_EQ(piece->GetCurrentLayer(), 0);
    EXPECT_EQ(&piece->GetCurrentBar(), piece->CurrentBar());
    ExpectInvariants(*piece);
}

TEST(PieceStaves, ExplodeGivesEachLayerAStaffWithItsBarAttributes)
{
    auto piece = TwoStaffPiece();
    piece->AddLayer(); // staff 1: layers 0..2
    // Holds one hex digit for each layer, the lowest for layer 0: layer 1 has mode 1 and layer 2
    // has mode 2. Once each layer has a staff to itself, its digit becomes the whole value, hence
    // 0, 1 and 2 below.
    piece->Staff(1).stemModes = 0x210;
    piece->SetStaffPan(20);
    // The key is set on layer 0 only. The other layers have to receive it when they become staves,
    // or staves 2 and 3 would lose the key they were shown under.
    piece->BarAt(1, 0, 1).key = -3;
    piece->BarAt(1, 2, 1).GetColumn(0)->operator[](BarColumn::kRhythmByte) = '5';
    // The address is taken before the explosion to prove that the bar object itself moves to the
    // new staff; a copy would have another address.
    CBar* secondLayer = &piece->BarAt(1, 1, 0);

    ASSERT_TRUE(piece->ExplodeStaff());
    EXPECT_EQ(Shape(*piece), "T1,M1,M1,M1|3");
    EXPECT_EQ(&piece->BarAt(2, 0, 0), secondLayer);
    EXPECT_EQ(piece->BarAt(3, 0, 1).GetColumn(0)->RhythmSign(), '5');
    for (int s = 2; s <= 3; ++s) {
        EXPECT_EQ(piece->Staff(s).pan, 0);
        EXPECT_EQ(piece->Staff(s).attributes, piece->Staff(1).attributes);
        EXPECT_EQ(piece->BarAt(s, 0, 1).key, -3);
    }
    EXPECT_EQ(piece->Staff(1).stemModes, 0);
    EXPECT_EQ(piece->Staff(2).stemModes, 1);
    EXPECT_EQ(piece->Staff(3).stemModes, 2);
    EXPECT_EQ(piece->GetCurrentStaffIndex(), 3);
    EXPECT_EQ(piece->GetCurrentBarIndex(), 2);
    ExpectInvariants(*piece);
}

TEST(PieceStaves, MergeKeepsSpansAtTheirPitchUnderTheNewClef)
{
    auto piece = TwoStaffPiece();
    piece->AddStaff(SA::StaffNotation);
    // Staff 1 in clef 1 throughout; staff 2 in clef 4 from bar 0, a damaged clef at bar 2.
    piece->BarAt(2, 0, 0).clef = 4;
    piece->BarAt(2, 0, 2).clef = 99;
    for (int i = 0; i < 3; ++i)
        piece->BarAt(2, 0, i).AppendSpanRecord({BarSpan::MakePosition(0, 0, 3, 0), SpanKind::Slur, BarSpan::kDefaultShape});
    piece->BarAt(1, 0, 1).SetBarFlags(BarFlags::DoubleBarLine);

    piece->SelectStaff(1);
    ASSERT_TRUE(piece->MergeStaves());
    // The layer of staff 2 becomes layer 2 of staff 1 and comes under clef 1 instead of clef 4. A
    // span stores a position on the staff and not a pitch, so it has to move by the difference
    // between the two clef steps.
    const int shift = ClefStep(1) - ClefStep(4);
    EXPECT_EQ(piece->BarAt(1, 2, 0).SpanAt(0).StartPosition(), 3 + shift);
    // Bar 1 has no clef of its own: the clefs in force still apply.
    EXPECT_EQ(piece->BarAt(1, 2, 1).SpanAt(0).StartPosition(), 3 + shift);
    EXPECT_EQ(piece->BarAt(1, 2, 1).TestBarFlags(0xFFFF), BarFlags::DoubleBarLine);
    // The merged layer takes its clef and bar flags from the staff that receives it, so its own
    // clef 4 is replaced.
    EXPECT_EQ(piece->BarAt(1, 2, 0).clef, 1);
    // A clef outside the table places notes without a shift.
    EXPECT_EQ(piece->BarAt(1, 2, 2).SpanAt(0).StartPosition(), 3 + ClefStep(1) - ClefStep(0));
    ExpectInvariants(*piece);
}

TEST(PieceStaves, GroupsFollowDeletedAndInsertedStaves)
{
    struct Case {
        const char* what;
        int staff, delta;
        std::vector<quint32> before, after;
    };
    // The first two values of an entry are its first and last staff. Deleting staff 1 takes out
    // number 2: the group 2 to 4 shrinks to 2 to 3, while 1 to 2 would be left with a single staff
    // and is dropped. Exploding staff 1 with delta 2 stretches 1 to 2 into 1 to 4 and shifts 3 to
    // 4 to 5 to 6.
    const Case cases[] = {
        // Staves counted from 0 here, from 1 in the entries.
        {"deleting staff 1 shortens a group over 1 to 3 and removes one over 0 to 1", 1, -1,
         {StaffGroup::Make(2, 4, 1), StaffGroup::Make(1, 2, 3)}, {StaffGroup::Make(2, 3, 1)}},
        {"a group after the deleted staff moves up", 0, -1, {StaffGroup::Make(2, 3, 2)}, {StaffGroup::Make(1, 2, 2)}},
        {"a group before it stays", 3, -1, {StaffGroup::Make(1, 2, 2)}, {StaffGroup::Make(1, 2, 2)}},
        {"merging staves 1 and 2 deletes staff 2", 2, -1, {StaffGroup::Make(2, 4, 1)}, {StaffGroup::Make(2, 3, 1)}},
        {"exploding staff 1 into three grows its group", 1, 2, {StaffGroup::Make(1, 2, 1), StaffGroup::Make(3, 4, 2)},
         {StaffGroup::Make(1, 4, 1), StaffGroup::Make(5, 6, 2)}},
        {"a rewritten entry loses its high byte", 5, -1, {StaffGroup::Make(1, 2, 1) | 0xAB000000u},
         {StaffGroup::Make(1, 2, 1)}},
    };
    for (const Case& c : cases) {
        // This new section does not have the staves that the entries name. The renumbering works
        // from the staff index and delta alone and does not compare the entries with the staves.
        CPiece section{QString(), QString(), QString()};
        section.staffGroups.vector() = c.before;
        section.RenumberStaffGroups(c.staff, c.delta);
        EXPECT_EQ(section.staffGroups.vector(), c.after) << c.what;
    }
}

TEST(PieceBars, InsertAtZeroMovesTheStartAttributes)
{
    auto piece = TwoStaffPiece();
    CBar& first = piece->BarAt(1, 0, 0);
    first.clef = 5;
    first.key = 2;
    first.tempo = 100;
    first.SetBarFlags(BarFlags::NumericMeter);
    first.numericMeter = 0x0302;
    CBar* former = &first;

    ASSERT_NE(piece->InsertBar(0), nullptr);
    const CBar& now = piece->BarAt(1, 0, 0);
    EXPECT_EQ(now.clef, 5);
    EXPECT_EQ(now.key, 2);
    EXPECT_EQ(now.tempo, 100);
    EXPECT_EQ(now.numericMeter, 0x0302);
    EXPECT_EQ(now.TestBarFlags(0xFFFF), BarFlags::NumericMeter);
    EXPECT_EQ(&piece->BarAt(1, 0, 1), former);
    // The attributes are taken off the former first bar and not just copied. Clef 0 and
    // KeyCode::Unchanged mean that it sets nothing itself and goes by the bar before it.
    EXPECT_EQ(former->clef, 0);
    EXPECT_EQ(former->key, KeyCode::Unchanged);
    EXPECT_EQ(former->TestBarFlags(0xFFFF), 0);
    EXPECT_EQ(piece->GetCurrentBarIndex(), 0);
    EXPECT_EQ(piece->layoutValid, 0);
}

TEST(PieceBars, DeleteHandsOnWhatTheNextBarLacks)
{
    auto piece = TwoStaffPiece();
    CBar& bar = piece->BarAt(0, 0, 1);
    bar.key = 3;
    bar.clef = 2;
    bar.SetBarFlags(BarFlags::NumericMeter);
    bar.numericMeter = 0x0608;
    // Bar 2 has a key of its own and keeps -1. It has no clef or meter, so it takes those from the
    // deleted bar; without that, deleting one bar would change how the following bars read.
    piece->BarAt(0, 0, 2).key = -1;

    ASSERT_TRUE(piece->DeleteBar(1));
    const CBar& next = piece->BarAt(0, 0, 1);
    EXPECT_EQ(next.key, -1);
    EXPECT_EQ(next.clef, 2);
    EXPECT_EQ(next.TestBarFlags(BarFlags::MeterMask), BarFlags::NumericMeter);
    EXPECT_EQ(next.numericMeter, 0x0608);
    EXPECT_EQ(piece->GetCurrentBarIndex(), 0);

    // One of the three bars is left, yet deleting bar 0 sets the current index to -1 and the
    // current bar to null. A caller has to select a bar again before using CurrentBar.
    ASSERT_TRUE(piece->DeleteBar(0));
    EXPECT_EQ(piece->GetCurrentBarIndex(), -1);
    EXPECT_EQ(piece->CurrentBar(), nullptr);
    ExpectInvariants(*piece);
}

TEST(PieceBars, AppendMovesTheFinalMarkAndGivesContinuoBarsTwoRhythms)
{
    auto piece = TwoStaffPiece();
    piece->Staff(1).type = 0x10;
    piece->BarAt(0, 0, 2).SetBarFlags(BarFlags::FinalBar | BarFlags::RepeatEnd);
    piece->SelectBar(0);
    CBar* added = piece->AppendBar();
    EXPECT_EQ(piece->GetCurrentBarIndex(), 3);
    EXPECT_EQ(piece->BarAt(0, 0, 2).TestBarFlags(0xFFFF), BarFlags::RepeatEnd);
    // AppendBar returns the new bar of the current layer, here layer 1. With this staff type that
    // bar gets layout 3, while the new bar in layer 0 of the same staff has layout 1.
    EXPECT_EQ(added, &piece->BarAt(1, 1, 3));
    EXPECT_EQ(added->GetLayout(), 3);
    EXPECT_EQ(piece->BarAt(1, 0, 3).GetLayout(), 1);
}

TEST(PieceBars, SwapLayerBarsTradesARunOfBars)
{
    auto piece = TwoStaffPiece();
    CBar* layer0 = &piece->BarAt(1, 0, 1);
    CBar* layer1 = &piece->BarAt(1, 1, 1);
    piece->SelectBar(1);
    piece->SwapLayerBars(0, 1, 2);
    EXPECT_EQ(&piece->BarAt(1, 1, 1), layer0);
    EXPECT_EQ(&piece->BarAt(1, 0, 1), layer1);
    // The cursor stays at layer 1, bar 1, where another bar object now stands, so CurrentBar has
    // to return the one that came in.
    EXPECT_EQ(piece->CurrentBar(), layer0);
    // Neither of these calls may touch bar 1: one more trade there would put the bar back into
    // layer 0.
    piece->SwapLayerBars(0, 2, 1);
    piece->SwapLayerBars(2, 0, 0);
    EXPECT_EQ(&piece->BarAt(1, 1, 1), layer0);
}
