/*
 * Stores windows by row and staff, and beside them the section each row belongs to. The QPointers
 * turn null when a window is destroyed elsewhere, so lookups and visits never meet a dangling
 * pointer, though the entry remains. Owners outlast the removal of single windows: only Clear
 * drops them.
 */
#include "view/hosts/OverlayWindowTable.h"

QTextEdit* OverlayWindowTable::Window(int row, int staff) const
{
    const auto found = m_windows.find({row, staff});
    return found != m_windows.end() ? found->second.data() : nullptr;
}

const CPiece* OverlayWindowTable::Owner(int row) const
{
    const auto found = m_owners.find(row);
    return found != m_owners.end() ? found->second : nullptr;
}

void OverlayWindowTable::Place(int row, int staff, const CPiece* owner, QTextEdit* window)
{
    if (row < 0 || row >= kMaxRows || staff < 0 || staff >= kMaxStaves) {
        delete window;
        return;
    }
    QPointer<QTextEdit>& kept = m_windows[{row, staff}];
    // Placing the same window again must not delete it just before it is stored.
    if (kept && kept != window)
        delete kept.data();
    kept = window;
    m_owners[row] = owner;
}

void OverlayWindowTable::Visit(const std::function<void(int, int, const CPiece*, QTextEdit*)>& visit) const
{
    for (const auto& [key, window] : m_windows) {
        if (window)
            visit(key.first, key.second, Owner(key.first), window.data());
    }
}

void OverlayWindowTable::SwapStaves(int row, int a, int b)
{
    // Both entries leave the map before either is put back, since an insert under a key still in
    // use would be refused.
    auto first = m_windows.extract({row, a});
    auto second = m_windows.extract({row, b});
    if (first) {
        first.key() = {row, b};
        m_windows.insert(std::move(first));
    }
    if (second) {
        second.key() = {row, a};
        m_windows.insert(std::move(second));
    }
}

void OverlayWindowTable::Clear()
{
    for (auto& [key, window] : m_windows)
        delete window.data();
    m_windows.clear();
    m_owners.clear();
}

void OverlayWindowTable::TakeDown(const std::function<bool(int row, int staff)>& remove)
{
    for (auto it = m_windows.begin(); it != m_windows.end();) {
        const auto [row, staff] = it->first;
        if (!remove(row, staff)) {
            ++it;
            continue;
        }
        delete it->second.data();
        // The owner of the row stays, even when its last window goes.
        it = m_windows.erase(it);
    }
}
