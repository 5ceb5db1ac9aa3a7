// The rich-text box of a section heading line: Ctrl+B, Ctrl+I, Ctrl+U and Ctrl+S switch bold,
// italic, underline and strike-out of the selection, or of what is typed next when nothing is
// selected.
#pragma once

#include <QTextEdit>

class CMyRichEditCtrl : public QTextEdit {
    Q_OBJECT
public:
    explicit CMyRichEditCtrl(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
