// The rich-text windows that the edit view places over staff lines (a staff's name or its
// pictures): at most one per section row and staff, kept only where one exists. The table owns
// its windows.
#pragma once

#include <QPointer>
#include <QTextEdit>

#include <map>
#include <utility>

class CPiece;

class OverlayWindowTable {
public:
    OverlayWindowTable() = default;
    OverlayWindowTable(const OverlayWindowTable&) = delete;
    OverlayWindowTable& operator=(const OverlayWindowTable&) = delete;
    ~OverlayWindowTable() { Clear(); }

    // The window over a staff of a row, or nullptr.
    QTextEdit* Window(int row, int staff) const;
    // The section whose windows a row holds, or nullptr.
    const CPiece* Owner(int row) const;
    // Keeps the window for the staff of the row (deleting one kept there before); the row now
    // belongs to `owner`.
    void Place(int row, int staff, const CPiece* owner, QTextEdit* window);
    // Remembers the text a window now holds; true when it differs from the text remembered
    // before (when the window was placed, or at the last call).
    bool NoteText(int row, int staff, const QString& text);
    // Deletes every window and forgets the owners.
    void Clear();
    bool IsEmpty() const { return m_windows.empty(); }

private:
    struct Entry {
        QPointer<QTextEdit> window;
        QString text;
    };
    std::map<std::pair<int, int>, Entry> m_windows;
    std::map<int, const CPiece*> m_owners;
};
