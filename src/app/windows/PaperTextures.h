// The four paper looks of the edit window's background ("PaperBack" 1 to 4: white, yellow,
// cream and rice paper), each an image tile and a brush that repeats it.
#pragma once

#include <QBrush>
#include <QImage>

#include <array>

class PaperTextures {
public:
    static constexpr int kCount = 4;

    PaperTextures();

    // The brush of a "PaperBack" value 1 to 4; nullptr for any other value.
    const QBrush* Brush(int paperBack) const;
    const QImage* Image(int paperBack) const;

private:
    std::array<QImage, kCount> m_images;
    std::array<QBrush, kCount> m_brushes;
};
