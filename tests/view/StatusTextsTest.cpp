/*
 * Checks the texts of the status panes and the section tooltip as plain functions from values to
 * strings, with no view or document. Tables of cases cover the usual forms, and separate checks
 * cover the length limits. Indices go in counting from 0 and come out counting from 1.
 */
#include "support/ScratchProfile.h"

#include "view/StatusTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusTexts, SectionPaneShowsTitleElseSubtitleOnOneLine)
{
    // A title wins over a subtitle, and a line break of either kind, CR LF included, becomes one
    // space.
    const struct {
        const char* title;
        const char* subtitle;
        QString expected;
    } cases[] = {
        {"Fantasia", "del Sig. Francesco", QStringLiteral("Fantasia")},
        {"", "Galliard", QStringLiteral("Galliard")},
        {"Lachrimae\r\nPavan", "", QStringLiteral("Lachrimae Pavan")},
        {"One\ntwo", "", QStringLiteral("One two")},
        {"", "", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusTexts::Section(QString::fromLatin1(c.title), QString::fromLatin1(c.subtitle)), c.expected)
            << c.title;
    // 300 characters are cut to 255.
    EXPECT_EQ(StatusTexts::Section(QString(300, u'x'), QString()).size(), 255);
}

TEST(StatusTexts, PositionPaneNamesStaffAndLayerOnlyWhenThereAreSeveral)
{
    // The number shown is measure + offset + 1: measure 0 with offset 16 gives 17, and with offset
    // -1 gives 0. In the last row bar 99999 does not fit, and the whole text ends after 17
    // characters.
    const struct {
        int staffCount, staff, layerCount, layer, measure, offset;
        const char* expected;
    } cases[] = {
        {1, 0, 1, 0, 4, 0, "b. 5"},
        {3, 1, 2, 1, 4, 0, "s. 2 l. 2 b. 5"},
        {3, 2, 1, 0, 0, 0, "s. 3 b. 1"},
        {1, 0, 4, 3, 9, 0, "l. 4 b. 10"},
        {1, 0, 1, 0, 0, 16, "b. 17"},
        {1, 0, 1, 0, 0, -1, "b. 0"},
        {128, 127, 4, 3, 99998, 0, "s. 128 l. 4 b. 99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusTexts::Position(c.staffCount, c.staff, c.layerCount, c.layer, c.measure, c.offset),
                  QString::fromLatin1(c.expected));
}

TEST(StatusTexts, PagePaneShowsPagesUpTo999Whole)
{
    EXPECT_EQ(StatusTexts::Page(QStringLiteral("1")), QStringLiteral("p. 1"));
    EXPECT_EQ(StatusTexts::Page(QStringLiteral("999")), QStringLiteral("p. 999"));
    // "p. 1000" would take seven characters, so one is lost.
    EXPECT_EQ(StatusTexts::Page(QStringLiteral("1000")).size(), 6);
}

TEST(StatusTexts, SectionTooltipJoinsTheHeadingsThatExist)
{
    // Headings are joined by line breaks, and an empty one leaves no blank line behind. "Untitled"
    // stands in just when all three are empty.
    const struct {
        const char* title;
        const char* subtitle;
        const char* author;
        const char* expected;
    } cases[] = {
        {"Fantasia", "Primo tono", "F. da Milano", "Fantasia\nPrimo tono\nF. da Milano"},
        {"Fantasia", "", "F. da Milano", "Fantasia\nF. da Milano"},
        {"", "", "J. Dowland", "J. Dowland"},
        {"", "", "", "Untitled"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusTexts::SectionTooltip(QString::fromLatin1(c.title), QString::fromLatin1(c.subtitle),
                                              QString::fromLatin1(c.author)),
                  QString::fromLatin1(c.expected));
    // The tooltip has the same limit of 255 characters as the section pane.
    EXPECT_EQ(StatusTexts::SectionTooltip(QString(300, u'x'), QString(), QString()).size(), 255);
}

} // namespace
