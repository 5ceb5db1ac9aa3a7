// The main window's toolbars and what stands on them: the main and the playback toolbar, and up
// to ten toolbars of the user's (View > Toolbars, shown and hidden by commands 32965 to 32974).
// The user adds, moves and removes buttons and makes, renames, deletes and resets toolbars; every
// change is kept at once in the profile section "Toolbars" ("MainToolbar" and "PlaybackToolbar"
// when they differ from their layout out of the box, "UserToolbar<n>" with the name and
// "UserToolbar<n>Buttons" with the buttons of user toolbar n, counted from 1; buttons are command
// ids apart by commas, 0 for a separator) and read back when the main window is made.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QToolBar>

#include <array>
#include <vector>

class CommandRouter;
class Profile;
class QMainWindow;
struct ToolbarLayout;

class ToolbarSet : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxUserToolbars = 10;
    static inline const QString kSection = QStringLiteral("Toolbars");

    // Makes the main and the playback toolbar and the user's toolbars as the profile keeps them.
    ToolbarSet(QMainWindow& window, CommandRouter& router, const Profile& profile);

    QToolBar* Main() const { return m_main.bar; }
    QToolBar* Playback() const { return m_playback.bar; }
    // User toolbar `slot` (0 to 9), nullptr when there is none.
    QToolBar* User(int slot) const;
    // The toolbars there are: main, playback, then the user's in slot order.
    std::vector<QToolBar*> All() const;
    bool IsUserToolbar(const QToolBar* bar) const { return UserSlot(bar) >= 0; }
    int UserSlot(const QToolBar* bar) const;

    // The toolbar's entries in order: command ids, 0 for a separator.
    std::vector<int> Buttons(const QToolBar* bar) const;

    // The first slot without a toolbar, -1 when ten exist.
    int FreeSlot() const;
    // A new, empty toolbar shown at the top, its slot; -1 when ten exist or the name is blank.
    int AddUserToolbar(const QString& name);
    bool RenameUserToolbar(int slot, const QString& name);
    bool DeleteUserToolbar(int slot);
    // The main and the playback toolbar get their buttons out of the box, a user toolbar none.
    void Reset(QToolBar* bar);
    // Puts a command's button before entry `index` (past the end: last); a button the toolbar
    // has already moves there. False for an unknown toolbar or command id 0.
    bool InsertButton(QToolBar* bar, int id, int index);
    // Takes entry `index` off the toolbar.
    bool RemoveButton(QToolBar* bar, int index);

    // The titles of the main and the playback toolbar in the language in force.
    void Retranslate();

signals:
    // The toolbars or their buttons changed.
    void Changed();

private:
    struct Bar {
        QPointer<QToolBar> bar;
        std::vector<int> buttons;
    };

    Bar* Find(const QToolBar* bar);
    const Bar* Find(const QToolBar* bar) const;
    QToolBar* Make(const QString& objectName, const QString& title);
    void Fill(Bar& bar);
    void Load(const Profile& profile);
    void Save() const;

    QMainWindow& m_window;
    CommandRouter& m_router;
    Bar m_main;
    Bar m_playback;
    std::array<Bar, kMaxUserToolbars> m_user;
};
