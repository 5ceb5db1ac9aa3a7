/*
 * Checks how RecomputeBeams divides a bar's notes into beamed groups. MakeRhythm builds a bar from
 * a list of signs and flag bits, RecomputeBeams rewrites the beam bits in place, and Beams reads
 * them back one per column to compare with the expected list. Most rules stand in one table;
 * tuplets, lyrics, placeholder bars and the cursor have tests of their own because they need more
 * than a rhythm.
 */
#include "BarFixtures.h"

#include "model/bars/BarLayout.h"
#include "model/bars/BarSpan.h"
#include "platform/services/MessageService.h"

#include <gtest/gtest.h>

using namespace bar_test;
namespace NF = NoteFlags;

namespace {
constexpr quint32 S = NF::BeamStart, I = NF::BeamInner, E = NF::BeamEnd;
constexpr quint32 kRest = NF::Rest, kGrace = NF::GraceSign, kDot = NF::Dot;
constexpr char kBlank = ' ';

struct Note {
    char sign;        // staff: '0'..'7'; tablature: '0'..'7' for the value; ' ' for an empty column
    quint32 word = 0; // rhythm-word bits besides the beam
};

std::unique_ptr<CBar> MakeRhythm(int layout, const std::vector<Note>& notes)
{
    auto bar = MakeBar(layout, int(notes.size()));
    for (int k = 0; k < int(notes.size()); ++k) {
        const Note& n = notes[size_t(k)];
        if (n.sign == kBlank) {
            // Only the flag bits are written and the sign stays blank, so that a column can carry
            // a leftover beam bit without having a note.
            bar->GetColumn(k)->SetRhythmWord(layout, n.word);
            continue;
        }
        // Staff columns take the sign as a character and tablature columns as a number, so '4'
        // becomes 4 for tablature.
        SetRhythm(*bar, k, BarLayout::IsStaff(layout) ? n.sign : n.sign - '0', n.word);
        if (!BarLayout::IsStaff(layout))
            (*bar->GetColumn(k))[4] = '0'; // a note on a course
    }
    return bar;
}
} // namespace

TEST(BarBeams, BeamTableOverRhythmSequences)
{
    // Lengths count 384 to the quarter note: '3' is 384, '4' is 192 and '5' is 96. Four eighths
    // make 768 and fill a half-note beat as one group, but with a beat of 384 they split after
    // two. With a rhythmic offset of 1 a tablature '3' counts as an eighth, so two of them share a
    // quarter beat.
    struct Case {
        const char* name;
        int layout;
        int beat;
        std::vector<Note> notes;
        std::vector<quint32> beams;
        int rhythmOffset = 0;
    } cases[] = {
        {"four eighths in a half-note beat", BarLayout::Staff, 768, {{'4'}, {'4'}, {'4'}, {'4'}}, {S, I, I, E}},
        {"four eighths in quarter beats", BarLayout::Staff, 384, {{'4'}, {'4'}, {'4'}, {'4'}}, {S, E, S, E}},
        {"a quarter between eighths", BarLayout::Staff, 1536, {{'4'}, {'4'}, {'3'}, {'4'}, {'4'}}, {S, E, 0, S, E}},
        {"two grace notes between eighths", BarLayout::Staff, 768,
         {{'4'}, {'4', kGrace}, {'4', kGrace}, {'4'}}, {0, S, E, 0}},
        {"a rest does not start a group", BarLayout::Staff, 768, {{'4', kRest}, {'4'}}, {0, 0}},
        {"a rest cuts the group it would end", BarLayout::Staff, 768, {{'4'}, {'4', kRest}}, {0, 0}},
        {"second rhythm line", BarLayout::StaffTwoRhythms, 768, {{'4'}, {'4'}}, {S, E}},
        {"tablature eighths", BarLayout::Tablature, 768, {{'4'}, {'4'}, {'4'}, {'4'}}, {S, I, I, E}},
        {"tablature sixteenths group by four", BarLayout::Tablature, 768,
         {{'5'}, {'5'}, {'5'}, {'5'}, {'5'}, {'5'}, {'5'}, {'5'}}, {S, I, I, E, S, I, I, E}},
        {"tablature rhythmic offset", BarLayout::Tablature, 384, {{'3'}, {'3'}, {'3'}, {'3'}}, {S, E, S, E}, 1},
        {"tablature dotted eighth and sixteenth", BarLayout::Tablature, 768, {{'4', kDot}, {'5'}}, {0, 0}},
        {"tablature values differ", BarLayout::Tablature, 768, {{'4'}, {'5'}, {'5'}}, {0, S, E}},
        {"a blank last column loses stale bits", BarLayout::Staff, 768, {{'4'}, {'4'}, {kBlank, I}}, {S, E, 0}},
        {"no beat length: quarter beats", BarLayout::Staff, 0, {{'4'}, {'4'}, {'4'}, {'4'}}, {S, E, S, E}},
    };
    for (const Case& c : cases) {
        auto bar = MakeRhythm(c.layout, c.notes);
        if (c.layout == BarLayout::StaffTwoRhythms) {
            // Gives the second line the same rhythm as the first, so the expected beams hold for
            // both.
            for (int k = 0; k <= bar->GetLastColumn(); ++k)
                (*bar->GetColumn(k))[BarColumn::Staff::kSecondRhythmByte] = bar->GetColumn(k)->RhythmSign();
        }
        bar->RecomputeBeams(c.beat, 0, c.rhythmOffset);
        EXPECT_EQ(Beams(*bar), c.beams) << c.name;
    }
}

