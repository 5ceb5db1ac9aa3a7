/*
 * Runs the options sheet with the Note Spacing page in front and checks what its factors, bars per
 * system and step accept, and when. A test sets up the document, creates the sheet and gives
 * RunSheet() a function that works the page and closes it with OK or Cancel; the options are read
 * from the sheet afterwards. Focus matters here: a number is checked when its field is left and
 * again at OK, so the tests move the focus on purpose. A refused field keeps the focus and its
 * text, and the message turns up in Said().
 */
#include "SectionOptionsTesting.h"

#include "dialogs/controls/UpDownControl.h"
#include "dialogs/section-options/COptsPage3.h"

#include <QToolButton>

namespace {

class SpacingPage : public SectionOptionsTest {
protected:
    // The Note Spacing page of a running sheet, shown.
    static COptsPage3& Shown(CDialogOpts& sheet)
    {
        // A page behind another tab is hidden and cannot take the focus, so it is brought to the
        // front before a test works on it.
        sheet.Tabs()->setCurrentWidget(sheet.SpacingPage());
        return *sheet.SpacingPage();
    }
    static QLineEdit& Factor(const COptsPage3& page, int index)
    {
        // Index 0 is the factor of 4, index 3 that of the half and index 7, the last, that of the
        // thirty-second.
        return Ctl<QLineEdit>(page, COptsPage3::kFactorIds[std::size_t(index)]);
    }
    static QStringList FactorTexts(const COptsPage3& page)
    {
        QStringList texts;
        for (int i = 0; i < COptsPage3::kFactorCount; ++i)
            texts << Factor(page, i).text();
        return texts;
    }
    // The user leaves a field for the next one.
    static void Leave(QLineEdit& field, QWidget& next)
    {
        // Without the focus there would be no leaving, and the field's rules would not run. A
        // failed ASSERT ends only this helper, not the test that called it.
        ASSERT_TRUE(field.hasFocus());
        next.setFocus();
    }
};

TEST_F(SpacingPage, ThePresetButtonsSetTheFactorsAndTheirFields)
{
    // rest is the text of the first seven factors, thirtySecond that of the eighth.
    const struct {
        int button;
        const char* rest;
        const char* thirtySecond;
        bool editable;
    } cases[] = {
        {COptsPage3::IDC_PROPORTIONAL, "2", "2", true},
        {COptsPage3::IDC_MODERN, "1.5", "1", true},
        {COptsPage3::IDC_PACKED, "0", "0", false},
    };
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        COptsPage3& page = Shown(s);
        // The buttons are clicked in turn on one page, so each has to replace what the one before
        // it set. Packed comes last, which is why the options hold eight zeros after OK.
        for (const auto& c : cases) {
            Ctl<QPushButton>(page, c.button).click();
            QStringList expected(7, QString::fromLatin1(c.rest));
            expected << QString::fromLatin1(c.thirtySecond);
            EXPECT_EQ(FactorTexts(page), expected) << c.button;
            for (int i = 0; i < COptsPage3::kFactorCount; ++i)
                EXPECT_EQ(Factor(page, i).isEnabled(), c.editable) << c.button;
        }
        EXPECT_TRUE(s.ApplyNowButton()->isEnabled());
        s.OkButton()->click();
    });
    EXPECT_EQ(sheet->Options().spacing.factors, (std::array<float, 8>{}));
}

