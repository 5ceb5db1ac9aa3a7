/*
 * Covers note entry on staff bars, which runs almost wholly through PutStaffNote. It takes a line,
 * a key, flags and a clef, acts on the column under the cursor, and lets the key decide whether to
 * add, delete, mark, dot or beam. The tests press keys and then read back the note codes, the flag
 * word of each note and the beams of the whole bar, since a key on one column can change its
 * neighbours. Beams sit in the first note's word, so adding or deleting a first note has to carry
 * them along. Octave shifts at the end move notes and spans together.
 */
#include "BarFixtures.h"

#include "model/bars/BarLayout.h"
#include "model/bars/ClefStepTable.h"

#include <gtest/gtest.h>

using namespace bar_test;
namespace NF = NoteFlags;

namespace {
// Besides describing whole beams, these serve as plain flag words, so they can be combined with
// marks such as a rest in the tables below.
constexpr quint32 S = NF::BeamStart, I = NF::BeamInner, E = NF::BeamEnd;
constexpr int kClef = 1; // step 10: line 3 is note code 7

// Lists the codes in slot order, so one comparison shows a chord's notes, their order and that no
// gap is left between them.
std::vector<quint8> Codes(const CBar& bar, int column)
{
    std::vector<quint8> codes;
    const BarColumn& c = *bar.GetColumn(column);
    for (int s = 0; s < c.ChordSize(); ++s)
        codes.push_back(c[BarColumn::Staff::NoteByte(s)]);
    return codes;
}

// A staff bar whose columns hold one quarter-or-shorter note each, with the given signs and beams.
std::unique_ptr<CBar> Beamed(std::initializer_list<std::pair<char, quint32>> columns,
                             int layout = BarLayout::Staff)
{
    auto bar = MakeBar(layout, int(columns.size()));
    int k = 0;
    for (const auto& [sign, beam] : columns) {
        SetRhythm(*bar, k, sign, beam);
        // The second rhythm line needs a sign as well, because the beam key refuses columns whose
        // second sign is too long for a beam.
        if (layout == BarLayout::StaffTwoRhythms)
            (*bar->GetColumn(k))[BarColumn::Staff::kSecondRhythmByte] = quint8(sign);
        ++k;
    }
    return bar;
}
} // namespace

TEST(BarStaffNotes, NoteCodesFollowTheClef)
{
    auto bar = MakeBar(BarLayout::Staff, 1);
    ASSERT_TRUE(bar->PutStaffNote(3, '4', 0, kClef));
    EXPECT_EQ(Codes(*bar, 0), std::vector<quint8>{7});
    quint8 sign = 0;
    quint32 flags = 0;
    EXPECT_EQ(bar->GetStaffNote(0, sign, flags, kClef), 3);
    EXPECT_EQ(sign, '4');
    // Slot 1 is empty, and the answer is a special value because 0 and negative numbers are real
    // lines.
    EXPECT_EQ(bar->GetNote(1, sign, flags, kClef), CBar::kNoStaffNote);
    EXPECT_EQ(bar->GetStaffNote(0, sign, flags, 99), -7) << "an unknown clef places notes like clef 0";
    ASSERT_TRUE(bar->PutStaffNote(0, '9', 0, kClef));
    EXPECT_EQ(bar->GetColumn(0)->RhythmSign(), '/') << "the key 9 enters the longest value";
    EXPECT_FALSE(bar->PutStaffNote(3, 'x', 0, kClef));
    EXPECT_FALSE(bar->PutStaffNote(10 - ' ', '4', 0, kClef)) << "no note can have the blank code";
}

