/*
 * Filters the application's events and widens a QDialog on its Show event, measuring the title in
 * the application's font.
 */
#include "platform/gui/desktop/WindowTitleRoom.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

void WindowTitleRoom::Install()
{
    static WindowTitleRoom* installed = nullptr;
    if (installed)
        return;
    installed = new WindowTitleRoom;
    // The application object must exist by now: it owns the filter and supplies its events.
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

int WindowTitleRoom::TitleWidth(const QWidget& window)
{
    if (window.windowTitle().isEmpty())
        return 0;
    return QFontMetrics(QApplication::font()).horizontalAdvance(window.windowTitle()) + kBarRoom;
}

void WindowTitleRoom::Fit(QWidget& window)
{
    // A maximum width wins over the title, so a fixed-width dialog keeps its size.
    const int needed = std::min(TitleWidth(window), window.maximumWidth());
    if (window.width() < needed)
        window.resize(needed, window.height());
}

bool WindowTitleRoom::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QDialog*>(watched))
            Fit(*dialog);
    }
    // False lets the dialog still receive the event.
    return false;
}
