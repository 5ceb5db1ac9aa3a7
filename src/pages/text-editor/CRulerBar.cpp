/*
 * Shows a paragraph's indents and tab stops as markers over a drawn page and writes them back
 * after a drag. At idle passes UpdateFromSelection reads the paragraph into the markers; a press
 * selects one marker, moves go through MoveTo, and the release calls WriteParagraphs and reads the
 * paragraph again. While a marker is selected, the markers hold the truth and reading is
 * suspended. Markers are kept in twips from the page's left edge, whereas paragraphs count from
 * the margins, so both directions convert by the same margins. Origin ties these positions to
 * pixels, and drawing and hit testing both rely on it.
 */
#include "pages/text-editor/CRulerBar.h"

#include "pages/text-editor/RulerSprites.h"
#include "pages/text-editor/TextSelectionFormat.h"
#include "platform/services/ColorRef.h"
#include "platform/services/MulDiv.h"
#include "platform/services/ReportedCall.h"
#include "platform/gui/desktop/IdleUpdates.h"
#include "platform/gui/device-context/PainterDeviceContext.h"
#include "platform/gui/rich-text/RichTextFormats.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using RichTextFormats::kTwipsPerInch;

// Tops of the markers in the ruler, pixels.
constexpr int kLeftIndentTop = 9;
constexpr int kFirstLineTop = -1;
constexpr int kRightIndentTop = 9;
constexpr int kTabTop = 8;
// The strip: its frame's height, the page's white from 2 to 15, the margins' grey from 2 to 13,
// and two lines under it.
constexpr int kFrameHeight = 15;
constexpr int kPageTop = 2;
constexpr int kPageBottom = 15;
constexpr int kMarginBottom = 13;
constexpr int kShadowLineY = 18;
constexpr int kHighlightLineY = 20;
// The scale: ticks centred on y 8, 2 pixels long at small divisions and 5 at medium ones, the
// numbers 8 pixels high.
constexpr int kScaleMiddle = 8;
constexpr int kSmallTick = 2;
constexpr int kMediumTick = 5;
constexpr int kLabelHeight = 8;
// The default tab stops' marks, from y 16 to 18.
constexpr int kDefaultTabTop = 16;
constexpr int kDefaultTabBottom = 18;

ColorRef RefOf(const QColor& colour) { return Rgb(colour.red(), colour.green(), colour.blue()); }

} // namespace

RulerTrackingLine::RulerTrackingLine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RulerTrackingLine"));
    // The line's widget covers the whole text area, not just the dots, so it would otherwise
    // swallow the clicks meant for the text.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void RulerTrackingLine::ShowAt(int x)
{
    m_x = x;
    show();
    // Puts the line above the other children of the text editor, among them the viewport that
    // shows the text.
    raise();
    update();
}

void RulerTrackingLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A width of 0 gives a pen one pixel wide whatever the painter's scale.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DotLine));
    painter.drawLine(m_x, 0, m_x, height());
}

