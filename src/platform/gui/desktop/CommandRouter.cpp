/*
 * Connects numbered commands with the actions and status panes that stand for them. A triggered
 * action goes to the targets of the current route, in order, until one handles it. The same
 * targets are asked for a command's state, which is then applied to its action and pane, either
 * for one command, for a menu about to show, or for all of them in the idle pass.
 */
#include "platform/gui/desktop/CommandRouter.h"

#include "platform/services/ReportedCall.h"
#include "platform/gui/desktop/IdleUpdates.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <algorithm>

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {}

void CommandRouter::SetRoute(Route route) { m_route = std::move(route); }

std::vector<CommandTarget*> CommandRouter::Targets() const
{
    // The route is asked anew each time, so it can follow the current focus or view, and it may
    // list null for a target that is absent.
    std::vector<CommandTarget*> targets = m_route ? m_route() : std::vector<CommandTarget*>{};
    targets.erase(std::remove(targets.begin(), targets.end(), nullptr), targets.end());
    return targets;
}

// There is one action per id, made on first request, so every menu and toolbar that asks for the
// id shares its state.
QAction* CommandRouter::Action(int id)
{
    if (QAction* existing = FindAction(id))
        return existing;
    auto* action = new QAction(this);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    m_actions.insert(id, action);
    return action;
}

QAction* CommandRouter::FindAction(int id) const { return m_actions.value(id); }

std::vector<int> CommandRouter::Ids() const
{
    std::vector<int> ids(m_actions.keyBegin(), m_actions.keyEnd());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Returns 0 for a null action or one without a number in its data. The update methods take 0 as no
// command, so 0 can't serve as an id there.
int CommandRouter::IdOf(const QAction* action)
{
    bool ok = false;
    const int id = action ? action->data().toInt(&ok) : 0;
    return ok ? id : 0;
}

void CommandRouter::AddPane(int id, QLabel* pane) { m_panes.insert(id, pane); }

void CommandRouter::RemovePane(int id) { m_panes.remove(id); }

bool CommandRouter::Execute(int id)
{
    bool handled = false;
    RunReported([&] {
        for (CommandTarget* target : Targets()) {
            if (target->OnCmdMsg(id)) {
                handled = true;
                return;
            }
        }
    });
    // A command may change states after a message box of its own, whose loop ran the idle pass
    // in the middle of it: the states follow once more when it has returned.
    IdleUpdates::Instance().Request();
    return handled;
}

CommandRouter::UpdateResult CommandRouter::RunUpdate(int id) const
{
    UpdateResult result{CommandUpdate(id), false};
    const std::vector<CommandTarget*> targets = Targets();
    const bool ran = RunReported([&] {
        for (CommandTarget* target : targets) {
            if (target->OnUpdateCmdUI(result.update)) {
                result.handled = true;
                return;
            }
        }
    });
    // A failed update disables the command and counts as handled, so that Apply empties its pane
    // too instead of leaving old text.
    if (!ran) {
        result.update.Enable(false);
        result.handled = true;
    } else if (!result.handled) {
        // With no update handler, the command is enabled if some target could carry it out. It
        // still counts as unhandled, so a pane keeps its content.
        result.update.Enable(std::any_of(targets.begin(), targets.end(),
                                         [id](const CommandTarget* t) { return t->HasHandler(id); }));
    }
    return result;
}

void CommandRouter::Apply(QAction* action, const UpdateResult& result) const
{
    const CommandUpdate& update = result.update;
    action->setEnabled(update.IsEnabled());
    // An action becomes checkable only once a target states a check mark; without one, its check
    // state is left alone.
    if (update.Checked()) {
        action->setCheckable(true);
        action->setChecked(*update.Checked());
    }
    if (update.Text())
        action->setText(*update.Text());
}

void CommandRouter::Apply(QLabel* pane, const UpdateResult& result) const
{
    if (!result.handled)
        return;
    const CommandUpdate& update = result.update;
    pane->setEnabled(update.IsEnabled());
    // Emptying a label lays out and repaints it even when it is empty already.
    if (!update.IsEnabled() && !pane->text().isEmpty())
        pane->clear();
    else if (update.Text())
        pane->setText(*update.Text());
}

void CommandRouter::Update(int id)
{
    QAction* action = FindAction(id);
    QLabel* pane = m_panes.value(id);
    if (!action && !pane)
        return;
    // The targets are asked once and the result serves both the action and the pane.
    const UpdateResult result = RunUpdate(id);
    if (action)
        Apply(action, result);
    if (pane)
        Apply(pane, result);
}

// Changes the very action given, which need not be the one the router holds for that id.
void CommandRouter::UpdateAction(QAction* action) const
{
    if (const int id = IdOf(action))
        Apply(action, RunUpdate(id));
}

void CommandRouter::UpdateAll()
{
    // An update handler that runs an event loop could bring the idle pass back here, so a nested
    // call returns at once.
    if (m_updating)
        return;
    m_updating = true;
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        Apply(it.value(), RunUpdate(it.key()));
    for (auto it = m_panes.cbegin(); it != m_panes.cend(); ++it) {
        if (it.value())
            Apply(it.value(), RunUpdate(it.key()));
    }
    m_updating = false;
}

void CommandRouter::UpdateMenu(QMenu* menu)
{
    // Works on a copy of the list, so a handler that changes the menu doesn't disturb the loop.
    const auto actions = menu->actions();
    for (QAction* action : actions) {
        if (const int id = IdOf(action))
            Update(id);
    }
}

void CommandRouter::WatchMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
}

void CommandRouter::EnableIdleUpdates()
{
    // UniqueConnection makes repeated calls harmless; otherwise each would add another full update
    // to every idle pass.
    connect(&IdleUpdates::Instance(), &IdleUpdates::Idle, this, &CommandRouter::UpdateAll, Qt::UniqueConnection);
}
