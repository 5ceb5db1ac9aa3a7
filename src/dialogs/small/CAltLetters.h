// The "Alternative letters" dialog behind Options > Alternative Tablature symbols: seven other
// shapes of French tablature letters, each shown in the document's tablature font on a tablature
// line with its check box under it. The two shapes of d exclude each other. The opener maps the
// document's seven flags to the boxes and back with the two functions below.
#pragma once

#include "dialogs/base/ModalDialog.h"

#include <array>

class DeviceContext;
class QCheckBox;

class CAltLetters : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int kLetters = 7;
    using Flags = std::array<int, kLetters>;
    enum ControlId {
        IDC_LOOPED_B = 217,
        IDC_R_SHAPE = 216,
        IDC_CURLED_D = 222,
        IDC_HOOKED_D = 218,
        IDC_F = 219,
        IDC_H = 221,
        IDC_K = 220,
    };
    // The boxes from left to right, in the order of Boxes.
    static constexpr std::array<int, kLetters> kBoxIds = {IDC_LOOPED_B, IDC_R_SHAPE, IDC_CURLED_D, IDC_HOOKED_D,
                                                         IDC_F,        IDC_H,       IDC_K};
    // The side of a picture at 96 dots per inch, in pixels.
    static constexpr int kPictureSize = 48;

    // The pictures are drawn in the tablature font of that family.
    explicit CAltLetters(const QString& tablatureFamily, QWidget* parent = nullptr);

    // 1 where the box is ticked, the boxes from left to right.
    Flags Boxes{};

    // The document keeps the flags of the h and k in the other order than the boxes show them.
    static Flags BoxesFromDocumentFlags(const Flags& documentFlags);
    static Flags DocumentFlagsFromBoxes(const Flags& boxes);
    // The glyph the bar drawing uses for a box's shape.
    static int GlyphOfBox(int box);
    // Draws a box's picture, a size-pixel square: its shape standing on a tablature line.
    static void DrawPicture(DeviceContext& dc, int box, const QString& tablatureFamily, int size);

    QCheckBox* Box(int box) const { return m_boxes.at(size_t(box)); }

    // OK: the boxes become the values.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    std::array<QCheckBox*, kLetters> m_boxes{};
};
