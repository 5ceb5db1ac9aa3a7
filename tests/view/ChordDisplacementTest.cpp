/*
 * Checks which displacements the delete command clears around a selection of one measure on one
 * staff: the start space goes on both staves, the chord's only on the selected staff, and the
 * neighbouring measures keep theirs.
 */
#include "EditingFixture.h"

#include "dialogs/CommandIds.h"

namespace {

using namespace edit_fixtures;

struct ChordDisplacement : EditingFixture {};

TEST_F(ChordDisplacement, DeleteResetsStartSpacesEverywhereAndChordsOnTheSelectedStaves)
{
    auto piece = MakeSection(u"TT", 3, QStringLiteral("Duo"));
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 3; ++i) {
            SetTab(piece->BarAt(s, 0, i), {"3a.....", "3.a....", "3..a..."});
            // Index -1 holds the start space, index 1 a chord; unequal values show which of the
            // two was cleared.
            piece->BarAt(s, 0, i).SetFineOffsetSteps(20, -1);
            piece->BarAt(s, 0, i).SetFineOffsetSteps(31, 1);
        }
    }
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    CPiece& section = Doc().GetSection(0);
    PutCaret(view, 1, 1, 0);
    EXPECT_FALSE(Enabled(view, ID_EDIT_DELETE_CHORD_DISPLACEMENTS)) << "nothing selected";
    view->MeasureSelection = {1, 1, 1, 1, -1};
    // Set beforehand so that the final check for -1 proves the command drops the mark.
    view->LayerExchangeMark.Layer = 1;

    ASSERT_TRUE(Run(view, ID_EDIT_DELETE_CHORD_DISPLACEMENTS));

    struct Expect {
        int staff, measure, start, chord;
    };
    // Staff 0 in measure 1 lies outside the selection, yet loses its 20 and keeps its 31.
    const Expect table[] = {{0, 1, 0, 31}, {1, 1, 0, 0}, {0, 0, 20, 31}, {1, 2, 20, 31}};
    for (const Expect& e : table) {
        SCOPED_TRACE(testing::Message() << "staff " << e.staff << " measure " << e.measure);
        const CBar& bar = section.BarAt(e.staff, 0, e.measure);
        EXPECT_EQ(bar.GetFineOffsetSteps(-1), e.start);
        EXPECT_EQ(bar.GetFineOffsetSteps(1), e.chord);
    }
    EXPECT_TRUE(view->MeasureSelection.IsEmpty());
    EXPECT_EQ(view->LayerExchangeMark.Layer, -1);
    EXPECT_TRUE(Doc().IsModified());
}

} // namespace
