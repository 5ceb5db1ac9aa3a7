/*
 * Types tablature keys into a bar through PutTabNote and checks the resulting column in five
 * tablature formats. PutTabNote takes a screen line, a key, flags and a format, acts on the bar's
 * current column and returns whether the entry was taken. Shown reads the result back by screen
 * line, while GetColumn and GetNoteFlags go by stored position, where position 0 is the rhythm
 * word. Line and position differ between formats, so the two numbers must not be mixed up. Tests
 * that type beyond the first column call SetCurrentColumn before the key.
 */
#include "BarFixtures.h"

#include "model/bars/BarLayout.h"
#include "model/tablature/GermanTabTable.h"
#include "model/tablature/TabFormat.h"

#include <QChar>

#include <array>
#include <string>

#include <gtest/gtest.h>

using namespace bar_test;
namespace NF = NoteFlags;

namespace {
constexpr quint32 S = NF::BeamStart, I = NF::BeamInner, E = NF::BeamEnd;
constexpr int kItalian = TabFormat::Italian, kFrench = TabFormat::French, kSpanish = TabFormat::Spanish,
              kNeapolitan = TabFormat::Neapolitan;
constexpr int German(int variant) { return TabFormat::GermanWithVariant(variant); }

// A failed read is only recorded by EXPECT_TRUE, so the caller goes on with whatever c holds, 0 if
// GetTabNote left it alone.
quint8 Shown(CBar& bar, int line, int format, quint32* flags = nullptr)
{
    quint8 c = 0;
    quint32 f = 0;
    EXPECT_TRUE(bar.GetTabNote(line, c, f, format));
    if (flags)
        *flags = f;
    return c;
}
} // namespace

TEST(BarTabNotes, KeysRoundTripThroughTheStoredCharacter)
{
    struct Case {
        int format;
        int line;
        int key;
        int position;  // where the character is stored
        // On the course lines this is the fret counted up from '0'. Italian '(' is 19 and gives
        // 'C'; French 'z' is 24, since 'i' and 'j' share a fret, and gives 'H'. French bass digits
        // are stored less one in a byte: '7' becomes 6 and '0' wraps to 0xFF.
        quint8 stored;
        quint8 shown;  // what the line reads back
    } cases[] = {
        {kItalian, 2, '3', 7, '3', '3'},
        {kItalian, 7, '0', 2, '0', '0'},
        {kItalian, 4, '<', 5, '<', '<'},
        {kItalian, 5, ')', 4, ':', ':'},
        {kItalian, 5, '(', 4, 'C', 'C'},
        {kItalian, 1, '5', 8, '5', '5'},
        {kItalian, 3, 4, 6, '4', '4'}, // a key value 1..31 is the digit
        {kFrench, 3, 'c', 3, '2', 'c'},
        {kFrench, 2, 'a', 2, '0', 'a'},
        {kFrench, 4, 'k', 4, '9', 'k'},
        {kFrench, 4, 'j', 4, '8', 'i'},
        {kFrench, 7, 'z', 7, 'H', 'z'},
        {kFrench, 8, 'b', 8, '1', 'b'},
        {kFrench, 8, 'l', 8, ':', 'l'},
        {kFrench, 8, 'A', 8, 0x10, 'A'},
        {kFrench, 8, 'P', 8, 0x1F, 'P'},
        {kFrench, 8, '0', 8, 0xFF, '0'},
        {kFrench, 9, '7', 1, 6, '7'},
        {kFrench, 9, 'j', 1, '9', 'k'},
        {kSpanish, 4, '9', 4, '9', '9'},
        {kSpanish, 4, '#', 4, '=', '='},
        {kSpanish, 8, '4', 8, '4', '4'},
        {kNeapolitan, 2, '1', 2, '0', '1'},
        {kNeapolitan, 2, '9', 2, '8', '9'},
        {kNeapolitan, 2, ')', 2, '9', ':'},
        {kNeapolitan, 2, '!', 2, ':', ';'},
        {kNeapolitan, 2, '@', 2, ';', '<'},
        {German(0), 4, 'a', 6, '1', 'a'},
        {German(0), 2, '5', 2, '0', '5'},
        {German(0), 7, 0xCF, 7, '0', 0xCF},
        {German(0), 7, 'K', 7, ':', 'K'},
        {German(1), 6, 'A', 7, '0', 'A'},
        {German(2), 5, 'A', 7, '5', 'A'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " line " << c.line << " key " << c.key);
        auto bar = MakeBar(BarLayout::Tablature, 1);
        ASSERT_TRUE(bar->PutTabNote(c.line, c.key, 0, c.format));
        EXPECT_EQ((*bar->GetColumn(0))[c.position], c.stored);
        EXPECT_EQ(Shown(*bar, c.line, c.format), c.shown);
        EXPECT_EQ(bar->GetPositionCursor(), c.line);
    }
}

