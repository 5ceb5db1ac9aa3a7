// Dialogs as wide as their titles: a title bar shows the title beside the window's icon and
// buttons, and a dialog laid out to fit only its controls would cut a title that is longer than
// they are (as the titles of other languages often are). Once installed, every dialog of the
// application grows to its title's width when it shows.
#pragma once

#include <QObject>

class QWidget;

class WindowTitleRoom : public QObject {
    Q_OBJECT
public:
    // The room the title bar takes beside the title.
    static constexpr int kBarRoom = 120;

    // Watches the application's dialogs from now on; installing it again changes nothing.
    static void Install();
    // The width a window needs for its title.
    static int TitleWidth(const QWidget& window);
    // Widens a window that is narrower than its title needs.
    static void Fit(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowTitleRoom() = default;
};
