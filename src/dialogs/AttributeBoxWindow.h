// The floating window of an attribute box: a tool window over the document's window, without a
// taskbar entry, that remembers its top-left corner in the profile ("Defaults", "%d,%d"), moves
// there on every showing and saves it when it is deactivated or closed. The keys a box takes
// before its focused control sees them go to TakeKey.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

class AttributeBoxWindow : public QWidget {
    Q_OBJECT
public:
    AttributeBoxWindow(const QString& title, const QString& positionEntry, QWidget* parent);
    ~AttributeBoxWindow() override;

    // The saved corner applied to a virtual screen: nothing when the value does not read as two
    // numbers or is "0,0" (the window stays where the window system put it); a coordinate
    // beyond the screen's right or bottom edge less 50 becomes 1 from its left or top edge.
    static std::optional<QPoint> ShownPosition(const QString& saved, const QRect& virtualScreen);
    // The corner to save for a frame: the frame moved back inside the virtual screen.
    static QPoint SavedPosition(const QRect& frame, const QRect& virtualScreen);

    // Writes the window's corner to the profile.
    void SavePosition() const;

protected:
    // A key pressed anywhere in the window; true when the box took it.
    virtual bool TakeKey(QKeyEvent& event) = 0;
    // The window became the active window.
    virtual void OnActivated() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_positionEntry;
};
