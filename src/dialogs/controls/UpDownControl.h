// Stands in for the up-down control of the dialogs: two small arrow buttons that step a value the
// page keeps (shown in a picture or in a field beside them). The page decides what a step does.
#pragma once

#include <QWidget>

class QToolButton;

class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

signals:
    // +1 for the up arrow, -1 for the down arrow.
    void Stepped(int delta);

protected:
    // The arrow keys step too while the control has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
