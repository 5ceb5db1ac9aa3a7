// The edit view's window: painting, sizing, the two scroll bars, focus and the caret.
#include "view/CVelmaroView.h"

#include "dialogs/base/CommandIds.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "platform/services/ReportedCall.h"
#include "platform/gui/device-context/InformationContext.h"
#include "platform/gui/device-context/PainterDeviceContext.h"
#include "render/layout/PageUnits.h"
#include "render/tablature/UnshownTabNotes.h"
#include "view/drawing/EditWindowDrawing.h"
#include "view/hosts/ViewShell.h"
#include "view/input/CaretLedgers.h"
#include "view/input/ViewCaret.h"

#include <QAbstractSlider>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <exception>
#include <span>

#include <algorithm>
#include <cstdlib>

namespace {
// A paint skipped while painting is suspended is tried again after this many milliseconds.
constexpr int kSuspendedPaintRetry = 20;
// The grey around the page in page editing mode.
const QColor kPageSurround(0x80, 0x80, 0x80);
// Page scrolling by a line moves this many pixels.
constexpr int kPageLineStep = 10;
// The caret: its height is a fifth of the tablature pitch; a caret past the last column stands 1.3
// pitches to the right.
constexpr double kCaretHeightFactor = PageUnits::kTabPitchOfFontHeight / 5;
constexpr double kCaretPastLastColumn = 1.3;
// The caret rectangle lies a fifth of the screen step inside the client area.
constexpr int kCaretRectDivisor = 5;

// A DcRect ends just before its right and bottom edges, while QRect's corner points lie inside it.
// Left 0 and right 10 thus give the pixels 0 to 9, a width of 10.
QRect ToQRect(const DcRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }
} // namespace

// ---- Painting ----

bool CVelmaroView::viewportEvent(QEvent* event)
{
    // The paint is finished here and not passed on, so the base class sends no paintEvent after
    // it.
    if (event->type() == QEvent::Paint) {
        RunReported([&] { OnPaint(static_cast<QPaintEvent*>(event)); });
        return true;
    }
    // The cursor follows the pointer; the move goes on to the mouse handling.
    if (event->type() == QEvent::MouseMove)
        RunReported([&] { OnSetCursor(static_cast<QMouseEvent*>(event)->position().toPoint()); });
    else if (event->type() == QEvent::Enter)
        RunReported([&] { OnSetCursor(static_cast<QEnterEvent*>(event)->position().toPoint()); });
    return QAbstractScrollArea::viewportEvent(event);
}

// Paints in layers: the background, the drawing, then rubber band, ledger lines and caret. What
// must not happen while a painter is open, such as showing messages or placing child windows, is
// queued and runs after the event has returned.
void CVelmaroView::OnPaint(QPaintEvent* event)
{
    if (!Document)
        return;
    // A view without its spacing unit waits for the layout, unless the document has no section
    // to lay out.
    const bool awaitsLayout = ViewSpacingUnit.Unit == 0 && Document->GetLastSectionIndex() >= 0;
    // The background is painted even while suspended, so the window never shows stale content. An
    // embedded view is not held back by the suspension and draws at once.
    const bool suspended = TabsRebuilding || LayoutBusy || awaitsLayout || ViewShell::Instance().PaintingSuspended();
    QPainter painter(viewport());
    PaintBackground(painter, event->rect());
    if (suspended && !IsEmbedded()) {
        // The window stays to be painted: it is painted once the suspension ends.
        QTimer::singleShot(kSuspendedPaintRetry, this, [this] { viewport()->update(); });
        return;
    }
    if (!SelectSection(EditCaret.Section))
        return;
    try {
        PainterDeviceContext dc(painter);
        OnPrepareDC(dc);
        // ClientDC sets up its context in the same two steps. They must agree, or positions
        // converted there, such as the caret's, would miss what is drawn here.
        if (PageMode)
            dc.OffsetViewportOrg(0, -ScrollY);
        // As a window's paint context, the drawing is clipped to what the paint renews.
        dc.SelectClipRgn(event->region());
        OnDraw(dc);
        m_paintFailed = false;
    } catch (...) {
        // Reported once the paint is over, and once until a paint succeeds again.
        if (!m_paintFailed)
            QMetaObject::invokeMethod(this, [failure = std::current_exception()] {
                // The exception is kept in the lambda because the catch block is long over when
                // the queued call runs; throwing it again lets RunReported handle it like any
                // other.
                RunReported([&] { std::rethrow_exception(failure); });
            }, Qt::QueuedConnection);
        m_paintFailed = true;
    }
    // These lie on top of the music and are painted even when the drawing has failed.
    PaintRubberBand(painter);
    m_ledgers->Paint(painter);
    m_caret->Paint(painter);
    if (!m_paintMessages.IsEmpty())
        QMetaObject::invokeMethod(this, [this] { m_paintMessages.ShowAll(); }, Qt::QueuedConnection);
    // The flag keeps repeated paints from queuing a second call while one is still waiting.
    if (!m_windowsPending
        && (!PendingOverlays.empty() || !OverlayWindows.IsEmpty() || PendingLyrics.pending || PendingScrollBars)) {
        m_windowsPending = true;
        QMetaObject::invokeMethod(this, [this] { RunReported([&] { ApplyPendingWindows(); }); },
                                  Qt::QueuedConnection);
    }
}

