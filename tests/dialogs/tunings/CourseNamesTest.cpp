// Course texts of the tuning dialogs: reading a note name and octave, and writing a pitch so that
// it reads back.
#include "dialogs/DialogTesting.h"

#include "dialogs/tunings/CourseNames.h"

namespace {

TEST(CourseNames, ReadsNoteNameAndOctave)
{
    const struct {
        const char* text;
        int pitch;
    } cases[] = {
        {"g5", 67},  {"G5", 67},  {"G55", 67}, {"G#4", 56}, {"A4", 57}, {"c#0", 1},
        {"Bb4", 0},  // flats are not read
        {"C0", 0},   // pitch 0 is an absent course
        {"G:", 127}, // ':' is octave 10
        {"G#:", 0},  // 128: beyond what a stored course keeps
        {"B:", 0},   // 131 would be stored as pitch 3
        {"", 0},     {"H4", 0}, {"G", 0}, {"G;", 0}, {"G/", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCourseName(QString::fromLatin1(c.text)), c.pitch) << c.text;
}

// What the dialogs store as typed: a course, or nothing at all.
TEST(CourseNames, ATextReadsAsACourseOnlyWhenItNamesAPitchAndNothingElse)
{
    for (const char* text : {"", " ", "g5", " G5 ", "G#4", "c#0", "G:"})
        EXPECT_TRUE(ReadsAsCourse(QString::fromLatin1(text))) << text;
    for (const char* text : {"G55", "Bb4", "C0", "G#:", "H4", "G", "5"})
        EXPECT_FALSE(ReadsAsCourse(QString::fromLatin1(text))) << text;
}

TEST(CourseNames, EveryPitchReadsBack)
{
    EXPECT_EQ(CourseName(67), "G5");
    EXPECT_EQ(CourseName(57), "A4");
    EXPECT_EQ(CourseName(120), "C:");
    EXPECT_EQ(CourseName(0), "");
    for (int pitch = 1; pitch <= 127; ++pitch) {
        const QString text = CourseName(pitch);
        EXPECT_LE(text.size(), 3) << pitch;
        EXPECT_EQ(ParseCourseName(text), pitch) << text.toStdString();
    }
}

} // namespace
