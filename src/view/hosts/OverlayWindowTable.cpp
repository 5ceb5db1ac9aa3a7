#include "view/hosts/OverlayWindowTable.h"

QTextEdit* OverlayWindowTable::Window(int row, int staff) const
{
    const auto found = m_windows.find({row, staff});
    return found != m_windows.end() ? found->second.window.data() : nullptr;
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
    Entry& entry = m_windows[{row, staff}];
    if (entry.window && entry.window != window)
        delete entry.window.data();
    entry.window = window;
    entry.text = window ? window->toHtml() : QString();
    m_owners[row] = owner;
}

void OverlayWindowTable::Visit(const std::function<void(int, int, const CPiece*, QTextEdit*)>& visit) const
{
    for (const auto& [key, entry] : m_windows) {
        if (entry.window)
            visit(key.first, key.second, Owner(key.first), entry.window.data());
    }
}

void OverlayWindowTable::SwapStaves(int row, int a, int b)
{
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

bool OverlayWindowTable::NoteText(int row, int staff, const QString& text)
{
    const auto found = m_windows.find({row, staff});
    if (found == m_windows.end() || found->second.text == text)
        return false;
    found->second.text = text;
    return true;
}

void OverlayWindowTable::Clear()
{
    for (auto& [key, entry] : m_windows)
        delete entry.window.data();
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
        delete it->second.window.data();
        it = m_windows.erase(it);
    }
}