// The left indent's marker is given the first line's, which is why m_firstLine is declared before
// it in the class. The images are empty until MakeSprites fills them.
CRulerBar::CRulerBar(QTextEdit& edit, QWidget* parent)
    : QWidget(parent), m_edit(edit), m_leftIndent(QImage(), QImage(), m_firstLine),
      m_trackingLine(new RulerTrackingLine(&edit))
{
    setObjectName(QStringLiteral("Ruler"));
    setProperty("controlId", kRulerId);
    setCursor(Qt::ArrowCursor);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_leftIndent.SetRuler(this);
    m_firstLine.SetRuler(this);
    m_rightIndent.SetRuler(this);
    m_leftIndent.SetTop(kLeftIndentTop);
    m_firstLine.SetTop(kFirstLineTop);
    m_rightIndent.SetTop(kRightIndentTop);
    for (CTabRulerItem& tab : m_tabs) {
        tab.SetRuler(this);
        tab.SetTop(kTabTop);
    }
    MakeSprites();

    // The page's strip follows the text when it scrolls sideways.
    connect(edit.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
    // The markers follow the selection at the program's idle passes.
    connect(&IdleUpdates::Instance(), &IdleUpdates::Idle, this, [this] {
        if (isVisible())
            RunReported([&] { UpdateFromSelection(); });
    });
}

// The pointer turns null by itself when the text takes the line down with it, and deleting null
// does nothing.
CRulerBar::~CRulerBar()
{
    // The line is the text's child; the text may be gone already.
    delete m_trackingLine.data();
}

void CRulerBar::MakeSprites()
{
    const QPalette& colours = palette();
    m_leftIndent.SetSprite(RulerSprites::Box(colours));
    m_leftIndent.SetTriangleSprite(RulerSprites::Triangle(colours));
    m_firstLine.SetSprite(RulerSprites::FirstLine(colours));
    m_rightIndent.SetSprite(RulerSprites::Triangle(colours));
    const QImage tab = RulerSprites::Tab(colours);
    for (CTabRulerItem& marker : m_tabs)
        marker.SetSprite(tab);
    // The triangle stands on top of the box.
    m_leftIndent.SetTop(kLeftIndentTop);
}

void CRulerBar::changeEvent(QEvent* event)
{
    // The sprites are drawn in the palette's colours, so a new palette needs new images, not just
    // a repaint.
    if (event->type() == QEvent::PaletteChange) {
        MakeSprites();
        update();
    }
    QWidget::changeEvent(event);
}

void CRulerBar::SetPage(int width, int leftMargin, int rightMargin)
{
    m_pageWidth = width;
    m_leftMargin = leftMargin;
    m_rightMargin = rightMargin;
    update();
}

void CRulerBar::SetBottomBorder(int pixels)
{
    m_bottomBorder = pixels;
    updateGeometry();
}

// With the default bottom border the height is 4 + 17 + 6 = 27 pixels.
QSize CRulerBar::sizeHint() const { return {QWidget::sizeHint().width(), kTopBorder + kStripHeight + m_bottomBorder}; }

int CRulerBar::PixelsPerInch() const { return logicalDpiX(); }

int CRulerBar::ToPixels(int twips) const { return MulDiv(twips, PixelsPerInch(), kTwipsPerInch); }

QPoint CRulerBar::ToRuler(QPoint point) const { return {point.x() - Origin(), point.y() - kTopBorder}; }

int CRulerBar::ScrollOffset() const { return m_edit.horizontalScrollBar()->value(); }

// With the text's edge at pixel 10 and the text scrolled by 30, the page begins at -20, to the
// left of the ruler's own edge.
int CRulerBar::Origin() const { return m_leftBorder - ScrollOffset(); }

// Adds half a step and rounds down: with a step of 100, 149 gives 100 and 150 gives 200. Rounding
// down instead of cutting off keeps this right below zero, where -60 gives -100 and not 0. A step
// of 0 or less leaves the position as it is.
int CRulerBar::Snap(int twips, int move)
{
    if (move <= 0)
        return twips;
    return int(std::floor((twips + move / 2.0) / move)) * move;
}

int CRulerBar::EditLeftEdge() const
{
    // The ruler and the text are not inside one another, so both are mapped to the window they
    // share and the difference is taken there.
    const QWidget* top = window();
    return m_edit.mapTo(top, m_edit.contentsRect().topLeft()).x() - mapTo(top, QPoint()).x();
}

// ---- Following the selection ----

void CRulerBar::UpdateFromSelection()
{
    // Idle passes may come during a drag; without this they would put the dragged marker back to
    // the paragraph's old value.
    if (m_selected)
        return;
    const QTextDocument& document = *m_edit.document();
    const qreal dpi = RichTextFormats::TextResolution(document).x();
    const auto twips = [dpi](qreal length) { return RichTextFormats::LayoutToTwips(length, dpi); };
    // When several paragraphs are selected, the markers show the first of them.
    const QTextBlockFormat paragraph = document.findBlock(m_edit.textCursor().selectionStart()).blockFormat();
    m_leftIndent.SetPosition(m_leftMargin + twips(paragraph.leftMargin()));
    // With a margin of 1000, an indent of 500 and a first line of -200, the markers stand at 1500
    // and 1300. The two lengths are rounded separately, so that the difference of the markers is
    // the first-line indent in whole twips again when it is written.
    m_firstLine.SetPosition(m_leftMargin + twips(paragraph.leftMargin()) + twips(paragraph.textIndent()));
    m_rightIndent.SetPosition(m_pageWidth - m_rightMargin - twips(paragraph.rightMargin()));
    const QList<QTextOption::Tab> tabs = RichTextFormats::TabStops(paragraph);
    // Tab positions are already twips here, unlike the indents. Markers without a stop go to 0,
    // which WriteParagraphs leaves out.
    for (int i = 0; i < kTabCount; ++i)
        m_tabs[size_t(i)].SetPosition(i < tabs.size() ? m_leftMargin + qRound(tabs[i].position) : 0);

    // The text's edge can shift with the layout around it, so it is measured at each update and
    // the ruler is redrawn only when it has moved.
    if (const int left = EditLeftEdge(); left != m_leftBorder) {
        m_leftBorder = left;
        update();
    }
}

// ---- Dragging ----

void CRulerBar::mousePressEvent(QMouseEvent* event)
{
    // A second press during a drag is passed on, so that it cannot swap the marker under the
    // mouse.
    if (event->button() != Qt::LeftButton || m_selected) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = ToRuler(event->position().toPoint());
    // The first marker hit wins: the left indent, the first line, the right indent, then the tabs
    // by their place in the array. Where markers overlap, an indent is therefore picked up before
    // a tab.
    CRulerItem* hit = nullptr;
    if (m_leftIndent.HitTest(point))
        hit = &m_leftIndent;
    else if (m_firstLine.HitTest(point))
        hit = &m_firstLine;
    else if (m_rightIndent.HitTest(point))
        hit = &m_rightIndent;
    for (CTabRulerItem& tab : m_tabs) {
        if (!hit && tab.HitTest(point))
            hit = &tab;
    }
    // A click on an empty spot makes a tab stop there with a free marker, when there is one.
    bool newTab = false;
    if (!hit) {
        // With all the tab markers in use, a click on an empty spot does nothing.
        const auto free = std::find_if(m_tabs.begin(), m_tabs.end(), [](const CTabRulerItem& t) { return t.IsFree(); });
        if (free == m_tabs.end())
            return;
        hit = &*free;
        newTab = true;
    }

    const int textRight = m_pageWidth - m_rightMargin;
    // The limits are set from where the markers stand at the press. The left markers may range
    // from the margin to the right indent, and the right indent starts at the further of the two
    // left ones: with those at 1500 and 1300, it gets 1500 as its lower limit.
    m_leftIndent.SetBounds(m_leftMargin, m_rightIndent.Position());
    m_firstLine.SetBounds(m_leftMargin, m_rightIndent.Position());
    m_rightIndent.SetBounds(std::max(m_leftIndent.Position(), m_firstLine.Position()), textRight);
    for (CTabRulerItem& tab : m_tabs)
        tab.SetBounds(0, textRight + m_leftMargin);

    m_selected = hit;
    m_pressedAt = event->position().toPoint();
    // A new tab counts as moved from the start, so that releasing the mouse on the same spot still
    // places it.
    m_moved = newTab;
    m_selected->SetTracking(true);
    // A marker picked up stays where it is until the mouse moves; a new tab goes where it was made.
    if (newTab)
        MoveTo(m_pressedAt);
}

void CRulerBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_selected)
        return;
    const QPoint point = event->position().toPoint();
    // Once the mouse has left the pressed point the flag stays set, so going back there moves the
    // marker too. A mere click never gets to MoveTo, which would round the marker's position to a
    // step.
    if (point != m_pressedAt)
        m_moved = true;
    if (m_moved)
        MoveTo(point);
}

void CRulerBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_selected || event->button() != Qt::LeftButton)
        return;
    // The release is treated as a last move, so that the marker lands where the button was let go.
    mouseMoveEvent(event);
    m_selected->SetTracking(false);
    RunReported([&] { WriteParagraphs(); });
    // Cleared only after the writing, so that no update overwrites the markers before they are
    // read. The update that follows shows what the paragraph really holds, also when the writing
    // failed.
    m_selected = nullptr;
    UpdateFromSelection();
}

bool CRulerBar::OnStrip(QPoint point) const
{
    // Both margins belong to the strip, but its lower edge does not: y runs from 0 to 16.
    return point.x() >= ToPixels(m_leftMargin) && point.x() <= ToPixels(m_pageWidth - m_rightMargin)
           && point.y() >= 0 && point.y() < kStripHeight;
}

void CRulerBar::MoveTo(QPoint point)
{
    const QPoint ruler = ToRuler(point);
    // Pixel 50 at 96 pixels an inch is 750 twips, which a step of 100 would round to 800.
    const int twips = Snap(MulDiv(ruler.x(), kTwipsPerInch, PixelsPerInch()), Unit().minimumMove);
    m_selected->TrackPosition(twips, OnStrip(ruler));
    // Repaints at once instead of waiting for the event loop, so that the marker keeps up with the
    // mouse.
    repaint();
}

