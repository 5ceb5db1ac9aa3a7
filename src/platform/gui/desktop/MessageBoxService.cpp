/*
 * Turns the program's message icons and button sets into modal Qt boxes and the button pressed
 * back into an answer. Both kinds of message take their buttons from one ordered list, run exec()
 * and read its result through AnswerOf(). A plain text goes into a QMessageBox; a text with a list
 * gets a dialog built by hand, which has to supply the icon, the default button and the result
 * code that QMessageBox would bring by itself.
 */
#include "platform/gui/desktop/MessageBoxService.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <optional>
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
    // Reached only by a value outside the enumerators.
    return QMessageBox::NoIcon;
}

// Must stay in step with BoxIcon(), so that both kinds of box show the same icon. With nullopt
// ShowList() makes no picture label and column 0 stays empty beside the text.
std::optional<QStyle::StandardPixmap> StyleIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return std::nullopt;
    case MessageIcon::Error: return QStyle::SP_MessageBoxCritical;
    case MessageIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case MessageIcon::Warning: return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Information: return QStyle::SP_MessageBoxInformation;
    }
    return std::nullopt;
}

// The order matters: the first entry becomes the default button, and it is also the last resort of
// AnswerOf().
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

// The answer of the button a box was closed with.
MessageAnswer AnswerOf(int clicked, const std::vector<std::pair<QMessageBox::StandardButton, MessageAnswer>>& choices)
{
    // A pressed button arrives as its StandardButton value. A dialog closed with Escape returns 0
    // (QDialog::Rejected), which matches no button and goes on to the loop below: RetryCancel then
    // gives Cancel, a lone Ok gives Ok.
    for (const auto& [button, answer] : choices) {
        if (clicked == button)
            return answer;
    }
    // Closing the box counts as its cancelling answer, else as its first.
    for (const auto& [button, answer] : choices) {
        if (answer == MessageAnswer::Cancel)
            return answer;
    }
    // front() needs a non-empty list, which Buttons() returns on every path.
    return choices.front().second;
}
} // namespace

MessageAnswer MessageBoxService::Show(const QString& text, MessageButtons buttons, MessageIcon icon)
{
    QMessageBox box(BoxIcon(icon), QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    const auto choices = Buttons(buttons);
    for (const auto& [button, answer] : choices)
        box.addButton(button);
    box.setDefaultButton(choices.front().first);
    return AnswerOf(box.exec(), choices);
}

MessageAnswer MessageBoxService::ShowList(const QString& text, const QStringList& list, MessageButtons buttons,
                                          MessageIcon icon)
{
    // The box lives on the stack and owns the widgets made below, so they go with it on return.
    QDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageList"));
    box.setWindowTitle(QApplication::applicationDisplayName());
    auto* layout = new QGridLayout(&box);
    if (const std::optional<QStyle::StandardPixmap> shown = StyleIcon(icon)) {
        auto* picture = new QLabel(&box);
        // The style's own message box icon size keeps the picture like that of a QMessageBox.
        const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        picture->setPixmap(box.style()->standardIcon(*shown, nullptr, &box).pixmap(side, side));
        layout->addWidget(picture, 0, 0, Qt::AlignTop);
    }
    auto* label = new QLabel(text, &box);
    label->setWordWrap(true);
    layout->addWidget(label, 0, 1);
    auto* lines = new QListWidget(&box);
    lines->addItems(list);
    layout->addWidget(lines, 1, 1);
    auto* buttonBox = new QDialogButtonBox(&box);
    const auto choices = Buttons(buttons);
    for (const auto& [button, answer] : choices) {
        // The cast holds because QMessageBox and QDialogButtonBox give their standard buttons the
        // same values.
        QPushButton* pushed = buttonBox->addButton(QDialogButtonBox::StandardButton(button));
        if (button == choices.front().first)
            pushed->setDefault(true);
    }
    // done() ends exec() with the button's value instead of Accepted or Rejected, which AnswerOf()
    // could not tell apart by button.
    QObject::connect(buttonBox, &QDialogButtonBox::clicked, &box,
                     [&box, buttonBox](QAbstractButton* clicked) { box.done(buttonBox->standardButton(clicked)); });
    layout->addWidget(buttonBox, 2, 0, 1, 2);
    return AnswerOf(box.exec(), choices);
}
