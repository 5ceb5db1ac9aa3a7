// What a user does in dialogs as the tests script it: typing into a field key by key, and acting
// inside a modal dialog once it has come up.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// The user replaces the text of a field by typing, key by key.
inline void Retype(QLineEdit& field, const QString& text)
{
    field.setFocus();
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

// Runs what the user does, once the modal dialog of that class has come up, inside its loop.
template <class Dialog>
void WhenModal(std::function<void(Dialog&)> user)
{
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, user = std::move(user)] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        user(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the user left the dialog open";
            dialog->reject();
        }
    });
    poll->start();
}