// Works out which parts of the clip get which brush, without painting, and returns areas that do
// not overlap. An empty list means that nothing is to be filled.
std::vector<BackgroundFill> CVelmaroView::BackgroundFills(const QRect& clip) const
{
    // Without a document, or for an embedded one, the window's own erasing stays.
    if (!Document || IsEmbedded())
        return {};
    QRect area = clip;
    // In this state the fill is held to the caret rectangle, and the rest of the clip keeps its
    // pixels.
    const bool caretRectOnly = PageMode && LimitEraseToCaretRect != 0;
    if (caretRectOnly)
        area &= ToQRect(CaretRect);
    if (area.isEmpty())
        return {};
    // Without a spacing unit there is no layout and so no page to tell from its surround: the
    // whole area turns grey in either mode.
    if (ViewSpacingUnit.Unit == 0)
        return {{QRegion(area), QBrush(kPageSurround)}};

    const QBrush paper = PaperBrush();
    if (!PageMode || caretRectOnly)
        return {{QRegion(area), paper}};
    // The page's own rectangle: the caret rectangle grown back by its inset.
    const int inset = ScreenStep / kCaretRectDivisor;
    // ResetCaretRect takes off the same inset, so the two must use one divisor. With a ScreenStep
    // of 20 the inset is 4: a page from 0 to 800 has a caret rectangle from 4 to 796, which grows
    // back to 0 to 800 here.
    const QRect page = ToQRect(CaretRect).adjusted(-inset, -inset, inset, inset) & area;
    std::vector<BackgroundFill> fills;
    const QRegion surround = QRegion(area).subtracted(QRegion(page));
    if (!surround.isEmpty())
        fills.push_back({surround, QBrush(kPageSurround)});
    if (!page.isEmpty())
        fills.push_back({QRegion(page), paper});
    return fills;
}

void CVelmaroView::PaintBackground(QPainter& painter, const QRect& area) const
{
    for (const BackgroundFill& fill : BackgroundFills(area)) {
        for (const QRect& rect : fill.area)
            painter.fillRect(rect, fill.brush);
    }
}

// Draws the view's content into the given context and collects messages about notes not shown.
// They are only collected, because this runs inside a paint; OnPaint queues their display.
void CVelmaroView::OnDraw(DeviceContext& dc)
{
    if (!Document || !CurrentSection)
        return;
    EditWindowDrawing(*this, dc).Draw();
    if (!ContinuoMarker.isEmpty()) {
        // Inverting draws the marker from the pixels beneath it, so it has to come after the
        // music. The former raster mode returns at the end of this block.
        const ScopedSelection<&DeviceContext::SetROP2> invert(dc, RasterOp::Not);
        dc.Polygon(std::span<const QPoint>(ContinuoMarker.constData(), ContinuoMarker.size()));
    }
    if (PageMode && !PreviewActive)
        DrawPage(dc);
    TellUnshownNotes();
}