TEST_F(SpacingPage, TheRulesRunWhenAFactorIsLeftNotWhileItIsTyped)
{
    doc.GetSection(0).scalingFactors.fill(1.0f);
    const QString tooSmall = QStringLiteral("Enter a number between 1 and 2, or 0 as the factor of 4 to pack the notes.");
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        COptsPage3& page = Shown(s);
        QLineEdit& half = Factor(page, 3);
        half.setFocus();
        half.selectAll();
        QTest::keyClicks(&half, QStringLiteral("1.5"));
        EXPECT_EQ(half.text(), QStringLiteral("1.5")) << "typed key by key";
        Leave(half, Factor(page, 4));
        EXPECT_EQ(half.text(), QStringLiteral("1.5"));

        Retype(half, QStringLiteral("0.5"));
        EXPECT_EQ(half.text(), QStringLiteral("0.5"));
        Factor(page, 4).setFocus();
        EXPECT_EQ(Said(), QStringList{tooSmall}) << "refused when left, not raised behind the user's back";
        EXPECT_TRUE(half.hasFocus());
        EXPECT_EQ(half.text(), QStringLiteral("0.5"));
        s.OkButton()->click();
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(Said(), QStringList{tooSmall}) << "and at OK";
        Retype(half, QStringLiteral("1"));

        QLineEdit& four = Factor(page, 0);
        Retype(four, QStringLiteral("0"));
        Leave(four, Factor(page, 4));
        EXPECT_EQ(FactorTexts(page), QStringList(8, QStringLiteral("0"))) << "0 for the factor of 4 packs all";
        EXPECT_TRUE(four.isEnabled()) << "the fields stay open until the page is shown again";

        Retype(four, QStringLiteral("2.5"));
        Leave(four, Factor(page, 4));
        EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter a number between 0 and 2.")});
        EXPECT_TRUE(four.hasFocus());
        // The other seven are still 0 from the packing, below the least factor of 1, so OK refuses
        // although 1.25 itself is in range. Modern then refills them with 1.5 and a last 1, and
        // with 1.25 typed over the first the set is accepted.
        Retype(four, QStringLiteral("1.25"));
        s.OkButton()->click();
        EXPECT_EQ(Said(), QStringList{tooSmall}) << "the packed factors shown are no spacing of 1.25";
        EXPECT_TRUE(s.isVisible());
        Ctl<QPushButton>(page, COptsPage3::IDC_MODERN).click();
        Retype(four, QStringLiteral("1.25"));
        s.OkButton()->click();
    });
    EXPECT_TRUE(Said().isEmpty());
    EXPECT_EQ(sheet->Options().spacing.factors, (std::array<float, 8>{1.25f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1}));
}

// A factor the user leaves as loaded keeps its stored value and meets no rule, however the
// section came by it; a factor the user changes meets its own rules alone.
TEST_F(SpacingPage, OnlyTheFactorsTheUserChangesMeetTheRules)
{
    using Factors = std::array<float, 8>;
    const Factors longValuesUnscaled{0, 0, 1.5f, 1.25f, 1, 0.75f, 0.5f, 0.5f};
    const Factors closeShortValues{1.5f, 1.5f, 1.25f, 1, 0.75f, 0.5f, 0.5f, 0.25f};
    // A third has no exact decimal text, so a factor read back from its rounded field would differ
    // from the stored one. The exact comparison after OK shows that the stored value was kept.
    const Factors thirds{1.0f / 3, 1.0f / 3, 1.0f / 3, 1.0f / 3, 1.0f / 3, 1.0f / 3, 1.0f / 3, 1.0f / 3};
    struct Case {
        const char* what;
        Factors stored;
        int typedInto;  // -1: nothing typed
        const char* typed;
        Factors expected;
    } const cases[] = {
        {"a factor of 4 of 0 over scaled values", longValuesUnscaled, -1, "", longValuesUnscaled},
        {"factors below 1 under a factor of 4", closeShortValues, -1, "", closeShortValues},
        {"factors the fields show rounded", thirds, -1, "", thirds},
        {"the half typed under a factor of 4 of 0", longValuesUnscaled, 3, "1.5", {0, 0, 1.5f, 1.5f, 1, 0.75f, 0.5f, 0.5f}},
        {"the factor of 4 typed as 0", closeShortValues, 0, "0", {}},
    };
    for (const Case& c : cases) {
        doc.GetSection(0).scalingFactors = c.stored;
        const auto sheet = Sheet();
        RunSheet(*sheet, [&](CDialogOpts& s) {
            COptsPage3& page = Shown(s);
            QLineEdit& four = Factor(page, 0);
            // The factor of 4 is entered and left without a change. Its rules must not run then:
            // the stored 0 of the first row would pack the scaled values beside it.
            four.setFocus();
            Leave(four, Factor(page, 1));
            if (c.typedInto >= 0) {
                QLineEdit& field = Factor(page, c.typedInto);
                Retype(field, QString::fromLatin1(c.typed));
                Leave(field, Ctl<QLineEdit>(page, COptsPage3::IDC_HORIZONTAL_STEP));
            }
            s.OkButton()->click();
        });
        EXPECT_TRUE(Said().isEmpty()) << c.what;
        EXPECT_EQ(sheet->Options().spacing.factors, c.expected) << c.what;
    }
}