void CRulerBar::WriteParagraphs()
{
    // The tab markers in order of their positions, so that the moved ones repaint.
    std::vector<int> positions;
    // Free markers are included with their 0 and come first after the sorting.
    for (const CTabRulerItem& tab : m_tabs)
        positions.push_back(tab.Position());
    std::sort(positions.begin(), positions.end());
    for (int i = 0; i < kTabCount; ++i)
        m_tabs[size_t(i)].SetPosition(positions[size_t(i)]);
    // Each position once; none at the margin or before it.
    std::vector<int> tabs;
    // Starting from 0 skips the free markers. With a margin of 1000, the positions 0, 900, 1500,
    // 1500, 2000 give the stops 500 and 1000.
    int previous = 0;
    for (const int position : positions) {
        if (position != previous && position > m_leftMargin)
            tabs.push_back(position - m_leftMargin);
        previous = position;
    }
    // The reverse of UpdateFromSelection: markers at 1500 and 1300 with a margin of 1000 give an
    // indent of 500 and a first line of -200, a hanging indent.
    const int left = m_leftIndent.Position() - m_leftMargin;
    const int indent = m_firstLine.Position() - m_leftIndent.Position();
    const int right = m_pageWidth - m_rightMargin - m_rightIndent.Position();

    // Only what differs is written, so that a paragraph keeps its own lengths and tab kinds.
    QTextDocument& document = *m_edit.document();
    const QPointF resolution = RichTextFormats::TextResolution(document);
    const qreal dpi = resolution.x();
    const auto twips = [dpi](qreal length) { return RichTextFormats::LayoutToTwips(length, dpi); };
    const auto layout = [dpi](int length) { return RichTextFormats::TwipsToLayout(length, dpi); };
    // A cursor of its own does the writing, so the user's selection in the editor is not moved.
    QTextCursor cursor(&document);
    bool editing = false;
    for (const QTextBlock& block : SelectedBlocks(m_edit.textCursor())) {
        const QTextBlockFormat before = block.blockFormat();
        QTextBlockFormat format = before;
        // Compared in whole twips, because a layout length is fractional and would seldom equal a
        // converted one exactly.
        if (twips(format.leftMargin()) != left)
            format.setLeftMargin(layout(left));
        if (twips(format.textIndent()) != indent)
            format.setTextIndent(layout(indent));
        if (twips(format.rightMargin()) != right)
            format.setRightMargin(layout(right));
        const QList<QTextOption::Tab> had = RichTextFormats::TabStops(format);
        // Kept in the paragraph's own order, so that a place in this list is also the place of the
        // full tab in `had`. The sorted copy without duplicates serves only for the comparison
        // with the new stops.
        std::vector<int> hadTwips;
        for (const QTextOption::Tab& tab : had)
            hadTwips.push_back(qRound(tab.position));
        std::vector<int> hadStops = hadTwips;
        std::sort(hadStops.begin(), hadStops.end());
        hadStops.erase(std::unique(hadStops.begin(), hadStops.end()), hadStops.end());
        QList<QTextOption::Tab> next = had;
        if (hadStops != tabs) {
            next.clear();
            for (const int tab : tabs) {
                const auto kept = std::find(hadTwips.begin(), hadTwips.end(), tab);
                // A stop still at its old position keeps its kind; any other becomes a left tab.
                // If 500 and 1000 become 500 and 1200, the first is copied and the second is made
                // new.
                next.append(kept != hadTwips.end() ? had[kept - hadTwips.begin()] : QTextOption::Tab(tab, QTextOption::LeftTab));
            }
        }
        // The stops are laid out for the indents, which may have moved.
        RichTextFormats::SetTabStops(format, next, resolution);
        // An unchanged paragraph is passed over, so a drag that changes nothing leaves no undo
        // step.
        if (format == before)
            continue;
        // The exchange returns the old value, so the edit block is opened once, at the first
        // paragraph that changes. All the paragraphs are then undone in one step.
        if (!std::exchange(editing, true))
            cursor.beginEditBlock();
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    if (editing)
        cursor.endEditBlock();
}

// ---- Drawing ----

void CRulerBar::InvalidateMarker(const QRect& rect)
{
    if (!rect.isEmpty())
        update(rect.translated(Origin(), kTopBorder));
}

void CRulerBar::ShowTrackingLine(int twips)
{
    RulerTrackingLine* line = m_trackingLine;
    if (!line)
        return;
    if (twips == 0) {
        line->hide();
        return;
    }
    // Over the text area, the page's margins included, up to the scroll bar.
    QRect area = m_edit.contentsRect();
    if (const QScrollBar* bar = m_edit.verticalScrollBar(); bar->isVisible())
        area.setRight(area.right() - bar->width());
    // The line is a child of the text editor, so the area is used in the editor's coordinates as
    // it is. It must be set before the mapping below, which depends on where the line's widget
    // stands.
    line->setGeometry(area);
    const QWidget* top = window();
    const int x = mapTo(top, QPoint(Origin() + ToPixels(twips), 0)).x() - line->mapTo(top, QPoint()).x();
    line->ShowAt(x);
}

void CRulerBar::HideTrackingLine()
{
    if (m_trackingLine)
        m_trackingLine->hide();
}

void CRulerBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The page scrolls with the text, within the text's edges.
    painter.setClipRect(QRect(m_leftBorder, 0, width() - m_leftBorder, height()));
    PainterDeviceContext dc(painter);
    // From here on x 0 is the page's left edge and y 0 the top of the strip, as DoPaint expects.
    dc.SetViewportOrg(Origin(), kTopBorder);
    DoPaint(dc);
}

