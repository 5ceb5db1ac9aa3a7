/*
 * These tests work a handful of small dialogs through their fields, lists and buttons, without a
 * user. The usual path is to set the dialog's public members, call show(), which puts them into
 * the widgets, edit the widgets, and call accept() or reject() before reading the members back.
 * Because show() does the filling, members have to be set before it. Said() gives the messages
 * shown since it was last asked, so each check expects just the message of the step before it.
 */
#include "dialogs/DialogTesting.h"

#include "dialogs/measure-attributes/CCustTempo.h"
#include "dialogs/small/CAnnotationText.h"
#include "dialogs/small/CDialogBarSel.h"
#include "dialogs/small/CDialogGoBar.h"
#include "dialogs/small/CDialogSteps.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Adds nothing to DialogTest beyond a suite name of its own.
class SmallDialogs : public DialogTest {};

// Compared as a whole label text, so any change of wording in the dialog has to be made here too.
const QString kVerifyText = QStringLiteral("Choose a meter to verify the measure length.");

QStringList LabelTexts(const QWidget& dialog)
{
    // findChildren searches the whole tree below the dialog, so labels nested in group boxes or
    // inner widgets are found as well.
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

TEST_F(SmallDialogs, TransposeListsTwelveUpToTwelveDownAndStartsOnNoTransposition)
{
    CDialogSteps dialog;
    dialog.show();
    // Entry i stands for 12 - i half steps, which makes 25 entries with "0" in the middle at index
    // 12.
    const QStringList entries = Entries(*dialog.HalfSteps());
    ASSERT_EQ(entries.size(), 25);
    EXPECT_EQ(entries.front(), QStringLiteral("12"));
    EXPECT_EQ(entries[12], QStringLiteral("0"));
    EXPECT_EQ(entries.back(), QStringLiteral("-12"));
    // Showing the dialog leaves Index at -1; accept() is what reads the list's position into it.
    EXPECT_EQ(dialog.Index, -1);
    dialog.accept();
    EXPECT_EQ(dialog.Index, 12) << "left on \"0\": no transposition";

    CDialogSteps down;
    down.show();
    Pick(*down.HalfSteps(), 15);
    down.accept();
    EXPECT_EQ(down.Index, 15);
    // The caller turns the index back into half steps this way: entry 15 is three half steps down.
    EXPECT_EQ(12 - down.Index, -3);
}

TEST_F(SmallDialogs, AnnotationsOkHandsTheTextBackWithEnterMakingANewLine)
{
    CAnnotationText dialog;
    // Text uses "\r\n" between lines while the editor works with "\n", so the dialog converts on
    // the way in and again on the way out. The line added with Enter must come back as "\r\n" too.
    dialog.Text = QStringLiteral("first\r\nsecond");
    dialog.show();
    QPlainTextEdit& editor = *dialog.Editor();
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("first\nsecond"));
    editor.moveCursor(QTextCursor::End);
    PressKey(editor, Qt::Key_Return);
    editor.insertPlainText(QStringLiteral("third"));
    EXPECT_TRUE(dialog.isVisible()) << "Enter does not close the dialog";
    dialog.accept();
    EXPECT_EQ(dialog.Text, QStringLiteral("first\r\nsecond\r\nthird"));
}

TEST_F(SmallDialogs, AnnotationsCancelEscAndTheCloseBoxLeaveTheTextUnchanged)
{
    const QString before = QStringLiteral("kept");
    // The lambdas have different types, so each is wrapped in the same std::function type to let
    // the braced list be deduced. Every way of closing gets a fresh dialog.
    for (const auto& close : {std::function<void(CAnnotationText&)>([](CAnnotationText& d) { d.reject(); }),
                              std::function<void(CAnnotationText&)>([](CAnnotationText& d) { PressKey(d, Qt::Key_Escape); }),
                              std::function<void(CAnnotationText&)>([](CAnnotationText& d) { d.close(); })}) {
        CAnnotationText dialog;
        dialog.Text = before;
        dialog.show();
        dialog.Editor()->setPlainText(QStringLiteral("changed"));
        close(dialog);
        EXPECT_FALSE(dialog.isVisible());
        // Rejected is also the value a QDialog starts with, so the visibility check above is what
        // proves that the dialog closed.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(dialog.Text, before);
    }
}

