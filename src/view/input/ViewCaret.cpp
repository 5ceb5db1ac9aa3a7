/*
 * Draws a blinking block caret by inverting pixels and keeps the window in step through repaint
 * requests. Create leaves the caret hidden, so Show must follow it. While it is shown, each move,
 * blink or hiding requests its rectangle again, and Paint inverts it only in the lit half.
 */
#include "view/input/ViewCaret.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <QWidget>

#include <cstdlib>

ViewCaret::ViewCaret(QWidget* window) : QObject(window), m_window(window)
{
    connect(&m_blink, &QTimer::timeout, this, &ViewCaret::Blink);
}

void ViewCaret::Create(QSize size)
{
    Destroy();
    m_size = QSize(std::abs(size.width()), std::abs(size.height()));
    m_exists = true;
}

void ViewCaret::Destroy()
{
    // Must come before m_exists is cleared: Rect is empty afterwards, and the old block would not
    // be repainted.
    Hide();
    m_exists = false;
    m_size = QSize();
}

void ViewCaret::SetPos(QPoint position)
{
    if (position == m_position)
        return;
    // Kept so that the place the caret leaves is repainted too.
    const QRect before = Rect();
    m_position = position;
    if (IsShown()) {
        // A moved caret shows at once and starts its blink again.
        m_lit = true;
        RepaintWindowArea(m_window, before);
        RepaintWindowArea(m_window, Rect());
        if (m_blink.isActive())
            m_blink.start();
    }
}

void ViewCaret::Show()
{
    if (!m_exists || m_shown)
        return;
    m_shown = true;
    m_lit = true;
    RepaintWindowArea(m_window, Rect());
    // The flash time is a full on-and-off cycle: 1000 ms flips the caret every 500 ms. At zero it
    // stays lit.
    const int period = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (period > 0)
        m_blink.start(period);
}

void ViewCaret::Hide()
{
    if (!m_shown)
        return;
    m_blink.stop();
    m_shown = false;
    RepaintWindowArea(m_window, Rect());
}

QRect ViewCaret::Rect() const { return m_exists ? QRect(m_position, m_size) : QRect(); }

void ViewCaret::Paint(QPainter& painter) const
{
    if (!IsLit() || m_size.isEmpty())
        return;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(Rect(), Qt::white);
    painter.restore();
}

void ViewCaret::Blink()
{
    m_lit = !m_lit;
    RepaintWindowArea(m_window, Rect());
}

void RepaintWindowArea(QWidget* window, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    if (window->paintingActive())
        QTimer::singleShot(0, window, [window, rect] { window->update(rect); });
    else
        window->update(rect);
}
