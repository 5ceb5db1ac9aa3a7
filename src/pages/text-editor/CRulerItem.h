// The markers of the ruler: a sprite at a position in twips from the page's left edge, within
// bounds while it is dragged, with a dotted line over the text while it is tracked. The left-indent
// marker is two parts (a box that moves the first-line marker along, and a triangle that moves
// alone); a tab marker resting at 0 is a free one, neither drawn nor hit.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class CRulerBar;
class DeviceContext;

class CRulerItem {
public:
    // Where the sprite stands against the position.
    enum class Alignment { LeftEdge, Centred, RightEdge };

    explicit CRulerItem(QImage sprite = {});
    virtual ~CRulerItem() = default;
    CRulerItem(const CRulerItem&) = delete;
    CRulerItem& operator=(const CRulerItem&) = delete;

    // A point in ruler coordinates (the page's left edge at x 0, the strip's top at y 0).
    virtual bool HitTest(QPoint point);
    virtual void Draw(DeviceContext& dc) const;
    // Moves the marker; the ruler repaints where it was and where it is.
    virtual void SetPosition(int twips);
    // Follows the mouse to a position, kept within the bounds; `onRuler` tells whether the mouse
    // is over the ruler's strip.
    virtual void TrackPosition(int twips, bool onRuler);
    virtual void SetTop(int pixels);
    virtual void SetAlignment(Alignment alignment);
    virtual void SetRuler(CRulerBar* ruler);
    virtual void SetBounds(int minimum, int maximum);
    virtual void SetSprite(const QImage& sprite);

    // While tracking, the ruler shows the dotted line over the text at the marker.
    void SetTracking(bool tracking);

    int Position() const { return m_position; }
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    int Top() const { return m_top; }
    bool IsTracking() const { return m_tracking; }
    QSize Size() const { return m_sprite.size(); }
    // The sprite's rectangle in ruler coordinates.
    QRect Rect() const;

protected:
    int Clamped(int twips) const;

    QImage m_sprite;
    int m_top = 0;
    int m_position = 0;
    Alignment m_alignment = Alignment::Centred;
    bool m_tracking = false;
    CRulerBar* m_ruler = nullptr;
    int m_minimum = 0;
    int m_maximum = 0;
};

// The left-indent marker: the box below (this marker's own sprite), which moves the linked
// first-line marker by the same distance, and the triangle above, which moves alone.
class CComboRulerItem : public CRulerItem {
public:
    CComboRulerItem(const QImage& box, const QImage& triangle, CRulerItem& linked);

    bool HitTest(QPoint point) override;
    void Draw(DeviceContext& dc) const override;
    void SetPosition(int twips) override;
    void TrackPosition(int twips, bool onRuler) override;
    void SetTop(int pixels) override;
    void SetAlignment(Alignment alignment) override;
    void SetRuler(CRulerBar* ruler) override;
    void SetBounds(int minimum, int maximum) override;

    void SetTriangleSprite(const QImage& sprite) { m_triangle.SetSprite(sprite); }
    // Whether the last hit was on the box: the first-line marker moves along.
    bool MovesLinked() const { return m_moveLinked; }
    void SetMovesLinked(bool linked) { m_moveLinked = linked; }
    const CRulerItem& Triangle() const { return m_triangle; }

private:
    CRulerItem m_triangle;
    CRulerItem& m_linked;
    bool m_moveLinked = true;
};

// A tab stop's marker; at position 0 it is free.
class CTabRulerItem : public CRulerItem {
public:
    explicit CTabRulerItem(const QImage& sprite = {});

    bool HitTest(QPoint point) override;
    void Draw(DeviceContext& dc) const override;
    // Off the ruler the marker goes to the lowest bound it may have at 0 or above: with the
    // bounds of a drag, to 0, and its tab stop goes.
    void TrackPosition(int twips, bool onRuler) override;

    bool IsFree() const { return m_position == 0; }
};
