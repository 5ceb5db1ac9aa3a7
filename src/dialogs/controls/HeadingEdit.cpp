/*
 * Sizes a rich text box to two lines of its font and tries the alignment keys before the inherited
 * key handling, so a key it consumes does not reach the base class.
 */
#include "dialogs/controls/HeadingEdit.h"

#include <QKeyEvent>

namespace {
// Lines of text the box shows without scrolling.
constexpr int kShownLines = 2;
} // namespace

HeadingEdit::HeadingEdit(QWidget* parent) : CMyRichEditCtrl(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize HeadingEdit::sizeHint() const
{
    // Frame and document margin count twice, above and below the text: frame 1, margin 4 and line
    // spacing 16 give 2 * 16 + 10 = 42.
    const int frame = 2 * frameWidth() + int(2 * document()->documentMargin());
    return {QTextEdit::sizeHint().width(), kShownLines * fontMetrics().lineSpacing() + frame};
}

bool HeadingEdit::ApplyAlignmentKey(int key)
{
    switch (key) {
    case Qt::Key_L: setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); return true;
    case Qt::Key_E: setAlignment(Qt::AlignHCenter); return true;
    case Qt::Key_R: setAlignment(Qt::AlignRight | Qt::AlignAbsolute); return true;
    default: return false;
    }
}

void HeadingEdit::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must equal Ctrl exactly, so Ctrl+Shift+L goes on to the base class.
    if (event->modifiers() == Qt::ControlModifier && ApplyAlignmentKey(event->key()))
        return;
    CMyRichEditCtrl::keyPressEvent(event);
}
