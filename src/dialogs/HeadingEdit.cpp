/*
 * A formatted text box two lines high that tries a Ctrl key as a format command first and hands
 * the other keys to QTextEdit.
 */
#include "dialogs/HeadingEdit.h"

#include <QKeyEvent>

namespace {
// Lines of text the box shows without scrolling.
constexpr int kShownLines = 2;
} // namespace

HeadingEdit::HeadingEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize HeadingEdit::sizeHint() const
{
    // Frame and document margin count twice, for top and bottom: a frame of 1, a margin of 4 and a
    // line spacing of 16 give a height of 2 * 16 + 2 + 8 = 42.
    const int frame = 2 * frameWidth() + int(2 * document()->documentMargin());
    return {QTextEdit::sizeHint().width(), kShownLines * fontMetrics().lineSpacing() + frame};
}

bool HeadingEdit::ApplyFormatKey(int key)
{
    // Holds only the one property that is toggled, so the merge leaves the text's other properties
    // as they are.
    QTextCharFormat format;
    const QTextCharFormat current = currentCharFormat();
    switch (key) {
    case Qt::Key_B:
        format.setFontWeight(current.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        break;
    case Qt::Key_I:
        format.setFontItalic(!current.fontItalic());
        break;
    case Qt::Key_U:
        format.setFontUnderline(!current.fontUnderline());
        break;
    case Qt::Key_L:
        setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        return true;
    case Qt::Key_E:
        setAlignment(Qt::AlignHCenter);
        return true;
    case Qt::Key_R:
        setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        return true;
    default:
        return false;
    }
    mergeCurrentCharFormat(format);
    return true;
}

void HeadingEdit::keyPressEvent(QKeyEvent* event)
{
    // Ctrl must be the only modifier, so Ctrl+Shift+B goes on to QTextEdit.
    if (event->modifiers() == Qt::ControlModifier && ApplyFormatKey(event->key()))
        return;
    QTextEdit::keyPressEvent(event);
}
