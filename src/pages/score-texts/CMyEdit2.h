// The window over a staff line that shows the staff's picture in the first system's indent. Nothing
// can be typed into it; dragging the picture's bottom-right corner resizes it, and a change of more
// than 2 hundredths of a millimetre becomes the item's size.
#pragma once

#include "pages/score-texts/OverlayTextEdit.h"
#include "pages/score-texts/ScoreTextHost.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <optional>

// The item size (hundredths of a millimetre) of a staff picture shown `pixels` large; none while
// the scale is not known (a font height, resolution or page drawing scale of 0).
std::optional<QSize> StaffPictureItemSize(QSize pixels, const StaffPictureScale& scale);
// A picture's item takes a new size when a side changed by more than 2.
bool StaffPictureSizeChanged(QSize before, QSize after);

class CMyEdit2 : public OverlayTextEdit {
    Q_OBJECT
public:
    // How near its bottom-right corner (pixels) a press starts resizing the picture.
    static constexpr int kCornerPixels = 6;

    // The window of the picture of a staff's item, shown `pixels` large.
    CMyEdit2(ScoreTextHost& host, quint64 itemId, const QImage& picture, QSize pixels, const QColor& background,
             QWidget* parent);

    quint64 ItemId() const { return m_itemId; }
    // The picture's size in the window, pixels.
    QSize PictureSize() const;
    // The picture's bottom-right corner in the window's viewport.
    QPoint PictureCorner() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ResizePicture(QSize pixels);

    ScoreTextHost& m_host;
    quint64 m_itemId;
    bool m_resizing = false;
    QPoint m_pressPoint;
    QSize m_pressSize;
};
