/*
 * Places ruler markers, whose positions are in twips, as sprite rectangles in ruler pixels, and
 * draws, hit-tests and drags them there. TrackPosition brings the mouse's position within bounds
 * and passes it to SetPosition, which stores it and has the ruler repaint. In the combo marker a
 * hit test also decides whether later moves carry the linked marker along. A marker without a
 * ruler keeps its state but has an empty rectangle.
 */
#include "pages/text-editor/CRulerItem.h"

#include "pages/text-editor/CRulerBar.h"
#include "platform/services/MulDiv.h"
#include "platform/gui/device-context/DeviceContext.h"
#include "platform/gui/rich-text/RichTextFormats.h"

#include <algorithm>

// ---- CRulerItem ----

CRulerItem::CRulerItem(QImage sprite) : m_sprite(std::move(sprite)) {}

QRect CRulerItem::Rect() const
{
    if (!m_ruler)
        return {};
    // At 96 pixels per inch, 720 twips give x 48; a centred sprite 9 pixels wide then starts at
    // 44.
    int x = MulDiv(m_position, m_ruler->PixelsPerInch(), RichTextFormats::kTwipsPerInch);
    switch (m_alignment) {
    case Alignment::Centred: x -= m_sprite.width() / 2; break;
    case Alignment::RightEdge: x -= m_sprite.width(); break;
    case Alignment::LeftEdge: break;
    }
    return {QPoint(x, m_top), m_sprite.size()};
}

bool CRulerItem::HitTest(QPoint point) { return Rect().contains(point); }

void CRulerItem::Draw(DeviceContext& dc) const
{
    // In the ruler's pixels the sprite stands at its own size.
    const QRect rect = Rect();
    // Right and bottom are left plus width and top plus height, because QRect::right() and
    // bottom() lie one pixel short of that.
    dc.StretchPicture({rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()}, m_sprite);
}

void CRulerItem::SetPosition(int twips)
{
    if (twips == m_position)
        return;
    // Rect() is computed from m_position, so the old place must be invalidated before the new
    // position is stored.
    if (m_ruler)
        m_ruler->InvalidateMarker(Rect());
    m_position = twips;
    if (m_ruler) {
        m_ruler->InvalidateMarker(Rect());
        if (m_tracking)
            m_ruler->ShowTrackingLine(m_position);
    }
}

// std::clamp needs ordered limits; where the maximum is below the minimum, the minimum wins.
int CRulerItem::Clamped(int twips) const { return std::clamp(twips, m_minimum, std::max(m_minimum, m_maximum)); }

void CRulerItem::TrackPosition(int twips, bool) { SetPosition(Clamped(twips)); }

void CRulerItem::SetTop(int pixels) { m_top = pixels; }

void CRulerItem::SetAlignment(Alignment alignment) { m_alignment = alignment; }

void CRulerItem::SetRuler(CRulerBar* ruler) { m_ruler = ruler; }

// Leaves the position alone: new bounds take effect at the next TrackPosition.
void CRulerItem::SetBounds(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void CRulerItem::SetSprite(const QImage& sprite) { m_sprite = sprite; }

void CRulerItem::SetTracking(bool tracking)
{
    m_tracking = tracking;
    if (!m_ruler)
        return;
    if (tracking)
        m_ruler->ShowTrackingLine(m_position);
    else
        m_ruler->HideTrackingLine();
}

// ---- CComboRulerItem ----

CComboRulerItem::CComboRulerItem(const QImage& box, const QImage& triangle, CRulerItem& linked)
    : CRulerItem(box), m_triangle(triangle), m_linked(linked)
{}

bool CComboRulerItem::HitTest(QPoint point)
{
    // The box is tested first, and a miss clears the flag, so a triangle hit moves the triangle
    // and box without the linked marker.
    m_moveLinked = CRulerItem::HitTest(point);
    return m_moveLinked || m_triangle.HitTest(point);
}

void CComboRulerItem::Draw(DeviceContext& dc) const
{
    CRulerItem::Draw(dc);
    m_triangle.Draw(dc);
}

void CComboRulerItem::SetPosition(int twips)
{
    // The shift is measured from the old m_position, so this must precede the base call: a box
    // going from 360 to 720 takes a linked marker from 0 to 360.
    if (m_moveLinked && twips != m_position) {
        // The first-line marker keeps its distance, within its own bounds.
        const int linked = m_linked.Position() + twips - m_position;
        m_linked.SetPosition(std::clamp(linked, m_linked.Minimum(), std::max(m_linked.Minimum(), m_linked.Maximum())));
    }
    CRulerItem::SetPosition(twips);
    m_triangle.SetPosition(twips);
}

void CComboRulerItem::TrackPosition(int twips, bool)
{
    if (!m_moveLinked) {
        SetPosition(Clamped(twips));
        return;
    }
    // Both markers stay within their bounds: the box stops where either would pass them.
    const int lower = m_position - std::min(m_position - m_minimum, m_linked.Position() - m_linked.Minimum());
    // With the box at 360, the linked marker at 720 and both maxima 5000, the smaller room is
    // 4280, so the box stops at 4640.
    const int upper = m_position + std::min(m_maximum - m_position, m_linked.Maximum() - m_linked.Position());
    SetPosition(std::clamp(twips, lower, std::max(lower, upper)));
}

void CComboRulerItem::SetTop(int pixels)
{
    // A triangle 8 pixels high at top 2 puts the box at 10, which Top() then returns.
    m_triangle.SetTop(pixels);
    CRulerItem::SetTop(pixels + m_triangle.Size().height());
}

void CComboRulerItem::SetAlignment(Alignment alignment)
{
    CRulerItem::SetAlignment(alignment);
    m_triangle.SetAlignment(alignment);
}

void CComboRulerItem::SetRuler(CRulerBar* ruler)
{
    CRulerItem::SetRuler(ruler);
    m_triangle.SetRuler(ruler);
}

void CComboRulerItem::SetBounds(int minimum, int maximum)
{
    CRulerItem::SetBounds(minimum, maximum);
    m_triangle.SetBounds(minimum, maximum);
}

// ---- CTabRulerItem ----

CTabRulerItem::CTabRulerItem(const QImage& sprite) : CRulerItem(sprite) { m_alignment = Alignment::LeftEdge; }

bool CTabRulerItem::HitTest(QPoint point) { return !IsFree() && CRulerItem::HitTest(point); }

void CTabRulerItem::Draw(DeviceContext& dc) const
{
    if (!IsFree())
        CRulerItem::Draw(dc);
}

void CTabRulerItem::TrackPosition(int twips, bool onRuler)
{
    // Bounds of 0 to 9000 give 0, which frees the marker; a minimum of 300 gives 300, and it stays
    // visible.
    SetPosition(onRuler ? Clamped(twips) : std::min(m_maximum, std::max(m_minimum, 0)));
}
