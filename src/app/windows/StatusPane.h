// A pane of the status bar: as wide as its sizing text while there is room, narrower when the
// main window is small, its text cut with an ellipsis where it does not fit.
#pragma once

#include <QLabel>

class StatusPane : public QLabel {
    Q_OBJECT
public:
    StatusPane(const QString& sizingText, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text as the pane draws it at its present width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_sizingText;
};
