// Stands in for the rich edit control of a section's heading line on the Section page: a box of
// formatted text with the heading box's style keys (CMyRichEditCtrl) and the control's own keys
// for the paragraph's alignment (Ctrl+L left, Ctrl+E centred, Ctrl+R right aligned).
#pragma once

#include "dialogs/controls/CMyRichEditCtrl.h"

class HeadingEdit : public CMyRichEditCtrl {
    Q_OBJECT
public:
    explicit HeadingEdit(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Ctrl with key: applies its alignment and returns true; false for any other key.
    bool ApplyAlignmentKey(int key);
};
