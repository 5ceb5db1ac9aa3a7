// Stands in for the rich edit control of the text editors (Rich Edit 2.0 with its OLE callback):
// a QTextEdit that hands what is pasted or dropped on it, what it copies and its context menu to
// its editor, and shows the page's margins beside its text. As in a word processor, a click on an
// object selects it as one character, a double click opens it, and Enter starts a paragraph in
// the format of the one it splits, its characters in the format chosen at the caret.
#pragma once

#include <QTextEdit>

class QMimeData;

// What the rich edit asks of its editor (the rich edit's IRichEditOleCallback).
class RichEditCallback {
public:
    virtual ~RichEditCallback() = default;
    // Whether the data can be pasted (QueryAcceptData asked only).
    virtual bool CanPaste(const QMimeData& data) const = 0;
    // Pastes the data at the selection (a paste or a drop).
    virtual void Paste(const QMimeData& data) = 0;
    // The selection for the clipboard or a drag.
    virtual QMimeData* ClipboardData(const QTextCursor& selection) const = 0;
    // Shows the context menu at a point of the screen.
    virtual void ShowContextMenu(const QPoint& globalPosition) = 0;
    // Runs a format command of one of the rich edit's own keys.
    virtual void RunKeyCommand(int command) = 0;
    // Opens the object selected for editing (a double click on it).
    virtual void OpenObject() = 0;
};

class RichEditControl : public QTextEdit {
    Q_OBJECT
public:
    static constexpr int kControlId = 1043;

    RichEditControl(RichEditCallback& callback, QWidget* parent);

    // The page's left and right margins (pixels) beside the text area.
    void SetPageMargins(int left, int right);
    // Lines wrap at this width (pixels).
    void SetLineWidth(int width);
    // Whether the paste under way is a drop that links what it brings.
    bool LinkingDrop() const { return m_linkingDrop; }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Ctrl with B, I, U (the styles), L, E, R, J (the alignments), 1, 5, 2 (the line spacings)
    // run the editor's format commands.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The position of the object under a point of the viewport, or -1.
    int ObjectAt(const QPoint& point) const;
    void SelectObject(int position);
    // Enter: a new paragraph with the paragraph format at the split and the character format the
    // caret would type in.
    void SplitParagraph();

    RichEditCallback& m_callback;
    bool m_linkingDrop = false;
    // The object a mouse button went down on, until it goes up.
    int m_pressedObject = -1;
};
