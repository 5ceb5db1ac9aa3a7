/*
 * Keeps a target's command handlers and update handlers by id and runs the one that matches. Both
 * lookups go through Find, and a false result tells the caller that this target has no handler.
 * RunIfEnabled consults the update handler first, whereas OnCmdMsg runs the command without
 * asking.
 */
#include "platform/services/CommandTarget.h"

namespace {
// An exact id wins over a range, and of overlapping ranges the one registered first wins. The
// result points into the target's own containers, so a later registration may invalidate it.
template <typename Map, typename Ranges>
auto Find(const Map& map, const Ranges& ranges, int id) -> decltype(&*map.constBegin())
{
    const auto it = map.constFind(id);
    if (it != map.constEnd())
        return &*it;
    for (const auto& range : ranges) {
        if (id >= range.first && id <= range.last)
            return &range.handler;
    }
    return nullptr;
}
} // namespace

bool CommandTarget::OnCmdMsg(int id)
{
    const Handler* handler = FindHandler(id);
    if (!handler)
        return false;
    (*handler)(id);
    return true;
}

bool CommandTarget::OnUpdateCmdUI(CommandUpdate& update)
{
    const UpdateHandler* handler = FindUpdateHandler(update.Id());
    if (!handler)
        return false;
    (*handler)(update);
    return true;
}

bool CommandTarget::HasHandler(int id) const { return FindHandler(id) != nullptr; }

bool CommandTarget::RunIfEnabled(int id)
{
    CommandUpdate update(id);
    // A command without an update handler counts as enabled.
    if (OnUpdateCmdUI(update) && !update.IsEnabled())
        return false;
    return OnCmdMsg(id);
}

void CommandTarget::OnCommand(int id, std::function<void()> handler)
{
    // Registering the same id again replaces its handler.
    m_handlers.insert(id, [handler = std::move(handler)](int) { handler(); });
}

void CommandTarget::OnCommandRange(int first, int last, Handler handler)
{
    m_handlerRanges.push_back({first, last, std::move(handler)});
}

void CommandTarget::OnUpdate(int id, UpdateHandler handler) { m_updateHandlers.insert(id, std::move(handler)); }

void CommandTarget::OnUpdateRange(int first, int last, UpdateHandler handler)
{
    m_updateRanges.push_back({first, last, std::move(handler)});
}

const CommandTarget::Handler* CommandTarget::FindHandler(int id) const
{
    return Find(m_handlers, m_handlerRanges, id);
}

const CommandTarget::UpdateHandler* CommandTarget::FindUpdateHandler(int id) const
{
    return Find(m_updateHandlers, m_updateRanges, id);
}