// A German letter names course and fret together, so its position says nothing about the line it
// was typed on. The note carries that line in its ordinal bits, and reading a line goes by them.
TEST(BarTabNotes, GermanNotesKeepTheirCourseAndLine)
{
    auto bar = MakeBar(BarLayout::Tablature, 1);
    ASSERT_TRUE(bar->PutTabNote(4, 'a', 0, German(0)));
    EXPECT_EQ(NF::Ordinal(bar->GetNoteFlags(0, 6)), 4) << "the screen line is in the ordinal bits";
    EXPECT_EQ(Shown(*bar, 6, German(0)), ' ') << "line 6 shows nothing: the note is on line 4";
    // A new character on the line replaces the note shown there, whatever its course.
    ASSERT_TRUE(bar->PutTabNote(4, 'e', 0, German(0)));
    EXPECT_EQ((*bar->GetColumn(0))[6], ' ');
    EXPECT_EQ((*bar->GetColumn(0))[2], '1');
    EXPECT_EQ(Shown(*bar, 4, German(0)), 'e');
    ASSERT_TRUE(bar->PutTabNote(4, ' ', 0, German(0)));
    EXPECT_EQ(Shown(*bar, 4, German(0)), ' ');
    EXPECT_FALSE(bar->PutTabNote(4, 'u', 0, German(0))) << "accepted, but in no row of the table";
}

// The '-' key trades the note on the line for its partner elsewhere in the table, and a second '-'
// trades it back. Which notes have a partner depends on the variant: '1' moves to the sixth course
// in variant 0 but stays put in variant 1.
TEST(BarTabNotes, GermanDashSwapsSpellings)
{
    struct Case {
        int variant;
        int key;       // entered on line 3, then '-' twice
        bool accepted;
        int position;  // where the note is after the first '-'
        quint8 shown;  // what line 3 then reads
    } cases[] = {
        {0, 'k', true, 2, GermanTabTable[0][7]}, // course 1 fret 2 <-> fret 7
        {0, '1', true, 7, 0xCF},                 // open fifth course <-> sixth course, open
        {0, 'A', false, 7, 'A'},                 // a stopped sixth course stays
        {0, '5', false, 2, '5'},                 // other open courses stay
        {1, '1', false, 6, '1'},                 // variant 1 moves no open note
        {2, '5', true, 7, GermanTabTable[7][4]}, // open course 1 <-> sixth course fret 4
        {2, 'A', false, 7, 'A'},                 // sixth course fret 5: no open course for it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " key " << c.key);
        auto bar = MakeBar(BarLayout::Tablature, 1);
        ASSERT_TRUE(bar->PutTabNote(3, c.key, NF::TabColour, German(c.variant)));
        // A copy, because the column itself changes below and a reference would only be compared
        // with itself.
        const BarColumn before = *bar->GetColumn(0);
        EXPECT_EQ(bar->PutTabNote(3, '-', 0, German(c.variant)), c.accepted);
        EXPECT_NE((*bar->GetColumn(0))[c.position], ' ');
        EXPECT_EQ(Shown(*bar, 3, German(c.variant)), c.shown);
        bar->PutTabNote(3, '-', 0, German(c.variant));
        EXPECT_EQ(*bar->GetColumn(0), before) << "a second '-' goes back";
    }
    // The course a note would move to must be free.
    auto bar = MakeBar(BarLayout::Tablature, 1);
    // '1' is stored at position 6 and would swap to 7, where 'A' already sits. The refusal
    // protects that note even though it shows on another line.
    bar->PutTabNote(3, '1', 0, German(0));
    bar->PutTabNote(5, 'A', 0, German(0));
    EXPECT_FALSE(bar->PutTabNote(3, '-', 0, German(0)));
    EXPECT_EQ(Shown(*bar, 5, German(0)), 'A');
}

