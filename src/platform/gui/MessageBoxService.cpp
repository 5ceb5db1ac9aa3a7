/*
 * Shows a message in a blocking QMessageBox, translating the program's icon and button enums to
 * Qt's and the clicked button back to an answer. One list of button and answer pairs drives both
 * directions, so a button added to a set brings its answer with it.
 */
#include "platform/gui/MessageBoxService.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace {
QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The order within a set matters: Show makes the first entry the default button and falls back on
// its answer. No set may be empty, since Show reads the front without a check.
std::vector<std::pair<QMessageBox::StandardButton, MessageAnswer>> Buttons(MessageButtons buttons)
{
    using B = QMessageBox;
    using A = MessageAnswer;
    switch (buttons) {
    case MessageButtons::Ok: return {{B::Ok, A::Ok}};
    case MessageButtons::OkCancel: return {{B::Ok, A::Ok}, {B::Cancel, A::Cancel}};
    case MessageButtons::AbortRetryIgnore: return {{B::Abort, A::Abort}, {B::Retry, A::Retry}, {B::Ignore, A::Ignore}};
    case MessageButtons::YesNoCancel: return {{B::Yes, A::Yes}, {B::No, A::No}, {B::Cancel, A::Cancel}};
    case MessageButtons::YesNo: return {{B::Yes, A::Yes}, {B::No, A::No}};
    case MessageButtons::RetryCancel: return {{B::Retry, A::Retry}, {B::Cancel, A::Cancel}};
    }
    return {{B::Ok, A::Ok}};
}
} // namespace

MessageAnswer MessageBoxService::Show(const QString& text, MessageButtons buttons, MessageIcon icon)
{
    // NoButton leaves the box bare, so its buttons come from the list alone. Without an active
    // window the box has no parent.
    QMessageBox box(BoxIcon(icon), QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const auto choices = Buttons(buttons);
    for (const auto& [button, answer] : choices)
        box.addButton(button);
    box.setDefaultButton(choices.front().first);
    // Blocks in an event loop of its own until the box closes, so timers and other events still
    // run meanwhile.
    const int clicked = box.exec();
    for (const auto& [button, answer] : choices) {
        if (clicked == button)
            return answer;
    }
    // Closing the box counts as its cancelling answer, else as its first.
    for (const auto& [button, answer] : choices) {
        if (answer == MessageAnswer::Cancel)
            return answer;
    }
    return choices.front().second;
}
