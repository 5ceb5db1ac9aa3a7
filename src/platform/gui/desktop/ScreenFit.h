// Windows open whole on the screen: the program's windows and dialogs are placed, as they are
// shown, so that their frames lie inside the available area of their screen (the screen less its
// panels), and are made smaller where they are larger than it.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's frame goes on a screen's available area: no wider and no higher than the area,
// nor smaller than its minimum, moved into it.
QRect FitToScreen(const QRect& frame, QSize minimum, const QRect& available);

// The frame a window system puts around a window, as far as it is known: the window's own once it
// has been framed, else the frame of the window it stands over, else of another framed window of
// the program.
QMargins FrameMarginsOf(const QWidget& window);

// Places a window that is about to be shown: one that nothing placed yet over the window it
// belongs to (or in the middle of its screen), and then whole inside its screen's available area.
void FitWindowOnScreen(QWidget& window);

// Watches the program's windows as they are shown and fits each on its screen before the window
// system shows it; once a window manager has framed and placed it, a window that still reaches
// beyond the available area is moved inside. A window that the window manager framed after the
// last move and resize it reported is given its frame (its frameGeometry() stays right). Nothing
// is done on platforms without a screen (offscreen), where windows stand where the program puts
// them.
class WindowsOnScreen : public QObject {
public:
    // Watches every window of the application from now on.
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
