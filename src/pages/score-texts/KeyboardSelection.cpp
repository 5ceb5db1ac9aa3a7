/*
 * Works out a selection from its two ends and an anchor that the caller keeps between key presses.
 * ApplyShiftSelection reads the window's cursor, lets ShiftSelection move one end and writes both
 * back.
 */
#include "pages/score-texts/KeyboardSelection.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

TextSelection ShiftSelection(TextSelection selection, int& anchor, bool right, int length)
{
    // The end that is not the anchor moves: 2..5 anchored at 2 becomes 2..6 on Right, anchored at
    // 5 it becomes 3..5.
    if (selection.start == selection.end)
        anchor = selection.start;
    if (right) {
        if (selection.start == anchor)
            selection.end = std::min(selection.end + 1, length);
        else
            selection.start = std::min(selection.start + 1, selection.end);
    } else {
        if (selection.end == anchor)
            selection.start = std::max(selection.start - 1, 0);
        else
            selection.end = std::max(selection.end - 1, selection.start);
    }
    return selection;
}

bool IsShiftArrow(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return (key.key() == Qt::Key_Right || key.key() == Qt::Key_Left) && key.modifiers().testFlag(Qt::ShiftModifier)
           && others == Qt::NoModifier;
}

void ApplyShiftSelection(QTextEdit& edit, int& anchor, bool right)
{
    QTextCursor cursor = edit.textCursor();
    // The count includes the document's closing paragraph separator, which is no place to select.
    const int length = edit.document()->characterCount() - 1;
    const TextSelection next = ShiftSelection({cursor.selectionStart(), cursor.selectionEnd()}, anchor, right, length);
    cursor.setPosition(next.start);
    cursor.setPosition(next.end, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}