void CRulerBar::DoPaint(DeviceContext& dc) const
{
    // There is nothing to draw until SetPage has given the page a width.
    if (m_pageWidth <= 0)
        return;
    const QPalette& colours = palette();
    const ColorRef shadow = RefOf(colours.color(QPalette::Dark));
    const ColorRef highlight = RefOf(colours.color(QPalette::Light));
    const ColorRef text = RefOf(colours.color(QPalette::WindowText));
    const int page = ToPixels(m_pageWidth);
    const int left = ToPixels(m_leftMargin);
    const int right = ToPixels(m_pageWidth - m_rightMargin);

    // The strip: the page sunk into the bar, white between the margins, grey in them.
    {
        ScopedPen pen(dc, Pen::Simple(PenStyle::Solid, 0, shadow));
        dc.Polyline({{0, kFrameHeight}, {0, 0}, {page, 0}});
        dc.SelectPen(Pen::Simple(PenStyle::Solid, 0, highlight));
        dc.Polyline({{page, 0}, {page, kFrameHeight}, {0, kFrameHeight}});
    }
    dc.FillRect({left, kPageTop, right, kPageBottom}, Brush::Solid(RefOf(colours.color(QPalette::Base))));
    const Brush margin = Brush::Solid(RefOf(colours.color(QPalette::Button)));
    // Column 0 belongs to the frame, so the grey starts at 1 and a margin of one pixel or less has
    // no room for it.
    if (left > 1)
        dc.FillRect({1, kPageTop, left, kMarginBottom}, margin);
    if (right < page - 1)
        dc.FillRect({right, kPageTop, page - 1, kMarginBottom}, margin);
    {
        ScopedPen pen(dc, Pen::Simple(PenStyle::Solid, 0, shadow));
        dc.MoveTo(0, kShadowLineY);
        dc.LineTo(page, kShadowLineY);
        dc.SelectPen(Pen::Simple(PenStyle::Solid, 0, highlight));
        dc.MoveTo(0, kHighlightLineY);
        dc.LineTo(page, kHighlightLineY);
    }

    // The scale, counted from the left margin; none where the right margin begins.
    const MeasureUnit& unit = Unit();
    LogFont label;
    label.height = -kLabelHeight;
    label.faceName = QApplication::font().family();
    ScopedFont font(dc, Font(label));
    ScopedPen pen(dc, Pen::Simple(PenStyle::Solid, 0, text));
    ScopedTextColor textColour(dc, text);
    const BkMode background = dc.SetBkMode(BkMode::Transparent);
    ScopedTextAlign align(dc, TextAlign::Center | TextAlign::Top);
    const int labelTop = kScaleMiddle - dc.GetTextMetrics().height / 2;
    const int textWidth = m_pageWidth - m_rightMargin - m_leftMargin;
    // Steps through the page in twips from the left margin, beginning one division in, so the
    // margin itself gets no mark. The small division must be above 0 or the loop would not end.
    // With divisions of 100, 500 and 1000, 300 gets a short tick, 500 a longer one and 1000 a
    // number.
    for (int p = unit.smallDivision; p <= m_pageWidth - m_leftMargin; p += unit.smallDivision) {
        if (p == textWidth)
            continue;
        const int x = ToPixels(m_leftMargin + p);
        if (p % unit.largeDivision == 0) {
            dc.TextOut(x, labelTop, QString::number(p / unit.twipsPerUnit));
        } else {
            const int tick = p % unit.mediumDivision == 0 ? kMediumTick : kSmallTick;
            // A tick of 5 runs from y 6 to 11 and one of 2 from 7 to 9, both around y 8.
            dc.MoveTo(x, kScaleMiddle - tick / 2);
            dc.LineTo(x, kScaleMiddle - tick / 2 + tick);
        }
    }
    // The text background mode is put back by hand, as it has no scoped object like the font and
    // the pen.
    dc.SetBkMode(background);

    // The tab stops, then the default ones after the last of them.
    int lastTab = 0;
    for (const CTabRulerItem& tab : m_tabs) {
        tab.Draw(dc);
        lastTab = std::max(lastTab, tab.Position());
    }
    dc.SelectPen(Pen::Simple(PenStyle::Solid, 0, shadow));
    for (int p = RichTextFormats::kDefaultTabTwips; p < textWidth; p += RichTextFormats::kDefaultTabTwips) {
        // Tab markers count from the page's edge and default stops from the margin, so the margin
        // is added first. If the default stops were 700 apart, a margin of 1000 and a last tab at
        // 2500 would skip those at 1700 and 2400 and draw from 3100 on.
        if (m_leftMargin + p <= lastTab)
            continue;
        const int x = ToPixels(m_leftMargin + p);
        dc.MoveTo(x, kDefaultTabTop);
        dc.LineTo(x, kDefaultTabBottom);
    }

    // Drawn last, so that the indents lie over the scale and the tab stops.
    m_leftIndent.Draw(dc);
    m_firstLine.Draw(dc);
    m_rightIndent.Draw(dc);
}
