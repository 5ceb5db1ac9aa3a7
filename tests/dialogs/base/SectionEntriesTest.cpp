/*
 * Checks the list entries made from section titles, "number. title", and the way back from an
 * entry to its section. Entry takes an index from zero and a plain or RTF title and puts it on one
 * line. SectionOf reads the leading number and gives the index again, or -1 when there is none to
 * read; Of builds the entries of a whole document.
 */
#include "dialogs/DialogTesting.h"

#include "dialogs/base/SectionEntries.h"

namespace {

TEST(SectionEntries, NumberAndPlainTitleWithLineBreaksAsTwoSpaces)
{
    const struct {
        int index;
        const char* title;
        const char* entry;
    } cases[] = {
        {0, "Fantasia", "1. Fantasia"},
        {11, "", "12. "},
        // The program's plain headings break lines with a lone LF: no letter may go with it.
        {2, "Pavana\nla Milanesa", "3. Pavana  la Milanesa"},
        {2, "Pavana\r\nla Milanesa", "3. Pavana  la Milanesa"},
        {0, "a\n\nb", "1. a    b"},
        {4, R"({\rtf1\ansi{\fonttbl{\f0 Times;}}\f0\fs28 Gagliarda\par seconda\par})", "5. Gagliarda  seconda"},
        {0, "1.5. Toccata", "1. 1.5. Toccata"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionEntries::Entry(c.index, QString::fromUtf8(c.title)), QString::fromUtf8(c.entry)) << c.title;
}

TEST(SectionEntries, TitleCutTo255Characters)
{
    // The limit applies to the title alone: 3 characters of "1. " and 255 of the 300 make an entry
    // of 258.
    const QString title = QString(300, u'x');
    EXPECT_EQ(SectionEntries::Entry(0, title), QStringLiteral("1. ") + QString(255, u'x'));
}

TEST(SectionEntries, SectionReadBackFromTheNumberBeforeTheFirstDot)
{
    const struct {
        const char* entry;
        int section;
    } cases[] = {
        {"1. Fantasia", 0}, {"1025. x", 1024}, {"3. 7. Toccata", 2}, {"Fantasia", -1}, {". x", -1}, {"0. x", -1}, {"x. y", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionEntries::SectionOf(QString::fromUtf8(c.entry)), c.section) << c.entry;
    // Numbers in the title must not mislead the way back: the entry is "42. 1. 2. 3.", and just
    // the 42 counts.
    EXPECT_EQ(SectionEntries::SectionOf(SectionEntries::Entry(41, QStringLiteral("1. 2. 3."))), 41);
}

class SectionEntriesOfDocument : public DialogTest {};

TEST_F(SectionEntriesOfDocument, OneEntryPerSectionInDocumentOrder)
{
    CVelmaroDoc doc;
    MakeSections(doc, {QStringLiteral("Fantasia"), QStringLiteral("Pavana\nprima"), QStringLiteral("Gagliarda")});
    EXPECT_EQ(SectionEntries::Of(doc),
              (QStringList{QStringLiteral("1. Fantasia"), QStringLiteral("2. Pavana  prima"), QStringLiteral("3. Gagliarda")}));
}

} // namespace
