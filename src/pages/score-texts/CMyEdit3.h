// The window over a staff line that shows the staff's name in the first system's indent, where
// the user edits it. Undo and Redo there are the document's: the window keeps no history of its
// own and leaves their keys to the program's commands.
#pragma once

#include "pages/score-texts/OverlayTextEdit.h"

class CMyEdit3 : public OverlayTextEdit {
    Q_OBJECT
public:
    CMyEdit3(const QColor& background, QWidget* parent);

    // The whole name in a font (the staff-name font at the edit zoom), centred beside its staff.
    void SetNameFont(const QFont& font);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The anchor of the keyboard selection, one for every staff name.
    static int s_selectionAnchor;
};
