/*
 * Paints two staves joined by a line at their left on a white pixmap, then adds the mark for the
 * requested kind. Coordinates are in pixels at 96 dots per inch; the painter's scale and the
 * pixmap's pixel ratio turn them into device pixels. A kind outside 1 to 3 gives the staves
 * without a mark.
 */
#include "dialogs/small/StaffGroupPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Geometry in pixels at 96 dots per inch.
constexpr qreal kMargin = 4;
constexpr qreal kStaffLeft = 20;
constexpr qreal kLineGap = 4;
constexpr int kStaffLines = 5;
constexpr qreal kStaffGap = 12;
constexpr qreal kBarWidth = 3;
constexpr qreal kBracketX = 12;
constexpr qreal kHookWidth = 7;
constexpr qreal kBraceX = 10;
constexpr qreal kBraceDepth = 6;

enum Kind { PlainBar = 1, Bracket = 2, Brace = 3 };

void DrawStaves(QPainter& painter, qreal top, qreal right)
{
    painter.setPen(QPen(Qt::black, 1));
    for (int staff = 0; staff < 2; ++staff) {
        // A staff is 4 gaps of 4 high, 16 in all, and 12 lie between the staves, so the second
        // starts 28 below the first.
        const qreal staffTop = top + staff * ((kStaffLines - 1) * kLineGap + kStaffGap);
        for (int line = 0; line < kStaffLines; ++line) {
            const qreal y = staffTop + line * kLineGap;
            painter.drawLine(QPointF(kStaffLeft, y), QPointF(right, y));
        }
    }
}

// One half of a brace, from its end at `end` to its point at `middle`.
void AddBraceHalf(QPainterPath& path, qreal end, qreal middle)
{
    // The sign lets one formula draw both halves: 1 runs down from the top end, -1 runs up from
    // the bottom end as its mirror image.
    const qreal direction = middle > end ? 1 : -1;
    const qreal span = std::abs(middle - end);
    path.moveTo(kBraceX + kBraceDepth, end);
    // With end 10 and middle 32 the span is 22, so the control points lie at y 12.2 and 18.8, and
    // the curve runs from x 16 to the point at x 7.
    path.cubicTo(kBraceX, end + direction * span * 0.1, kBraceX + kBraceDepth, middle - direction * span * 0.6,
                 kBraceX - kBraceDepth / 2, middle);
}

} // namespace

QPixmap StaffGroupPicture::Draw(int kind, qreal scale, qreal devicePixelRatio)
{
    const qreal pixels = scale * devicePixelRatio;
    QPixmap picture(int(std::ceil(kWidth * pixels)), int(std::ceil(kHeight * pixels)));
    // The painter applies this ratio itself, so only the plain scale is passed to it below;
    // passing the product would count the ratio twice.
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    const qreal staffHeight = (kStaffLines - 1) * kLineGap;
    // Centres the staves: (64 - 32 - 12) / 2 puts the top at 10 and the bottom at 54.
    const qreal top = (kHeight - 2 * staffHeight - kStaffGap) / 2;
    const qreal bottom = top + 2 * staffHeight + kStaffGap;
    DrawStaves(painter, top, kWidth - kMargin);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(kStaffLeft, top), QPointF(kStaffLeft, bottom));

    switch (kind) {
    case PlainBar:
        // The bar covers x 14 to 17, which leaves a gap of 3 before the joining line at 20.
        painter.fillRect(QRectF(kStaffLeft - 2 * kBarWidth, top, kBarWidth, bottom - top), Qt::black);
        break;
    case Bracket: {
        painter.fillRect(QRectF(kBracketX, top - 1, kBarWidth, bottom - top + 2), Qt::black);
        QPen hook(Qt::black, 1.5);
        painter.setPen(hook);
        painter.setBrush(Qt::NoBrush);
        QPainterPath hooks;
        hooks.moveTo(kBracketX, top - 1);
        // The upper hook bends right and outward, from (12, 9) to (19, 5.5); the lower one mirrors
        // it below the staves.
        hooks.quadTo(kBracketX + kHookWidth, top - 1, kBracketX + kHookWidth, top - kHookWidth / 2 - 1);
        hooks.moveTo(kBracketX, bottom + 1);
        hooks.quadTo(kBracketX + kHookWidth, bottom + 1, kBracketX + kHookWidth, bottom + kHookWidth / 2 + 1);
        painter.drawPath(hooks);
        break;
    }
    case Brace: {
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        QPainterPath brace;
        const qreal middle = (top + bottom) / 2;
        AddBraceHalf(brace, top, middle);
        AddBraceHalf(brace, bottom, middle);
        painter.drawPath(brace);
        break;
    }
    default: break;
    }
    return picture;
}