TEST(BarTabNotes, RefusedKeysAndLines)
{
    struct Case {
        int format;
        int line;
        // A key of -1 types no character and enters only the flags.
        int key;
        bool accepted;
    } cases[] = {
        {kItalian, 8, '0', false}, {kItalian, 9, -1, false}, {kItalian, 1, 'a', false},
        {kItalian, 3, 'a', false}, {kItalian, 3, 'w', true},  {kItalian, 0, '8', false},
        {kFrench, 1, 'a', false},  {kFrench, 10, 'a', false}, {kFrench, 9, 'm', false},
        {kFrench, 9, 'l', true},   {kFrench, 3, '1', false},  {kFrench, 0, 'w', false},
        {kSpanish, 9, '1', false}, {kSpanish, 3, '<', false}, {kSpanish, 8, '/', false},
        {kNeapolitan, 3, '0', false}, {kNeapolitan, 8, '1', false}, {kNeapolitan, 3, '#', false},
        {German(0), 3, 'j', false}, {German(0), 3, '6', false}, {German(0), 8, 'a', false},
        {German(0), 3, 'L', false}, {kFrench, -1, 'a', false},
    };
    for (const Case& c : cases) {
        auto bar = MakeBar(BarLayout::Tablature, 1);
        EXPECT_EQ(bar->PutTabNote(c.line, c.key, 0, c.format), c.accepted)
            << "format " << c.format << " line " << c.line << " key " << c.key;
    }
}

TEST(BarTabNotes, RefusalsThatDependOnTheColumn)
{
    auto bar = MakeBar(BarLayout::Tablature, 1);
    // A bar-line column takes only entries that carry its mark.
    SetRhythm(*bar, 0, ' ', NF::BarLineStart);
    EXPECT_FALSE(bar->PutTabNote(3, 'c', 0, kFrench));
    EXPECT_TRUE(bar->PutTabNote(3, 'c', NF::BarLineStart, kFrench));

    bar = MakeBar(BarLayout::Tablature, 1);
    bar->PutTabNote(4, 'a', 0, kFrench);
    EXPECT_FALSE(bar->PutTabNote(3, -1, 0x2, kFrench)) << "right-hand mark: the next line holds a note";
    EXPECT_TRUE(bar->PutTabNote(4, -1, 0x2, kFrench));
    EXPECT_FALSE(bar->PutTabNote(5, -1, 0x20, kFrench)) << "a fingering needs a note";
    EXPECT_TRUE(bar->PutTabNote(4, -1, 0x20, kFrench));
    EXPECT_FALSE(bar->PutTabNote(9, -1, 0x400, kFrench)) << "second bass row: only the bracket";
    EXPECT_TRUE(bar->PutTabNote(9, -1, NF::OrnamentBracket, kFrench));
}

