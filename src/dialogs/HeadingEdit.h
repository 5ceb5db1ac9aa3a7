// Stands in for the rich edit control of a section's heading line on the Section page: a box of
// formatted text with the control's own keys for character and paragraph formats (Ctrl+B bold,
// Ctrl+I italic, Ctrl+U underline, Ctrl+L left, Ctrl+E centred, Ctrl+R right aligned).
#pragma once

#include <QTextEdit>

class HeadingEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit HeadingEdit(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Ctrl with key: applies its format and returns true; false for any other key.
    bool ApplyFormatKey(int key);
};
