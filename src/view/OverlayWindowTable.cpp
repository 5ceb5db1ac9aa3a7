/*
 * Stores editor windows by row and staff together with the last text noted for each, so that
 * NoteText can tell a real change from a repeat. Place sets the starting text that later calls
 * compare against, and Clear empties both maps.
 */
#include "view/OverlayWindowTable.h"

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
    Entry& entry = m_windows[{row, staff}];
    // The pointer check lets the same window be placed again without being deleted; it only gets
    // its remembered text renewed.
    if (entry.window && entry.window != window)
        delete entry.window.data();
    entry.window = window;
    entry.text = window ? window->toHtml() : QString();
    m_owners[row] = owner;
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