TEST(BarTabNotes, FlagsOnlyEntriesAndBrackets)
{
    auto bar = MakeBar(BarLayout::Tablature, 1);
    bar->PutTabNote(3, 'c', 0, kFrench);
    bar->PutTabNote(5, 'd', 0, kFrench);
    quint32 flags = 0;
    Shown(*bar, 5, kFrench, &flags);
    EXPECT_EQ(NF::Ordinal(flags), 3) << "the second note of the column";

    ASSERT_TRUE(bar->PutTabNote(5, '[', 0, kFrench));
    Shown(*bar, 5, kFrench, &flags);
    EXPECT_EQ(NF::Ornament(flags), NF::OrnamentBracket);
    EXPECT_EQ(NF::Ordinal(flags), 3) << "flags-only entries keep the ordinal";
    ASSERT_TRUE(bar->PutTabNote(5, '[', 0, kFrench));
    Shown(*bar, 5, kFrench, &flags);
    EXPECT_EQ(NF::Ornament(flags), 0u);

    // The ornament joining two lines turns to the free neighbour, and is refused between notes.
    EXPECT_TRUE(bar->PutTabNote(2, -1, NF::OrnamentJoinLines, kFrench));
    EXPECT_EQ(NF::Ornament(bar->GetNoteFlags(0, 2)), NF::OrnamentJoinLinesDown);
    bar->PutTabNote(4, 'a', 0, kFrench);
    EXPECT_FALSE(bar->PutTabNote(4, -1, NF::OrnamentJoinLines, kFrench));

    // Deleting a note renumbers the others.
    ASSERT_TRUE(bar->PutTabNote(3, ' ', 0, kFrench));
    EXPECT_EQ(NF::Ordinal(bar->GetNoteFlags(0, 4)), 2);
    EXPECT_EQ(NF::Ordinal(bar->GetNoteFlags(0, 5)), 3);

    // German flags go to the note shown on the line.
    bar = MakeBar(BarLayout::Tablature, 1);
    bar->PutTabNote(3, 'a', 0, German(0));
    ASSERT_TRUE(bar->PutTabNote(3, -1, NF::TabColour, German(0)));
    EXPECT_EQ(bar->GetNoteFlags(0, 6), NF::TabColour | 3u << NF::OrdinalShift);
    EXPECT_FALSE(bar->PutTabNote(5, -1, NF::TabColour, German(0))) << "no note on line 5";
}

// The marks form two independent pairs: 't' and 'T' replace each other, and so do 'w' and 'n'.
// After all four keys only the last of each pair is left.
TEST(BarTabNotes, NoteLineKeysMarkTheRhythmWord)
{
    auto bar = MakeBar(BarLayout::Tablature, 1);
    SetRhythm(*bar, 0, 3, 0);
    ASSERT_TRUE(bar->PutTabNote(3, 't', 0, kItalian));
    EXPECT_EQ(bar->GetNoteFlags(0, 0), NF::RhythmMarkT);
    ASSERT_TRUE(bar->PutTabNote(3, 'T', 0, kItalian));
    EXPECT_EQ(bar->GetNoteFlags(0, 0), NF::RhythmMarkShiftT);
    ASSERT_TRUE(bar->PutTabNote(3, 'w', 0, kItalian));
    ASSERT_TRUE(bar->PutTabNote(3, 'n', 0, kItalian));
    EXPECT_EQ(bar->GetNoteFlags(0, 0), NF::RhythmMarkShiftT | NF::RhythmMarkN);
    EXPECT_EQ((*bar->GetColumn(0))[6], ' ') << "no character is stored";
}

