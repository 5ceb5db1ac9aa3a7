// The toggle button of the attribute and option pages: a push button that stays pressed. A click
// flips it and releases the other buttons of its group, so that at most one of the group is
// pressed and none pressed is valid. Put the buttons of a group in one non-exclusive
// QButtonGroup (an exclusive one would keep its pressed button from being released).
#pragma once

#include <QPushButton>

class CToggleButton : public QPushButton {
    Q_OBJECT
public:
    explicit CToggleButton(const QString& text = QString(), QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};
