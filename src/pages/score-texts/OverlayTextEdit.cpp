/*
 * Switches a frameless text window between see-through and filled as the keyboard focus comes and
 * goes, and lays its text out in the middle. The base class handles each focus event first, then
 * SetTransparent changes the palette and the viewport's filling together.
 */
#include "pages/score-texts/OverlayTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextFrameFormat>

#include <algorithm>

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

void OverlayTextEdit::CentreText(QTextEdit& window)
{
    // Holds back the window's own signals only; the document still reports the changes made here.
    const QSignalBlocker quiet(&window);
    QTextDocument* text = window.document();
    QTextFrameFormat frame = text->rootFrame()->frameFormat();
    // The margins are taken off so that an earlier centring does not count: size 60 with margins
    // 20 and 4 is 36 of text, which in a viewport of 100 gets a top margin of 32.
    const qreal textHeight = text->documentLayout()->documentSize().height() - frame.topMargin() - frame.bottomMargin();
    frame.setTopMargin(std::max<qreal>((window.viewport()->height() - textHeight) / 2, 0));
    text->rootFrame()->setFrameFormat(frame);
    QTextCursor all(text);
    all.select(QTextCursor::Document);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    all.mergeBlockFormat(right);
    window.viewport()->update();
}
