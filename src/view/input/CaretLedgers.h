// The short ledger lines that a staff-notation caret carries outside the five staff lines, one line
// pitch apart between the staff and the caret. They are the view's, not the score's: the window
// draws them last in its paint, inverted like the caret, and wherever the caret moves they leave
// the place they stood.
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>

#include <vector>

class QPainter;
class QWidget;

// The ledger lines of a caret at `caret` on a staff whose top line is at `staffTop`, `pitch` being
// the staff's line pitch (logical units, y upwards, so the pitch is negative). None on the staff.
std::vector<QLine> CaretLedgerLines(QPoint caret, int staffTop, int pitch);

class CaretLedgers {
public:
    // The ledger lines shown over `window`, in its device pixels.
    explicit CaretLedgers(QWidget* window) : m_window(window) {}

    // Shows these lines in place of those shown; the window repaints where either stand.
    void Set(std::vector<QLine> lines);
    void Clear() { Set({}); }
    const std::vector<QLine>& Lines() const { return m_lines; }
    // Inverts the pixels under the lines.
    void Paint(QPainter& painter) const;

private:
    QRect Bounds() const;

    QWidget* m_window;
    std::vector<QLine> m_lines;
};