void CVelmaroView::TellUnshownNotes()
{
    // Scroll mode asks about the caret's section alone, page mode about each section with a line
    // on the page, named once however many lines it has. A preview in page mode asks about none.
    std::vector<int> sections;
    if (!PageMode) {
        sections.push_back(EditCaret.Section);
    } else if (!PreviewActive) {
        for (int i = 0; i < PageLineTable.LineCount; ++i) {
            const int section = PageLineTable.Lines[size_t(i)].Section;
            if (std::find(sections.begin(), sections.end(), section) == sections.end())
                sections.push_back(section);
        }
    }
    for (const int index : sections) {
        // The line table is kept apart from the document, so an index the document does not have
        // is passed over.
        if (index < 0 || index > Document->GetLastSectionIndex())
            continue;
        for (const QString& text : UnshownTabNotes::Tell(Document->GetSection(index)))
            m_paintMessages.Add(text);
    }
}

// Gives a context for measuring and converting outside a paint. It holds the scroll position of
// the moment it was made, so one made before a scroll converts wrongly afterwards.
std::unique_ptr<InformationContext> CVelmaroView::ClientDC()
{
    DeviceInfo device;
    device.dpiX = LogPixelsX;
    device.dpiY = LogPixelsY;
    device.pixels = viewport()->size();
    device.physicalPixels = device.pixels;
    auto dc = std::make_unique<InformationContext>(device);
    OnPrepareDC(*dc);
    if (PageMode)
        dc->OffsetViewportOrg(0, -ScrollY);
    return dc;
}

QRect CVelmaroView::ToDevice(DeviceContext& dc, const DcRect& logical) const
{
    // The corners are put in order in case the mapping turns an axis round. As QRect counts its
    // second corner in, the result takes in the pixel at the right and bottom edges too.
    return QRect(dc.LPtoDP(QPoint(logical.left, logical.top)), dc.LPtoDP(QPoint(logical.right, logical.bottom)))
        .normalized();
}

// repaint() has painted by the time it returns, unlike update(). OnHScroll relies on this when it
// reads the line's LastMeasure right after the call.
void CVelmaroView::RedrawAll() { viewport()->repaint(); }

void CVelmaroView::RedrawNow(const QRect& area)
{
    if (!area.isEmpty())
        viewport()->repaint(area);
}

// ---- Size and scroll bars ----

void CVelmaroView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    RunReported([&] { OnSize(); });
}

