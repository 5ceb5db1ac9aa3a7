// The "Alternative letters" dialog: the document's flags in and out, the two d shapes, Cancel, and
// the pictures drawn in the tablature font.
#include "dialogs/PageOptionsTesting.h"

#include "dialogs/small/CAltLetters.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"

#include <QCheckBox>

namespace {

using Flags = CAltLetters::Flags;

// Flags 6 and 7 change places between the document and the boxes, and the two conversions undo
// each other. The rows with just one of the pair set prove the swap; the last row has both set and
// looks the same in either order.
TEST(AltLetters, TheHAndKBoxesKeepTheDocumentsOtherOrder)
{
    const struct {
        Flags document;
        Flags boxes;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 1, 0, 1, 0, 0}, {0, 0, 1, 0, 1, 0, 0}},
        {{0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 1}}, // flag 6, the k, is box 7
        {{0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1, 0}}, // flag 7, the h, is box 6
        {{0, 1, 0, 1, 0, 1, 1}, {0, 1, 0, 1, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CAltLetters::BoxesFromDocumentFlags(c.document), c.boxes);
        EXPECT_EQ(CAltLetters::DocumentFlagsFromBoxes(c.boxes), c.document);
    }
}

TEST(AltLetters, TheTwoDShapesExcludeEachOther)
{
    CAltLetters dialog(QStringLiteral("Velmaro Lumastrel"));
    // The fourth flag is the hooked d and has the same place in both orders, so that box starts
    // ticked.
    dialog.Boxes = CAltLetters::BoxesFromDocumentFlags({0, 0, 0, 1, 0, 0, 0});
    // The callback has to be in place before exec(), which blocks until accept() inside it closes
    // the dialog.
    WhenModal<CAltLetters>([](CAltLetters& shown) {
        QCheckBox& curled = Ctl<QCheckBox>(shown, CAltLetters::IDC_CURLED_D);
        QCheckBox& hooked = Ctl<QCheckBox>(shown, CAltLetters::IDC_HOOKED_D);
        EXPECT_TRUE(hooked.isChecked());
        curled.click();
        EXPECT_TRUE(curled.isChecked());
        EXPECT_FALSE(hooked.isChecked());
        hooked.click();
        EXPECT_FALSE(curled.isChecked());
        EXPECT_TRUE(hooked.isChecked());
        Ctl<QCheckBox>(shown, CAltLetters::IDC_K).click();
        shown.accept();
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    // The hooked d was clicked last and stays at place 4. The k is box 7 but flag 6, so the sixth
    // number is set here.
    EXPECT_EQ(CAltLetters::DocumentFlagsFromBoxes(dialog.Boxes), (Flags{0, 0, 0, 1, 0, 1, 0}));
}

TEST(AltLetters, CancelChangesNothing)
{
    const Flags boxes = {1, 0, 1, 0, 0, 1, 0};
    CAltLetters dialog(QStringLiteral("Velmaro Lumastrel"));
    dialog.Boxes = boxes;
    WhenModal<CAltLetters>([](CAltLetters& shown) {
        // Every box is clicked, so the boxes on screen no longer match the field. If Cancel copied
        // them back, the comparison at the end would fail.
        for (const int id : CAltLetters::kBoxIds)
            Ctl<QCheckBox>(shown, id).click();
        shown.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.Boxes, boxes);
}

TEST(AltLetters, EachPictureIsItsShapeOnALine)
{
    // The glyphs of the bar drawing: b, c as r, the curled and the hooked d, f, h, k.
    const int glyphs[CAltLetters::kLetters] = {161, 162, 164, 163, 167, 166, 165};
    for (int box = 0; box < CAltLetters::kLetters; ++box) {
        // A new recorder for each box keeps the counts below to a single picture.
        RecordingDeviceContext dc;
        CAltLetters::DrawPicture(dc, box, QStringLiteral("Velmaro Tobri"), CAltLetters::kPictureSize);
        const std::vector<DrawnText> texts = dc.Texts();
        // Asserted, not just expected, because the next lines index the first entry; the same goes
        // for the lines.
        ASSERT_EQ(texts.size(), 1u) << box;
        EXPECT_EQ(texts[0].text, QString(QChar(glyphs[box]))) << box;
        EXPECT_EQ(texts[0].font.faceName, "Velmaro Tobri");
        const std::vector<DrawnLine> lines = dc.Lines();
        ASSERT_EQ(lines.size(), 1u);
        // Equal heights at both ends make the line level, and the letter is placed at that same
        // height.
        EXPECT_EQ(lines[0].from.y(), lines[0].to.y()) << "a tablature line";
        EXPECT_EQ(texts[0].at.y(), lines[0].from.y()) << "the letter stands on it";
    }
}

} // namespace
