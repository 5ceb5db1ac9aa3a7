#include "pages/score-texts/OverlayTextEdit.h"

OverlayTextEdit::OverlayTextEdit(const QColor& background, QWidget* parent)
    : QTextEdit(parent), m_background(background)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetTransparent(true);
}

void OverlayTextEdit::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    SetTransparent(false);
}

void OverlayTextEdit::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    SetTransparent(true);
}

void OverlayTextEdit::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, transparent ? QColor(Qt::transparent) : m_background);
    setPalette(colours);
    viewport()->setAutoFillBackground(!transparent);
    viewport()->update();
}