void CVelmaroView::OnSize()
{
    // Nothing can be placed before the layout has set a spacing unit.
    if (ViewSpacingUnit.Unit < 1)
        return;
    const QRect client = viewport()->rect();
    if (!PageMode) {
        const std::unique_ptr<InformationContext> dc = ClientDC();
        const QPoint topLeft = dc->DPtoLP(client.topLeft());
        // QRect's right() and bottom() are the last pixels inside, so one is added to get the edge
        // itself.
        const QPoint bottomRight = dc->DPtoLP(QPoint(client.right() + 1, client.bottom() + 1));
        ClientRect = {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
        ClientBottomY = bottomRight.y();
        // The right edge on the spacing grid, one unit past the window's edge.
        const int base = ViewSpacingUnit.Base;
        // With the edge at 1000, OriginX 0, PageLeftX 10 and a base of 8, the remainder of 990 is
        // 6, and 1000 + 8 - 6 gives 1002, which is 124 bases right of PageLeftX. An edge already
        // on the grid moves on by a whole base.
        PageRightX = bottomRight.x() - OriginX + base - ((bottomRight.x() - OriginX - PageLeftX) % base);
        return;
    }
    // The editor goes before the page is fitted anew. Deleting is harmless when none is open.
    delete LyricsEditor.data();
    FitPageToWindow();
}

// Fits the bar to a page of the given height. A range of 2000 with 600 visible scrolls from 0 to
// 1400; a page that fits gives a maximum of 0 and brings ScrollY back to 0. The signals are
// blocked so that setting the bar does not count as scrolling, and no pixels are moved here.
void CVelmaroView::SetPageScrollBar(int range, int pageSize)
{
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker blocker(bar);
    bar->setRange(0, std::max(range - pageSize, 0));
    bar->setPageStep(std::max(pageSize, 1));
    bar->setSingleStep(kPageLineStep);
    ScrollY = std::clamp(ScrollY, 0, bar->maximum());
    bar->setValue(ScrollY);
}

// Sets ScrollY, the bar and the pixels together. ScrollY has to be set before the viewport
// scrolls, because painting the uncovered strip reads it. CaretRect also depends on ScrollY, so
// callers follow up with ResetCaretRect.
void CVelmaroView::ScrollPageTo(int position)
{
    QScrollBar* bar = verticalScrollBar();
    position = std::clamp(position, bar->minimum(), bar->maximum());
    const int delta = position - ScrollY;
    ScrollY = position;
    {
        const QSignalBlocker blocker(bar);
        bar->setValue(position);
    }
    if (delta != 0)
        viewport()->scroll(0, -delta);
}

void CVelmaroView::SyncScrollBars()
{
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    // Page mode has no sideways scrolling, and its vertical bar is set by SetPageScrollBar
    // instead.
    if (PageMode || !CurrentSection) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return;
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QSignalBlocker verticalBlocker(vertical);
    const QSignalBlocker horizontalBlocker(horizontal);
    // Scroll mode moves between staves and measures, one step each.
    vertical->setRange(0, LastStaffIndex);
    vertical->setPageStep(1);
    vertical->setSingleStep(1);
    vertical->setValue(EditCaret.Staff);
    // A last index below 0, in a section without measures, becomes an empty range at 0.
    horizontal->setRange(0, std::max(CurrentSection->GetLastBarIndex(), 0));
    horizontal->setPageStep(1);
    horizontal->setSingleStep(1);
    horizontal->setValue(std::max(CurrentPageLine->FirstMeasure, 0));
}

// In scroll mode the vertical bar moves the caret from staff to staff through the view's own
// commands, so their enabling rules hold here too. In page mode it moves the page by pixels.
void CVelmaroView::OnVScroll(int action, int position)
{
    if (LyricsEditor || !IsLaidOut())
        return;
    if (!PageMode) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
        case QAbstractSlider::SliderPageStepAdd:
        case QAbstractSlider::SliderToMaximum: OnCmdMsg(ID_VIEW_NEXT_STAFF); break;
        case QAbstractSlider::SliderSingleStepSub:
        case QAbstractSlider::SliderPageStepSub:
        case QAbstractSlider::SliderToMinimum: OnCmdMsg(ID_VIEW_PREVIOUS_STAFF); break;
        // A drag goes one staff per call, however far the slider went: from staff 0 to position 3
        // the caret reaches staff 1 at most by this step.
        case QAbstractSlider::SliderMove:
            if (position > EditCaret.Staff)
                OnCmdMsg(ID_VIEW_NEXT_STAFF);
            else if (position < EditCaret.Staff)
                OnCmdMsg(ID_VIEW_PREVIOUS_STAFF);
            break;
        default: break;
        }
        // The bar shows the caret's staff, wherever the command left it.
        verticalScrollBar()->setSliderPosition(EditCaret.Staff);
        return;
    }
    const int before = ScrollY;
    ScrollPageTo(position);
    verticalScrollBar()->setSliderPosition(ScrollY);
    // At either end of the page nothing moved, so the caret stays too.
    if (ScrollY == before)
        return;
    ResetCaretRect();
    FollowPageScroll(ScrollY > before);
}

void CVelmaroView::FollowPageScroll(bool down)
{
    const int count = PageLineTable.LineCount;
    if (count == 0)
        return;
    const std::unique_ptr<InformationContext> dc = ClientDC();
    const auto lineTop = [&](int i) { return dc->LPtoDP(QPoint(0, PageLineTable.Lines[size_t(i)].StaffTopY[0])).y(); };
    // If each line starts above the window, the last one is taken.
    int first = count - 1;
    for (int i = 0; i < count; ++i) {
        if (lineTop(i) >= 0) {
            first = i;
            break;
        }
    }
    int last = first;
    for (int i = first; i < count && lineTop(i) <= viewport()->height(); ++i)
        last = i;
    // A caret on a visible line stays where it is.
    for (int i = first; i <= last; ++i) {
        const PageLine& line = PageLineTable.Lines[size_t(i)];
        if (line.Section == EditCaret.Section && line.Contains(EditCaret.Measure))
            return;
    }
    // The line is chosen first, since the origin, section and measure below are all read from
    // CurrentPageLine.
    ResetPageLine(down ? first : last);
    OriginX = PageLeftX;
    OriginY = CurrentPageLine->StaffTopY[0];
    SelectSection(CurrentPageLine->Section);
    EditCaret.Measure = CurrentPageLine->FirstMeasure;
    EditCaret.Column = 0;
    SelectCaretBar();
}

