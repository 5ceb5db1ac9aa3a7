// The window over a staff line that shows the staff's name in the first system's indent, where
// the user edits it.
#pragma once

#include "pages/score-texts/OverlayTextEdit.h"

class CMyEdit3 : public OverlayTextEdit {
    Q_OBJECT
public:
    CMyEdit3(const QColor& background, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The anchor of the keyboard selection, one for every staff name.
    static int s_selectionAnchor;
};
