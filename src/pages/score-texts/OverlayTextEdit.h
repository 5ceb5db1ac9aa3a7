// A rich-text window over a staff line of the score (a staff's picture or its name): see-through
// while it has no focus, so that the page shows beneath it, and on its background while it has.
#pragma once

#include <QColor>
#include <QTextEdit>

class OverlayTextEdit : public QTextEdit {
    Q_OBJECT
public:
    OverlayTextEdit(const QColor& background, QWidget* parent);

    bool IsTransparent() const { return m_transparent; }
    // The text of a window over a staff line stands in the middle of its height, aligned right,
    // beside its staff.
    static void CentreText(QTextEdit& window);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetTransparent(bool transparent);

    QColor m_background;
    bool m_transparent = false;
};
