#include "dialogs/controls/CMyRichEditCtrl.h"

#include <QKeyEvent>
#include <QTextCharFormat>

#include <optional>

namespace {
// The style keys with Ctrl; none for any other key.
std::optional<int> StyleKey(const QKeyEvent& key)
{
    if (!key.modifiers().testFlag(Qt::ControlModifier))
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_B:
    case Qt::Key_I:
    case Qt::Key_U:
    case Qt::Key_S: return key.key();
    default: return std::nullopt;
    }
}

// The effect flipped as the rich edit flips it: the selection's format with the effect turned
// over, written to the whole selection, or to what is typed next when nothing is selected.
void FlipEffect(QTextEdit& edit, int key)
{
    QTextCharFormat format;
    const QTextCharFormat current = edit.currentCharFormat();
    switch (key) {
    case Qt::Key_B: format.setFontWeight(current.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold); break;
    case Qt::Key_I: format.setFontItalic(!current.fontItalic()); break;
    case Qt::Key_U: format.setFontUnderline(!current.fontUnderline()); break;
    default: format.setFontStrikeOut(!current.fontStrikeOut()); break;
    }
    edit.mergeCurrentCharFormat(format);
}
} // namespace

CMyRichEditCtrl::CMyRichEditCtrl(QWidget* parent) : QTextEdit(parent) {}

bool CMyRichEditCtrl::event(QEvent* event)
{
    // The style keys are the box's own, before any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride && StyleKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

void CMyRichEditCtrl::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<int> key = StyleKey(*event)) {
        FlipEffect(*this, *key);
        return;
    }
    QTextEdit::keyPressEvent(event);
}
