// The floating tool window of the attribute boxes (Measure Attributes, Note Attributes): a small
// window with a caption and a close box and no taskbar entry, owned by the document's window. It
// goes to the position saved under its profile entry whenever it is shown, saves it when it
// closes, and takes Esc and F2 to F9 before any control inside it sees them, handing them on as
// the view's function-key commands.
//
// Window systems that place tool windows themselves (Wayland's compositors) ignore the position.
#pragma once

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
    // the position as "x,y"; virtualScreen: the desktop across all monitors.
    AttributeBoxWindow(QWidget* owner, const QString& entry, const QRect& virtualScreen);
    ~AttributeBoxWindow() override;

    // Runs the command of a function key (Esc, F2 .. F9) pressed anywhere in the box.
    void SetCommandRunner(std::function<void(int command)> runner) { m_runner = std::move(runner); }

    // The position to show at, from the saved value: a coordinate too near the virtual screen's
    // right or bottom edge (or left of it) becomes its first pixel + 1; none for "0,0", which
    // leaves the window where the window system puts it.
    static std::optional<QPoint> ShowPosition(const QString& saved, const QRect& virtualScreen);
    // The top-left corner to save for a window frame: moved back inside the virtual screen.
    static QPoint SavedPosition(const QRect& frame, const QRect& virtualScreen);

    // Saves the position and closes the window, as its close box does.
    void CloseBox();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Called once when the box closes, after the position was saved.
    virtual void OnBoxClosed() {}
    void SavePosition() const;

private:

    QString m_entry;
    QRect m_virtualScreen;
    std::function<void(int)> m_runner;
    bool m_closed = false;
};
