// A walk through every window of the running program on a document, for the language tests: the
// main window with its menus, toolbars, status bar and section tabs, the right-click menu, every
// dialog and each page of the option sheets, the attribute boxes on each kind of staff, the text
// editors with their format bar and ruler, and the print preview with its toolbar. Each window is
// handed to a look as it shows, a sheet once per page, and closed again without a change.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CVelmaroApp;
class CVelmaroView;
class QMenu;
class QWidget;

struct ProgramTour {
    // A window as it shows, or one page of it, under a name that is the same in every language.
    std::function<void(const QString& name, QWidget& window)> look;
    // A menu with its submenus, under a name that is the same in every language.
    std::function<void(const QString& name, const QMenu& menu)> lookMenu;
    // The menu bar's menus as one menu.
    std::function<void(const QString& name, const QWidget& menuBar)> lookMenuBar;

    // Walks the program whose main window shows a document with a tablature staff, a
    // staff-notation staff and a continuo staff; returns the windows that did not come up.
    QStringList Walk(CVelmaroApp& app) const;

    // Saves the document the walk is made for at `path`: a lute, a voice and a continuo staff in
    // a section "Fantasia" of four bars, and a second section "Gagliarda". False when it failed.
    static bool SaveDocument(const QString& path);

    // The view of the active document window. The offscreen window system may leave no document
    // window active after a window of the walk closed: the first one is then made active.
    static CVelmaroView* ActiveView(CVelmaroApp& app);
};