// Notes are kept with the highest code first and without gaps, whatever order they are entered in.
// The key '+' adds to the chord and the space key deletes the note on the given line.
TEST(BarStaffNotes, ChordsStayOrderedAndPacked)
{
    auto bar = MakeBar(BarLayout::Staff, 1);
    bar->PutStaffNote(3, '4', 0, kClef);               // code 7
    ASSERT_TRUE(bar->PutStaffNote(1, '+', 0, kClef));  // code 9, first
    ASSERT_TRUE(bar->PutStaffNote(5, '+', NF::Flat, kClef)); // code 5, last
    ASSERT_TRUE(bar->PutStaffNote(2, '+', 0, kClef));  // code 8, second
    EXPECT_EQ(Codes(*bar, 0), (std::vector<quint8>{9, 8, 7, 5}));
    // The flat was entered into the third slot and pushed to the fourth by code 8, so its flag
    // word had to move along with the code.
    EXPECT_EQ(bar->GetNoteFlags(0, 3), NF::Flat) << "words move with their notes";
    EXPECT_FALSE(bar->PutStaffNote(2, '+', 0, kClef)) << "the line already has a note";
    bar->PutStaffNote(-1, '+', 0, kClef);
    bar->PutStaffNote(-2, '+', 0, kClef);
    EXPECT_EQ(Codes(*bar, 0).size(), 6u);
    EXPECT_FALSE(bar->PutStaffNote(-3, '+', 0, kClef)) << "a chord holds six notes";

    // Taking out code 8 from the middle closes the gap, and the lower notes move up one slot.
    ASSERT_TRUE(bar->PutStaffNote(2, ' ', 0, kClef));
    EXPECT_EQ(Codes(*bar, 0), (std::vector<quint8>{12, 11, 9, 7, 5}));
    EXPECT_FALSE(bar->PutStaffNote(2, ' ', 0, kClef)) << "no note on the line";
}

TEST(BarStaffNotes, NewFirstNoteTakesTheBeam)
{
    auto bar = Beamed({{'4', S}, {'4', E}});
    // The beam belongs to the first slot only. Code 10 comes before code 7, so the new note takes
    // over the start bits and the old one loses them, or the chord would carry the beam twice.
    ASSERT_TRUE(bar->PutStaffNote(0, '+', 0, kClef)); // code 10, above code 7
    EXPECT_EQ(Codes(*bar, 0), (std::vector<quint8>{10, 7}));
    EXPECT_EQ(Beam(*bar, 0), S);
    EXPECT_EQ(NF::Beam(bar->GetNoteFlags(0, 1)), 0u);

    // Deleting the first note hands the beam to the next one.
    ASSERT_TRUE(bar->PutStaffNote(0, ' ', 0, kClef));
    EXPECT_EQ(Codes(*bar, 0), std::vector<quint8>{7});
    EXPECT_EQ(Beam(*bar, 0), S);

    // Deleting the last note empties the column, which leaves its group.
    bar->SetCurrentColumnText(QStringLiteral("la"));
    // With no note left, the rhythm sign and the column's text go too. Column 1 alone cannot form
    // a group, so its end bits are removed as well.
    ASSERT_TRUE(bar->PutStaffNote(3, ' ', 0, kClef));
    EXPECT_FALSE(bar->GetColumn(0)->HasRhythmSign());
    EXPECT_TRUE(bar->GetCurrentColumnText().isEmpty());
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{0, 0}));
}

// Repeated presses go from one dot to two and back to none, but how far depends on the value: '6'
// takes a single dot and '7' takes none. A chord of two notes with two rhythm lines shows that all
// copies of the dots change together.
TEST(BarStaffNotes, DotsCycleByRhythmValue)
{
    struct Case {
        char sign;
        // The dots expected after each press in turn; the last entry is 0, where the cycle closes.
        std::vector<quint32> presses;
    } cases[] = {
        {'4', {NF::Dot, NF::DoubleDot, 0}},
        {'9', {NF::Dot, NF::DoubleDot, 0}},
        {'6', {NF::Dot, 0}},
    };
    for (const Case& c : cases) {
        auto bar = MakeBar(BarLayout::StaffTwoRhythms, 1);
        bar->PutStaffNote(3, c.sign, 0, kClef);
        bar->PutStaffNote(1, '+', 0, kClef);
        for (const quint32 dots : c.presses) {
            ASSERT_TRUE(bar->PutStaffNote(3, '.', 0, kClef));
            EXPECT_EQ(bar->GetNoteFlags(0, 0) & NF::DotMask, dots) << c.sign;
            EXPECT_EQ(bar->GetNoteFlags(0, 1) & NF::DotMask, dots) << "every note of the chord";
            EXPECT_EQ((*bar->GetColumn(0))[37], dots) << "the second rhythm line follows";
        }
    }
    auto bar = MakeBar(BarLayout::Staff, 1);
    EXPECT_FALSE(bar->PutStaffNote(3, '.', 0, kClef)) << "no rhythm sign";
    bar->PutStaffNote(3, '7', 0, kClef);
    EXPECT_FALSE(bar->PutStaffNote(3, '.', 0, kClef));
}

