// Helpers of the MIDI dialogs' tests: a scratch profile and scripted messages for each test, and
// the user's gestures on the dialogs' controls.
#pragma once

#include "platform/MessageService.h"
#include "platform/Profile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <ostream>

// Lets failing expectations show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace midi_dialog_test {

class MidiDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Profile::UseFile(m_dir.filePath(QStringLiteral("profile.ini")));
    }

    // The texts of the messages shown since the last call, in order; each a refusal with the
    // exclamation icon.
    QStringList Said()
    {
        QStringList texts;
        for (const auto& message : m_messages->messages) {
            EXPECT_EQ(message.icon, MessageIcon::Warning) << message.text.toStdString();
            texts << message.text;
        }
        m_messages->messages.clear();
        return texts;
    }

private:
    QTemporaryDir m_dir;
    ScopedScriptedMessages m_messages;
};

inline QStringList Entries(const QComboBox& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.itemText(row);
    return texts;
}

// The user picks an entry of a drop-down list.
inline void Pick(QComboBox& list, int index)
{
    list.setCurrentIndex(index);
    emit list.activated(index);
}

inline void PressKey(QWidget& widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&widget, &release);
}

// The user replaces a field's text by typing, key by key.
inline void Type(QLineEdit& field, const QString& text)
{
    field.selectAll();
    PressKey(field, Qt::Key_Backspace);
    for (const QChar c : text)
        PressKey(field, c.toUpper().unicode(), QString(c));
}

// The user turns the mouse wheel one notch over a widget.
inline void TurnWheel(QWidget& widget, int notches)
{
    const QPointF centre = QRectF(widget.rect()).center();
    QWheelEvent wheel(centre, widget.mapToGlobal(centre), QPoint(), QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &wheel);
}

} // namespace midi_dialog_test
