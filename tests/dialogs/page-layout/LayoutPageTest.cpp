/*
 * Checks how the layout page greys, ticks and reads back its controls, above all the rival ways of
 * spreading systems over a page: a fixed count, equal spacing and alignment. Open sets the page's
 * value members and then shows it, which carries them into the controls. Clicks and typing change
 * the controls, and UpdateData(true) takes them back into the members, with a message if an entry
 * is invalid. Spread writes the state of the controls as text and Shown builds the same text from
 * the members, so comparing the two shows whether controls and members agree. The parity boxes go
 * round this path and act on the view directly.
 */
#include "dialogs/PageOptionsTesting.h"

#include "dialogs/page-layout/CPrintOptPage1.h"

#include <QCheckBox>

#include <functional>
#include <vector>

namespace {

using P = CPrintOptPage1;

class LayoutPageTest : public PageOptionsTest {
protected:
    // The page as the sheet fills it, shown.
    std::unique_ptr<CPrintOptPage1> Open(int systemsPerPage, int equalSpacing, int aligned, int blank = -1)
    {
        auto page = std::make_unique<CPrintOptPage1>(doc, &view);
        // The members have to be set before show(), which is when the controls take their values
        // from them.
        page->GapBetweenSystems = 1.5f;
        page->NoteSpacing = 100;
        page->GapStaffToLyrics = 5;
        page->GapTitleToStaff = 15;
        page->GapTitleToSubtitle = 20;
        page->SystemsPerPage = systemsPerPage;
        page->EqualSpacing = equalSpacing;
        page->SystemsAligned = aligned;
        // Without a share given, equal spacing gets 25 and the other ways 0. The test is >= 0, so
        // a share of 0 passed on purpose is kept.
        page->PageBlankPercent = blank >= 0 ? blank : equalSpacing ? 25 : 0;
        page->show();
        return page;
    }