// Each row gives the first note's word before a key, whether the key is accepted and the word
// afterwards. In the refused rows the word before and after is the same, as a refused key must
// change nothing.
TEST(BarStaffNotes, NoteAndRhythmMarks)
{
    struct Case {
        const char* name;
        int key;
        quint32 before; // slot 0's word
        bool accepted;
        quint32 after;
    } cases[] = {
        {"flat", 'f', 0, true, NF::Flat},
        {"sharp replaces nothing, removes accidentals", 's', NF::Flat, true, 0},
        {"c mark", 'c', 0, true, NF::CMark},
        {"bracket", '[', 0, true, NF::NoteBracket},
        {"rest drops accidentals, sign and beam", 'p', NF::Sharp | NF::GraceSign | S, true, NF::Rest},
        {"grace", 'g', 0, true, NF::GraceSign},
        {"no grace on a rest", 'g', NF::Rest, false, NF::Rest},
        {"hide", 'h', 0, true, NF::HiddenRhythmNote},
        {"no hiding a beamed note", 'h', I, false, I},
        {"explicit accidental", 'a', NF::EditorialAccidental, true, NF::ExplicitAccidental},
        {"editorial accidental", 'e', NF::Sharp, true, NF::Sharp | NF::EditorialAccidental},
        {"editorial accidental off", 'e', NF::Sharp | NF::EditorialAccidental, true, NF::Sharp},
        {"editorial needs an accidental", 'e', 0, false, 0},
        {"stem", 'r', 0, true, NF::StemReversed},
        {"no stem on a rest", 'r', NF::Rest, false, NF::Rest},
        {"flags only", -1, NF::Sharp, true, 0x3000000},
        {"bar-line column refuses", 'f', NF::BarLineEnd, false, NF::BarLineEnd},
    };
    for (const Case& c : cases) {
        auto bar = MakeBar(BarLayout::Staff, 2);
        SetRhythm(*bar, 0, '4', c.before);
        // A start without an end is no valid group, so the second column closes the beam when the
        // row opens one.
        SetRhythm(*bar, 1, '4', c.before & S ? E : 0);
        // Key -1 stands for no key: the flags passed in replace the note's word, which is why the
        // sharp of that row is gone afterwards.
        const quint32 flags = c.key == -1 ? 0x3000000 : 0;
        EXPECT_EQ(bar->PutStaffNote(3, c.key, flags, kClef), c.accepted) << c.name;
        EXPECT_EQ(bar->GetNoteFlags(0, 0), c.after) << c.name;
    }
    // A rest, a grace note or a hidden note is a single note.
    auto bar = MakeBar(BarLayout::Staff, 1);
    bar->PutStaffNote(3, '4', 0, kClef);
    bar->PutStaffNote(2, '+', 0, kClef);
    // The column holds two notes here, and turning one of them into a rest, grace note or hidden
    // note would leave a chord with mixed kinds.
    for (const int key : {'p', 'g', 'h', 'e'})
        EXPECT_FALSE(bar->PutStaffNote(3, key, 0, kClef)) << char(key);
    // Ornaments 0x400 and 0x800 are written as the rhythm word; the editorial sign is refused.
    EXPECT_TRUE(bar->PutStaffNote(3, -1, 0x400, kClef));
    EXPECT_EQ(bar->GetNoteFlags(0, 0), 0x400u);
    // The word is refused as a whole: 0x400 was accepted alone but not together with the editorial
    // sign.
    EXPECT_FALSE(bar->PutStaffNote(3, -1, 0x400 | NF::EditorialAccidental, kClef));
}

