// The picture buttons of the attribute boxes: a flat button 22 x 22 device-independent pixels
// large (sharp at any screen resolution) showing a sign drawn from our music fonts or one of the
// boxes' SVG pictures (ButtonPicture), with a tooltip that names it. Its object name is its
// control id.
#pragma once

#include "dialogs/controls/ButtonPicture.h"

#include <QToolButton>

class PictureButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr int kSize = 22;

    PictureButton(int id, const PictureSpec& picture, const QString& tooltip, QWidget* parent = nullptr);

    const ButtonPicture& Picture() const { return m_picture; }

private:
    ButtonPicture m_picture;
};