// Every key on every screen line of every format, as the key table lists them: a key not listed
// is refused and changes nothing; a listed one is taken. On the course lines a key stores its note,
// which reads back as typed, and leaves the rhythm word alone, but for the keys that mark the
// rhythm word (Italian 't', 'T', 'w', 'n'; Spanish and Neapolitan 't', 'T'), which store nothing.
// French and German tablature write 'n', 't' and 'w' as letters.
TEST(BarTabNotes, EveryFormatTakesTheKeysOfItsTable)
{
    // Joins the singles and every character of each closed range into one string. The loop counts
    // in char, so a range must end below the largest char value, or k <= last could never become
    // false.
    const auto keys = [](std::initializer_list<std::pair<char, char>> ranges, const std::string& singles = {}) {
        std::string listed = singles;
        for (const auto& [first, last] : ranges) {
            for (char k = first; k <= last; ++k)
                listed += k;
        }
        return listed;
    };
    // Some of these keys depend on the column: '.' and 't' are refused without a rhythm value,
    // which is why the loop below sets one before typing.
    const std::string rhythm = keys({{'0', '7'}}, " c[p-.t");
    const std::string italian = keys({{'0', '<'}}, " tT)!@#$%^&*(wn");
    const std::string french = keys({{'a', 'z'}}, " ");
    const std::string spanish = keys({{'0', '9'}}, " tT)!@#$%^&*(");
    const std::string neapolitan = keys({{'1', '9'}}, " tT!@)");
    // The escape has to come last in the literal, because a hex escape takes in any hex digits
    // that follow it.
    const std::string german = keys({{'A', 'K'}, {'a', 'i'}, {'k', 'z'}, {'1', '5'}}, "79- \xCF");
    const std::string none;
    struct Case {
        const char* name;
        int format;
        std::array<std::string, 10> lines;
        std::string marks;
    } cases[] = {
        {"Italian", kItalian, {rhythm + "wn", keys({{'0', '9'}}, "- "), italian, italian, italian, italian, italian,
                               italian, none, none}, "tTwn"},
        {"French", kFrench, {rhythm, none, french, french, french, french, french, french,
                             keys({{'a', 'z'}, {'0', '7'}, {'A', 'P'}}, "-/ "), keys({{'a', 'l'}, {'0', '7'}, {'A', 'P'}}, "-/ ")},
         ""},
        {"Spanish", kSpanish, {rhythm, none, spanish, spanish, spanish, spanish, spanish, spanish,
                               keys({{'0', '9'}}, "- "), none}, "tT"},
        {"Neapolitan", kNeapolitan, {rhythm, none, neapolitan, neapolitan, neapolitan, neapolitan, neapolitan,
                                     neapolitan, none, none}, "tT"},
        {"German", German(0), {rhythm, none, german, german, german, german, german, german, none, none}, ""},
    };
    // German letters that no row of the format's sixth-course form holds change nothing.
    const auto inGermanRows = [](int key) {
        // Rows 0 to 4 are courses 1 to 5; the last is the sixth course as German(0) has it. FretOf
        // gives a negative number for a character that is not in the row.
        for (const int row : {0, 1, 2, 3, 4, GermanTab::kSixthCourseRow}) {
            if (GermanTab::FretOf(row, quint8(key)) >= 0)
                return true;
        }
        return false;
    };
    for (const Case& c : cases) {
        for (int line = 0; line <= TabFormat::kLastLine; ++line) {
            for (int key = ' '; key <= 0xCF; ++key) {
                // '[' off the rhythm line changes the bracket of the note there (see above).
                if ((key > '~' && key != 0xCF) || (key == '[' && line != TabFormat::kRhythmLine))
                    continue;
                SCOPED_TRACE(testing::Message() << c.name << " line " << line << " key '" << char(key) << "'");
                auto bar = MakeBar(BarLayout::Tablature, 2);
                SetRhythm(*bar, 0, 3, 0);
                // Kept by value, while after refers to the live column.
                const BarColumn before = *bar->GetColumn(0);
                const bool listed = c.lines[size_t(line)].find(char(key)) != std::string::npos;
                const bool accepted = bar->PutTabNote(line, key, 0, c.format);
                const BarColumn& after = *bar->GetColumn(0);
                if (!listed) {
                    EXPECT_FALSE(accepted);
                    EXPECT_EQ(after, before);
                    continue;
                }
                const bool course = line >= 2 && line <= 7;
                if (!course || key == ' ') {
                    EXPECT_TRUE(accepted);
                } else if (c.marks.find(char(key)) != std::string::npos) {
                    EXPECT_TRUE(accepted);
                    EXPECT_NE(after.TabFlags(0), before.TabFlags(0)) << "the rhythm word is marked";
                    EXPECT_EQ(Shown(*bar, line, c.format), ' ') << "no note is stored";
                } else if (TabFormat::IsGerman(c.format) && (key == '-' || !inGermanRows(key))) {
                    // Listed for the format but still refused: '-' has no note to swap in a new
                    // bar, and a letter in no row has no course to go to.
                    EXPECT_FALSE(accepted) << "no note on the line, or a letter of no row";
                    EXPECT_EQ(after, before);
                } else {
                    EXPECT_TRUE(accepted);
                    EXPECT_EQ(after.TabFlags(0), before.TabFlags(0)) << "the rhythm word stays";
                    const quint8 shown = Shown(*bar, line, c.format);
                    // Letters and digits must read back as typed. Other keys may show as a
                    // different character, as Italian ')' shows ':', so only a blank is ruled out.
                    if (QChar(key).isLetterOrNumber() || key == 0xCF)
                        EXPECT_EQ(shown, c.format == kFrench && key == 'j' ? 'i' : key);
                    else
                        EXPECT_NE(shown, ' ');
                }
            }
        }
    }
}

