// Edit > Layers > Exchange with Layer #1 to #4: selected measures swapped between layers, and the
// music at the caret exchanged with what sounds with it in the other layer, first shown when it
// spans several columns.
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"

namespace {

using namespace edit_fixtures;

constexpr int kExchange[] = {ID_EDIT_EXCHANGE_LAYER_1, ID_EDIT_EXCHANGE_LAYER_2, ID_EDIT_EXCHANGE_LAYER_3,
                             ID_EDIT_EXCHANGE_LAYER_4};

struct LayerExchange : EditingFixture {
    // One staff-notation staff of six measures and `layers` layers. Layer 0: quarter, quarter,
    // half; layer 1: two eighths, quarter, half; further layers a whole note.
    CVelmaroView* OpenLayers(int layers)
    {
        auto piece = MakeSection(u"M", 6, QStringLiteral("Bicinium"));
        for (int l = 1; l < layers; ++l)
            piece->AddLayer();
        for (int i = 0; i < 6; ++i) {
            SetStaff(piece->BarAt(0, 0, i), kTreble, {N('3', 6), N('3', 7), N('2', 8)});
            if (layers > 1)
                SetStaff(piece->BarAt(0, 1, i), kTreble, {N('4', 2), N('4', 3), N('3', 4), N('2', 5)});
            for (int l = 2; l < layers; ++l)
                SetStaff(piece->BarAt(0, l, i), kTreble, {N('1', 3 + i % 2)});
        }
        piece->SelectLayer(0);
        CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
        PutCaret(view, 0, 0, 0);
        view->EditCaret.Line = 6;
        return view;
    }
    CPiece& Section() { return Doc().GetSection(0); }
};

TEST_F(LayerExchange, EnablingByLayers)
{
    const struct {
        int layers;
        int current;
        std::array<bool, 4> enabled;
    } table[] = {
        {1, 0, {false, false, false, false}},
        {2, 0, {false, true, false, false}},
        {2, 1, {true, false, false, false}},
        {4, 2, {true, true, false, true}},
    };
    for (const auto& row : table) {
        CVelmaroView* view = OpenLayers(row.layers);
        Section().SelectStaff(0);
        Section().SelectLayer(row.current);
        PutCaret(view, 0, 0, 0);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(Enabled(view, kExchange[n]), row.enabled[size_t(n)])
                << row.layers << " layers, layer " << row.current << ", #" << n + 1;
    }
    // Locked and playing do not matter.
    Doc().locked = 1;
    Section().SelectLayer(0);
    PutCaret(frames.back().get(), 0, 0, 0);
    EXPECT_TRUE(Enabled(frames.back().get(), ID_EDIT_EXCHANGE_LAYER_2));
}

TEST_F(LayerExchange, SelectedMeasuresTradePlaces)
{
    CVelmaroView* view = OpenLayers(2);
    const QByteArray lower = Bytes(Section().BarAt(0, 1, 3));
    const QByteArray upper = Bytes(Section().BarAt(0, 0, 3));
    const QByteArray untouched = Bytes(Section().BarAt(0, 0, 5));
    view->MeasureSelection = {2, 4, 0, 0, -1};
    ASSERT_TRUE(Run(view, ID_EDIT_EXCHANGE_LAYER_2));
    EXPECT_EQ(Bytes(Section().BarAt(0, 0, 3)), lower);
    EXPECT_EQ(Bytes(Section().BarAt(0, 1, 3)), upper);
    EXPECT_EQ(Bytes(Section().BarAt(0, 0, 5)), untouched);
    EXPECT_EQ(Bytes(Section().BarAt(0, 0, 1)), untouched);
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Section().BarAt(0, 0, 3)), upper);
}

// A quarter against two eighths: the first use shows the ranges and leaves no trace, the second
// exchanges them.
TEST_F(LayerExchange, SeveralColumnsAreShownFirstThenExchanged)
{
    CVelmaroView* view = OpenLayers(2);
    const QByteArray before = Bytes(Section());
    ASSERT_TRUE(Run(view, ID_EDIT_EXCHANGE_LAYER_2));
    EXPECT_EQ(view->LayerExchangeMark.Layer, 1);
    EXPECT_EQ(view->LayerExchangeMark.OtherFirstColumn, 0);
    EXPECT_EQ(view->LayerExchangeMark.OtherLastColumn, 1);
    EXPECT_EQ(Bytes(Section()), before);
    EXPECT_EQ(SnapshotCount(view), 0);
    EXPECT_EQ(view->RedoStream.GetLength(), 0);

    ASSERT_TRUE(Run(view, ID_EDIT_EXCHANGE_LAYER_2));
    EXPECT_EQ(view->LayerExchangeMark.Layer, -1);
    EXPECT_EQ(Section().BarAt(0, 0, 0).GetColumnCount(), 4) << "the two eighths came up";
    EXPECT_EQ(Section().BarAt(0, 1, 0).GetColumnCount(), 3);
    EXPECT_EQ(SnapshotCount(view), 1);
    ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
    EXPECT_EQ(Bytes(Section()), before);
}

TEST_F(LayerExchange, TypingClearsThePreparedRange)
{
    CVelmaroView* view = OpenLayers(2);
    ASSERT_TRUE(Run(view, ID_EDIT_EXCHANGE_LAYER_2));
    ASSERT_EQ(view->LayerExchangeMark.Layer, 1);
    view->OnChar(QChar(u'z'));
    EXPECT_EQ(view->LayerExchangeMark.Layer, -1);
    // The next use measures again: it shows the range again instead of exchanging.
    ASSERT_TRUE(Run(view, ID_EDIT_EXCHANGE_LAYER_2));
    EXPECT_EQ(view->LayerExchangeMark.Layer, 1);
    EXPECT_EQ(Section().BarAt(0, 0, 0).GetColumnCount(), 3);
}

} // namespace