TEST(BarBeams, TupletsFormTheirOwnGroups)
{
    auto bar = MakeRhythm(BarLayout::Staff, {{'4'}, {'4'}, {'4'}, {'4'}, {'4'}});
    // A slur on the same note, listed first, does not hide the tuplet.
    bar->AddSpan(0, 3, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0);
    // The tuplet covers columns 0 to 2 and becomes S, I, E although the beat is only a quarter.
    // The two notes after it start a new group; without the tuplet the pairs would be columns 0-1
    // and 2-3.
    bar->AddSpan(0, 3, 2, 0, SpanKind::Tuplet, 1, 0, 0, 0, 0);
    bar->RecomputeBeams(384, 0, 0);
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, I, E, S, E}));
}

TEST(BarBeams, TablatureTupletAfterTheFirstColumnIsLeftToTheUser)
{
    // Must exist before the beams are computed, so that the notice is recorded here and can be
    // checked.
    ScopedScriptedMessages messages;
    auto bar = MakeRhythm(BarLayout::Tablature, {{'4', S}, {'4', I}, {'4', I}, {'4', E}});
    bar->AddSpan(2, 2, 1, 0, SpanKind::Tuplet, 1, 0, 0, 0, 0);
    bar->RecomputeBeams(768, 0, 0);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, QStringLiteral("Measures with triplet slurs must be edited manually"));
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Information);
    // The columns before the tuplet have lost their old bits, while those from column 2 on keep
    // what the user had set.
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{0, 0, I, E}));
}

TEST(BarBeams, LyricsCutGroupsButContinuoFiguresDoNot)
{
    for (const int continuo : {0, 1}) {
        auto bar = MakeRhythm(BarLayout::Staff, {{'4'}, {'4'}, {'4'}});
        bar->SetCurrentColumn(2);
        bar->SetCurrentColumnText(QStringLiteral("ri"));
        bar->SetCurrentColumn(1);
        // A text of only a hyphen and white space is no new syllable and does not cut the group at
        // column 1. The "ri" on column 2 does, unless the texts are continuo figures. The beat of
        // 1536 is long enough not to cut anything itself.
        bar->SetCurrentColumnText(QStringLiteral(" -\r\n"));
        bar->RecomputeBeams(1536, continuo, 0);
        EXPECT_EQ(Beams(*bar), continuo ? (std::vector<quint32>{S, I, E}) : (std::vector<quint32>{S, E, 0}));
    }
}

TEST(BarBeams, PlaceholderBarsAndShortBarsAreLeftAlone)
{
    // Both notes start with an inner beam bit, which a recomputation would turn into S and E, so
    // finding it unchanged proves that the bar was skipped.
    auto bar = MakeRhythm(BarLayout::Staff, {{'4', I | NF::Placeholder}, {'4', I}});
    bar->RecomputeBeams(768, 0, 0);
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{I, I}));
    bar = MakeRhythm(BarLayout::Staff, {{'4', I}});
    bar->RecomputeBeams(768, 0, 0);
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{I}));
}

TEST(BarBeams, TheResultDoesNotDependOnTheColumnCursor)
{
    for (const int cursor : {0, 1, 3}) {
        // The cursor is tried on the blank column, on the first note and inside the group. The
        // blank column takes up no time: the four eighths after it still fill one beat of 768.
        auto bar = MakeRhythm(BarLayout::Tablature, {{kBlank}, {'4'}, {'4'}, {'4'}, {'4'}});
        bar->SetCurrentColumn(cursor);
        bar->RecomputeBeams(768, 0, 0);
        EXPECT_EQ(Beams(*bar), (std::vector<quint32>{0, S, I, I, E})) << cursor;
        EXPECT_EQ(bar->GetCurrentColumn(), cursor);
    }
}
