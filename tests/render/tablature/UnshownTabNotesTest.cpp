// The notes a tablature format or a staff of fewer lines leaves out are found per measure over
// every tablature staff, and told once per section and format; every other note is drawn.
#include "render/FormatFixtures.h"
#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "render/TestDrawParams.h"
#include "render/tablature/UnshownTabNotes.h"

#include <gtest/gtest.h>

namespace {
using namespace format_test;
using namespace Qt::StringLiterals;
using Tab = BarColumn::Tab;
using Kind = UnshownTabNotes::Kind;

// Stores a character at a position of a new column of a bar.
void Put(CPiece& section, int staff, int measure, int position, quint8 character)
{
    CBar& bar = section.BarAt(staff, 0, measure);
    bar.AppendBlankColumn();
    BarColumn column = *bar.GetColumn(bar.GetLastColumn());
    column[Tab::CharByte(position)] = character;
    bar.SetColumn(bar.GetLastColumn(), column);
}

// Two tablature staves around a staff-notation one, eight measures: frets 13 and above in
// measures 3 and 6 (twice in measure 6), bass courses in measures 2 (on both staves), 5 and 8,
// and the same bytes on the staff-notation staff in measure 1, which are not tablature notes.
std::unique_ptr<CPiece> TenCourseSection(int format)
{
    auto section = MakeSection(u"TMT", 8);
    section->tabFormat = format;
    Put(*section, 0, 2, Tab::kFirstCourse + 1, '0' + 13);
    Put(*section, 2, 5, Tab::kSixthCourse, '0' + 15);
    Put(*section, 0, 5, Tab::kFirstCourse, '0' + 14);
    Put(*section, 0, 1, Tab::kBassRow, '3');
    Put(*section, 2, 1, Tab::kBassRow, '0');
    Put(*section, 2, 4, Tab::kSecondBassRow, '0');
    Put(*section, 0, 7, Tab::kBassRow, '5');
    Put(*section, 0, 7, Tab::kFirstCourse, '0' + 12);
    Put(*section, 1, 0, Tab::kBassRow, '3');
    return section;
}

TEST(UnshownTabNotes, MeasuresHoldingNotesTheFormatLeavesOutAreCountedOnce)
{
    struct Case {
        int format;
        UnshownTabNotes::Measures highFrets;
        UnshownTabNotes::Measures bassCourses;
    };
    const Case cases[] = {
        {TabFormat::Neapolitan, {2, 2}, {1, 3}},
        {TabFormat::GermanWithVariant(2), {2, 2}, {1, 3}},
        // The other formats write frets above the 12th and (on six lines) the bass courses.
        {TabFormat::French, {-1, 0}, {-1, 0}},
        {TabFormat::Italian, {-1, 0}, {-1, 0}},
        {TabFormat::Spanish, {-1, 0}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const UnshownTabNotes::Found found = UnshownTabNotes::In(*TenCourseSection(c.format));
        EXPECT_EQ(found[Kind::HighFrets].first, c.highFrets.first);
        EXPECT_EQ(found[Kind::HighFrets].count, c.highFrets.count);
        EXPECT_EQ(found[Kind::BassCourses].first, c.bassCourses.first);
        EXPECT_EQ(found[Kind::BassCourses].count, c.bassCourses.count);
        for (const Kind other : {Kind::ShortStaffBasses, Kind::LeftOutCourses, Kind::SecondBasses, Kind::LowBasses})
            EXPECT_EQ(found[other].count, 0) << int(other);
    }
}

TEST(UnshownTabNotes, ASectionIsToldOncePerFormat)
{
    auto section = TenCourseSection(TabFormat::Neapolitan);
    const QStringList first = UnshownTabNotes::Tell(*section);
    EXPECT_EQ(first,
              (QStringList{u"Position higher than 12th fret\ncannot be converted in Neapolitan tablature at measure #3\n"
                           u"Measures with notes left out: 2"_s,
                           u"Bass courses below the 6th course\ncannot be shown in Neapolitan tablature at measure #2\n"
                           u"Measures with notes left out: 3"_s}));
    EXPECT_TRUE(UnshownTabNotes::Tell(*section).isEmpty()) << "told already";

    // Another format tells again; a format that shows everything forgets what was told.
    section->tabFormat = TabFormat::GermanWithVariant(1);
    EXPECT_EQ(UnshownTabNotes::Tell(*section).size(), 2);
    EXPECT_TRUE(UnshownTabNotes::Tell(*section).isEmpty());
    section->tabFormat = TabFormat::French;
    EXPECT_TRUE(UnshownTabNotes::Tell(*section).isEmpty());
    section->tabFormat = TabFormat::GermanWithVariant(1);
    EXPECT_EQ(UnshownTabNotes::Tell(*section).size(), 2);

    // A section with nothing left out is looked at again later, when notes may have come.
    auto clean = MakeSection(u"T", 2);
    clean->tabFormat = TabFormat::Neapolitan;
    EXPECT_TRUE(UnshownTabNotes::Tell(*clean).isEmpty());
    Put(*clean, 0, 1, Tab::kBassRow, '2');
    const QStringList later = UnshownTabNotes::Tell(*clean);
    ASSERT_EQ(later.size(), 1);
    EXPECT_TRUE(later[0].contains(u"measure #2\nMeasures with notes left out: 1"_s)) << later[0].toStdString();
}

// A ten-course passage typed in French, one chord a measure, with basses on both French rows in
// the forms French tablature writes them: letters under one to three short lines, course numbers,
// capitals for the stopped eighth and ninth courses.
struct Typed {
    int line;  // French screen line: 2 to 7 the courses, 8 and 9 the bass rows
    int key;
    int form = 0;
    int format = TabFormat::French;  // typed in this format instead
};
const std::vector<std::vector<Typed>> kPassage = {
    // the eighth course open under a chord of all six courses
    {{2, 'a'}, {3, 'c'}, {4, 'c'}, {5, 'b'}, {6, 'a'}, {7, 'a'}, {8, 'a', 1}},
    // the seventh course at the 3rd fret on the second row alone
    {{3, 'b'}, {9, 'd'}},
    // eight notes: the ninth and the tenth course on the two rows
    {{2, 'a'}, {3, 'a'}, {4, 'b'}, {5, 'c'}, {6, 'c'}, {7, 'a'}, {8, 'a', 2}, {9, 'a', 3}},
    // course numbers: the fifteenth (typed in Italian) beyond the French signs, and the ninth
    {{4, 'a'}, {1, '8', 4, TabFormat::Italian}, {9, '2', 4}},
    // capitals: the eighth course at the 2nd fret, the ninth at the 1st
    {{8, 'C'}, {9, 'J'}},
    // the ninth course stopped, alone on the second row; a fret above the 12th
    {{2, 'o'}, {9, 'J'}},
    // the eighth course stopped at the 3rd fret, on the second row
    {{7, 'f'}, {9, 'd', 1}},
};

std::unique_ptr<CPiece> OneChord(const std::vector<Typed>& chord, int format, int lines)
{
    auto section = MakeSection(u"T", 1);
    CBar& bar = section->BarAt(0, 0, 0);
    bar.AppendBlankColumn();
    bar.SetCurrentColumn(0);
    for (const Typed& t : chord)
        EXPECT_TRUE(bar.PutTabNote(t.line, t.key, quint32(t.form) << NoteFlags::BassFormShift, t.format));
    section->tabFormat = format;
    section->Staff(0).linesOption = quint8(lines);
    return section;
}

int Stored(const BarColumn& column)
{
    int notes = 0;
    for (int position = Tab::kSecondBassRow; position <= Tab::kBassRow; ++position)
        notes += column[position] != BarColumn::kBlank ? 1 : 0;
    return notes;
}

// Each chord of the passage in every format, German variant and number of lines: every note the
// drawing leaves out is told, and a measure is told of only when a note of it is left out.
TEST(UnshownTabNotes, EveryNoteOfATenCoursePassageIsDrawnOrTold)
{
    const int formats[] = {TabFormat::Italian,
                           TabFormat::French,
                           TabFormat::Spanish,
                           TabFormat::Neapolitan,
                           TabFormat::GermanWithVariant(0),
                           TabFormat::GermanWithVariant(1),
                           TabFormat::GermanWithVariant(2)};
    BarDrawParams params = TestDraw::TabParams();
    const Font tabFont(params.MusicFontDescription(params.tabFace, params.tabFontHeight));
    for (const int format : formats) {
        for (const int lines : {StaffLinesOption::Six, StaffLinesOption::Five, StaffLinesOption::Four}) {
            int drawnInAll = 0;
            for (size_t m = 0; m < kPassage.size(); ++m) {
                SCOPED_TRACE(QStringLiteral("format %1, lines option %2, chord %3").arg(format).arg(lines).arg(m + 1).toStdString());
                auto section = OneChord(kPassage[m], format, lines);
                CBar& bar = section->BarAt(0, 0, 0);
                params.tabFormat = format;
                params.staffLineVariant = lines;
                RecordingDeviceContext dc;
                dc.SelectFont(tabFont);
                bar.SetCurrentColumn(0);
                bar.DrawTabColumn(dc, params, 1000, -1000);
                int drawn = 0;
                for (const DrawnText& t : dc.Texts())
                    drawn += t.font == tabFont.Description() ? 1 : 0;
                drawnInAll += drawn;
                const int stored = Stored(*bar.GetColumn(0));
                EXPECT_LE(drawn, stored);
                const UnshownTabNotes::Found found = UnshownTabNotes::In(*section);
                QStringList told;
                for (size_t kind = 0; kind < found.kinds.size(); ++kind) {
                    if (found.kinds[kind].count > 0) {
                        told << QString::number(kind);
                        EXPECT_EQ(found.kinds[kind].first, 0);
                    }
                }
                EXPECT_EQ(drawn < stored, !told.isEmpty())
                    << drawn << " of " << stored << " notes drawn; kinds told: " << told.join(u' ').toStdString();
            }
            // On six lines the basses of either row stand in the format's bass places: every one in
            // French but the fifteenth course; one a chord in Italian and Spanish, not the ninth
            // course stopped.
            const std::pair<int, int> sixLines[] = {{TabFormat::French, 25}, {TabFormat::Italian, 22}, {TabFormat::Spanish, 22}};
            for (const auto& [sixLineFormat, notes] : sixLines) {
                if (lines == StaffLinesOption::Six && format == sixLineFormat) {
                    EXPECT_EQ(drawnInAll, notes) << format;
                }
            }
        }
    }
}

// The second bass row alone stands in the Italian and the Spanish bass place, over or under the
// staff, and the second of two basses is told of.
TEST(UnshownTabNotes, TheSecondRowsBassStandsInTheOneBassPlace)
{
    BarDrawParams params = TestDraw::TabParams();
    const int pitch = params.linePitch;
    const int y = -1000;
    const int y0 = y + int(-0.2 * pitch);
    struct Case {
        int format;
        double baseline;  // line pitches from y0
    };
    for (const Case c : {Case{TabFormat::Italian, -0.4}, Case{TabFormat::Spanish, 6.6}}) {
        SCOPED_TRACE(c.format);
        auto section = OneChord(kPassage[1], c.format, StaffLinesOption::Six);
        params.tabFormat = c.format;
        RecordingDeviceContext dc;
        CBar& bar = section->BarAt(0, 0, 0);
        bar.SetCurrentColumn(0);
        bar.DrawTabColumn(dc, params, 1000, y);
        ASSERT_EQ(dc.Texts().size(), 2u);
        EXPECT_EQ(dc.Texts()[1].text, u"3"_s) << "the seventh course at the 3rd fret";
        EXPECT_EQ(dc.Texts()[1].at.y(), int(y0 + c.baseline * pitch));

        auto both = OneChord(kPassage[2], c.format, StaffLinesOption::Six);
        const QStringList told = UnshownTabNotes::Tell(*both);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(u"A second bass struck with another"_s)) << told[0].toStdString();
        EXPECT_TRUE(told[0].endsWith(u"at measure #1\nMeasures with notes left out: 1"_s)) << told[0].toStdString();
    }
}

} // namespace