// On a bass row each '-' moves the note on to its next form, from 1 up to 4. '/' takes the same
// step at 2 but also sets BassGlyph, which the later '-' keys leave in place.
TEST(BarTabNotes, BassRows)
{
    auto bar = MakeBar(BarLayout::Tablature, 1);
    bar->PutTabNote(8, 'a', 0, kFrench);
    for (int form = 1; form <= 4; ++form) {
        ASSERT_TRUE(bar->PutTabNote(8, form == 2 ? '/' : '-', 0, kFrench)) << form;
        EXPECT_EQ(NF::BassForm(bar->GetNoteFlags(0, 8)), form);
    }
    EXPECT_TRUE(bar->GetNoteFlags(0, 8) & NF::BassGlyph) << "set by '/' and kept";
    EXPECT_FALSE(bar->PutTabNote(8, '-', 0, kFrench)) << "the course number is the last form";
    EXPECT_EQ(Shown(*bar, 8, kFrench), '0') << "a stored digit shows as the course number";

    // Typing a letter keeps the bass form.
    bar = MakeBar(BarLayout::Tablature, 1);
    bar->PutTabNote(8, '-', 0, kFrench);
    bar->PutTabNote(8, 'c', 0, kFrench);
    EXPECT_EQ(NF::BassForm(bar->GetNoteFlags(0, 8)), 1);
    EXPECT_EQ((*bar->GetColumn(0))[8], '2');

    // Deleting the first bass row lets the second move up.
    bar->PutTabNote(9, 'B', NF::TabColour, kFrench);
    ASSERT_TRUE(bar->PutTabNote(8, ' ', 0, kFrench));
    EXPECT_EQ(Shown(*bar, 8, kFrench), 'B');
    EXPECT_EQ(Shown(*bar, 9, kFrench), ' ');
    EXPECT_EQ(bar->GetNoteFlags(0, 8) & NF::TabColour, NF::TabColour);

    // The course-number form is only for the bass rows.
    bar->PutTabNote(3, 'c', NF::BassFormCourseNumber, kFrench);
    EXPECT_EQ(bar->GetNoteFlags(0, 3) & NF::BassFormCourseNumber, 0u);
}

// The order of the keys matters, as each builds on the rhythm word left by the one before: the
// value has to come before its dot and triplet.
TEST(BarTabNotes, RhythmLineKeys)
{
    auto bar = MakeBar(BarLayout::Tablature, 1);
    EXPECT_FALSE(bar->PutTabNote(0, '.', 0, kFrench)) << "a dot needs a rhythm value";
    EXPECT_FALSE(bar->PutTabNote(0, 't', 0, kFrench));
    ASSERT_TRUE(bar->PutTabNote(0, '4', 0, kFrench));
    EXPECT_EQ(Shown(*bar, 0, kFrench), 4) << "the rhythm line gives the value itself";
    ASSERT_TRUE(bar->PutTabNote(0, '.', 0, kFrench));
    ASSERT_TRUE(bar->PutTabNote(0, 'c', 0, kFrench));
    ASSERT_TRUE(bar->PutTabNote(0, 't', 0, kFrench));
    EXPECT_EQ(bar->GetNoteFlags(0, 0), NF::Dot | NF::Fermata | NF::Triplet);
    ASSERT_TRUE(bar->PutTabNote(0, 'p', 0, kFrench));
    EXPECT_TRUE(bar->GetNoteFlags(0, 0) & NF::Rest);
    bar->PutTabNote(0, 'p', 0, kFrench);
    bar->PutTabNote(4, 'a', 0, kFrench);
    EXPECT_FALSE(bar->PutTabNote(0, 'p', 0, kFrench)) << "a rest needs empty courses";
    // The flags passed here are 0, so the dot, fermata and triplet set above go with the old
    // value.
    ASSERT_TRUE(bar->PutTabNote(0, '7', 0, kFrench));
    EXPECT_EQ(bar->GetNoteFlags(0, 0), 0u) << "a new value takes the caller's flags";
    EXPECT_FALSE(bar->PutTabNote(0, '.', 0, kFrench)) << "value 7 takes no dot";

    // A flags-only entry without the ornament removes it; a typed value keeps it.
    SetRhythm(*bar, 0, 3, 0x400 | NF::Dot);
    // The flag word is replaced rather than merged: the dot goes too, and the next entry leaves
    // exactly 0x800.
    ASSERT_TRUE(bar->PutTabNote(0, -1, 0, kFrench));
    EXPECT_EQ(bar->GetNoteFlags(0, 0), 0u);
    ASSERT_TRUE(bar->PutTabNote(0, -1, 0x800, kFrench));
    EXPECT_EQ(bar->GetNoteFlags(0, 0), 0x800u);
}