    // The three ways of spreading systems as they stand: each control enabled (E) or not (-),
    // with its text or tick.
    static std::string Spread(const CPrintOptPage1& page)
    {
        // An enabled field holding 3 gives "E3" and a greyed one "-3"; an enabled empty field
        // gives "E" alone.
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
    // What Spread shows when every control shows the page's values.
    static std::string Shown(const CPrintOptPage1& page)
    {
        // The enabled marks are read from the controls here too, so a difference between Shown and
        // Spread can only lie in a value or a tick.
        const auto enabled = [&](int id) { return std::string(Ctl<QWidget>(page, id).isEnabled() ? "E" : "-"); };
        // Any value but 0 counts as ticked, so an alignment of 2 gives "x".
        const auto tick = [](int value) { return std::string(value ? "x" : "o"); };
        return "per page " + enabled(P::IDC_SYSTEMS_PER_PAGE) + std::to_string(page.SystemsPerPage) + ", blank " +
               enabled(P::IDC_PAGE_BLANK_PERCENT) + std::to_string(page.PageBlankPercent) + ", equal " +
               enabled(P::IDC_EQUAL_SPACING) + tick(page.EqualSpacing) + ", aligned " +
               enabled(P::IDC_SYSTEMS_ALIGNED) + tick(page.SystemsAligned);
    }
};

TEST_F(LayoutPageTest, TheWayOfSpreadingSystemsShownWhenThePageOpens)
{
    // A count other than 0 wins over the two boxes: {3, 1, 0} shows equal spacing ticked but
    // greyed, and its share of 25 greyed with it. With a count of 0, a ticked box greys the count
    // and the other box, and only equal spacing opens the share. With nothing set, all but the
    // share can be used.
    const struct {
        int perPage, equal, aligned;
        const char* spread;
    } cases[] = {
        {3, 0, 0, "per page E3, blank -0, equal -o, aligned -o"},
        {3, 1, 0, "per page E3, blank -25, equal -x, aligned -o"},
        {6, 1, 1, "per page E6, blank -25, equal -x, aligned -x"},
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
    // One page goes through all the steps, so each expected text also depends on what the steps
    // before it left behind.
    const auto page = Open(0, 0, 0);
    const auto click = [&](int id) { Ctl<QCheckBox>(*page, id).click(); };
    const auto type = [&](const char* text) { Retype(Ctl<QLineEdit>(*page, P::IDC_SYSTEMS_PER_PAGE), QString::fromUtf8(text)); };

    // The page was opened with a share of 0, and ticking equal spacing turns that into 10.
    click(P::IDC_EQUAL_SPACING);
    EXPECT_EQ(Spread(*page), "per page -0, blank E10, equal Ex, aligned -o");
    click(P::IDC_EQUAL_SPACING);
    EXPECT_EQ(Spread(*page), "per page E0, blank -10, equal Eo, aligned Eo") << "the greyed share keeps its value";

    // Alignment greys the count and equal spacing as well, but the share stays greyed and keeps
    // its 10.
    click(P::IDC_SYSTEMS_ALIGNED);
    EXPECT_EQ(Spread(*page), "per page -0, blank -10, equal -o, aligned Ex");
    click(P::IDC_SYSTEMS_ALIGNED);
    EXPECT_EQ(Spread(*page), "per page E0, blank -10, equal Eo, aligned Eo");

    type("3");
    EXPECT_EQ(Spread(*page), "per page E3, blank -10, equal -o, aligned -o");
    // An empty count is not taken as 0, so the boxes stay greyed as they were after the 3; only a
    // typed 0 frees them.
    type("");
    EXPECT_EQ(Spread(*page), "per page E, blank -10, equal -o, aligned -o") << "an empty field waits for the entry";
    type("0");
    EXPECT_EQ(Spread(*page), "per page E0, blank -10, equal Eo, aligned Eo");
    EXPECT_TRUE(Said().isEmpty()) << "no message while typing";
}

TEST_F(LayoutPageTest, AnInvalidEntryElsewhereGivesNoMessageWhileTheUserClicksAndTypes)
{
    const auto page = Open(0, 0, 0);
    // 10.5 is above the limit of 10. With the emptied share there are two bad entries on the page
    // before the clicks begin, and a handler that read the whole page on a click would complain
    // about them.
    Retype(Ctl<QLineEdit>(*page, P::IDC_GAP_BETWEEN_SYSTEMS), QStringLiteral("10.5"));
    Retype(Ctl<QLineEdit>(*page, P::IDC_PAGE_BLANK_PERCENT), QString());
    Ctl<QCheckBox>(*page, P::IDC_EQUAL_SPACING).click();
    Ctl<QCheckBox>(*page, P::IDC_PRINT_ODD_ONLY).click();
    Retype(Ctl<QLineEdit>(*page, P::IDC_SYSTEMS_PER_PAGE), QString());
    EXPECT_TRUE(Said().isEmpty());
    EXPECT_EQ(Ctl<QLineEdit>(*page, P::IDC_GAP_BETWEEN_SYSTEMS).text(), QStringLiteral("10.5"))
        << "a click keeps what was typed elsewhere";
    // Only taking the whole page checks the entries. It returns false and gives a single message,
    // the one for the gap.
    EXPECT_FALSE(page->UpdateData(true));
    EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter a number between 0 and 10.")});
}

TEST_F(LayoutPageTest, TheParityBoxesSetTheViewsParityAtOnce)
{
    // Set before the page is opened, since the boxes get their first ticks from the view.
    view.parity = PageOptionsReceiver::kOddPagesOnly;
    const auto page = Open(0, 0, 0);
    QCheckBox& even = Ctl<QCheckBox>(*page, P::IDC_PRINT_EVEN_ONLY);
    QCheckBox& odd = Ctl<QCheckBox>(*page, P::IDC_PRINT_ODD_ONLY);
    EXPECT_FALSE(even.isChecked());
    EXPECT_TRUE(odd.isChecked()) << "opened with parity 2, only the odd box is ticked";

    // Ticking one box clears the other, and the view has the new parity straight after the click,
    // with no OK or Apply.
    even.click();
    EXPECT_TRUE(even.isChecked());
    EXPECT_FALSE(odd.isChecked());
    EXPECT_EQ(view.parity, PageOptionsReceiver::kEvenPagesOnly);
    // Clearing the ticked box leaves neither ticked, which stands for all pages.
    even.click();
    EXPECT_EQ(view.parity, PageOptionsReceiver::kAllPages);
    odd.click();
    EXPECT_EQ(view.parity, PageOptionsReceiver::kOddPagesOnly);
    EXPECT_FALSE(page->IsModified()) << "the parity is the view's, not the sheet's";
}

// Every control but the parity boxes marks the page modified, which enables Apply, whether or not
// the view shows pages.
TEST_F(LayoutPageTest, EveryControlMarksThePageModified)
{
    for (const int id : {P::IDC_GAP_BETWEEN_SYSTEMS, P::IDC_NOTE_SPACING, P::IDC_GAP_STAFF_TO_LYRICS,
                         P::IDC_GAP_TITLE_TO_STAFF, P::IDC_GAP_TITLE_TO_SUBTITLE, P::IDC_SYSTEMS_PER_PAGE,
                         P::IDC_PAGE_BLANK_PERCENT, P::IDC_EQUAL_SPACING, P::IDC_SYSTEMS_ALIGNED, P::IDC_BREAK_STAVES}) {
        // "% of page is blank" takes entries while systems are equally spaced.
        const auto page = Open(0, id == P::IDC_PAGE_BLANK_PERCENT ? 1 : 0, 0);
        QWidget& control = Ctl<QWidget>(*page, id);
        // The ids in the list are tick boxes or edit fields and nothing else, so whatever fails
        // this cast can be treated as a QLineEdit. The "1" typed below differs from every value
        // Open puts into these fields, so each entry is a real change.
        if (auto* box = qobject_cast<QCheckBox*>(&control))
            box->click();
        else
            Retype(static_cast<QLineEdit&>(control), QStringLiteral("1"));
        EXPECT_TRUE(page->IsModified()) << id;
    }
}

// A greyed control shows the value it keeps, whatever else changes on the page: taking the page's
// values without a change gives back what it was filled with. What the user's own clicks and
// entries put into a control before it is greyed is taken as shown.
TEST_F(LayoutPageTest, GreyedControlsKeepTheirValuesAndTheUsersChoiceIsTaken)
{
    // The defaulted comparison covers all four fields, so one check per case finds a change in any
    // of them.
    struct Values {
        int perPage, equal, aligned, blank;
        bool operator==(const Values&) const = default;
    };
    const auto values = [](const CPrintOptPage1& page) {
        return Values{page.SystemsPerPage, page.EqualSpacing, page.SystemsAligned, page.PageBlankPercent};
    };
    using Gesture = std::function<void(CPrintOptPage1&)>;
    // The gesture gets its page as an argument because the table is built before any page exists.
    // The id is captured by value, since the gesture outlives the call that makes it.
    const auto click = [](int id) { return Gesture([id](CPrintOptPage1& p) { Ctl<QCheckBox>(p, id).click(); }); };
    const auto type = [](const char* text) {
        return Gesture([text](CPrintOptPage1& p) {
            Retype(Ctl<QLineEdit>(p, P::IDC_SYSTEMS_PER_PAGE), QString::fromUtf8(text));
        });
    };
    // Whether a value survives depends on how its control came to be greyed. In {6, 0, 1, 0} the
    // alignment is greyed from the start, so typing 5 gives {5, 0, 1, 0} and keeps it. In {0, 0,
    // 1, 0} the user first clears the alignment and then types 4, so {4, 0, 0, 0} is taken. An
    // alignment of 2 comes back as 2 and not as 1, and an empty count greyed by equal spacing is
    // taken as 0 without a message.
    const struct {
        const char* what;
        Values stored;
        std::vector<Gesture> gestures;
        Values taken;
    } cases[] = {
        {"fixed count, the other ways greyed", {6, 1, 1, 25}, {}, {6, 1, 1, 25}},
        {"equally spaced, aligned greyed", {0, 1, 1, 25}, {}, {0, 1, 1, 25}},
        {"aligned as a file may hold it", {0, 0, 2, 30}, {}, {0, 0, 2, 30}},
        {"free, the blank share greyed", {0, 0, 0, 15}, {}, {0, 0, 0, 15}},
        {"count cleared, equal spacing ticked", {6, 0, 0, 0}, {type("0"), click(P::IDC_EQUAL_SPACING)}, {0, 1, 0, 10}},
        {"count typed over aligned", {0, 0, 1, 0}, {click(P::IDC_SYSTEMS_ALIGNED), type("4")}, {4, 0, 0, 0}},
        {"aligned ticked after the count cleared", {3, 0, 0, 0}, {type("0"), click(P::IDC_SYSTEMS_ALIGNED)}, {0, 0, 1, 0}},
        {"equal spacing cleared", {0, 1, 0, 25}, {click(P::IDC_EQUAL_SPACING)}, {0, 0, 0, 25}},
        {"count typed beside aligned and equal spacing greyed", {6, 1, 1, 20}, {type("5")}, {5, 1, 1, 20}},
        {"count typed beside aligned shown greyed", {6, 0, 1, 0}, {type("5")}, {5, 0, 1, 0}},
        {"an empty count greyed by equal spacing",
         {0, 0, 0, 0},
         {type(""), click(P::IDC_EQUAL_SPACING)},
         {0, 1, 0, 10}},
    };
    for (const auto& c : cases) {
        const auto page = Open(c.stored.perPage, c.stored.equal, c.stored.aligned, c.stored.blank);
        for (const Gesture& gesture : c.gestures)
            gesture(*page);
        // The members change only here, so this must come before they are compared; if it fails
        // they say nothing about the case, hence the assertion.
        ASSERT_TRUE(page->UpdateData(true)) << c.what;
        EXPECT_EQ(values(*page), c.taken) << c.what;
        EXPECT_EQ(Spread(*page), Shown(*page)) << c.what << ": every control shows the value taken";
        EXPECT_TRUE(Said().isEmpty()) << c.what;
    }
}

TEST_F(LayoutPageTest, ChangingTheGapBetweenTitleAndSubtitleMeasuresTheTitleAgain)
{
    CPiece& section = *doc.GetCurrentSection();
    // Cleared so that a mark in the first entry can only come from the typing below.
    section.headingHeights.fill(0);
    const auto page = Open(0, 0, 0);
    Retype(Ctl<QLineEdit>(*page, P::IDC_GAP_TITLE_TO_STAFF), QStringLiteral("12"));
    EXPECT_EQ(section.headingHeights[0], 0);
    // Typing is enough to mark the title for measuring, with no OK or Apply. The gap to the staff,
    // changed just before, leaves the mark alone, and the subtitle's entry stays 0 in either case.
    Retype(Ctl<QLineEdit>(*page, P::IDC_GAP_TITLE_TO_SUBTITLE), QStringLiteral("30"));
    EXPECT_EQ(section.headingHeights[0], CPiece::kMeasureHeading);
    EXPECT_EQ(section.headingHeights[1], 0);
}

} // namespace
