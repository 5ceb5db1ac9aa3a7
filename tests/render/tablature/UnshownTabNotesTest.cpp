// The notes Neapolitan and German tablature leave out are found per measure over every tablature
// staff, and told once per section and format.
#include "render/FormatFixtures.h"
#include "model/bars/Bar.h"
#include "model/tablature/TabFormat.h"
#include "render/tablature/UnshownTabNotes.h"

#include <gtest/gtest.h>

namespace {
using namespace format_test;
using namespace Qt::StringLiterals;
using Tab = BarColumn::Tab;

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
    Put(*section, 2, 4, Tab::kSecondBassRow, 'a');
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
        EXPECT_EQ(found.highFrets.first, c.highFrets.first);
        EXPECT_EQ(found.highFrets.count, c.highFrets.count);
        EXPECT_EQ(found.bassCourses.first, c.bassCourses.first);
        EXPECT_EQ(found.bassCourses.count, c.bassCourses.count);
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

} // namespace
