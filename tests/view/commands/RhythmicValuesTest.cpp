// Edit > Double Rhythmic Values and Edit > Half Rhythmic Values: the limits of each kind of staff,
// values stored beyond them, and Half then Double giving the staff back.
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/BarColumn.h"

#include <gtest/gtest.h>

namespace {

// Opens the consort and gives the tests direct access to its stored signs. The bars start without
// signs, so a test's own signs are the only ones the commands have to move.
struct RhythmicValues : EditingFixture {
    // A tablature staff and a staff-notation staff of two layers, three measures, each bar of two
    // columns with a note and no rhythm sign.
    CVelmaroView* OpenConsort(int relation)
    {
        auto piece = edit_fixtures::MakeSection(u"TM", 3, QStringLiteral("Consort"));
        piece->rhythmicRelation = relation;
        // AddLayer takes no staff and works on the selected one, so staff 1 is selected for it.
        // Staff 0 is selected again before the document is laid out.
        piece->SelectStaff(1);
        EXPECT_TRUE(piece->AddLayer());
        piece->SelectStaff(0);
        CVelmaroView* view = Open(edit_fixtures::LaidOutDocument(std::move(piece)));
        // Set after the layout, which takes columns without rhythm signs out of these bars.
        CPiece& section = *view->CurrentSection;
        const edit_fixtures::Note unsigned_{' ', {4}, 0, {}};
        for (int measure = 0; measure < 3; ++measure) {
            edit_fixtures::SetTab(section.BarAt(0, 0, measure), {"-a.....", "-a....."});
            for (int layer = 0; layer < 2; ++layer)
                edit_fixtures::SetStaff(section.BarAt(1, layer, measure), edit_fixtures::kTreble, {unsigned_, unsigned_});
        }
        return view;
    }
    // Gives the stored byte itself, by reference, so that a test can write values the commands
    // would refuse to produce. A tablature staff stores the number, a staff of notation its
    // character: 3 against '3'.
    static quint8& Sign(CPiece& section, int staff, int layer, int measure, int column)
    {
        return (*section.BarAt(staff, layer, measure).GetColumn(column))[BarColumn::kRhythmByte];
    }
};

TEST_F(RhythmicValues, EachKindOfStaffStopsAtItsLimits)
{
    struct Case {
        const char* name;
        int staff;
        int relation;
        quint8 stored;
        int command;
        bool refused;
    };
    // Relation 1 moves the tablature's range down by one: signs run from 1 to 7 under relation 0
    // and from 0 to 6 under relation 1. Staff notation can double '0' to '/', the character just
    // before it, and stops there. Values already past a limit, such as 0 under relation 0, are
    // refused like those on it.
    const Case cases[] = {
        {"tablature, relation 0, Double at 1", 0, 0, 1, ID_EDIT_DOUBLE_RHYTHMIC_VALUES, true},
        {"tablature, relation 0, Double at 2", 0, 0, 2, ID_EDIT_DOUBLE_RHYTHMIC_VALUES, false},
        {"tablature, relation 0, Double beyond, at 0", 0, 0, 0, ID_EDIT_DOUBLE_RHYTHMIC_VALUES, true},
        {"tablature, relation 0, Half at 7", 0, 0, 7, ID_EDIT_HALF_RHYTHMIC_VALUES, true},
        {"tablature, relation 0, Half at 6", 0, 0, 6, ID_EDIT_HALF_RHYTHMIC_VALUES, false},
        {"tablature, relation 1, Double at 0", 0, 1, 0, ID_EDIT_DOUBLE_RHYTHMIC_VALUES, true},
        {"tablature, relation 1, Double at 1", 0, 1, 1, ID_EDIT_DOUBLE_RHYTHMIC_VALUES, false},
        {"tablature, relation 1, Half at 6", 0, 1, 6, ID_EDIT_HALF_RHYTHMIC_VALUES, true},
        {"tablature, relation 1, Half beyond, at 7", 0, 1, 7, ID_EDIT_HALF_RHYTHMIC_VALUES, true},
        {"staff, Double at '/'", 1, 0, '/', ID_EDIT_DOUBLE_RHYTHMIC_VALUES, true},
        {"staff, Double at '0'", 1, 0, '0', ID_EDIT_DOUBLE_RHYTHMIC_VALUES, false},
        {"staff, Half at '7'", 1, 0, '7', ID_EDIT_HALF_RHYTHMIC_VALUES, true},
        {"staff, Half at '6'", 1, 0, '6', ID_EDIT_HALF_RHYTHMIC_VALUES, false},
    };
    for (const Case& c : cases) {
        CVelmaroView* view = OpenConsort(c.relation);
        CPiece& section = *view->CurrentSection;
        // The middle sign could move either way. It stands in the caret's measure, and the sign
        // under test in the last column of the last measure, so a refusal must look through the
        // whole staff before the first sign is changed.
        const quint8 middle = c.staff == 0 ? 3 : '3';
        Sign(section, c.staff, 0, 0, 0) = middle;
        Sign(section, c.staff, 0, 2, 1) = c.stored;
        PutCaret(view, c.staff, 0, 0);
        const QByteArray before = Bytes(section);
        // A refused command still counts as run; the refusal shows in the message and in the
        // unchanged bytes.
        ASSERT_TRUE(Run(view, c.command)) << c.name;
        if (c.refused) {
            EXPECT_EQ(Bytes(section), before) << c.name;
            ASSERT_FALSE(messages->messages.empty()) << c.name;
            EXPECT_EQ(messages->messages.back().text, c.command == ID_EDIT_DOUBLE_RHYTHMIC_VALUES
                                                       ? QStringLiteral("Can not double note values anymore")
                                                       : QStringLiteral("Can not halve note values anymore"))
                << c.name;
        } else {
            // Double lowers the stored value and Half raises it, for numbers and characters alike:
            // a tablature 2 doubles to 1, a staff '6' halves to '7'. Both the middle sign and the
            // tested one must have moved.
            const int step = c.command == ID_EDIT_DOUBLE_RHYTHMIC_VALUES ? -1 : 1;
            EXPECT_EQ(Sign(section, c.staff, 0, 2, 1), c.stored + step) << c.name;
            EXPECT_EQ(Sign(section, c.staff, 0, 0, 0), middle + step) << c.name;
        }
    }
}

TEST_F(RhythmicValues, HalfThenDoubleGivesTheStaffBackAndLeavesTheRestAlone)
{
    CVelmaroView* view = OpenConsort(0);
    CPiece& section = *view->CurrentSection;
    // Two signs stand in the layer the command works on, in different measures. One more stands in
    // the staff's second layer and one on the tablature, where nothing may move.
    Sign(section, 1, 0, 0, 0) = '2';
    Sign(section, 1, 0, 1, 1) = '5';
    Sign(section, 1, 1, 1, 0) = '4';
    Sign(section, 0, 0, 2, 0) = 4;
    PutCaret(view, 1, 0, 0);
    // The commands change the current layer only, so the expectations below hold only while layer
    // 0 is current.
    ASSERT_EQ(section.Staff(1).currentLayer, 0);
    // Laid out as the commands leave it, so that only the signs can differ.
    view->FormatMeasures(-1, -1);
    const QByteArray before = Bytes(section);

    ASSERT_TRUE(Run(view, ID_EDIT_HALF_RHYTHMIC_VALUES));
    EXPECT_EQ(Sign(section, 1, 0, 0, 0), '3');
    EXPECT_EQ(Sign(section, 1, 0, 1, 1), '6');
    // Column 0 of this bar was never given a sign. Stepping its blank like a sign would turn it
    // into another value.
    EXPECT_EQ(Sign(section, 1, 0, 1, 0), BarColumn::kBlank) << "a column without a sign keeps none";
    EXPECT_EQ(Sign(section, 1, 1, 1, 0), '4') << "the other layer";
    EXPECT_EQ(Sign(section, 0, 0, 2, 0), 4) << "the other staff";
    EXPECT_TRUE(Doc().IsModified());

    ASSERT_TRUE(Run(view, ID_EDIT_DOUBLE_RHYTHMIC_VALUES));
    // Comparing all the bytes also catches changes outside the signs. In the current layer '2'
    // went to '3' and back, '5' to '6' and back.
    EXPECT_EQ(Bytes(section), before);
}

} // namespace
