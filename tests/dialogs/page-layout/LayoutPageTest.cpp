#include "dialogs/PageOptionsTesting.h"

#include "dialogs/page-layout/CPrintOptPage1.h"

#include <QCheckBox>

namespace {

using P = CPrintOptPage1;

class LayoutPageTest : public PageOptionsTest {
protected:
    // The page as the sheet fills it, shown.
    std::unique_ptr<CPrintOptPage1> Open(int systemsPerPage, int equalSpacing, int aligned)
    {
        auto page = std::make_unique<CPrintOptPage1>(doc, &view);
        page->GapBetweenSystems = 1.5f;
        page->NoteSpacing = 100;
        page->GapStaffToLyrics = 5;
        page->GapTitleToStaff = 15;
        page->GapTitleToSubtitle = 20;
        page->SystemsPerPage = systemsPerPage;
        page->EqualSpacing = equalSpacing;
        page->SystemsAligned = aligned;
        page->PageBlankPercent = equalSpacing ? 25 : 0;
        page->show();
        return page;
    }

    // The three ways of spreading systems as they stand: each control enabled (E) or not (-),
    // with its text or tick.
    static std::string Spread(const CPrintOptPage1& page)
    {
        const auto edit = [&](int id) {
            const QLineEdit& e = Ctl<QLineEdit>(page, id);
            return std::string(e.isEnabled() ? "E" : "-") + e.text().toStdString();
        };
        const auto box = [&](int id) {
            const QCheckBox& b = Ctl<QCheckBox>(page, id);
            return std::string(b.isEnabled() ? "E" : "-") + (b.isChecked() ? "x" : "o");
        };
        return "per page " + edit(P::IDC_SYSTEMS_PER_PAGE) + ", blank " + edit(P::IDC_PAGE_BLANK_PERCENT) + ", equal " +
               box(P::IDC_EQUAL_SPACING) + ", aligned " + box(P::IDC_SYSTEMS_ALIGNED);
    }
};

TEST_F(LayoutPageTest, TheWayOfSpreadingSystemsShownWhenThePageOpens)
{
    const struct {
        int perPage, equal, aligned;
        const char* spread;
    } cases[] = {
        {3, 0, 0, "per page E3, blank -0, equal -o, aligned -o"},
        {3, 1, 0, "per page E3, blank -25, equal -o, aligned -o"},
        {0, 1, 0, "per page -0, blank E25, equal Ex, aligned -o"},
        {0, 0, 1, "per page -0, blank -0, equal -o, aligned Ex"},
        {0, 0, 0, "per page E0, blank -0, equal Eo, aligned Eo"},
    };
    for (const auto& c : cases) {
        const auto page = Open(c.perPage, c.equal, c.aligned);
        EXPECT_EQ(Spread(*page), c.spread) << c.perPage << c.equal << c.aligned;
    }
}

TEST_F(LayoutPageTest, TheThreeWaysOfSpreadingSystemsExcludeEachOther)
{
    const auto page = Open(0, 0, 0);
    const auto click = [&](int id) { Ctl<QCheckBox>(*page, id).click(); };
    const auto type = [&](const char* text) { Retype(Ctl<QLineEdit>(*page, P::IDC_SYSTEMS_PER_PAGE), QString::fromUtf8(text)); };

    click(P::IDC_EQUAL_SPACING);
    EXPECT_EQ(Spread(*page), "per page -0, blank E10, equal Ex, aligned -o");
    click(P::IDC_EQUAL_SPACING);
    EXPECT_EQ(Spread(*page), "per page E0, blank -0, equal Eo, aligned Eo");

    click(P::IDC_SYSTEMS_ALIGNED);
    EXPECT_EQ(Spread(*page), "per page -0, blank -0, equal -o, aligned Ex");
    click(P::IDC_SYSTEMS_ALIGNED);
    EXPECT_EQ(Spread(*page), "per page E0, blank -0, equal Eo, aligned Eo");

    type("3");
    EXPECT_EQ(Spread(*page), "per page E3, blank -0, equal -o, aligned -o");
    type("");
    EXPECT_EQ(Spread(*page), "per page E, blank -0, equal -o, aligned -o") << "an empty field waits for the entry";
    type("0");
    EXPECT_EQ(Spread(*page), "per page E0, blank -0, equal Eo, aligned Eo");
    EXPECT_TRUE(Said().isEmpty()) << "no message while typing";
}

TEST_F(LayoutPageTest, AnInvalidEntryElsewhereGivesNoMessageWhileTheUserClicksAndTypes)
{
    const auto page = Open(0, 0, 0);
    Retype(Ctl<QLineEdit>(*page, P::IDC_GAP_BETWEEN_SYSTEMS), QStringLiteral("10.5"));
    Retype(Ctl<QLineEdit>(*page, P::IDC_PAGE_BLANK_PERCENT), QString());
    Ctl<QCheckBox>(*page, P::IDC_EQUAL_SPACING).click();
    Ctl<QCheckBox>(*page, P::IDC_PRINT_ODD_ONLY).click();
    Retype(Ctl<QLineEdit>(*page, P::IDC_SYSTEMS_PER_PAGE), QString());
    EXPECT_TRUE(Said().isEmpty());
    EXPECT_EQ(Ctl<QLineEdit>(*page, P::IDC_GAP_BETWEEN_SYSTEMS).text(), QStringLiteral("10.5"))
        << "a click keeps what was typed elsewhere";
    EXPECT_FALSE(page->UpdateData(true));
    EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter a number between 0 and 10.")});
}

TEST_F(LayoutPageTest, TheParityBoxesSetTheViewsParityAtOnce)
{
    view.parity = PageOptionsReceiver::kOddPagesOnly;
    const auto page = Open(0, 0, 0);
    QCheckBox& even = Ctl<QCheckBox>(*page, P::IDC_PRINT_EVEN_ONLY);
    QCheckBox& odd = Ctl<QCheckBox>(*page, P::IDC_PRINT_ODD_ONLY);
    EXPECT_FALSE(even.isChecked());
    EXPECT_TRUE(odd.isChecked()) << "opened with parity 2, only the odd box is ticked";

    even.click();
    EXPECT_TRUE(even.isChecked());
    EXPECT_FALSE(odd.isChecked());
    EXPECT_EQ(view.parity, PageOptionsReceiver::kEvenPagesOnly);
    even.click();
    EXPECT_EQ(view.parity, PageOptionsReceiver::kAllPages);
    odd.click();
    EXPECT_EQ(view.parity, PageOptionsReceiver::kOddPagesOnly);
    EXPECT_FALSE(page->IsModified()) << "the parity is the view's, not the sheet's";
}

TEST_F(LayoutPageTest, ControlsMarkThePageModifiedInScrollModeOnlyForTheGapsAndSpacing)
{
    const struct {
        int id;
        bool inScrollMode;
    } cases[] = {
        {P::IDC_GAP_BETWEEN_SYSTEMS, true}, {P::IDC_NOTE_SPACING, true},       {P::IDC_GAP_STAFF_TO_LYRICS, true},
        {P::IDC_GAP_TITLE_TO_STAFF, false}, {P::IDC_GAP_TITLE_TO_SUBTITLE, false}, {P::IDC_SYSTEMS_PER_PAGE, false},
        {P::IDC_PAGE_BLANK_PERCENT, false}, {P::IDC_EQUAL_SPACING, false},     {P::IDC_SYSTEMS_ALIGNED, false},
        {P::IDC_BREAK_STAVES, false},
    };
    for (const bool showsPages : {false, true}) {
        view.showsPages = showsPages;
        for (const auto& c : cases) {
            // "% of page is blank" takes entries while systems are equally spaced.
            const auto page = Open(0, c.id == P::IDC_PAGE_BLANK_PERCENT ? 1 : 0, 0);
            QWidget& control = Ctl<QWidget>(*page, c.id);
            if (auto* box = qobject_cast<QCheckBox*>(&control))
                box->click();
            else
                Retype(static_cast<QLineEdit&>(control), QStringLiteral("1"));
            EXPECT_EQ(page->IsModified(), showsPages || c.inScrollMode) << c.id << (showsPages ? " page mode" : "");
        }
    }
}

TEST_F(LayoutPageTest, ChangingTheGapBetweenTitleAndSubtitleMeasuresTheTitleAgain)
{
    CPiece& section = *doc.GetCurrentSection();
    section.headingHeights.fill(0);
    const auto page = Open(0, 0, 0);
    Retype(Ctl<QLineEdit>(*page, P::IDC_GAP_TITLE_TO_STAFF), QStringLiteral("12"));
    EXPECT_EQ(section.headingHeights[0], 0);
    Retype(Ctl<QLineEdit>(*page, P::IDC_GAP_TITLE_TO_SUBTITLE), QStringLiteral("30"));
    EXPECT_EQ(section.headingHeights[0], CPiece::kMeasureHeading);
    EXPECT_EQ(section.headingHeights[1], 0);
}

} // namespace
