// The message boxes of the running program: a message with a list shows the list in a box of its
// own that scrolls, and answers with the button pressed.
#include "platform/gui/desktop/MessageBoxService.h"
#include "support/ModalRuns.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Forty rows make the list taller than its box. The handler reads the open dialog into local
// variables, which are compared once the box has closed.
TEST(MessageBoxService, AListStandsUnderItsTextAndScrolls)
{
    QStringList paths;
    for (int i = 0; i < 40; ++i)
        paths.append(QStringLiteral("/music/damaged %1.qv3").arg(i));
    MessageBoxService service;

    QStringList shown;
    bool scrolls = false;
    QString text;
    // Set up before ShowList, which returns only with the answer. The handler has to be waiting
    // when the box opens.
    WhenModal<QDialog>([&](QDialog& box) {
        auto* list = box.findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            shown.append(list->item(i)->text());
        // The scroll bar has a range only after the list is laid out, so this waits up to two
        // seconds for a maximum above 0.
        scrolls = QTest::qWaitFor([list] { return list->verticalScrollBar()->maximum() > 0; }, 2000);
        // Labels without text, such as one that holds only a picture, are passed over.
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                text = label->text();
        }
        QPushButton* cancel = box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    EXPECT_EQ(service.ShowList(QStringLiteral("Files that could not be read: 40."), paths, MessageButtons::OkCancel,
                               MessageIcon::Warning),
              MessageAnswer::Cancel);
    EXPECT_EQ(text, QStringLiteral("Files that could not be read: 40."));
    EXPECT_EQ(shown, paths);
    EXPECT_TRUE(scrolls) << "forty names do not fit: the list scrolls";

    WhenModal<QDialog>([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(service.ShowList(QStringLiteral("One"), {QStringLiteral("a")}, MessageButtons::Ok, MessageIcon::None),
              MessageAnswer::Ok)
        << "Enter takes the first button";
}

// The fallback joins everything into a single message: the text, an empty line, then one entry a
// line. "Unread:" with two names becomes "Unread:\n\na.qv3\nb.qv3".
TEST(MessageService, AListFollowsTheTextUnlessTheServiceShowsLists)
{
    ScopedScriptedMessages messages;
    ShowMessageList(QStringLiteral("Unread:"), {QStringLiteral("a.qv3"), QStringLiteral("b.qv3")});
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, QStringLiteral("Unread:\n\na.qv3\nb.qv3"));
}

} // namespace
