/*
 * Checks the page setup dialog from the values passed in, through its controls, to the values
 * handed back by Values(), and checks the list of papers a printer offers. The dialog is only
 * shown, not run modally, so a test can type, press OK and read result() in a straight line.
 * Margins are typed in millimetres but kept in hundredths of a millimetre, while the printer's
 * paper list uses tenths.
 */
#include "dialogs/DialogTesting.h"

#include "dialogs/base/DialogControls.h"
#include "dialogs/page-layout/CMyPageSetupDialog.h"
#include "platform/gui/device-context/PaperSizes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using D = CMyPageSetupDialog;

class PageSetupDialogTest : public DialogTest {
protected:
    // A4 on the virtual printer, 20 mm margins, the printer's least margins 4.23 mm.
    static PageSetupValues A4()
    {
        PageSetupValues values;
        values.paperCode = 9;
        values.paperSize = QSize(21000, 29700);
        values.margins = QMargins(2000, 2000, 2000, 2000);
        values.minMargins = QMargins(423, 423, 423, 423);
        return values;
    }

    template <class Control>
    static Control& Ctl(const QWidget& dialog, int id)
    {
        Control* control = FindControl<Control>(dialog, id);
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }

    // Uses key events rather than setText, so the field sees what a user's typing would cause,
    // including the textEdited signal that setText does not send.
    static void Type(QLineEdit& field, const char* text)
    {
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, QString::fromUtf8(text));
    }

    static void PressOk(QDialog& dialog) { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
};

TEST_F(PageSetupDialogTest, ShowsTheValuesThatCameIn)
{
    PageSetupValues values = A4();
    values.orientation = 1;
    // Four different values reveal swapped sides. They also show the conversion: 2540 appears as
    // "25.4", and 1500 as "15" without a trailing fraction.
    values.margins = QMargins(1500, 2540, 1000, 3000);
    values.switchLateralMargins = 1;
    CMyPageSetupDialog dialog(values);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Page Setup"));
    EXPECT_EQ(Ctl<QComboBox>(dialog, D::IDC_PAPER_SIZE).currentData().toInt(), 9);
    EXPECT_TRUE(Ctl<QRadioButton>(dialog, D::IDC_LANDSCAPE).isChecked());
    EXPECT_FALSE(Ctl<QRadioButton>(dialog, D::IDC_PORTRAIT).isChecked());
    EXPECT_EQ(Ctl<QLineEdit>(dialog, D::IDC_LEFT_MARGIN).text(), QStringLiteral("15"));
    EXPECT_EQ(Ctl<QLineEdit>(dialog, D::IDC_TOP_MARGIN).text(), QStringLiteral("25.4"));
    EXPECT_EQ(Ctl<QLineEdit>(dialog, D::IDC_RIGHT_MARGIN).text(), QStringLiteral("10"));
    EXPECT_EQ(Ctl<QLineEdit>(dialog, D::IDC_BOTTOM_MARGIN).text(), QStringLiteral("30"));
    EXPECT_TRUE(Ctl<QCheckBox>(dialog, D::IDC_SWITCH_LATERAL_MARGINS).isChecked());
    EXPECT_FALSE(Ctl<QComboBox>(dialog, D::IDC_PAPER_SOURCE).isEnabled()) << "the virtual printer reports no sources";
    EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 2) << "OK and Cancel; no printer button";
}

TEST_F(PageSetupDialogTest, HandsBackThePaperOrientationMarginsAndSwitch)
{
    CMyPageSetupDialog dialog(A4());
    dialog.show();
    QComboBox& size = Ctl<QComboBox>(dialog, D::IDC_PAPER_SIZE);
    // Paper entries carry their code as item data, and Letter has code 1. findData gives -1 when
    // there is no such entry, which the next line rules out.
    const int letter = size.findData(1);
    ASSERT_GE(letter, 0);
    size.setCurrentIndex(letter);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the test sends it by hand.
    emit size.activated(letter);
    Ctl<QRadioButton>(dialog, D::IDC_LANDSCAPE).click();
    Type(Ctl<QLineEdit>(dialog, D::IDC_LEFT_MARGIN), "12.5");
    Type(Ctl<QLineEdit>(dialog, D::IDC_BOTTOM_MARGIN), "25.41");
    Ctl<QCheckBox>(dialog, D::IDC_SWITCH_LATERAL_MARGINS).click();
    PressOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Said().isEmpty());
    const PageSetupValues& out = dialog.Values();
    EXPECT_EQ(out.paperCode, 1);
    // Letter is 215.9 by 279.4 mm. The size stays upright although landscape was chosen; only the
    // orientation value tells the two apart.
    EXPECT_EQ(out.paperSize, QSize(21590, 27940));
    EXPECT_EQ(out.orientation, 1);
    // The order is left, top, right, bottom. 12.5 becomes 1250 and 25.41 becomes 2541, while the
    // two untouched sides keep their 2000.
    EXPECT_EQ(out.margins, QMargins(1250, 2000, 2000, 2541));
    EXPECT_EQ(out.switchLateralMargins, 1);
    EXPECT_EQ(out.deviceName, QString());
}

