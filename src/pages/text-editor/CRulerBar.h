// The ruler between a text editor's format bar and its text: the page with its margins, a scale
// in centimetres, the indents of the selection's paragraph (left, first line, right) and up to 32
// tab stops. The markers are dragged with the mouse, in steps of a quarter centimetre; releasing
// the mouse writes the indents and the sorted tab stops into the paragraphs of the selection. All
// positions are twips from the page's left edge, which stands over the left edge of the text area
// and moves with the text when it scrolls sideways.
#pragma once

#include "pages/text-editor/CRulerItem.h"
#include "pages/text-editor/MeasureUnit.h"

#include <QPointer>
#include <QWidget>

#include <array>

class DeviceContext;
class QTextEdit;

// The dotted line over the text at the marker being dragged, in place of a line drawn and erased
// again on the text; it lets the mouse through.
class RulerTrackingLine : public QWidget {
public:
    explicit RulerTrackingLine(QWidget* parent);

    // Shows the line at x of its own.
    void ShowAt(int x);
    int X() const { return m_x; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_x = 0;
};

class CRulerBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRulerId = 59397;
    static constexpr int kTabCount = 32;
    // The strip's height and the borders above and below it, pixels.
    static constexpr int kStripHeight = 17;
    static constexpr int kTopBorder = 4;
    static constexpr int kBottomBorder = 6;

    // The ruler of an editor's text, which must outlive it.
    CRulerBar(QTextEdit& edit, QWidget* parent);
    ~CRulerBar() override;

    // The page in twips: its width and its left and right margins.
    void SetPage(int width, int leftMargin, int rightMargin);
    void SetBottomBorder(int pixels);
    // The markers follow the paragraph of the selection, unless one is being dragged.
    void UpdateFromSelection();

    // Draws the strip, the scale, the default tab stops and the markers, in ruler coordinates
    // from the origin the context has.
    void DoPaint(DeviceContext& dc) const;

    const MeasureUnit& Unit() const { return kMeasureUnits[kRulerUnit]; }
    int PixelsPerInch() const;
    int PageWidth() const { return m_pageWidth; }
    int LeftMargin() const { return m_leftMargin; }
    int RightMargin() const { return m_rightMargin; }
    // Where the text's left edge stands in the ruler, pixels; the page's left edge stands there
    // while the text is not scrolled sideways.
    int LeftBorder() const { return m_leftBorder; }
    // How far the text is scrolled sideways, pixels, and where the page's left edge stands.
    int ScrollOffset() const;
    int Origin() const;

    CComboRulerItem& LeftIndentMarker() { return m_leftIndent; }
    CRulerItem& FirstLineMarker() { return m_firstLine; }
    CRulerItem& RightIndentMarker() { return m_rightIndent; }
    CTabRulerItem& TabMarker(int i) { return m_tabs.at(size_t(i)); }
    // The marker being dragged, or nullptr.
    const CRulerItem* SelectedMarker() const { return m_selected; }
    // The dotted line over the text while a marker is dragged.
    RulerTrackingLine* TrackingLine() const { return m_trackingLine; }

    // For the markers: repaint a rectangle in ruler coordinates; show the line over the text at a
    // position (none at 0), or hide it.
    void InvalidateMarker(const QRect& rect);
    void ShowTrackingLine(int twips);
    void HideTrackingLine();

    // A position rounded to the nearest multiple of a move.
    static int Snap(int twips, int move);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPoint ToRuler(QPoint point) const;
    int ToPixels(int twips) const;
    // Whether a point of the ruler lies on the strip between the margins.
    bool OnStrip(QPoint point) const;
    void MoveTo(QPoint point);
    void WriteParagraphs();
    void MakeSprites();
    int EditLeftEdge() const;

    QTextEdit& m_edit;
    int m_pageWidth = 0;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    int m_leftBorder = 0;
    int m_bottomBorder = kBottomBorder;
    CRulerItem m_firstLine;
    CComboRulerItem m_leftIndent;
    CRulerItem m_rightIndent;
    std::array<CTabRulerItem, kTabCount> m_tabs;
    CRulerItem* m_selected = nullptr;
    // The press picked up a marker that moves only when the mouse does.
    QPoint m_pressedAt;
    bool m_moved = false;
    QPointer<RulerTrackingLine> m_trackingLine;
};
