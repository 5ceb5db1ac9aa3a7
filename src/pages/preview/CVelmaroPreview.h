// The print preview: one or two printed pages of the document as the printer gets them, in place
// of the document windows while File > Print Preview is on. It carries its own toolbar (the
// Options menu with the option sheets, previous and next page, one or two pages, zoom in and out,
// measure displacement, recompute layout, page setup, print and close) and its own keys; the
// pages come from the view through PreviewHost, which also runs the commands that work on the
// document. Zoomed out the pages fit the window and the vertical scroll bar and the wheel turn
// them; a click zooms in on the clicked point (middle, then in, then out again); in displacement
// mode the left and right buttons move measures between printed lines instead.
#pragma once

#include "pages/engine/PageLineTable.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QHash>
#include <QIcon>

#include <array>
#include <optional>

class DeviceContext;
class PreviewHost;
class QAction;
class QMenu;
class QToolBar;

class CVelmaroPreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    // At most this many pages side by side.
    static constexpr int kMaxPages = 2;
    // Wheel angle per page turned when zoomed out (one notch of a mouse wheel).
    static constexpr int kWheelStep = 120;

    explicit CVelmaroPreview(PreviewHost& host, QWidget* parent = nullptr);
    ~CVelmaroPreview() override;

    // The toolbar, which the main window shows while the preview is shown; the preview owns it.
    QToolBar* Toolbar() const { return m_toolbar; }
    // The action of a command of the preview (PreviewCommandIds.h), nullptr for another id.
    QAction* Action(int id) const { return m_actions.value(id); }
    // Runs a command as its button or key does; false when it is disabled or unknown.
    bool Execute(int id);
    // Brings the states, texts and images of the actions up to date.
    void UpdateActions();

    // The first page shown, from 1; set within the pages there are and shown.
    int CurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int page);
    // The last page as the last drawing or call of PageCount found it.
    int PageCount();
    // Pages shown now, and pages shown when zoomed out (1 or 2).
    int PagesShown() const { return m_zoomState == 0 ? m_zoomedOutPages : 1; }
    int ZoomedOutPages() const { return m_zoomedOutPages; }
    void SetZoomedOutPages(int pages);
    // 0 zoomed out, 1 middle, 2 zoomed in. A change zooms slot `slot`'s page around a point of
    // the window (the pointer's), whose point of the page stays under it as far as the page's
    // edges let it; without one, around the middle of the window's top.
    int ZoomState() const { return m_zoomState; }
    void SetZoomState(int state, int slot = 0, std::optional<QPoint> at = std::nullopt);
    double Scale() const;
    bool DisplacementMode() const { return m_displacement; }

    // Where slot 0 or 1 shows its page (viewport pixels); empty for a slot not shown.
    QRect PageRect(int slot) const;
    // The slot whose page lies under a viewport point, -1 for none.
    int SlotAt(QPoint point) const;
    // The printed lines of the page a slot showed last.
    const PageLineTable& PageTable(int slot) const { return m_tables[size_t(slot)]; }

    // Draws the page of a slot on dc into its rectangle, filling its page table; false when the
    // slot shows no page. The paint draws through it, tests on a recording context.
    bool DrawPage(DeviceContext& dc, int slot);
    // Shows the current page again, laid out anew first when the view asked for it.
    void ShowCurrentPage();
    // The cursor over a viewport point: the sizing arrows in displacement mode, the arrow when
    // zoomed in or beside the pages, else the magnifier.
    QCursor CursorAt(QPoint point) const;
    // A click of the left or the right button at a viewport point.
    void OnButtonDown(bool leftButton, Qt::KeyboardModifiers modifiers, QPoint point);
    // The toolbar's Print button takes the focus, unless the focus is in the toolbar already;
    // Enter then prints.
    void FocusPrintButton();

signals:
    // The user closed the preview (Close, Esc).
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    QAction* AddCommand(int id, const QString& text, const QString& prompt, const QKeySequence& key,
                        const char* icon = nullptr);
    void CreateToolbar();
    void Run(int id);
    // The pages' size on the screen at 100 %.
    QSizeF Unscaled();
    // The scroll bars after a change of the zoom, the pages shown or the window.
    void LayOut();
    void Scroll(int pages);

    PreviewHost& m_host;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_optionsMenu = nullptr;
    QHash<int, QAction*> m_actions;
    QIcon m_onePageIcon;
    QIcon m_twoPagesIcon;
    QCursor m_magnifier;
    std::array<PageLineTable, kMaxPages> m_tables;
    int m_currentPage = 1;
    int m_pageCount = 0;
    int m_zoomState = 0;
    int m_zoomedOutPages = 1;
    bool m_displacement = false;
    // The wheel's angle not yet turned into pages.
    int m_wheelAngle = 0;
    // Zoomed: the page's rectangle in the scrolled area.
    QRect m_zoomedRect;
    // The scroll bars are being set up: what they do turns no page.
    bool m_layingOut = false;
};
