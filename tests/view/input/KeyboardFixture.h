// Views on documents of real music driven by key events as a keyboard sends them: each key press
// with its key, its text and the key's native scan code.
#pragma once

#include "view/EditingFixture.h"

#include <QKeyEvent>

struct KeyboardFixture : EditingFixture {
    // X11 and Wayland report a key's evdev code plus 8.
    static constexpr quint32 kNativeOffset = 8;

    // A window on the document, in place of the windows on an earlier one.
    CVelmaroView* Open(std::unique_ptr<CVelmaroDoc> doc)
    {
        frames.clear();
        return EditingFixture::Open(std::move(doc));
    }

    static void Press(CVelmaroView* view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      const QString& text = {}, int scanCode = 0)
    {
        const quint32 native = scanCode > 0 ? quint32(scanCode) + kNativeOffset : 0;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, native, 0, 0, text);
        QCoreApplication::sendEvent(view, &press);
    }
    // Each character typed on its own key; capitals with Shift.
    static void Type(CVelmaroView* view, const QString& text)
    {
        for (const QChar c : text)
            Press(view, c.toUpper().unicode(), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
    static void Caret(CVelmaroView* view, int staff, int measure, int column, int line)
    {
        ASSERT_TRUE(view->PlaceCaret(staff, measure, column, line));
    }
    // The character a tablature line shows at a column of a measure of the caret's staff.
    static QChar Shown(CVelmaroView* view, int measure, int column, int line)
    {
        CBar& bar = view->CurrentSection->BarAt(view->EditCaret.Staff, 0, measure);
        const int saved = bar.GetCurrentColumn();
        bar.SetCurrentColumn(column);
        quint8 character = ' ';
        quint32 flags = 0;
        bar.GetTabNote(line, character, flags, view->CurrentSection->tabFormat);
        bar.SetCurrentColumn(saved);
        return QChar(character);
    }
};