TEST(BarStaffNotes, RhythmKeys)
{
    // On a new column the key enters a note; on a chord it changes the rhythm of all.
    auto bar = MakeBar(BarLayout::StaffTwoRhythms, 1);
    ASSERT_TRUE(bar->PutStaffNote(3, '5', NF::Dot, kClef));
    // In the two-rhythm layout a new note fills both rhythm lines, the sign into byte 36 and the
    // dots into byte 37.
    EXPECT_EQ((*bar->GetColumn(0))[36], '5');
    EXPECT_EQ((*bar->GetColumn(0))[37], NF::Dot);
    bar->PutStaffNote(1, '+', 0, kClef);
    ASSERT_TRUE(bar->PutStaffNote(1, '3', 0, kClef));
    EXPECT_EQ(Codes(*bar, 0), (std::vector<quint8>{9, 7}));
    EXPECT_EQ(bar->GetColumn(0)->RhythmSign(), '3');

    // A placeholder column takes the note as its only one; only its first note can be deleted.
    bar = MakeBar(BarLayout::Staff, 1);
    SetRhythm(*bar, 0, '4', NF::Placeholder);
    (*bar->GetColumn(0))[BarColumn::Staff::NoteByte(1)] = 5;
    // Code 5 sits in the second slot of the placeholder, so it cannot be deleted. The next key
    // then discards both old notes and the placeholder flag, leaving code 10 - 4 = 6 with an empty
    // word.
    EXPECT_FALSE(bar->PutStaffNote(5, ' ', 0, kClef));
    ASSERT_TRUE(bar->PutStaffNote(4, '2', 0, kClef));
    EXPECT_EQ(Codes(*bar, 0), std::vector<quint8>{6});
    EXPECT_EQ(bar->GetNoteFlags(0, 0), 0u);

    bar = MakeBar(BarLayout::Staff, 1);
    SetRhythm(*bar, 0, '4', NF::CMark);
    EXPECT_FALSE(bar->PutStaffNote(3, '5', 0, kClef)) << "a marked rhythm sign is kept";
}

TEST(BarStaffNotes, RhythmKeyBetweenBeamedColumnsCutsBothSides)
{
    auto bar = Beamed({{'4', S}, {'4', I}, {'4', I}, {'4', I}, {'4', E}});
    bar->SetCurrentColumn(2);
    // A new rhythm value takes the column out of its beam. What remains on each side still has two
    // columns, so {S, I} closes as {S, E} and {I, E} opens as {S, E}.
    ASSERT_TRUE(bar->PutStaffNote(3, '5', 0, kClef));
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, E, 0, S, E}));

    // The nearest beamed columns are found across unbeamed ones.
    bar = Beamed({{'4', S}, {'4', I}, {'2', 0}, {'4', 0}, {'2', 0}, {'4', I}, {'4', E}});
    bar->SetCurrentColumn(3);
    ASSERT_TRUE(bar->PutStaffNote(3, '5', 0, kClef));
    // From column 3 the search passes column 2 to reach column 1 on the left, and column 4 to
    // reach column 5 on the right.
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, E, 0, 0, 0, S, E}));
}

