/*
 * Works out a caret's ledger lines and keeps the set now shown, repainting the window only when
 * that set changes. CaretLedgerLines works in logical units while the class holds device pixels,
 * so lines need converting before Set.
 */
#include "view/input/CaretLedgers.h"

#include "view/input/ViewCaret.h"

#include <QPainter>
#include <QWidget>

namespace {
// The marks reach 0.9 pitches either side of the caret's middle.
constexpr double kLedgerCentre = 0.9;
// The first ledger line below the staff lies this many pitches under its top line.
constexpr int kFirstLedgerBelow = 5;
} // namespace

std::vector<QLine> CaretLedgerLines(QPoint caret, int staffTop, int pitch)
{
    std::vector<QLine> lines;
    // With x 200 and pitch -10 the centre is 209 and a mark runs from 199 to 219.
    const int centre = caret.x() - int(kLedgerCentre * pitch);
    const auto mark = [&](int y) { lines.emplace_back(centre + pitch, y, centre - pitch, y); };
    if (caret.y() > staffTop) {
        for (int i = 1; staffTop - i * pitch < caret.y() - pitch; ++i)
            mark(staffTop - i * pitch);
    } else if (caret.y() < staffTop + kFirstLedgerBelow * pitch) {
        // With the top line at 1000, pitch -10 and the caret at 925, marks fall at 950, 940 and
        // 930.
        for (int i = kFirstLedgerBelow; staffTop + i * pitch > caret.y(); ++i)
            mark(staffTop + i * pitch);
    }
    return lines;
}

void CaretLedgers::Set(std::vector<QLine> lines)
{
    if (lines == m_lines)
        return;
    // The old area must be taken before the lines are replaced, or the old marks would stay on
    // screen.
    const QRect before = Bounds();
    m_lines = std::move(lines);
    RepaintWindowArea(m_window, before);
    RepaintWindowArea(m_window, Bounds());
}

void CaretLedgers::Paint(QPainter& painter) const
{
    if (m_lines.empty())
        return;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(Qt::black);
    for (const QLine& line : m_lines)
        painter.drawLine(line);
    painter.restore();
}

QRect CaretLedgers::Bounds() const
{
    QRect bounds;
    // The one-pixel margin gives a flat line's area some room on each side; with no lines the
    // result is a null rectangle.
    for (const QLine& line : m_lines)
        bounds |= QRect(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1);
    return bounds;
}
