/*
 * Draws a label's text cut to the width at hand and gives size hints that let a layout squeeze it.
 * paintEvent takes the place of QLabel's drawing and paints what ShownText returns, so both tell
 * the same text.
 */
#include "app/windows/StatusPane.h"

#include <QPainter>

#include <algorithm>
#include <QStyle>
#include <QStyleOption>

namespace {
// The narrowest a pane becomes: a few characters.
constexpr int kLeastCharacters = 3;
} // namespace

StatusPane::StatusPane(const QString& sizingText, QWidget* parent) : QLabel(parent), m_sizingText(sizingText)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize StatusPane::sizeHint() const
{
    // The sizing text's width, more for a longer text while the window has room for it.
    const int margins = contentsMargins().left() + contentsMargins().right() + 2 * margin();
    const int wanted = std::max(fontMetrics().horizontalAdvance(m_sizingText), fontMetrics().horizontalAdvance(text()));
    return {wanted + margins, QLabel::sizeHint().height()};
}

QSize StatusPane::minimumSizeHint() const
{
    // QLabel's own minimum width would fit the whole text and keep the window from shrinking.
    return {fontMetrics().averageCharWidth() * kLeastCharacters, QLabel::minimumSizeHint().height()};
}

QString StatusPane::ShownText() const
{
    // The width matches the rectangle in paintEvent; change both together.
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width() - 2 * margin());
}

void StatusPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // QLabel's paintEvent is not called, so the frame is drawn here.
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, contentsRect().adjusted(margin(), 0, -margin(), 0),
                          int(alignment()) | Qt::TextSingleLine, option.palette, isEnabled(), ShownText(),
                          foregroundRole());
}