// What the beam key does depends on where the column stands: outside a beam it starts one with the
// next column, on an end it extends or joins, on an inner column it cuts, and on a start it
// removes.
TEST(BarStaffNotes, BeamKeyStartsExtendsCutsAndJoins)
{
    auto bar = Beamed({{'4', 0}, {'4', 0}, {'4', 0}, {'4', 0}});
    // The key works on the current column, so the cursor is set first. The bar is captured by
    // reference, which lets the same helper serve each bar assigned later.
    auto press = [&](int column) {
        bar->SetCurrentColumn(column);
        return bar->PutStaffNote(3, '-', 0, kClef);
    };
    ASSERT_TRUE(press(0));
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, E, 0, 0})) << "start";
    ASSERT_TRUE(press(1));
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, I, E, 0})) << "extend";
    // Column 1 becomes the new end; column 2 would be left as a group of one, so its end bits are
    // cleared.
    ASSERT_TRUE(press(1));
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, E, 0, 0})) << "cut after an inner column";
    ASSERT_TRUE(press(0));
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{0, 0, 0, 0})) << "remove from a first column";

    bar = Beamed({{'4', S}, {'4', E}, {'4', S}, {'4', E}});
    // The next column starts a group of its own, so the end and the start facing each other both
    // turn into inner columns.
    ASSERT_TRUE(press(1));
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, I, I, E})) << "join";

    // Rests between the two columns are passed over and keep their bits.
    bar = Beamed({{'4', 0}, {'4', 0}, {'4', 0}});
    SetRhythm(*bar, 1, '4', NF::Rest);
    ASSERT_TRUE(press(0));
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, 0, E}));

    // Refused: short of an eighth here or next, a rest here, the last column, second line too long.
    for (const auto& [columns, at] : std::vector<std::pair<std::vector<char>, int>>{
             {{'3', '4'}, 0}, {{'4', '3'}, 0}, {{'4', '4'}, 1}}) {
        bar = MakeBar(BarLayout::Staff, int(columns.size()));
        for (int k = 0; k < int(columns.size()); ++k)
            SetRhythm(*bar, k, columns[size_t(k)], 0);
        EXPECT_FALSE(press(at));
    }
    bar = Beamed({{'4', NF::Rest}, {'4', 0}});
    EXPECT_FALSE(press(0));
    bar = Beamed({{'4', 0}, {'4', 0}}, BarLayout::StaffTwoRhythms);
    (*bar->GetColumn(1))[BarColumn::Staff::kSecondRhythmByte] = '3';
    // The first line's signs alone would allow the beam, but the '3' on the second line of column
    // 1 prevents it.
    EXPECT_FALSE(press(0));
}

// An octave is seven codes. Everything is checked before anything moves, so one note or span that
// cannot follow stops the shift for the whole bar.
TEST(BarStaffNotes, OctavesMoveNotesAndSpans)
{
    auto bar = MakeBar(BarLayout::Staff, 1);
    bar->PutStaffNote(3, '4', 0, kClef);
    bar->PutStaffNote(5, '+', 0, kClef);
    bar->AddSpan(0, 3, 1, 0, 1, 1, 0, 0, 0, 0);
    ASSERT_TRUE(bar->OctaveUp());
    EXPECT_EQ(Codes(*bar, 0), (std::vector<quint8>{14, 12}));
    // A span's position counts lines, which run against the codes: up an octave it goes from 3 to
    // 3 - 7 = -4.
    EXPECT_EQ(bar->SpanAt(0).StartPosition(), -4) << "span positions are lines: they go down";
    ASSERT_TRUE(bar->OctaveDown());
    EXPECT_EQ(Codes(*bar, 0), (std::vector<quint8>{7, 5}));

    // A note that would take the blank code or leave the byte range stops the whole shift.
    (*bar->GetColumn(0))[1] = 25;
    // 25 + 7 = 32 is the blank code, so the shift is refused and the other note, code 5, stays
    // where it was too.
    EXPECT_FALSE(bar->OctaveUp());
    EXPECT_EQ(Codes(*bar, 0), (std::vector<quint8>{25, 5}));
    EXPECT_FALSE(MakeBar(BarLayout::Tablature, 1)->OctaveUp());

    // So does a span whose start would leave its signed byte.
    (*bar->GetColumn(0))[1] = 7;
    bar->SpanAt(0).SetStartPosition(124);
    // Down an octave the span would start at 124 + 7 = 131, above the 127 a signed byte can hold.
    // Up is still possible, as 124 - 7 = 117.
    EXPECT_FALSE(bar->CanShiftNotes(-7));
    EXPECT_FALSE(bar->OctaveDown());
    EXPECT_EQ(Codes(*bar, 0), (std::vector<quint8>{7, 5}));
    EXPECT_TRUE(bar->OctaveUp());
    EXPECT_EQ(bar->SpanAt(0).StartPosition(), 117);
}
