#include "platform/strings/TextLines.h"

#include <gtest/gtest.h>

namespace {

// Every line break a window can hand over is stored as CR LF, and every one a stored text holds
// is edited as LF; a text without breaks stays as it is both ways.
TEST(TextLines, EveryLineBreakIsStoredAsCrLfAndEditedAsLf)
{
    const struct {
        const char16_t* edited;
        const char16_t* stored;
    } cases[] = {
        {u"Come\nSing", u"Come\r\nSing"},
        {u"Come\rSing", u"Come\r\nSing"},
        {u"Come\r\nSing", u"Come\r\nSing"},
        {u"Come\u2029Sing\u2028now", u"Come\r\nSing\r\nnow"},
        {u"\n\n", u"\r\n\r\n"},
        {u"Co\tme\u00A0a-", u"Co\tme\u00A0a-"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        const QString edited = QString::fromUtf16(c.edited);
        const QString stored = QString::fromUtf16(c.stored);
        EXPECT_EQ(TextLines::Stored(edited), stored) << edited.toStdString();
        EXPECT_EQ(TextLines::Stored(stored), stored) << "stored twice: " << stored.toStdString();
    }
    EXPECT_EQ(TextLines::Edited(QStringLiteral("Come\r\nSing\rnow\nthen")), QStringLiteral("Come\nSing\nnow\nthen"));
}

} // namespace