// A typed value leaves its beam group, which must then be closed on both sides: the inner column
// before it becomes an end and the one after it a start. Otherwise S I 0 I E would leave two
// groups with an open side.
TEST(BarTabNotes, RhythmValueCutsTheBeamsAround)
{
    auto bar = MakeBar(BarLayout::Tablature, 5);
    const quint32 beams[] = {S, I, I, I, E};
    for (int k = 0; k < 5; ++k)
        SetRhythm(*bar, k, 4, beams[k]);
    bar->SetCurrentColumn(2);
    ASSERT_TRUE(bar->PutTabNote(0, '5', 0, kFrench));
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, E, 0, S, E}));
}

// One key does four things depending on the column: it starts a group on a plain value, cuts a
// beamed column out, extends the group before onto an empty column, or joins two groups across it.
TEST(BarTabNotes, BeamKeyStartsExtendsCutsAndJoins)
{
    auto bar = MakeBar(BarLayout::Tablature, 3);
    SetRhythm(*bar, 0, 4, 0);
    SetRhythm(*bar, 1, 4, 0);
    SetRhythm(*bar, 2, 3, 0);
    ASSERT_TRUE(bar->PutTabNote(0, '-', 0, kFrench));
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, E, 0})) << "start: the next equal value ends it";
    // Column 1 ends a two-column group. Cutting it out would leave a start alone, so the mark on
    // column 0 goes as well.
    bar->SetCurrentColumn(1);
    ASSERT_TRUE(bar->PutTabNote(0, '-', 0, kFrench));
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{0, 0, 0})) << "the key on a beamed column cuts it out";

    // Columns without a rhythm sign extend the group before them, taking its value.
    bar = MakeBar(BarLayout::Tablature, 3);
    SetRhythm(*bar, 0, 4, 0);
    ASSERT_TRUE(bar->PutTabNote(0, '-', 0, kFrench));
    for (int k = 1; k <= 2; ++k) {
        bar->SetCurrentColumn(k);
        ASSERT_TRUE(bar->PutTabNote(0, '-', 0, kFrench)) << k;
    }
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, I, E}));
    EXPECT_EQ(bar->GetColumn(2)->RhythmSign(), 4);

    // Extending into a column that starts a group of the same value joins the two groups.
    bar = MakeBar(BarLayout::Tablature, 5);
    SetRhythm(*bar, 0, 4, S);
    SetRhythm(*bar, 1, 4, E);
    SetRhythm(*bar, 3, 4, S);
    SetRhythm(*bar, 4, 4, E);
    bar->SetCurrentColumn(2);
    ASSERT_TRUE(bar->PutTabNote(0, '-', 0, kFrench));
    // The old end at column 1 and the old start at column 3 both turn to inner, so only the outer
    // S and E are left.
    EXPECT_EQ(Beams(*bar), (std::vector<quint32>{S, I, I, I, E}));

    // Refused: a first column of a long value, or a dotted column without a beam.
    bar = MakeBar(BarLayout::Tablature, 2);
    SetRhythm(*bar, 0, 2, 0);
    EXPECT_FALSE(bar->PutTabNote(0, '-', 0, kFrench));
    SetRhythm(*bar, 0, 4, NF::Dot);
    EXPECT_FALSE(bar->PutTabNote(0, '-', 0, kFrench));
}
