/*
 * Follows entries from the pages of an option sheet to their variables. A page loads its field
 * when it is first shown and stores it when the user leaves it or presses OK; a refused entry
 * keeps the sheet open on that page. NumberPage supplies one checked field and counts its OK
 * steps, which tells the tests which pages the sheet has finished with.
 */
#include "dialogs/DialogTesting.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/base/OptionPage.h"
#include "dialogs/base/OptionSheet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A page of one number field, 0 to 9, that counts its OK steps.
class NumberPage : public OptionPage {
public:
    explicit NumberPage(const QString& title) : OptionPage(title), field(new QLineEdit(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        // textEdited is emitted for typing and not for setText(), so loading the field does not
        // mark the page as modified.
        connect(field, &QLineEdit::textEdited, this, [this] { SetModified(); });
    }

    int value = 1;
    int okSteps = 0;
    QLineEdit* field;

    void OnOK() override { ++okSteps; }

protected:
    void DoDataExchange(DataExchange& dx) override { dx.Int(*field, value, 0, 9); }
};

// Works through key events, since setText() would not emit textEdited and Apply would stay
// disabled.
void Type(QLineEdit& field, const char* text)
{
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, QString::fromUtf8(text));
}

class OptionSheetTest : public DialogTest {
protected:
    OptionSheet sheet{QStringLiteral("Options"), OptionSheet::ApplyButton::Shown};
    // Created without a parent and not deleted here: AddPage() puts the pages into the sheet's tab
    // widget, which then owns them.
    NumberPage* first = new NumberPage(QStringLiteral("First"));
    NumberPage* second = new NumberPage(QStringLiteral("Second"));
    NumberPage* third = new NumberPage(QStringLiteral("Third"));

    void SetUp() override
    {
        DialogTest::SetUp();
        for (NumberPage* page : {first, second, third})
            sheet.AddPage(page);
        sheet.show();
    }
};

TEST_F(OptionSheetTest, PagesFillTheirControlsWhenFirstShown)
{
    EXPECT_TRUE(first->IsInitialised());
    EXPECT_FALSE(second->IsInitialised());
    // Changed after AddPage() but before the page is shown, so a 7 in the field proves that
    // loading waits until then.
    second->value = 7;
    sheet.Tabs()->setCurrentWidget(second);
    EXPECT_TRUE(second->IsInitialised());
    EXPECT_EQ(second->field->text(), QStringLiteral("7"));
}

TEST_F(OptionSheetTest, LeavingAPageWithARefusedEntryStaysOnIt)
{
    Type(*first->field, "12");
    sheet.Tabs()->setCurrentWidget(second);
    EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter an integer between 0 and 9.")});
    EXPECT_EQ(sheet.ActivePage(), first);
    Type(*first->field, "4");
    // This time 4 is within 0 to 9, and leaving the page is what stores it; no button has been
    // pressed.
    sheet.Tabs()->setCurrentWidget(second);
    EXPECT_EQ(sheet.ActivePage(), second);
    EXPECT_EQ(first->value, 4);
}

TEST_F(OptionSheetTest, OkTakesEveryShownPageAndRunsTheirOkSteps)
{
    sheet.Tabs()->setCurrentWidget(second);
    Type(*second->field, "x");
    second->value = 1;
    sheet.OkButton()->click();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter an integer.")});
    // The first page's entry is acceptable, yet its step has not run either: all the shown pages
    // must pass before the first OnOK() is called.
    EXPECT_EQ(first->okSteps + second->okSteps, 0);
    Type(*second->field, "3");
    sheet.OkButton()->click();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(second->value, 3);
    EXPECT_EQ(first->okSteps, 1);
    EXPECT_EQ(second->okSteps, 1);
    EXPECT_EQ(third->okSteps, 0) << "a page never shown has no OK step";
}

TEST_F(OptionSheetTest, ApplyIsEnabledWhileAPageIsModifiedAndCancelCanTurnIntoClose)
{
    QPushButton& apply = *sheet.ApplyNowButton();
    EXPECT_FALSE(apply.isEnabled());
    Type(*first->field, "5");
    EXPECT_TRUE(apply.isEnabled());
    sheet.Tabs()->setCurrentWidget(second);
    Type(*second->field, "6");
    first->SetModified(false);
    EXPECT_TRUE(apply.isEnabled()) << "the second page is still modified";
    second->SetModified(false);
    EXPECT_FALSE(apply.isEnabled());
    EXPECT_EQ(sheet.CancelButton()->text(), QStringLiteral("Cancel"));
    // Changes the caption and not the outcome: the button still ends the sheet with Rejected.
    sheet.CancelToClose();
    EXPECT_EQ(sheet.CancelButton()->text(), QStringLiteral("Close"));
    sheet.CancelButton()->click();
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
}

TEST(OptionSheetWithoutApply, HasOkAndCancelOnly)
{
    OptionSheet sheet(QStringLiteral("Fonts"), OptionSheet::ApplyButton::Left);
    // Without the button the accessor gives null, so code that serves both kinds of sheet has to
    // test for it.
    EXPECT_EQ(sheet.ApplyNowButton(), nullptr);
    EXPECT_EQ(sheet.findChildren<QPushButton*>().size(), 2);
}

} // namespace
