// The floating tool window of the attribute boxes (Measure Attributes, Note Attributes): a small
// window with a caption and a close box and no taskbar entry, owned by the document's window. It
// opens at the position saved under its profile entry, or, with none saved, at a corner of the
// main window on that window's screen, always wholly on a screen; it stays where the user drops
// it, keeps that place while it is hidden with its document window, saves it when it is hidden or
// closes, and takes Esc and F2
// to F9 before any control inside it sees them, handing them on as the view's function-key
// commands. Positions are those of the frame's top-left corner, read and written alike. Whenever
// the box changes size (another page, another page set) it keeps the corner of the screen it
// stands in, and stays wholly on its screen's available area.
//
// Window systems that place tool windows themselves (Wayland's compositors) ignore the position.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

class AttributeBoxWindow : public QWidget {
    Q_OBJECT
public:
    // The command a function key stands for in the boxes; none for other keys.
    static std::optional<int> FunctionKeyCommand(int key);

    // owner: the document's window; entry: the value of the profile section "Defaults" that keeps
    // the position as "x,y"; virtualScreen: the desktop across all monitors; firstCorner: the
    // corner of the main window at which the box opens while no position is saved.
    AttributeBoxWindow(QWidget* owner, const QString& entry, const QRect& virtualScreen,
                       Qt::Corner firstCorner = Qt::TopRightCorner);
    ~AttributeBoxWindow() override;

    // Runs the command of a function key (Esc, F2 .. F9) pressed anywhere in the box.
    void SetCommandRunner(std::function<void(int command)> runner) { m_runner = std::move(runner); }

    // The position to show at, from the saved value, read as far as it goes: a coordinate too near
    // the virtual screen's right or bottom edge (or left of it) becomes its first pixel + 1; none
    // when nothing was saved or what was saved reads as nothing but 0, 0 (the box then opens at
    // its first place). "0,0" itself is the top left corner of the screen, where a box was closed.
    static std::optional<QPoint> ShowPosition(const QString& saved, const QRect& virtualScreen);
    // Whether a saved position reads as two numbers.
    static bool ReadsAsPosition(const QString& saved);
    // The top-left corner to save for a window frame: moved as little as it takes back inside the
    // virtual screen (its top-left corner on it when the frame is larger). Placing the box and
    // keeping it on its screen use it too.
    static QPoint SavedPosition(const QRect& frame, const QRect& virtualScreen);

    // Where the screens show the box: the screens' rectangles, the one that holds the main window
    // (its available part, without panels), the main window's own rectangle, and the available
    // part of each screen (the screens' rectangles where none is given).
    struct Desktop {
        QList<QRect> screens;
        QRect ownerScreen;
        QRect ownerWindow;
        QList<QRect> available;
    };
    // The top-left corner of a frame of the given size: the saved position while enough of the
    // frame lies on one of the screens to be taken by the mouse, moved as little as it takes for
    // the whole frame to stand on that screen's available part; else, or with nothing saved, the
    // corner of the main window, the whole frame on the main window's screen.
    static QPoint Placement(std::optional<QPoint> saved, QSize frame, const Desktop& desktop, Qt::Corner firstCorner);
    // Where a frame that stood at `before` goes when it takes another size: it keeps the corner
    // nearest to it of the screen's available area (its right edge in the screen's right half,
    // its bottom edge in the lower half), and stays wholly on that area.
    static QPoint KeptCorner(const QRect& before, QSize now, const QRect& screen);

    // Saves the position and closes the window, as its close box does.
    void CloseBox();
    // The shown box takes the corner of the screen that a frame of another size stood in (a box
    // opened again in the place of another), framed as that one was around its inside.
    void TakeCornerOf(const QRect& frame, const QRect& inside);

    void setVisible(bool visible) override;

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The position a saved value gives; none leaves the box where it was, or at its first place.
    virtual std::optional<QPoint> ReadPosition(const QString& saved) const;
    // Makes the controls of the pages, where pages make them as they show: the box takes the size
    // of its pages before it is placed.
    virtual void BuildPages() {}
    // Called once when the box closes, after the position was saved.
    virtual void OnBoxClosed() {}
    void SavePosition() const;

private:
    // Moves the box, before it shows, to where it opens.
    void Place();
    Desktop CurrentDesktop() const;
    // After a change of size: the shown box keeps its corner, wholly on its screen.
    void KeepCorner();
    // Moves the box's frame to a point, and once it shows, there again if it stands elsewhere.
    void PlaceFrameAt(QPoint frame);
    void MoveFrameWhereWanted();
    // Where the frame stands, or is to stand once the box shows.
    QPoint FramePosition() const;
    // The size the box's content asks for; what its frame adds to it, estimated from the main
    // window's frame until the window system framed the box.
    QSize WantedSize() const;
    QSize FrameMargins() const;
    // The frame's size, estimated from the main window's frame before the box was ever shown.
    QSize FrameSize() const;

    QString m_entry;
    QRect m_virtualScreen;
    Qt::Corner m_firstCorner;
    std::function<void(int)> m_runner;
    bool m_shownOnce = false;
    // Set while the box shows and takes its size.
    bool m_showing = false;
    // Where the frame was placed, until the box shows.
    std::optional<QPoint> m_wantedFrame;
    // What the frame of the box whose place this one took added to its inside.
    std::optional<QSize> m_framedLike;
    // The frame before a change of size, until the box keeps its corner.
    std::optional<QRect> m_beforeResize;
    // The size the box last took for its content.
    QSize m_settledSize;
    bool m_closed = false;
};
