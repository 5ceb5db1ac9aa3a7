/*
 * Shows seven letter shapes with a check box under each and moves seven flags between the boxes
 * and the public values. The constructor draws the pictures once; OnInitDialog loads the boxes
 * from Boxes and accept writes them back, so Cancel leaves Boxes unchanged. Flags exist in two
 * orders, by box and by document, and one table converts between them for the two mapping
 * functions and for the choice of glyph.
 */
#include "dialogs/small/CAltLetters.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/DialogControls.h"
#include "platform/gui/device-context/PainterDeviceContext.h"
#include "render/tablature/TabGlyphs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// The document flag of each box, and the letter that flag gives another shape.
constexpr std::array<int, CAltLetters::kLetters> kDocumentFlagOfBox = {0, 1, 2, 3, 4, 6, 5};
// Indexed by document flag, not by box: box 5 goes through kDocumentFlagOfBox to flag 6, whose
// letter is h.
constexpr std::array<char, CAltLetters::kLetters> kLetterOfDocumentFlag = {'b', 'c', 'd', 'd', 'f', 'k', 'h'};
// The boxes of the two d shapes.
constexpr int kCurledD = 2;
constexpr int kHookedD = 3;

// Geometry of a picture as parts of its side: the line, and the letter's height standing on it.
constexpr double kLineHeight = 0.7;
constexpr double kLetterHeight = 0.6;
constexpr int kLineMargin = 4;

QPixmap Picture(int box, const QString& family)
{
    QPixmap picture(CAltLetters::kPictureSize, CAltLetters::kPictureSize);
    // A new pixmap has undefined contents until it is filled.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    PainterDeviceContext dc(painter);
    CAltLetters::DrawPicture(dc, box, family, CAltLetters::kPictureSize);
    return picture;
}
} // namespace

CAltLetters::CAltLetters(const QString& tablatureFamily, QWidget* parent) : ModalDialog(parent)
{
    setWindowTitle(tr("Alternative letters"));
    auto* grid = new QGridLayout;
    for (int box = 0; box < kLetters; ++box) {
        auto* picture = new QLabel(this);
        picture->setPixmap(Picture(box, tablatureFamily));
        m_boxes[size_t(box)] = MakeCheckBox(*this, kBoxIds[size_t(box)], QString());
        grid->addWidget(picture, 0, box, Qt::AlignHCenter);
        grid->addWidget(m_boxes[size_t(box)], 1, box, Qt::AlignHCenter);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(MakeButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));

    // setChecked does not emit clicked, so clearing the other box does not set off its handler in
    // turn.
    connect(m_boxes[kCurledD], &QCheckBox::clicked, this, [this] { m_boxes[kHookedD]->setChecked(false); });
    connect(m_boxes[kHookedD], &QCheckBox::clicked, this, [this] { m_boxes[kCurledD]->setChecked(false); });
}

// A flag set at document position 5 ticks box 6, and one at position 6 ticks box 5; the other
// positions agree. The table is a permutation, so DocumentFlagsFromBoxes undoes this exactly.
CAltLetters::Flags CAltLetters::BoxesFromDocumentFlags(const Flags& documentFlags)
{
    Flags boxes{};
    for (size_t box = 0; box < boxes.size(); ++box)
        boxes[box] = documentFlags[size_t(kDocumentFlagOfBox[box])];
    return boxes;
}

CAltLetters::Flags CAltLetters::DocumentFlagsFromBoxes(const Flags& boxes)
{
    Flags flags{};
    for (size_t box = 0; box < boxes.size(); ++box)
        flags[size_t(kDocumentFlagOfBox[box])] = boxes[box];
    return flags;
}

int CAltLetters::GlyphOfBox(int box)
{
    const size_t flag = size_t(kDocumentFlagOfBox.at(size_t(box)));
    // The lookup gets just this one shape switched on, so the picture does not depend on which
    // boxes are ticked.
    std::array<bool, kLetters> only{};
    only[flag] = true;
    return TabGlyphs::FrenchAlternative(kLetterOfDocumentFlag[flag], only);
}

void CAltLetters::DrawPicture(DeviceContext& dc, int box, const QString& tablatureFamily, int size)
{
    // At size 48 the line lies at y 33 and runs from x 4 to 44, and the font height is 28 in
    // magnitude; int() drops the fractions.
    const int lineY = int(size * kLineHeight);
    dc.SelectPen(Pen::Simple(PenStyle::Solid, 1, kBlack));
    dc.MoveTo(kLineMargin, lineY);
    dc.LineTo(size - kLineMargin, lineY);
    LogFont font;
    font.height = -int(size * kLetterHeight);
    font.faceName = tablatureFamily;
    dc.SelectFont(Font(font));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(TextAlign::Center | TextAlign::Baseline);
    dc.TextOut(size / 2, lineY, GlyphOfBox(box));
}

void CAltLetters::OnInitDialog()
{
    DataExchange dx(DataExchange::Direction::Load);
    for (int box = 0; box < kLetters; ++box)
        dx.Check(*m_boxes[size_t(box)], Boxes[size_t(box)]);
}

void CAltLetters::accept()
{
    DataExchange dx(DataExchange::Direction::Store);
    for (int box = 0; box < kLetters; ++box)
        dx.Check(*m_boxes[size_t(box)], Boxes[size_t(box)]);
    ModalDialog::accept();
}
