// The window over a staff line that shows the staff's name in the first system's indent, where
// the user edits it. The name stands right-aligned and centred beside its staff in its font, broken
// between words only, and is made smaller where its widest word or its lines would not fit the
// window, also while it is typed. Undo and Redo there are the document's: the window keeps no
// history of its own and leaves their keys to the program's commands. The view stores the name as
// it is typed, one undo step until the window loses the keyboard.
#pragma once

#include "pages/score-texts/OverlayTextEdit.h"

class CMyEdit3 : public OverlayTextEdit {
    Q_OBJECT
public:
    CMyEdit3(const QColor& background, QWidget* parent);

    // The whole name in a font (the staff-name font at the edit zoom), fitted to the window.
    void SetNameFont(const QFont& font);
    const QFont& NameFont() const { return m_font; }

signals:
    // The keyboard went elsewhere: not for a menu or a window of another program, after which the
    // user goes on typing.
    void KeyboardLeft();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitName();

    QFont m_font;
    bool m_fitting = false;
    // The anchor of the keyboard selection, one for every staff name.
    static int s_selectionAnchor;
};
