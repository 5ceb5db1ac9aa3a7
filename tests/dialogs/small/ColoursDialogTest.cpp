/*
 * Checks that the colours dialog shows the five colours it is given and hands them back however it
 * is closed. The fixture fills the dialog's public fields and shows it; the tests pick through the
 * buttons' palettes or the full colour dialog, close the window and read the same fields again.
 * Escape, the close box and OK are each tried, and a pick survives the first two even though
 * Escape leaves the result as rejected.
 */
#include "dialogs/DialogTesting.h"

#include "dialogs/small/CDialogColours.h"
#include "platform/gui/desktop/ColourButton.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>

namespace {

// Google Test makes a new fixture for each test, so no pick carries over from one to the next.
class ColoursDialog : public DialogTest {
protected:
    // The dialog filled as the opener fills it, shown.
    void Open()
    {
        dialog.BackgroundColour = QColor(255, 255, 255);
        dialog.SymbolColour = QColor(0, 0, 0);
        dialog.DimmedSymbolColour = QColor(128, 128, 128);
        dialog.HiddenNoteColour = QColor(17, 193, 193);
        dialog.SelectionColour = QColor(128, 0, 0);
        dialog.show();
    }

    // Background, symbol, dimmed, hidden, selection: expected lists in the tests must keep this
    // order.
    std::vector<QColor> Colours() const
    {
        return {dialog.BackgroundColour, dialog.SymbolColour, dialog.DimmedSymbolColour, dialog.HiddenNoteColour,
                dialog.SelectionColour};
    }

    // The user drops the button's palette down and clicks the swatch of that colour.
    static void PickFromPalette(ColourButton& button, const QColor& colour)
    {
        button.click();
        ASSERT_TRUE(button.Palette()->isVisible());
        // The position in the list of colours is also the position of the swatch button. A colour
        // outside the palette gives -1, so the check must come before at(). A failed ASSERT leaves
        // just this helper, and the calling test goes on.
        const qsizetype swatch = ColourButton::PaletteColours().indexOf(colour);
        ASSERT_GE(swatch, 0);
        button.Swatches().at(swatch)->click();
        EXPECT_FALSE(button.Palette()->isVisible());
    }

    CDialogColours dialog;
};

TEST_F(ColoursDialog, ButtonsShowTheColoursThatCameIn)
{
    Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Colours Preferences"));
    EXPECT_EQ(dialog.BackgroundButton()->Colour(), QColor(255, 255, 255));
    EXPECT_EQ(dialog.SymbolButton()->Colour(), QColor(0, 0, 0));
    EXPECT_EQ(dialog.DimmedSymbolButton()->Colour(), QColor(128, 128, 128));
    EXPECT_EQ(dialog.HiddenNoteButton()->Colour(), QColor(17, 193, 193));
    EXPECT_EQ(dialog.SelectionButton()->Colour(), QColor(128, 0, 0));
    ASSERT_NE(dialog.SymbolButton()->OtherButton(), nullptr);
    EXPECT_EQ(dialog.SymbolButton()->OtherButton()->text(), QStringLiteral("Other"));
    const QDialogButtonBox* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    // With no Cancel button there is no way offered to drop a pick, which fits the next test,
    // where Escape keeps it.
    ASSERT_EQ(box->buttons().size(), 1) << "only OK";
    EXPECT_EQ(box->buttons().front()->text(), QStringLiteral("&OK"));
}

TEST_F(ColoursDialog, APickIsHandedBackWhenEscClosesTheDialog)
{
    Open();
    // Both colours have to be in the palette, or the helper finds no swatch to click.
    PickFromPalette(*dialog.SelectionButton(), QColor(0x33, 0x66, 0xFF));
    PickFromPalette(*dialog.BackgroundButton(), QColor(0xFF, 0xFF, 0x99));
    PressKey(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The two picked colours sit first and last; the three between them come back as they went in.
    EXPECT_EQ(Colours(), (std::vector<QColor>{QColor(0xFF, 0xFF, 0x99), QColor(0, 0, 0), QColor(128, 128, 128),
                                             QColor(17, 193, 193), QColor(0x33, 0x66, 0xFF)}));
}

TEST_F(ColoursDialog, OtherOpensTheColourDialogWhosePickIsKept)
{
    Open();
    ColourButton& button = *dialog.HiddenNoteButton();
    // The Other button belongs to the palette, so the palette is dropped down first.
    button.click();
    button.OtherButton()->click();
    QColorDialog* full = button.ColourDialog();
    ASSERT_NE(full, nullptr);
    // The full dialog starts from the button's present colour, not from a default.
    EXPECT_EQ(full->currentColor(), QColor(17, 193, 193));
    // A colour picked here need not be one of the palette's swatches.
    full->setCurrentColor(QColor(1, 2, 3));
    full->accept();
    EXPECT_EQ(button.Colour(), QColor(1, 2, 3));
    dialog.close();
    // The field is read after close(), since closing is what hands the button's colour back.
    EXPECT_EQ(dialog.HiddenNoteColour, QColor(1, 2, 3));
}

TEST_F(ColoursDialog, WithoutAPickTheColoursThatCameInGoBack)
{
    Open();
    const std::vector<QColor> before = Colours();
    // Opening the palette and hiding it again without a click on a swatch must not count as a
    // pick.
    dialog.BackgroundButton()->click();
    dialog.BackgroundButton()->Palette()->hide();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Colours(), before);
}

} // namespace
