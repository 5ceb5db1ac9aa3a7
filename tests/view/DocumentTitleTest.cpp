/*
 * Checks that a path gives its bare file name as title, and no title when nothing remains of the
 * name.
 */
#include "view/DocumentTitle.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentTitle, TheFileNameUpToItsLastDot)
{
    struct Case {
        const char* path;
        const char* title;
    };
    // Only the last dot of the name counts, so "piece.old" survives, and the dot in the folder
    // "lute.book" cuts nothing.
    const Case cases[] = {
        {"/music/galliard.qv3", "galliard"},
        {"/music/piece.old.qv3", "piece.old"},
        {"/music/lute.book/fantasia", "fantasia"},
        {"/music/lute.book/fantasia.qv2", "fantasia"},
        {"relative/Pavan.QV3", "Pavan"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> title = DocumentTitleForPath(QString::fromUtf8(c.path));
        // Stops the test here, since reading an empty optional below would be undefined.
        ASSERT_TRUE(title.has_value()) << c.path;
        EXPECT_EQ(title->toStdString(), c.title) << c.path;
    }
}

TEST(DocumentTitle, NoTitleWithoutAFileName)
{
    EXPECT_FALSE(DocumentTitleForPath(QString()).has_value()) << "an untitled document keeps its title";
    EXPECT_FALSE(DocumentTitleForPath(QStringLiteral("/music/.qv3")).has_value());
}

} // namespace
