/*
 * Shows the printed pages on screen and turns keys, toolbar, mouse and scroll bars into page
 * turns, zoom steps and commands for the host. Toolbar, menu and shortcut commands go through
 * Execute, which refreshes the actions, refuses a disabled one and lets Run either change the view
 * here or pass the id to the host. The view is m_currentPage, m_zoomState and m_zoomedOutPages;
 * after a change LayOut must fit the scroll bars, PageRect then places each page, and paintEvent
 * has the host draw it. Zoomed out, the vertical scroll bar holds a page number; zoomed, it holds
 * a pixel offset. Painting also hands the host a line table for each page slot, which a click in
 * displacement mode later passes back to it.
 */
#include "pages/preview/CVelmaroPreview.h"

#include "pages/preview/PreviewCommandIds.h"
#include "pages/preview/PreviewHost.h"
#include "pages/preview/PreviewStrings.h"
#include "pages/preview/PreviewZoom.h"
#include "platform/services/ReportedCall.h"
#include "platform/strings/StringTable.h"
#include "platform/gui/device-context/PainterDeviceContext.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// The sheet's frame and the shadow to its right and below, pixels.
constexpr int kShadowWidth = 3;
// Side of the square cursor picture: the handle ends at 29, and half its 4-pixel pen takes it to
// 31, just inside.
constexpr int kCursorSize = 32;

// A picture of the program's icons, none where they are not built in (the tests).
QIcon Icon(const char* name)
{
    const QString path = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

// A magnifying glass: a lens with a handle to the lower right, its hot spot in the lens.
QCursor MagnifierCursor()
{
    QPixmap picture(kCursorSize, kCursorSize);
    // A new pixmap's contents are undefined, so it has to be cleared before anything is painted
    // over it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QRectF(2, 2, 18, 18));
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(18, 18), QPointF(29, 29));
    // The lens spans 2 to 20 both ways, so its centre, the hot spot, is at 11.
    return QCursor(picture, 11, 11);
}
} // namespace