// A number of bars other than 0 greys the step and its spin at once, and 0 opens them again,
// without the field being left. The range of 0 to 32 waits until it is left, so 33 is refused only
// then.
TEST_F(SpacingPage, BarsPerSystemAndTheStepExcludeEachOtherAsTyped)
{
    doc.GetSection(1).justifiedBars = 0;
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        COptsPage3& page = Shown(s);
        QLineEdit& bars = Ctl<QLineEdit>(page, COptsPage3::IDC_BARS_PER_SYSTEM);
        QLineEdit& step = Ctl<QLineEdit>(page, COptsPage3::IDC_HORIZONTAL_STEP);
        EXPECT_TRUE(bars.isEnabled());
        EXPECT_TRUE(step.isEnabled());
        Retype(bars, QStringLiteral("6"));
        EXPECT_FALSE(step.isEnabled());
        EXPECT_FALSE(Ctl<UpDownControl>(page, COptsPage3::IDC_HORIZONTAL_STEP_SPIN).isEnabled());
        Retype(bars, QStringLiteral("0"));
        EXPECT_TRUE(step.isEnabled());
        Retype(bars, QStringLiteral("33"));
        Leave(bars, Ctl<QCheckBox>(page, COptsPage3::IDC_DELETE_CHORD_DISPLACEMENTS));
        EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter an integer between 0 and 32.")});
        EXPECT_TRUE(bars.hasFocus());
        Retype(bars, QStringLiteral("0"));
        s.NextButton()->click();
        EXPECT_FALSE(bars.isEnabled()) << "a section without right justified bars takes no fixed number";
        s.CancelButton()->click();
    });
}

// A field disabled while it holds a wrong value never holds OK up: it takes back its stored value.
TEST_F(SpacingPage, AStepDisabledByBarsPerSystemGivesWayAtOk)
{
    doc.GetSection(0).minimumSpacing = 400;
    const auto sheet = Sheet();
    const int result = RunSheet(*sheet, [&](CDialogOpts& s) {
        COptsPage3& page = Shown(s);
        QLineEdit& step = Ctl<QLineEdit>(page, COptsPage3::IDC_HORIZONTAL_STEP);
        // 99999 is over the step's limit of 1200. With 3 bars the step is greyed, its text is not
        // judged at OK, and the stored 400 comes back.
        Retype(step, QStringLiteral("99999"));
        Retype(Ctl<QLineEdit>(page, COptsPage3::IDC_BARS_PER_SYSTEM), QStringLiteral("3"));
        ASSERT_FALSE(step.isEnabled());
        s.OkButton()->click();
        EXPECT_EQ(step.text(), QStringLiteral("400"));
        // Should OK be refused, the sheet is closed here, so that the test fails on the result
        // instead of waiting.
        if (s.isVisible())
            s.CancelButton()->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Said(), QStringList());
    EXPECT_EQ(sheet->Options().spacing.horizontalStep, 400u);
    EXPECT_EQ(sheet->Options().spacing.barsPerSystem, 3);
}

// The step runs from 10 to 1200. Each end is met with two clicks from one step away: 1199 goes to
// 1200 and stays, 11 goes to 10 and stays.
TEST_F(SpacingPage, TheStepSpinRunsOverTheFieldsWholeRange)
{
    doc.GetSection(0).minimumSpacing = 1199;
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        COptsPage3& page = Shown(s);
        UpDownControl& spin = Ctl<UpDownControl>(page, COptsPage3::IDC_HORIZONTAL_STEP_SPIN);
        QLineEdit& step = Ctl<QLineEdit>(page, COptsPage3::IDC_HORIZONTAL_STEP);
        spin.UpButton()->click();
        spin.UpButton()->click();
        EXPECT_EQ(step.text(), QStringLiteral("1200"));
        Retype(step, QStringLiteral("11"));
        spin.DownButton()->click();
        spin.DownButton()->click();
        EXPECT_EQ(step.text(), QStringLiteral("10"));
        s.OkButton()->click();
    });
    EXPECT_EQ(sheet->Options().spacing.horizontalStep, 10u);
}

TEST_F(SpacingPage, DeletingChordDisplacementsIsARequestOfThisApplyOnly)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        COptsPage3& page = Shown(s);
        Ctl<QCheckBox>(page, COptsPage3::IDC_DELETE_CHORD_DISPLACEMENTS).click();
        Ctl<QCheckBox>(page, COptsPage3::IDC_APPLY_TO_ALL).click();
        s.NextButton()->click();
        EXPECT_FALSE(Ctl<QCheckBox>(page, COptsPage3::IDC_DELETE_CHORD_DISPLACEMENTS).isChecked())
            << "the next section asks for nothing";
        s.CancelButton()->click();
    });
    // Next hands the options of the section it leaves to the view, which makes the one entry;
    // Cancel adds none. The request is in that entry, while the tick is already gone for the next
    // section.
    ASSERT_EQ(view.applied.size(), 1u);
    EXPECT_EQ(view.applied[0].spacing.deleteChordDisplacements, 1);
    EXPECT_EQ(view.applied[0].spacing.applyToAllSections, 1);
}

} // namespace