// Scrolls by changing the first measure shown and keeps the caret within the measures on screen.
// The first column goes back to 0 each time, because a column offset belongs to the measure that
// was first before.
void CVelmaroView::OnHScroll(int action, int position)
{
    if (PageMode || LyricsEditor || !IsLaidOut())
        return;
    PageLine& line = *CurrentPageLine;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        if (line.FirstMeasure > 0) {
            --line.FirstMeasure;
            line.FirstColumnRef() = 0;
            // LastMeasure still comes from the previous drawing. With measures 4 to 8 shown and
            // the caret in 7, the view now starts at 3 and the caret goes to 6; a caret in 6
            // stays.
            if (EditCaret.Measure >= line.LastMeasure - 1 && EditCaret.Measure > 0) {
                --EditCaret.Measure;
                SelectCaretBar();
            }
            RedrawAll();
            RefreshAttributeBoxes();
        }
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        if (line.FirstMeasure < CurrentSection->GetLastBarIndex()) {
            ++line.FirstMeasure;
            line.FirstColumnRef() = 0;
            // Only a caret in the measure that has just scrolled out on the left is moved on.
            if (EditCaret.Measure < line.FirstMeasure) {
                ++EditCaret.Measure;
                SelectCaretBar();
            }
            RedrawAll();
            RefreshAttributeBoxes();
        }
        break;
    // Page steps and the ends act as the matching keys do, which keeps key and bar behaviour the
    // same.
    case QAbstractSlider::SliderPageStepSub: OnKeyDown(Qt::Key_PageUp, Qt::NoModifier); break;
    case QAbstractSlider::SliderPageStepAdd: OnKeyDown(Qt::Key_PageDown, Qt::NoModifier); break;
    case QAbstractSlider::SliderToMinimum: OnKeyDown(Qt::Key_Home, Qt::NoModifier); break;
    case QAbstractSlider::SliderToMaximum: OnKeyDown(Qt::Key_End, Qt::NoModifier); break;
    case QAbstractSlider::SliderMove:
        if (position != line.FirstMeasure) {
            line.FirstMeasure = position;
            line.FirstColumnRef() = 0;
            RedrawAll();
            // The inner max keeps the upper bound from falling below the lower one, which
            // std::clamp does not allow.
            EditCaret.Measure = std::clamp(EditCaret.Measure, line.FirstMeasure, std::max(line.LastMeasure, line.FirstMeasure));
            SelectCaretBar();
            RefreshAttributeBoxes();
        }
        break;
    default: break;
    }
    horizontalScrollBar()->setSliderPosition(std::max(CurrentPageLine->FirstMeasure, 0));
    UpdateCaret();
}

// ---- Focus and caret ----

void CVelmaroView::focusInEvent(QFocusEvent* event)
{
    // An open lyrics editor takes the focus back, and the view makes no caret of its own.
    if (LyricsEditor) {
        LyricsEditor->setFocus();
        return;
    }
    QAbstractScrollArea::focusInEvent(event);
    RunReported([&] { CreateCaret(); });
}

void CVelmaroView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // Losing the focus takes the caret away; focusInEvent makes a new one.
    m_caret->Destroy();
}

// Gives the size in device pixels. Signs are dropped, since the logical width passed in is
// negative. Callers check Document first, as page mode reads its font.
QSize CVelmaroView::CaretSize(DeviceContext& dc) const
{
    const int height = PageMode ? Document->tablatureFont.height : EditFont.height;
    const QSize size = dc.LPtoDP(QSize(-TabLinePitch, int(height * kCaretHeightFactor - 0.5)));
    return QSize(std::abs(size.width()), std::abs(size.height()));
}

void CVelmaroView::CreateCaret()
{
    if (!ViewSpacingUnit.Unit || !Document)
        return;
    const std::unique_ptr<InformationContext> dc = ClientDC();
    m_caret->Create(CaretSize(*dc));
    // CaretPos is in logical units, so it is converted with a fresh context each time and follows
    // scrolling and zoom.
    m_caret->SetPos(dc->LPtoDP(CaretPos));
    m_caret->Show();
}