TEST_F(SmallDialogs, BarSelectionHandsBackFourNumbers)
{
    CDialogBarSel dialog;
    EXPECT_EQ(std::vector({dialog.LeftBar, dialog.RightBar, dialog.TopStaff, dialog.BottomStaff}),
              std::vector({1, 1, 1, 1}));
    dialog.LeftBar = 5;
    dialog.RightBar = 9;
    dialog.TopStaff = 1;
    dialog.BottomStaff = 3;
    dialog.show();
    EXPECT_EQ(dialog.LeftBarField()->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.BottomStaffField()->text(), QStringLiteral("3"));
    // Spaces around a number are accepted, and so is a negative staff: the dialog checks only that
    // the text is an integer, not its range.
    dialog.RightBarField()->setText(QStringLiteral(" 12 "));
    dialog.TopStaffField()->setText(QStringLiteral("-2"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(std::vector({dialog.LeftBar, dialog.RightBar, dialog.TopStaff, dialog.BottomStaff}),
              std::vector({5, 12, -2, 3}));
    EXPECT_TRUE(Said().isEmpty());
}

TEST_F(SmallDialogs, BarSelectionRefusesAnythingButAnInteger)
{
    // A letter, an empty field, a fraction, a number with a trailing letter, and a number too
    // large for a 32-bit int.
    for (const char* typed : {"x", "", "3.5", "7a", "99999999999"}) {
        CDialogBarSel dialog;
        dialog.LeftBar = 5;
        dialog.show();
        dialog.RightBarField()->setText(QStringLiteral("8"));
        dialog.BottomStaffField()->setText(QString::fromLatin1(typed));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << typed;
        EXPECT_EQ(Said(), QStringList{"Enter an integer."}) << typed;
        // The right bar field holds a valid 8, yet RightBar keeps its initial 1: all fields must
        // read as integers before any member is written.
        EXPECT_EQ(dialog.RightBar, 1) << "nothing is taken: " << typed;
        dialog.BottomStaffField()->setText(QStringLiteral("2"));
        dialog.accept();
        EXPECT_FALSE(dialog.isVisible()) << typed;
        EXPECT_EQ(dialog.RightBar, 8);
        EXPECT_EQ(dialog.BottomStaff, 2);
    }
}

TEST_F(SmallDialogs, GoToMeasureHandsBackTheNumberAndRefusesText)
{
    CDialogGoBar dialog;
    EXPECT_EQ(dialog.Bar, 0);
    dialog.show();
    EXPECT_EQ(dialog.BarField()->text(), QStringLiteral("0"));
    dialog.BarField()->setText(QStringLiteral("x"));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Said(), QStringList{"Enter an integer."});
    // The refused text is left selected, so that the next key typed replaces it.
    EXPECT_EQ(dialog.BarField()->selectedText(), QStringLiteral("x"));
    EXPECT_EQ(dialog.Bar, 0);
    dialog.BarField()->setText(QStringLiteral("12"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Bar, 12);
}

TEST_F(SmallDialogs, MeterShowsTheMeterThatCameInAndKeepsOneThatNoEntryShows)
{
    CCustTempo dialog(CCustTempo::MeterPage);
    dialog.Numerator = 10;
    dialog.Denominator = 4;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Meter"));
    EXPECT_EQ(Entries(*dialog.NumeratorList()),
              (QStringList{"2", "3", "4", "5", "6", "7", "8", "9", "12", "16", "24"}));
    EXPECT_EQ(Entries(*dialog.DenominatorList()), (QStringList{"1", "2", "4", "8", "16"}));
    // With no entry selected, accept() has to leave Numerator alone; the 10 is expected back below
    // although the list cannot show it.
    EXPECT_EQ(dialog.NumeratorList()->currentIndex(), -1) << "no entry for 10";
    EXPECT_EQ(dialog.DenominatorList()->currentText(), QStringLiteral("4"));
    EXPECT_FALSE(LabelTexts(dialog).contains(kVerifyText));
    // Entry 3 of 1, 2, 4, 8, 16 is 8.
    Pick(*dialog.DenominatorList(), 3);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Numerator, 10);
    EXPECT_EQ(dialog.Denominator, 8);
}

TEST_F(SmallDialogs, MeterOfVerifyMeasureLengthSaysWhatItIsFor)
{
    CCustTempo dialog(CCustTempo::VerifyMeasureLength);
    dialog.Numerator = 4;
    dialog.Denominator = 4;
    dialog.show();
    EXPECT_TRUE(LabelTexts(dialog).contains(kVerifyText));
    Pick(*dialog.NumeratorList(), 1);
    dialog.reject();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Numerator, 3) << "a pick is stored at once; the opener ignores it after Cancel";
}

TEST_F(SmallDialogs, MeterWaitsForADenominatorWhenItCameInAsZero)
{
    CCustTempo dialog(CCustTempo::VerifyMeasureLength);
    dialog.Numerator = 4;
    dialog.Denominator = 0;
    dialog.show();
    EXPECT_EQ(dialog.DenominatorList()->currentIndex(), -1);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    // Calling accept() directly goes past the disabled button, so this shows that accept() itself
    // refuses a missing denominator.
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    Pick(*dialog.DenominatorList(), 2);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Numerator, 4);
    EXPECT_EQ(dialog.Denominator, 4);
}

} // namespace
