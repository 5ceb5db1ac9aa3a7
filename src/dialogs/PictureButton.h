// The picture buttons of the attribute boxes: 22 x 22 device-independent pixels at any screen
// resolution, the control id as object name, a picture drawn from a sign's text and a tooltip
// naming what it shows. Dress gives the same look to a toggle button.
#pragma once

#include <QIcon>
#include <QPushButton>

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kSize = 22;

    PictureButton(int control, const QString& picture, const QString& tooltip, QWidget* parent = nullptr);

    // Size, object name, icon and tooltip of a picture button, on any button.
    static void Dress(QAbstractButton& button, int control, const QString& picture, const QString& tooltip);
    // The sign's text drawn centred in a picture of the button's size; the disabled look is grey.
    static QIcon SignIcon(const QString& picture);
};
