// The rich-text box of a section heading: Ctrl+B, I, U and S switch the styles of the selection, or
// of what is typed next (on the next line too), in the control and in the Section page's heading
// box.
#include "dialogs/controls/CMyRichEditCtrl.h"
#include "dialogs/controls/HeadingEdit.h"

#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(HeadingKeys, CtrlKeysSwitchBoldItalicUnderlineAndStrikeOut)
{
    struct Case {
        Qt::Key key;
        std::function<bool(const QTextCharFormat&)> set;
    };
    const Case cases[] = {
        {Qt::Key_B, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; }},
        {Qt::Key_I, [](const QTextCharFormat& f) { return f.fontItalic(); }},
        {Qt::Key_U, [](const QTextCharFormat& f) { return f.fontUnderline(); }},
        {Qt::Key_S, [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
    };
    const std::function<std::unique_ptr<CMyRichEditCtrl>()> boxes[] = {
        [] { return std::make_unique<CMyRichEditCtrl>(); },
        [] { return std::make_unique<HeadingEdit>(); },
    };
    for (const auto& box : boxes) {
        for (const Case& c : cases) {
            std::unique_ptr<CMyRichEditCtrl> made = box();
            CMyRichEditCtrl& heading = *made;
            heading.setPlainText(QStringLiteral("Pavana"));
            QTextCursor selection(heading.document());
            selection.setPosition(1);
            selection.setPosition(4, QTextCursor::KeepAnchor);
            heading.setTextCursor(selection);
            QTest::keyClick(&heading, c.key, Qt::ControlModifier);
            EXPECT_TRUE(c.set(heading.textCursor().charFormat())) << char(c.key);
            EXPECT_EQ(heading.toPlainText(), QStringLiteral("Pavana")) << "the key types nothing";
            QTextCursor outside(heading.document());
            outside.setPosition(5);
            EXPECT_FALSE(c.set(outside.charFormat())) << char(c.key) << ": only the selection";
            QTest::keyClick(&heading, c.key, Qt::ControlModifier);
            EXPECT_FALSE(c.set(heading.textCursor().charFormat())) << char(c.key) << ": the style set is taken off";

            // Without a selection the key sets what is typed next.
            QTextCursor caret(heading.document());
            caret.movePosition(QTextCursor::End);
            heading.setTextCursor(caret);
            QTest::keyClick(&heading, c.key, Qt::ControlModifier);
            QTest::keyClicks(&heading, QStringLiteral("x"));
            QTextCursor typed(heading.document());
            typed.movePosition(QTextCursor::End);
            EXPECT_TRUE(c.set(typed.charFormat())) << char(c.key);
            QTextCursor before(heading.document());
            before.setPosition(6);
            EXPECT_FALSE(c.set(before.charFormat())) << char(c.key);

            // Switched off and Enter pressed at once, the new line goes on without it.
            QTest::keyClick(&heading, c.key, Qt::ControlModifier);
            QTest::keyClick(&heading, Qt::Key_Return);
            QTest::keyClicks(&heading, QStringLiteral("y"));
            QTextCursor next(heading.document());
            next.movePosition(QTextCursor::End);
            EXPECT_EQ(heading.toPlainText(), QStringLiteral("Pavanax\ny"));
            EXPECT_FALSE(c.set(next.charFormat())) << char(c.key) << ": over Enter";
        }
    }
}

} // namespace
