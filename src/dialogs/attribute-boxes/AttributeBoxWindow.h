// The floating tool window of the attribute boxes (Measure Attributes, Note Attributes): a small
// window with a caption and a close box and no taskbar entry, owned by the document's window. It
// opens at the position saved under its profile entry, or, with none saved, at a corner of the
// main window on that window's screen; it stays where the user drops it, keeps that place while it
// is hidden with its document window, saves it when it is hidden or closes, and takes Esc and F2
// to F9 before any control inside it sees them, handing them on as the view's function-key
// commands. Positions are those of the frame's top-left corner, read and written alike. Whenever
// the box changes size (a larger page, another page set) it moves as little as it takes to stay
// wholly on its screen's available area.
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

    // The position to show at, from the saved value: a coordinate too near the virtual screen's
    // right or bottom edge (or left of it) becomes its first pixel + 1; none for "0,0", for which
    // the box opens at its first place.
    static std::optional<QPoint> ShowPosition(const QString& saved, const QRect& virtualScreen);
    // The top-left corner to save for a window frame: moved as little as it takes back inside the
    // virtual screen (its top-left corner on it when the frame is larger). Placing the box and
    // keeping it on its screen use it too.
    static QPoint SavedPosition(const QRect& frame, const QRect& virtualScreen);

    // Where the screens show the box: the screens' rectangles, the one that holds the main window
    // (its available part, without panels) and the main window's own rectangle.
    struct Desktop {
        QList<QRect> screens;
        QRect ownerScreen;
        QRect ownerWindow;
    };
    // The top-left corner of a frame of the given size: the saved position while enough of the
    // frame lies on one of the screens to be taken by the mouse; else, or with nothing saved, the
    // corner of the main window, the whole frame on the main window's screen.
    static QPoint Placement(std::optional<QPoint> saved, QSize frame, const Desktop& desktop, Qt::Corner firstCorner);

    // Saves the position and closes the window, as its close box does.
    void CloseBox();

    void setVisible(bool visible) override;

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The position a saved value gives; none leaves the box where it was, or at its first place.
    virtual std::optional<QPoint> ReadPosition(const QString& saved) const;
    // Called once when the box closes, after the position was saved.
    virtual void OnBoxClosed() {}
    void SavePosition() const;

private:
    // Moves the box, before it shows, to where it opens; true when that is its first place.
    bool Place();
    Desktop CurrentDesktop() const;
    // Moves the shown box back wholly onto the available area of its screen.
    void KeepOnScreen();
    // Moves the box's frame to a point, and once it shows, there again if it stands elsewhere.
    void PlaceFrameAt(QPoint frame);
    void MoveFrameWhereWanted();
    // The frame's size, estimated from the main window's frame before the box was ever shown.
    QSize FrameSize() const;

    QString m_entry;
    QRect m_virtualScreen;
    Qt::Corner m_firstCorner;
    std::function<void(int)> m_runner;
    bool m_shownOnce = false;
    // Where the frame was placed, until the box shows.
    std::optional<QPoint> m_wantedFrame;
    bool m_closed = false;
};