void CVelmaroView::ShowCaret()
{
    if (!ViewSpacingUnit.Unit || !Document)
        return;
    const std::unique_ptr<InformationContext> dc = ClientDC();
    // Made again only when its size changed: a caret made anew repaints its place.
    if (!m_caret->Exists() || m_caret->Rect().size() != CaretSize(*dc)) {
        CreateCaret();
        return;
    }
    m_caret->SetPos(dc->LPtoDP(CaretPos));
    m_caret->Show();
}

int CVelmaroView::CaretX() const
{
    const PageLine& line = *CurrentPageLine;
    const CBar& bar = *CurrentBar;
    // A line may start in the middle of its first measure; the columns hidden on the left then add
    // no width. In other measures counting starts at column 0.
    const int first = EditCaret.Measure == line.FirstMeasure ? std::max(line.FirstColumn[size_t(line.ColumnStaff)], 0) : 0;
    const int lastColumn = bar.GetLastColumn();
    // With the measure at 100, a start space of 5 and a pitch of 10, column 0 stands at 110.
    // Column widths of 3 and 2 at a unit of 4 then put column 2, in a bar that has one, at 130.
    double x = line.MeasureX(EditCaret.Measure) + bar.GetStartSpace(float(TabLinePitch)) + 0.5 * TabLinePitch;
    for (int column = first; column < std::min(EditCaret.Column, lastColumn + 1); ++column)
        x += bar.GetColumnWidth(column) * ViewSpacingUnit.Unit;
    if (EditCaret.Column > lastColumn && lastColumn >= 0)
        x -= kCaretPastLastColumn * TabLinePitch + bar.GetColumnWidth(lastColumn) * ViewSpacingUnit.Unit;
    return int(x);
}

// Works out the caret's place from staff, line and column, moves the caret there and renews its
// ledger lines. It does not show a hidden caret; ShowCaret does that.
void CVelmaroView::UpdateCaret()
{
    if (!CurrentSection || !CurrentBar || !IsLaidOut())
        return;
    int y = CaretStaffY;
    const int line0 = EditCaret.Line;
    if (CurrentSection->GetStaffKind(EditCaret.Staff) == StaffAttributes::StaffNotation) {
        y += int((line0 + 1) * LinePitch * 0.5 + 0.5);
    } else if (line0 == TabFormat::kRhythmLine) {
        y -= RhythmLineCaretRaise();
    } else {
        // The course lines stand a line pitch apart (German rows further).
        const bool italian = TabFormat::Base(CurrentSection->tabFormat) == TabFormat::Italian;
        y += (line0 - 2) * LinePitch + int(0.5 * LinePitch + 0.5);
        if (italian) {
            const int option = CurrentSection->GetStaffOption(EditCaret.Staff);
            // The two tests add up: an option other than Six raises the caret by one tablature
            // pitch, and Four by a second one.
            if (option != StaffLinesOption::Six)
                y -= TabLinePitch;
            if (option == StaffLinesOption::Four)
                y -= TabLinePitch;
        }
    }
    // This must be stored before ShowCaretLedgers, which reads it.
    CaretPos = QPoint(CaretX(), y);
    const std::unique_ptr<InformationContext> dc = ClientDC();
    m_caret->SetPos(dc->LPtoDP(CaretPos));
    ShowCaretLedgers(*dc);
}

void CVelmaroView::ShowCaretLedgers(DeviceContext& dc)
{
    // A staff-notation caret outside the staff carries its ledger lines along.
    std::vector<QLine> ledgers;
    if (CurrentSection->GetStaffKind(EditCaret.Staff) == StaffAttributes::StaffNotation) {
        for (const QLine& line : CaretLedgerLines(CaretPos, CaretStaffY, StaffLinePitch))
            ledgers.emplace_back(dc.LPtoDP(line.p1()), dc.LPtoDP(line.p2()));
    }
    // The list is set even when empty, which clears the ledger lines of the caret's last place.
    m_ledgers->Set(std::move(ledgers));
}

// Call this after each change of ScrollY, ClientRect or ScreenStep. With a top of 0, a ScreenStep
// of 20 and ScrollY at 100, the rectangle's top comes to 4 - 100 = -96, so it moves up with the
// page.
void CVelmaroView::ResetCaretRect()
{
    const int inset = ScreenStep / kCaretRectDivisor;
    CaretRect = {ClientRect.left + inset, ClientRect.top + inset - ScrollY, ClientRect.right - inset,
                 ClientRect.bottom - inset - ScrollY};
}