// The actions must exist before the toolbar, which takes them from m_actions. CreateToolbar ends
// with UpdateActions, so the host is already asked during construction which commands are enabled.
CVelmaroPreview::CVelmaroPreview(PreviewHost& host, QWidget* parent)
    : QAbstractScrollArea(parent), m_host(host), m_magnifier(MagnifierCursor())
{
    setObjectName(QStringLiteral("PrintPreview"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without tracking, moves arrive just while a button is held and the cursor would not follow
    // the pointer over the pages.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    CreateActions();
    CreateToolbar();
}

// The toolbar is the main window's child while it shows there; it goes with the preview.
CVelmaroPreview::~CVelmaroPreview() { delete m_toolbar; }

// Registers a command under its id in m_actions, from where the toolbar, Execute and UpdateActions
// fetch it. The id must be unique, since a second action with the same id would replace the first
// in the table, and not 0, which CreateToolbar reads as a separator.
QAction* CVelmaroPreview::AddCommand(int id, const QString& text, const QString& prompt, const QKeySequence& key,
                                     const char* icon)
{
    auto* action = new QAction(text, this);
    action->setData(id);
    action->setStatusTip(prompt);
    action->setToolTip(QString(text).remove(QLatin1Char('&')));
    if (!key.isEmpty())
        action->setShortcut(key);
    if (icon)
        action->setIcon(Icon(icon));
    // The keys act while the preview shows in the active window, whichever of its parts has the
    // focus; they go with it.
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works through a widget that holds its action; commands that are not on the
    // toolbar have no other one.
    addAction(action);
    // The id is captured by value because the action outlives this call.
    connect(action, &QAction::triggered, this, [this, id] { RunReported([&] { Execute(id); }); });
    m_actions.insert(id, action);
    return action;
}

// UpdateActions looks up its ids without a null check, so an id it names must be added here.
// Commands with empty text are there for their keys alone.
void CVelmaroPreview::CreateActions()
{
    AddCommand(ID_PREVIEW_SECTION_OPTIONS, tr("Section Options..."), QString(), QKeySequence(Qt::Key_F5));
    AddCommand(ID_PREVIEW_PAGE_LAYOUT, tr("Page && Layout Options..."), QString(), QKeySequence(Qt::Key_F6));
    // The main window's keys are off while the preview shows: F7 is Print Selection here.
    AddCommand(ID_PREVIEW_PRINT_SELECTION, tr("Print Selection..."), QString(), QKeySequence(Qt::Key_F7));
    AddCommand(ID_PREVIEW_PREV, tr("Previous Page"), tr("Go to previous page"),
               QKeySequence(Qt::CTRL | Qt::Key_PageUp), "preview-previous");
    AddCommand(ID_PREVIEW_NEXT, tr("Next Page"), tr("Go to next page"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
               "preview-next");
    // Both pictures are kept because UpdateActions swaps them on the one button as the display
    // changes.
    m_onePageIcon = Icon("preview-one-page");
    m_twoPagesIcon = Icon("preview-two-pages");
    AddCommand(ID_PREVIEW_NUMPAGE, LoadString(IDS_PREVIEW_TWO_PAGES), tr("Toggle One/Two Pages display"), {});
    AddCommand(ID_PREVIEW_ZOOMIN, tr("Zoom In"), tr("Increase magnification of preview page"),
               QKeySequence(Qt::CTRL | Qt::Key_I), "preview-zoom-in");
    AddCommand(ID_PREVIEW_ZOOMOUT, tr("Zoom Out"), tr("Decrease magnification of preview page"),
               QKeySequence(Qt::CTRL | Qt::Key_O), "preview-zoom-out");
    // A click flips the action's check mark by itself. Execute's first UpdateActions sets it back
    // to m_displacement, Run flips that field, and the second UpdateActions shows the result, so
    // the field decides and not the button.
    AddCommand(ID_PREVIEW_DISPLACEMENT, tr("Measure Displacement"), tr("Enable measure displacement mode"), {},
               "preview-displacement")
        ->setCheckable(true);
    AddCommand(ID_PREVIEW_RECOMPUTE, tr("Recompute layout"),
               tr("Recompute the document layout following the default parameters"), {}, "preview-recompute");
    AddCommand(ID_PREVIEW_PAGE_SETUP, tr("Page &Setup"), tr("Change the printing options"), {}, "preview-page-setup");
    AddCommand(ID_PREVIEW_PRINT, tr("&Print"), tr("Print Document"), QKeySequence(Qt::CTRL | Qt::Key_P), "print");
    AddCommand(ID_PREVIEW_CLOSE, tr("&Close"), tr("Close Print Preview"), QKeySequence(Qt::Key_Escape));
    AddCommand(ID_PREVIEW_SCROLL_UP, QString(), QString(), QKeySequence(Qt::Key_PageUp));
    AddCommand(ID_PREVIEW_SCROLL_DOWN, QString(), QString(), QKeySequence(Qt::Key_PageDown));
    AddCommand(ID_PREVIEW_FIRST_PAGE, QString(), QString(), QKeySequence(Qt::CTRL | Qt::Key_Home));
    AddCommand(ID_PREVIEW_LAST_PAGE, QString(), QString(), QKeySequence(Qt::CTRL | Qt::Key_End));
    // A second key for Page Setup: it has its own id, and Run and UpdateActions translate it to
    // ID_PREVIEW_PAGE_SETUP for the host.
    AddCommand(ID_PREVIEW_FILE_PAGE_SETUP, QString(), QString(), QKeySequence(Qt::Key_F9));
}

void CVelmaroPreview::CreateToolbar()
{
    // Created without a parent, which is why the destructor deletes it.
    m_toolbar = new QToolBar(tr("Print Preview"));
    m_toolbar->setObjectName(QStringLiteral("PrintPreviewToolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(16, 16));
    m_optionsMenu = new QMenu(m_toolbar);
    for (const int id : {ID_PREVIEW_SECTION_OPTIONS, ID_PREVIEW_PAGE_LAYOUT, ID_PREVIEW_PRINT_SELECTION})
        m_optionsMenu->addAction(m_actions.value(id));
    // The host's state may have changed since the last command, so the entries are enabled afresh
    // each time the menu opens.
    connect(m_optionsMenu, &QMenu::aboutToShow, this, &CVelmaroPreview::UpdateActions);
    auto* options = new QToolButton(m_toolbar);
    options->setObjectName(QStringLiteral("PreviewOptions"));
    options->setText(LoadString(IDS_PREVIEW_OPTIONS));
    options->setMenu(m_optionsMenu);
    options->setPopupMode(QToolButton::InstantPopup);
    options->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolbar->addWidget(options);
    m_toolbar->addSeparator();
    // The buttons from left to right; 0 stands for a separator.
    const int layout[] = {ID_PREVIEW_PREV,         ID_PREVIEW_NEXT,      ID_PREVIEW_NUMPAGE,    0,
                          ID_PREVIEW_ZOOMIN,       ID_PREVIEW_ZOOMOUT,   0,                     ID_PREVIEW_DISPLACEMENT,
                          ID_PREVIEW_RECOMPUTE,    0,                    ID_PREVIEW_PAGE_SETUP, ID_PREVIEW_PRINT,
                          ID_PREVIEW_CLOSE};
    for (const int id : layout) {
        if (id == 0)
            m_toolbar->addSeparator();
        else
            m_toolbar->addAction(m_actions.value(id));
    }
    // These show their text beside their picture.
    for (const int id : {ID_PREVIEW_PAGE_SETUP, ID_PREVIEW_PRINT, ID_PREVIEW_CLOSE, ID_PREVIEW_NUMPAGE}) {
        if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(m_actions.value(id))))
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // Print takes the focus as a dialog's default button does, and prints on Enter.
    if (QWidget* print = m_toolbar->widgetForAction(m_actions.value(ID_PREVIEW_PRINT))) {
        // Tab reaches the button, but a mouse click does not move the focus to it.
        print->setFocusPolicy(Qt::TabFocus);
        // Sends the button's key presses through eventFilter.
        print->installEventFilter(this);
    }
    UpdateActions();
}

// Runs a command if it is known and enabled now; the return value says that it was run, not that
// it succeeded. The state is refreshed first because the host's answers may be out of date, and
// again afterwards because the command may have changed them. That last refresh uses this object,
// so a slot called directly by closeRequested must not delete the preview before it returns.
bool CVelmaroPreview::Execute(int id)
{
    QAction* action = m_actions.value(id);
    if (!action)
        return false;
    UpdateActions();
    if (!action->isEnabled())
        return false;
    Run(id);
    UpdateActions();
    return true;
}

// Passes on steps without checking their range: SetCurrentPage clamps the page and SetZoomState
// ignores a state out of range. Previous and Next move by one page even with two shown, so pages 3
// and 4 become 4 and 5.
void CVelmaroPreview::Run(int id)
{
    switch (id) {
    case ID_PREVIEW_PREV: SetCurrentPage(m_currentPage - 1); break;
    case ID_PREVIEW_NEXT: SetCurrentPage(m_currentPage + 1); break;
    case ID_PREVIEW_NUMPAGE: SetZoomedOutPages(m_zoomedOutPages == 1 ? 2 : 1); break;
    case ID_PREVIEW_ZOOMIN: SetZoomState(m_zoomState + 1); break;
    case ID_PREVIEW_ZOOMOUT: SetZoomState(m_zoomState - 1); break;
    case ID_PREVIEW_DISPLACEMENT:
        m_displacement = !m_displacement;
        // The pointer may be resting on a page, so the cursor changes now and not at the next
        // mouse move.
        viewport()->setCursor(CursorAt(viewport()->mapFromGlobal(QCursor::pos())));
        break;
    case ID_PREVIEW_SCROLL_UP: Scroll(-1); break;
    case ID_PREVIEW_SCROLL_DOWN: Scroll(1); break;
    case ID_PREVIEW_FIRST_PAGE: SetCurrentPage(1); break;
    case ID_PREVIEW_LAST_PAGE: SetCurrentPage(PageCount()); break;
    case ID_PREVIEW_CLOSE: emit closeRequested(); break;
    case ID_PREVIEW_FILE_PAGE_SETUP: m_host.RunPreviewCommand(ID_PREVIEW_PAGE_SETUP); break;
    // An id without a case of its own belongs to the host.
    default: m_host.RunPreviewCommand(id); break;
    }
}

// Brings the actions in line with the view and the host. It works with the page count stored by
// the last PageCount call, so callers that need a fresh count ask for it first.
void CVelmaroPreview::UpdateActions()
{
    const int pages = m_pageCount;
    const auto enable = [this](int id, bool on) { m_actions.value(id)->setEnabled(on); };
    enable(ID_PREVIEW_PREV, m_currentPage > 1);
    // The last page on view is the current one plus those beside it: of 5 pages shown in pairs,
    // page 4 gives 4 + 2 - 1 = 5 and Next is off, while page 3 gives 4 and leaves it on.
    enable(ID_PREVIEW_NEXT, m_currentPage + PagesShown() - 1 < pages);
    enable(ID_PREVIEW_ZOOMIN, m_zoomState < PreviewZoom::kZoomedIn);
    enable(ID_PREVIEW_ZOOMOUT, m_zoomState > PreviewZoom::kZoomedOut);
    enable(ID_PREVIEW_FIRST_PAGE, pages >= 1);
    enable(ID_PREVIEW_LAST_PAGE, pages >= 1);
    // Zoomed, the button tells what zooming out will show.
    const int shown = m_zoomState != 0 ? m_zoomedOutPages : PagesShown();
    QAction* numPage = m_actions.value(ID_PREVIEW_NUMPAGE);
    // Picture and text name the display a click would change to, not the present one.
    numPage->setIcon(shown == 1 ? m_twoPagesIcon : m_onePageIcon);
    numPage->setText(LoadString(shown == 1 ? IDS_PREVIEW_TWO_PAGES : IDS_PREVIEW_ONE_PAGE));
    // With a single page the button stays on while two places are shown, so that the user can get
    // back to one.
    numPage->setEnabled(m_zoomState == 0 && (pages > 1 || PagesShown() == 2));
    m_actions.value(ID_PREVIEW_DISPLACEMENT)->setChecked(m_displacement);
    for (const int id : {ID_PREVIEW_SECTION_OPTIONS, ID_PREVIEW_PAGE_LAYOUT, ID_PREVIEW_PRINT_SELECTION,
                         ID_PREVIEW_RECOMPUTE, ID_PREVIEW_PAGE_SETUP, ID_PREVIEW_PRINT, ID_PREVIEW_FILE_PAGE_SETUP})
        enable(id, m_host.PreviewCommandEnabled(id == ID_PREVIEW_FILE_PAGE_SETUP ? ID_PREVIEW_PAGE_SETUP : id));
    for (const int id : {ID_PREVIEW_CLOSE, ID_PREVIEW_SCROLL_UP, ID_PREVIEW_SCROLL_DOWN, ID_PREVIEW_DISPLACEMENT})
        enable(id, true);
}

// Asks the host and stores the answer, which LayOut, SlotAt, DrawPage and UpdateActions read
// without asking again.
int CVelmaroPreview::PageCount()
{
    m_pageCount = m_host.PreviewPageCount();
    return m_pageCount;
}

// Makes the nearest existing page the current one. The layout and the actions are renewed even if
// the page stays the same, because the count just fetched may have changed; the repaint is
// requested just for a new page.
void CVelmaroPreview::SetCurrentPage(int page)
{
    const int pages = PageCount();
    // An empty document keeps page 1: the upper bound is raised to 1 so that it does not fall
    // below the lower one, which std::clamp does not allow.
    const int kept = std::clamp(page, 1, std::max(pages, 1));
    if (kept != m_currentPage) {
        m_currentPage = kept;
        viewport()->update();
    }
    LayOut();
    UpdateActions();
}

void CVelmaroPreview::SetZoomedOutPages(int pages)
{
    m_zoomedOutPages = std::clamp(pages, 1, kMaxPages);
    LayOut();
    viewport()->update();
    UpdateActions();
}

// The paper's size in pixels at scale 1: 8 by 10 inches at 96 dots per inch give 768 by 960.
QSizeF CVelmaroPreview::Unscaled()
{
    const QSizeF inches = m_host.PaperInches();
    return {inches.width() * logicalDpiX(), inches.height() * logicalDpiY()};
}

// Pixels on screen per unscaled pixel. It is worked out anew from the viewport's present size, so
// a scroll bar that appears or goes can change it between two calls.
double CVelmaroPreview::Scale() const
{
    // Unscaled is not const, hence the cast.
    auto* self = const_cast<CVelmaroPreview*>(this);
    const QSizeF unscaled = self->Unscaled();
    const QSize window = viewport()->size();
    return PreviewZoom::Scale(m_zoomState, unscaled, window,
                              PreviewZoom::ZoomOutScale(unscaled, window, m_zoomedOutPages));
}

// Changes the zoom and scrolls so that one point of the page keeps its place in the window. `slot`
// is the page place the point belongs to. A state out of range, or the present one, changes
// nothing.
void CVelmaroPreview::SetZoomState(int state, int slot, std::optional<QPoint> at)
{
    if (state < PreviewZoom::kZoomedOut || state > PreviewZoom::kZoomedIn || state == m_zoomState)
        return;
    // The point of the page that stays where it is: the one under the pointer; for the toolbar and
    // the keys the one at the middle of the window's top, so that a page whose top shows keeps it.
    const QPoint anchor = at.value_or(QPoint(viewport()->width() / 2, 0));
    // Place and scale must be read before the state changes. The point is kept in unscaled pixels:
    // 150 pixels into the page at scale 0.5 is 300, which lies 450 pixels in at scale 1.5.
    const QRect before = PageRect(slot);
    const QPointF pagePoint = QPointF(anchor - before.topLeft()) / Scale();
    // Zooming in on the right page makes it the one shown.
    if (m_zoomState == PreviewZoom::kZoomedOut && slot > 0 && m_currentPage + slot <= PageCount())
        m_currentPage += slot;
    m_zoomState = state;
    // The scroll bars that come or go make the window smaller or larger: the scale follows it.
    const QSize window = viewport()->size();
    LayOut();
    // The first pass set its ranges for the old window size; a second one uses the size that the
    // scroll bars left.
    if (viewport()->size() != window)
        LayOut();
    // Zoomed out, the vertical bar holds the page number and must not be given an offset.
    if (m_zoomState != PreviewZoom::kZoomedOut) {
        const QPointF scaled = pagePoint * Scale() + QPointF(m_zoomedRect.topLeft());
        // The offset that puts the point under the anchor again. The scroll bar limits it to its
        // range, so near the page's edges the point may shift.
        horizontalScrollBar()->setValue(int(std::lround(scaled.x())) - anchor.x());
        verticalScrollBar()->setValue(int(std::lround(scaled.y())) - anchor.y());
    }
    viewport()->setCursor(CursorAt(viewport()->mapFromGlobal(QCursor::pos())));
    viewport()->update();
    UpdateActions();
}

// Sets the scroll bars for the zoom state, from the stored page count and the viewport's size.
// Changing a bar's policy can resize the viewport and so call this again through resizeEvent; the
// rollback then restores the outer call's flag, not false.
void CVelmaroPreview::LayOut()
{
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    // The bars' changes move no page here; the bars show or hide as their ranges ask.
    const QScopedValueRollback layingOut(m_layingOut, true);
    if (m_zoomState == PreviewZoom::kZoomedOut) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The bar turns the pages.
        const int pages = std::max(m_pageCount, 1);
        // The range goes before the value, which the bar would otherwise clamp to the old range.
        vertical->setRange(1, pages);
        vertical->setPageStep(1);
        vertical->setSingleStep(1);
        vertical->setValue(m_currentPage);
        setVerticalScrollBarPolicy(pages > 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        return;
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const double scale = Scale();
    const QSizeF unscaled = Unscaled();
    const int width = int(std::lround(unscaled.width() * scale));
    const int height = int(std::lround(unscaled.height() * scale));
    // The sheet with its shadow, in the coordinates of the scrolled area; PageRect takes the
    // shadow off again.
    m_zoomedRect = QRect(PreviewZoom::kMargin, PreviewZoom::kMargin, width + kShadowWidth, height + kShadowWidth);
    const QSize area(m_zoomedRect.width() + 2 * PreviewZoom::kMargin, m_zoomedRect.height() + 2 * PreviewZoom::kMargin);
    const QSize window = viewport()->size();
    // The range is what does not fit: an area 1000 wide in a window of 600 gives 0 to 400, and one
    // that fits gives 0 to 0.
    horizontal->setRange(0, std::max(area.width() - window.width(), 0));
    horizontal->setPageStep(window.width());
    horizontal->setSingleStep(std::max(window.width() / 10, 1));
    vertical->setRange(0, std::max(area.height() - window.height(), 0));
    vertical->setPageStep(window.height());
    vertical->setSingleStep(std::max(window.height() / 10, 1));
}

// The sheet's place in the viewport, without its shadow; an empty rectangle for a slot that is not
// shown. Drawing and hit testing both use it, so clicks match what was painted.
QRect CVelmaroPreview::PageRect(int slot) const
{
    if (slot < 0 || slot >= PagesShown())
        return {};
    auto* self = const_cast<CVelmaroPreview*>(this);
    const QSize window = viewport()->size();
    if (m_zoomState == PreviewZoom::kZoomedOut)
        return PreviewZoom::ZoomedOutRect(self->Unscaled(), window, m_zoomedOutPages, slot, Scale());
    QRect rect = m_zoomedRect.adjusted(0, 0, -kShadowWidth, -kShadowWidth);
    // A page narrower or lower than the window stands in its middle.
    const int areaWidth = m_zoomedRect.width() + 2 * PreviewZoom::kMargin;
    const int areaHeight = m_zoomedRect.height() + 2 * PreviewZoom::kMargin;
    // An area 800 wide in a window of 1000 moves right by 100; one wider than the window moves
    // left by the scroll bar's value.
    const int dx = areaWidth < window.width() ? (window.width() - areaWidth) / 2 : -horizontalScrollBar()->value();
    const int dy = areaHeight < window.height() ? (window.height() - areaHeight) / 2 : -verticalScrollBar()->value();
    return rect.translated(dx, dy);
}

// The slot whose page lies under the point, or -1. A slot past the last page does not count: on
// page 5 of 5 with two slots, the second would be page 6.
int CVelmaroPreview::SlotAt(QPoint point) const
{
    for (int slot = 0; slot < PagesShown(); ++slot) {
        if (m_currentPage + slot <= m_pageCount && PageRect(slot).contains(point))
            return slot;
    }
    return -1;
}

// Draws the page of a slot and returns whether there was one. The table is cleared before that
// check, so a slot without a page keeps no lines from an earlier drawing; the slot must therefore
// be a valid index of m_tables in either case.
bool CVelmaroPreview::DrawPage(DeviceContext& dc, int slot)
{
    PageLineTable& table = m_tables[size_t(slot)];
    table.Clear();
    const int page = m_currentPage + slot;
    if (slot >= PagesShown() || page > m_pageCount)
        return false;
    m_host.DrawPreviewPage(dc, PageRect(slot), page, table);
    return true;
}

// For a layout that changed under the same page: SetCurrentPage clamps to the new count but would
// not repaint an unchanged page.
void CVelmaroPreview::ShowCurrentPage()
{
    SetCurrentPage(m_currentPage);
    viewport()->update();
}

// Displacement is tested before the zoom because a click then goes to the host at every zoom
// state.
QCursor CVelmaroPreview::CursorAt(QPoint point) const
{
    if (SlotAt(point) < 0)
        return Qt::ArrowCursor;
    if (m_displacement)
        return Qt::SizeHorCursor;
    if (m_zoomState == PreviewZoom::kZoomedIn)
        return Qt::ArrowCursor;
    return m_magnifier;
}

void CVelmaroPreview::OnButtonDown(bool leftButton, Qt::KeyboardModifiers modifiers, QPoint point)
{
    const int slot = SlotAt(point);
    if (slot < 0)
        return;
    const QRect rect = PageRect(slot);
    if (m_displacement) {
        // The host takes the click in page units, which depend on where and how large the page is
        // drawn.
        const QPoint page = m_host.ToPageUnits(rect, point);
        if (m_host.DisplaceMeasure(m_tables[size_t(slot)], leftButton, modifiers & Qt::ShiftModifier, page))
            ShowCurrentPage();
        return;
    }
    if (!leftButton)
        return;
    // Each click goes one step in, and from kZoomedIn the remainder is 0, so the next click zooms
    // out again.
    SetZoomState((m_zoomState + 1) % (PreviewZoom::kZoomedIn + 1), slot, point);
}

// Zoomed, this moves by window heights and stops at the page's end, without turning to the next
// page.
void CVelmaroPreview::Scroll(int pages)
{
    if (m_zoomState == PreviewZoom::kZoomedOut) {
        SetCurrentPage(m_currentPage + pages);
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + pages * bar->pageStep());
}

void CVelmaroPreview::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    RunReported([&] {
        // The count is fetched afresh, as the host's layout may have changed since the last paint.
        // The page is then corrected directly, since SetCurrentPage would change the scroll bars
        // and request another repaint from within this one.
        const int pages = PageCount();
        // A layout that became shorter brings the last page.
        if (m_currentPage > std::max(pages, 1))
            m_currentPage = std::max(pages, 1);
        int shown = 0;
        for (int slot = 0; slot < PagesShown() && m_currentPage + slot <= pages; ++slot) {
            const QRect rect = PageRect(slot);
            painter.save();
            painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel outline reaches one pixel past its rectangle's width and height, so it
            // is drawn one smaller to stay within the sheet.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
            painter.setPen(QPen(palette().color(QPalette::Shadow), kShadowWidth));
            // The 3-pixel pen centred on right + 2 covers right + 1 to right + 3, directly beside
            // the frame.
            painter.drawLine(rect.right() + 2, rect.top() + kShadowWidth, rect.right() + 2, rect.bottom() + 2);
            painter.drawLine(rect.left() + kShadowWidth, rect.bottom() + 2, rect.right() + 2, rect.bottom() + 2);
            m_host.PaintPaper(painter, rect.adjusted(1, 1, -1, -1));
            painter.restore();
            painter.save();
            {
                // The inner block ends the device context before the painter's state is restored.
                PainterDeviceContext dc(painter);
                DrawPage(dc, slot);
            }
            painter.restore();
            ++shown;
        }
        if (shown == 0)
            m_host.ShowPageNumbers(QString());
        else if (shown == 1)
            m_host.ShowPageNumbers(LoadString(IDS_PREVIEW_PAGE).arg(m_host.PrintedPageNumber(m_currentPage)));
        else
            m_host.ShowPageNumbers(LoadString(IDS_PREVIEW_PAGES)
                                       .arg(m_host.PrintedPageNumber(m_currentPage),
                                            m_host.PrintedPageNumber(m_currentPage + 1)));
    });
}

void CVelmaroPreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    LayOut();
}

// Zoomed out, the wheel turns pages. The rest below a full notch stays in m_wheelAngle, so two
// events of half a notch turn one page, and a move back first cancels what was saved.
void CVelmaroPreview::wheelEvent(QWheelEvent* event)
{
    if (m_zoomState != PreviewZoom::kZoomedOut) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A touchpad sends small steps: a page turns once they add up to a notch.
    m_wheelAngle += event->angleDelta().y();
    while (std::abs(m_wheelAngle) >= kWheelStep) {
        const int step = m_wheelAngle > 0 ? 1 : -1;
        m_wheelAngle -= step * kWheelStep;
        // Towards the user: the next page.
        SetCurrentPage(m_currentPage - step);
    }
    event->accept();
}

// Left and right clicks are both passed on, since displacement uses either; zooming ignores the
// right one.
void CVelmaroPreview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    RunReported([&] {
        OnButtonDown(event->button() == Qt::LeftButton, event->modifiers(), event->position().toPoint());
    });
}

void CVelmaroPreview::mouseMoveEvent(QMouseEvent* event)
{
    viewport()->setCursor(CursorAt(event->position().toPoint()));
    QAbstractScrollArea::mouseMoveEvent(event);
}

// Called when a scroll bar's value changes. Zoomed out, the user's move of the bar turns the page;
// m_layingOut keeps LayOut's own changes from being taken for one. The pages are repainted at
// their new place rather than shifted.
void CVelmaroPreview::scrollContentsBy(int, int)
{
    if (m_zoomState == PreviewZoom::kZoomedOut && !m_layingOut) {
        const int page = verticalScrollBar()->value();
        if (page != m_currentPage)
            SetCurrentPage(page);
    }
    viewport()->update();
}

void CVelmaroPreview::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // Stores the page count first, because LayOut and UpdateActions read the stored one.
    PageCount();
    LayOut();
    UpdateActions();
    FocusPrintButton();
}

void CVelmaroPreview::FocusPrintButton()
{
    QWidget* print = m_toolbar->widgetForAction(m_actions.value(ID_PREVIEW_PRINT));
    QWidget* focus = QApplication::focusWidget();
    // Focus already on the toolbar, for instance on another button there, stays where it is.
    if (print && !(focus && m_toolbar->isAncestorOf(focus)))
        print->setFocus(Qt::OtherFocusReason);
}

// A right click on the preview is the preview's: the main window shows no menu of its own for it.
void CVelmaroPreview::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

// Enter on the watched button prints and goes no further, even when printing is disabled and
// Execute refuses. The watched object is not checked, so another one given this filter would print
// on Enter too.
bool CVelmaroPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunReported([&] { Execute(ID_PREVIEW_PRINT); });
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}
