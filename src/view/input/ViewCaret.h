// Stands in for the system caret of a window: a block drawn inverted over the window's contents
// that blinks while it is shown. The window paints it last in each paint (Paint) and repaints
// its rectangle when it blinks or moves.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

class QPainter;
class QWidget;

class ViewCaret : public QObject {
    Q_OBJECT
public:
    // The caret of `window`, in that window's device pixels.
    explicit ViewCaret(QWidget* window);

    // CreateCaret: a hidden caret of this size (the signs of the size do not matter).
    void Create(QSize size);
    // DestroyCaret: hides it and forgets its size.
    void Destroy();
    bool Exists() const { return m_exists; }
    // SetCaretPos: the caret's top-left corner.
    void SetPos(QPoint position);
    QPoint Pos() const { return m_position; }
    void Show();
    void Hide();
    bool IsShown() const { return m_exists && m_shown; }
    // Where the caret stands; empty while it does not exist.
    QRect Rect() const;

    // Inverts the caret's rectangle while the caret is shown and in the lit half of its blink.
    void Paint(QPainter& painter) const;
    bool IsLit() const { return IsShown() && m_lit; }

private:
    void Blink();

    QWidget* m_window;
    QTimer m_blink;
    QSize m_size;
    QPoint m_position;
    bool m_exists = false;
    bool m_shown = false;
    bool m_lit = false;
};

// Repaints an area of a window; asked while the window paints, the repaint follows once the paint
// is over (an update asked inside a paint would be lost).
void RepaintWindowArea(QWidget* window, const QRect& rect);
