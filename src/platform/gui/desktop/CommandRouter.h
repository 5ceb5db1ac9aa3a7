// Stands in for the framework's command routing: menu items, toolbar buttons and accelerators
// as QActions by command id, sent along a route of command targets, with the update handlers
// run when the event loop goes idle after an event that can change their states (IdleUpdates)
// and before a menu shows. Setting a state equal to the present one changes nothing on screen.
#pragma once

#include "platform/services/CommandTarget.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;

class CommandRouter : public QObject {
    Q_OBJECT
public:
    // The targets that may handle a command, asked in order (view, document, frames, application).
    using Route = std::function<std::vector<CommandTarget*>()>;

    explicit CommandRouter(QObject* parent = nullptr);

    void SetRoute(Route route);

    // The action of a command, made on first use; menus, toolbars and shortcuts share it.
    QAction* Action(int id);
    QAction* FindAction(int id) const;
    // Every command that has an action, in id order.
    std::vector<int> Ids() const;
    static int IdOf(const QAction* action);

    // A status-bar pane whose text comes from the update handler of its id; a disabled pane is empty.
    void AddPane(int id, QLabel* pane);
    void RemovePane(int id);

    // Sends a command along the route; false when no target has a handler for it or the handler
    // failed. An exception from a handler is reported through the message service and goes no
    // further.
    bool Execute(int id);

    // An action whose command has neither an update handler nor a handler on the route is
    // disabled; a pane without an update handler keeps its state.
    void Update(int id);
    void UpdateAll();
    void UpdateMenu(QMenu* menu);
    // Updates an action of a menu of its own, which carries its command's id as its data, as the
    // command's own action would be.
    void UpdateAction(QAction* action) const;
    // Updates the menu's actions each time it is about to show.
    void WatchMenu(QMenu* menu);
    // Updates every action and pane at each idle pass (IdleUpdates::Idle).
    void EnableIdleUpdates();

private:
    struct UpdateResult {
        CommandUpdate update;
        bool handled;
    };
    UpdateResult RunUpdate(int id) const;
    void Apply(QAction* action, const UpdateResult& result) const;
    void Apply(QLabel* pane, const UpdateResult& result) const;
    std::vector<CommandTarget*> Targets() const;

    Route m_route;
    QHash<int, QAction*> m_actions;
    QHash<int, QPointer<QLabel>> m_panes;
    bool m_updating = false;
};
