// The rich-text windows that the edit view places over staff lines (a staff's name or its
// pictures): at most one per section row and staff, kept only where one exists. The table owns
// its windows.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QTextEdit>

#include <functional>
#include <map>
#include <utility>

class CPiece;

// A window that a drawing wants over a staff line in the first system's indent: the staff's
// picture (an item of the document) or, without one, the staff's name.
struct OverlayRequest {
    int section = 0;
    int staff = 0;
    QRect rect;               // in the view's window, device pixels
    QColor background;
    quint64 itemId = 0;       // the picture's item; 0 for the name
    QSize pictureSize;        // pixels at the edit zoom; empty: the picture's own size
    QString name;
    QFont nameFont;
};

class OverlayWindowTable {
public:
    // Rows are sections, cells staves; windows of sections or staves beyond are not kept.
    static constexpr int kMaxRows = 1024;
    static constexpr int kMaxStaves = 256;

    OverlayWindowTable() = default;
    OverlayWindowTable(const OverlayWindowTable&) = delete;
    OverlayWindowTable& operator=(const OverlayWindowTable&) = delete;
    ~OverlayWindowTable() { Clear(); }

    // The window over a staff of a row, or nullptr.
    QTextEdit* Window(int row, int staff) const;
    // The section whose windows a row holds, or nullptr.
    const CPiece* Owner(int row) const;
    // Keeps the window for the staff of the row (deleting one kept there before); the row now
    // belongs to `owner`. A row or staff beyond the table deletes the window.
    void Place(int row, int staff, const CPiece* owner, QTextEdit* window);
    // Deletes every window for which `remove` is true.
    void TakeDown(const std::function<bool(int row, int staff)>& remove);
    // Hands every window to `visit` (row, staff, the row's section, the window), keeping it.
    void Visit(const std::function<void(int row, int staff, const CPiece* owner, QTextEdit* window)>& visit) const;
    // The windows of two staves of a row trade places, as their staves did.
    void SwapStaves(int row, int a, int b);
    // Deletes every window and forgets the owners.
    void Clear();
    bool IsEmpty() const { return m_windows.empty(); }

private:
    std::map<std::pair<int, int>, QPointer<QTextEdit>> m_windows;
    std::map<int, const CPiece*> m_owners;
};
