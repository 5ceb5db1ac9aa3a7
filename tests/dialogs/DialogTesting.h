// Helpers of the dialogs' tests: a scratch profile and program folder (no default template, so
// new sections are blank), scripted messages, documents whose sections carry given titles,
// the user's gestures, and pictures of the dialogs for people to look at.
#pragma once

#include "model/sections/Piece.h"
#include "model/document/ProgramFolder.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/MessageService.h"
#include "platform/services/Profile.h"
#include "model/TitledSections.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// Lets failing expectations show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Profile::UseFile(m_dir.filePath(QStringLiteral("profile.ini")));
        SetProgramFolder(m_dir.path());
    }
    void TearDown() override { SetProgramFolder(QString()); }

    // The texts of the messages shown since the last call, in order; each must have had the
    // warning icon.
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

inline QStringList Entries(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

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

// The user selects these rows of a list, and only these.
inline void SelectRows(QListWidget& list, std::initializer_list<int> rows)
{
    list.clearSelection();
    for (const int row : rows)
        list.item(row)->setSelected(true);
}

// The user presses a key on a widget; text is what the key types.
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

// The user turns the mouse wheel by notches over a widget.
inline void TurnWheel(QWidget& widget, int notches)
{
    const QPointF centre = QRectF(widget.rect()).center();
    QWheelEvent wheel(centre, widget.mapToGlobal(centre), QPoint(), QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &wheel);
}

// A picture of a dialog as it shows, under the artefact folder's "dialogs".
inline void SaveArtefact(QWidget& dialog, const QString& name)
{
    const QString folder = QStringLiteral(VELMARO_TEST_OUTPUT "/dialogs");
    ASSERT_TRUE(QDir().mkpath(folder));
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")))) << name.toStdString();
}