TEST_F(PageSetupDialogTest, UntouchedValuesComeBackAsTheyWent)
{
    PageSetupValues values = A4();
    // A size of 170 by 240 mm that comes in with its own code must get an entry in the list, or
    // the dialog would have to pick another paper.
    values.paperCode = 256;
    values.paperSize = QSize(17000, 24000);
    CMyPageSetupDialog dialog(values);
    dialog.show();
    EXPECT_TRUE(Ctl<QComboBox>(dialog, D::IDC_PAPER_SIZE).currentText().startsWith(QStringLiteral("Custom")));
    PressOk(dialog);
    // Compares all the values at once, so a field that the dialog rounds or resets without being
    // asked would show.
    EXPECT_EQ(dialog.Values(), values);
}

TEST_F(PageSetupDialogTest, MarginsBelowTheirLeastOrLeavingNoRoomAreRefusedNamingTheSide)
{
    // The opposite margin is 20 mm in each case. On paper 210 mm wide a left margin of 190 leaves
    // exactly nothing and is refused, while 188.9 leaves 1.1 mm and passes. For the height, 277 +
    // 20 uses up all 297 mm. The least margin itself, 4.23, is accepted and 4.22 is not.
    const struct {
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {D::IDC_LEFT_MARGIN, "4", "The left margin must be at least 4.23 mm."},
        {D::IDC_RIGHT_MARGIN, "0", "The right margin must be at least 4.23 mm."},
        {D::IDC_TOP_MARGIN, "-5", "The top margin must be at least 4.23 mm."},
        {D::IDC_BOTTOM_MARGIN, "4.22", "The bottom margin must be at least 4.23 mm."},
        {D::IDC_LEFT_MARGIN, "190", "The left and right margins leave no room on the paper."},
        {D::IDC_TOP_MARGIN, "277", "The top and bottom margins leave no room on the paper."},
        {D::IDC_RIGHT_MARGIN, "abc", "Enter a number."},
        {D::IDC_BOTTOM_MARGIN, "4.23", ""},
        {D::IDC_LEFT_MARGIN, "188.9", ""},
    };
    for (const auto& c : cases) {
        CMyPageSetupDialog dialog(A4());
        dialog.show();
        Type(Ctl<QLineEdit>(dialog, c.id), c.typed);
        PressOk(dialog);
        const QString message = QString::fromUtf8(c.message);
        // Said() must give only the messages since it was last read, otherwise those of earlier
        // cases would pile up in this comparison.
        EXPECT_EQ(Said(), message.isEmpty() ? QStringList() : QStringList{message}) << c.id << " " << c.typed;
        EXPECT_EQ(dialog.isVisible(), !message.isEmpty()) << c.typed;
    }
}

TEST_F(PageSetupDialogTest, TheLeastMarginsTurnWithThePage)
{
    PageSetupValues values = A4();
    // The least margins belong to the paper's edges, so they move with a quarter turn: landscape
    // takes left from the old top (200), top from the old right (300), right from the old bottom
    // (400) and bottom from the old left (100).
    values.minMargins = QMargins(100, 200, 300, 400); // left, top, right, bottom
    values.margins = QMargins(500, 500, 500, 500);
    CMyPageSetupDialog dialog(values);
    dialog.show();
    Ctl<QRadioButton>(dialog, D::IDC_LANDSCAPE).click();
    // The turned limits are already in Values() before OK is pressed.
    EXPECT_EQ(dialog.Values().minMargins, QMargins(200, 300, 400, 100));
    // 2.5 mm lies between the two limits for the top: below the 3 mm of landscape, above the 2 mm
    // of portrait. The same entry is therefore refused now and accepted after turning back.
    Type(Ctl<QLineEdit>(dialog, D::IDC_TOP_MARGIN), "2.5");
    PressOk(dialog);
    EXPECT_EQ(Said(), QStringList{QStringLiteral("The top margin must be at least 3 mm.")});
    Ctl<QRadioButton>(dialog, D::IDC_PORTRAIT).click();
    // Turning back must restore the first arrangement and not turn the limits a further quarter.
    EXPECT_EQ(dialog.Values().minMargins, values.minMargins);
    PressOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Values().margins, QMargins(500, 250, 500, 500));
}

TEST(PrinterPapers, TheVirtualPrinterOffersTheSizesThatHaveACodeInCodeOrder)
{
    const QList<PaperSize> papers = PrinterPapers(QString());
    ASSERT_FALSE(papers.isEmpty());
    // The strict comparison rules out duplicate codes as well as a wrong order.
    for (qsizetype i = 1; i < papers.size(); ++i)
        EXPECT_LT(papers[i - 1].code, papers[i].code);
    const auto a4 = std::find_if(papers.cbegin(), papers.cend(), [](const PaperSize& p) { return p.code == 9; });
    ASSERT_NE(a4, papers.cend());
    // Paper sizes here are in tenths of a millimetre, so 2100 is the same 210 mm that
    // PageSetupValues holds as 21000.
    EXPECT_EQ(a4->width, 2100);
    EXPECT_EQ(a4->length, 2970);
    EXPECT_TRUE(PrinterPaperSources(QString()).isEmpty());
}

} // namespace
