// Systems down the page: the page-full test, systems per page, equal spacing and the stretch of a
// page, the aligned grid, staff heights and gaps.
#include "pages/PageFixtures.h"

#include "model/tablature/TabFormat.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"
#include "render/layout/StaffRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace {
using namespace page_test;

// The tops of the systems' first staves, page by page, as the counting pass placed them.
std::map<int, std::vector<int>> TopsByPage(const ScriptedContent& content, PagePass pass = PagePass::Count)
{
    std::map<int, std::vector<int>> tops;
    for (const auto& s : content.systems) {
        if (s.pass == pass && s.staff == 0)
            tops[s.page].push_back(s.top);
    }
    return tops;
}

TEST(PageLayout, SystemsPerPageFixesTheSystemsOfEveryPage)
{
    // Small systems close together, of which more than the most systems per page would fit.
    for (const auto& [stored, held] : std::vector<std::pair<int, size_t>>{{4, 4}, {100, 16}}) {
        auto doc = MakeDocument();
        doc->tablatureFont.size = 5;
        doc->gapBetweenSystems = 20;
        AddSection(*doc, u"T", 150);
        doc->systemsPerPage = stored;
        ScriptedContent content;
        PageEngine engine(*doc, content);
        const int pages = engine.Repaginate();
        const auto tops = TopsByPage(content);
        ASSERT_EQ(int(tops.size()), pages);
        for (int page = 1; page < pages; ++page)
            EXPECT_EQ(tops.at(page).size(), held) << stored << " systems per page, page " << page;
        EXPECT_LE(tops.at(pages).size(), held);
    }
}

TEST(PageLayout, APageHoldsNoMoreSystemsThanFitWhateverTheSystemsPerPage)
{
    auto doc = MakeDocument();
    AddSection(*doc, u"TT", 150);
    doc->systemsPerPage = 16;
    ScriptedContent content;
    PageEngine engine(*doc, content);
    const int pages = engine.Repaginate();
    PageLineTable table;
    for (int page = 1; page <= pages; ++page) {
        DrawPage(engine, page, table);
        ASSERT_GT(table.LineCount, 0);
        for (int i = 1; i < table.LineCount; ++i)
            EXPECT_LT(table.Lines[size_t(i)].StaffTopY[0], table.Lines[size_t(i) - 1].StaffBottomY[1])
                << "page " << page << ", system " << i << " stays below the one before";
        const PageLine& last = table.Lines[size_t(table.LineCount - 1)];
        EXPECT_GE(last.StaffBottomY[1], engine.Geometry().page.bottom) << "page " << page;
    }
}

TEST(PageLayout, SystemsPerPageCountsTheSystemsOfEverySectionOnThePage)
{
    auto doc = MakeDocument();
    for (int i = 0; i < 5; ++i)
        AddSection(*doc, u"T", 9);
    doc->systemsPerPage = 4;
    ScriptedContent content;
    PageEngine engine(*doc, content);
    const int pages = engine.Repaginate();
    const auto tops = TopsByPage(content);
    ASSERT_GE(pages, 2);
    for (const auto& [page, pageTops] : tops)
        EXPECT_LE(pageTops.size(), 4u) << "page " << page;
    EXPECT_EQ(tops.at(1).size(), 4u);
}

TEST(PageLayout, SystemsOfOneStaffFollowEachOtherByTheirHeightAndTheGap)
{
    for (const auto& [format, lines] : std::vector<std::pair<int, int>>{{TabFormat::French, 6}, {TabFormat::German, 5}}) {
        auto doc = MakeDocument();
        AddSection(*doc, u"T", 40).tabFormat = format;
        ScriptedContent content;
        PageEngine engine(*doc, content);
        engine.Repaginate();
        const auto tops = TopsByPage(content).at(1);
        ASSERT_GE(tops.size(), 3u);
        const int gap = int(doc->gapBetweenSystems / 0.254);
        const int t = -engine.PrintTabPitch();
        if (format != TabFormat::German) {
            EXPECT_EQ(tops[1] - tops[2], lines * t + gap) << lines << " lines";
            continue;
        }
        // German rows stand a row pitch apart and reach under the staff's lines, past the pitch
        // below them that every tablature staff keeps; the rule over the staff stands above its
        // rhythm room. The gap then holds at least that pitch, the next system's rhythm room and
        // the clearance between staves.
        const int rows = -GermanTabLayout::RowPitch(-t);
        const int below = int(std::ceil(GermanTabLayout::kBarLineReach * rows)) - (lines - 1) * rows - t;
        const int rule = int(std::ceil((GermanTabLayout::kRuleRaise + GermanTabLayout::kRulePen / 2) * t))
                         - StaffRoom::kRhythmRoomPitches * t;
        const int least = t + StaffRoom::kRhythmRoomPitches * t + int(0.25 * t);
        EXPECT_EQ(tops[1] - tops[2], lines * rows + below + rule + std::max(gap, least)) << "German";
    }
}

TEST(PageLayout, AFullPageIsStretchedToItsFootWithEqualSpacing)
{
    auto doc = MakeDocument();
    AddSection(*doc, u"TM", 60);
    doc->equalSpacing = 1;
    doc->pageBlankPercent = 10;
    ScriptedContent content;
    PageEngine engine(*doc, content);
    ASSERT_GE(engine.Repaginate(), 2);
    const double factor = engine.StretchFactor(1);
    EXPECT_NE(factor, 1.0);
    const auto measured = TopsByPage(content, PagePass::Measure).at(1);
    const auto counted = TopsByPage(content).at(1);
    ASSERT_EQ(measured.size(), counted.size()) << "the stretch keeps the page's systems";
    EXPECT_EQ(measured.front(), counted.front());
    // The gaps between the systems share the room below the last one but three tablature pitches
    // less half the last staff's gap (within a unit per gap).
    const int p = -engine.PrintTabPitch();
    const int q = -PageUnits::StaffNotationPitch(-p, 1, true, doc->notationFontSize, 12);
    const int gap = int(doc->gapBetweenSystems / 0.254);
    const int height = 6 * p + gap + 5 * q;
    const int free = counted.back() - height - gap - engine.Geometry().page.bottom;
    EXPECT_NEAR(free, 3 * p - gap / 2, double(counted.size()));
}

TEST(PageLayout, APageEndedByANewSectionIsStretchedOnlyWhenLittleOfItIsBlank)
{
    for (const auto& [bars, stretched] : std::vector<std::pair<int, bool>>{{10, false}, {25, true}}) {
        auto doc = MakeDocument();
        AddSection(*doc, u"TM", bars);
        AddSection(*doc, u"T", 2).startOnNewPage = 1;
        doc->equalSpacing = 1;
        doc->pageBlankPercent = 20;
        ScriptedContent content;
        PageEngine engine(*doc, content);
        engine.Repaginate();
        ASSERT_EQ(engine.SectionFirstPage(1), 2) << bars << " bars";
        EXPECT_EQ(engine.StretchFactor(1) > 1.0, stretched) << bars << " bars";
    }
}

TEST(PageLayout, NoGapOrASingleSystemStretchesNothing)
{
    for (const auto& [bars, gap] : std::vector<std::pair<int, int>>{{3, 100}, {60, 0}}) {
        auto doc = MakeDocument();
        AddSection(*doc, u"TM", bars);
        AddSection(*doc, u"T", 1).startOnNewPage = 1;
        doc->equalSpacing = 1;
        doc->pageBlankPercent = 50;
        doc->systemsPerPage = 2;
        doc->gapBetweenSystems = gap;
        ScriptedContent content;
        PageEngine engine(*doc, content);
        engine.Repaginate();
        for (int page = 1; page <= engine.PageCount(); ++page)
            EXPECT_DOUBLE_EQ(engine.StretchFactor(page), 1.0) << bars << " bars, gap " << gap << ", page " << page;
    }
}

TEST(PageLayout, AlignedSystemsStandOnOneGridOnEveryPage)
{
    auto doc = MakeDocument();
    doc->systemsAligned = 1;
    for (int i = 0; i < 4; ++i)
        AddSection(*doc, u"T", 7 + 5 * i, 4, QStringLiteral("Title"));
    ScriptedContent content;
    PageEngine engine(*doc, content);
    engine.Repaginate();
    const auto tops = TopsByPage(content);
    ASSERT_GE(tops.size(), 2u);
    // A page's first grid line is where a page without headings has its first system.
    std::vector<int> firstOfPage;
    for (const auto& [page, pageTops] : tops) {
        if (page > 1)
            firstOfPage.push_back(pageTops.front());
    }
    const int gridTop = *std::max_element(firstOfPage.begin(), firstOfPage.end());
    const int step = 6 * -engine.PrintTabPitch() + int(doc->gapBetweenSystems / 0.254);
    for (const auto& [page, pageTops] : tops) {
        for (const int top : pageTops)
            EXPECT_EQ((gridTop - top) % step, 0) << "page " << page << ", system at " << top;
    }
}

TEST(PageLayout, HiddenStavesTakeNoPlace)
{
    auto doc = MakeDocument();
    CPiece& section = AddSection(*doc, u"TMT", 4);
    section.SetStaffVisible(1, false);
    const PageLineTable table = FirstPageOf(*doc);
    ASSERT_GE(table.LineCount, 1);
    const PageLine& line = table.Lines[0];
    EXPECT_EQ(line.ShownStaves(), 2);
    EXPECT_EQ(line.StaffIndex[0], 0);
    EXPECT_EQ(line.StaffIndex[1], 2) << "the third staff follows the first";
    const int pitch = -ComputePrintPitch(*doc).tabPitch;
    EXPECT_EQ(line.StaffTopY[0] - line.StaffTopY[1], 6 * pitch + int(100 / 0.254) + 3 * pitch)
        << "its gap and the room for its rhythm signs";
}

TEST(PageLayout, HeadingsTakeTheirRoomAboveTheFirstSystem)
{
    auto doc = MakeDocument();
    AddSection(*doc, u"T", 4);
    CPiece& titled = AddSection(*doc, u"T", 4, 4, QStringLiteral("Title"));
    titled.subtitle = QStringLiteral("Subtitle");
    titled.startOnNewPage = 1;
    titled.hideFirstPageNumber = 1;
    AddSection(*doc, u"T", 4).startOnNewPage = 1;
    doc->gapTitleToSubtitle = 50;
    // A gap to the staff wider than the first system's signs above it take with the headings' own
    // clearance: the gap alone parts them.
    doc->gapTitleToStaff = 3000;
    ScriptedContent content;
    PageEngine engine(*doc, content);
    ASSERT_EQ(engine.Repaginate(), 3);

    const auto lineOf = [](const DocumentFont& font) {
        return Font(FontDescription(font, PageUnits::FontHeight(font.size))).Metrics().height;
    };
    const int title = lineOf(doc->titleFont) + PageUnits::FromTenthsOfMillimetre(50);
    EXPECT_EQ(titled.headingHeights[0], title) << "the gap to the subtitle, in tenths of a millimetre";
    EXPECT_EQ(titled.headingHeights[2], CPiece::kMeasureHeading) << "an empty heading is measured again";
    const int subtitle = lineOf(doc->subtitleFont);
    // The gap to the staff holds the rhythm signs above the staff clear of the subtitle's margin.
    const int margin = PageUnits::PointsToUnits(24) / 5;
    const int signs = StaffRoom::kRhythmRoomPitches * -ComputePrintPitch(*doc).tabPitch;
    const int room = title - 2 * margin + subtitle - 2 * (PageUnits::PointsToUnits(16) / 5)
                     + std::max(PageUnits::FromHundredthsOfMillimetre(doc->gapTitleToStaff), 2 * margin + signs);
    const auto tops = TopsByPage(content);
    EXPECT_EQ(engine.Geometry().page.top - tops.at(2).front(), room);
    EXPECT_GT(tops.at(1).front(), tops.at(2).front()) << "a section without headings starts higher";
    for (const auto& f : content.furniture)
        EXPECT_EQ(f.hidePageNumber, f.page == 2) << "page " << f.page;

    PageLineTable table;
    DrawPage(engine, 2, table);
    EXPECT_EQ(titled.headingHeights[2], 0) << "until a drawn page finds it empty";
}

// A section's title stands on the page of its first system wherever the two fit on a page
// together: below a wide gap between title and staff, with the systems on the aligned grid after
// a page of text, and with the editorial notes of the first system wherever the section begins.
// The section then begins on the title's page.
TEST(PageLayout, HeadingsStayWithTheirFirstSystem)
{
    struct Case {
        std::string name;
        std::function<void(CVelmaroDoc&)> shape;
    };
    std::vector<Case> cases;
    for (const int gap : {2000, 4000}) {
        cases.push_back({"a gap of " + std::to_string(gap / 100) + " mm between title and staff", [=](CVelmaroDoc& doc) {
                             doc.gapTitleToStaff = gap;
                             // Six staves make a system of most of the page.
                             AddSection(doc, u"TTTTTT", 6, 4, QStringLiteral("Title"));
                         }});
    }
    // On the aligned grid a system of half the page leaves the title room above its second line.
    cases.push_back({"systems on the aligned grid, after a page of text", [=](CVelmaroDoc& doc) {
                         doc.systemsAligned = 1;
                         AddSection(doc, u"TTT", 6, 4, QStringLiteral("Title"));
                         doc.GetSection(0).textAtBeginning = QStringLiteral("Text");
                         doc.GetSection(0).breakAfterBeginningText = 1;
                     }});
    // A system of two thirds of the page fits under the title, but not on the grid's next line.
    for (const char16_t* staves : {u"TTTT", u"TTTTT"}) {
        const std::string name =
            "systems on the aligned grid, " + std::to_string(std::char_traits<char16_t>::length(staves)) + " staves";
        cases.push_back({name, [=](CVelmaroDoc& doc) {
                             doc.systemsAligned = 1;
                             AddSection(doc, staves, 6, 4, QStringLiteral("Title"));
                         }});
    }
    for (int bars = 10; bars <= 30; ++bars) {
        cases.push_back({"notes under a section of " + std::to_string(bars) + " bars", [=](CVelmaroDoc& doc) {
                             AddSection(doc, u"T", bars, 16);
                             CPiece& noted = AddSection(doc, u"T", 8, 4, QStringLiteral("Title"));
                             for (int bar = 0; bar < 3; ++bar)
                                 noted.BarAt(0, 0, bar).Footnotes().push_back({QStringLiteral("A note\r\nof two lines"), 0, 0});
                         }});
    }
    for (const Case& c : cases) {
        auto doc = MakeDocument();
        c.shape(*doc);
        ScriptedContent content;
        PageEngine engine(*doc, content);
        const int pages = engine.Repaginate();
        PageLineTable table;
        for (int page = 1; page <= pages; ++page) {
            content.Clear();
            DrawPage(engine, page, table);
            for (const auto& heading : content.headings) {
                if (heading.line != HeadingLine::Title)
                    continue;
                const int section = heading.section == &doc->GetSection(0) ? 0 : 1;
                EXPECT_EQ(page, engine.PageOfMeasure(section, 0)) << c.name;
                if (heading.section->textAtBeginning.isEmpty()) {
                    EXPECT_EQ(page, engine.SectionFirstPage(section)) << c.name << ": the contents' page";
                }
                if (table.LineCount > 0) {
                    EXPECT_GE(heading.rect.bottom, table.Lines[size_t(table.LineCount - 1)].StaffTopY[0]) << c.name;
                }
            }
        }
    }
}

TEST(PageLayout, TheFirstSystemIsIndented)
{
    auto doc = MakeDocument();
    AddSection(*doc, u"T", 30).firstSystemIndent = 200;
    const PageLineTable table = FirstPageOf(*doc);
    ASSERT_GE(table.LineCount, 2);
    EXPECT_EQ(table.Lines[0].BarLineX[0] - table.Lines[1].BarLineX[0], PageUnits::FromTenthsOfMillimetre(200));
    EXPECT_EQ(table.Lines[1].BarLineX[0], table.DrawingRect.left);
}

TEST(PageLayout, DamagedBlankPageCountsAreBounded)
{
    for (const auto& [stored, pages] : std::vector<std::pair<int, int>>{{-5, 1}, {7, 9}, {120, 9}}) {
        auto doc = MakeDocument();
        AddSection(*doc, u"T", 1).blankPagesBefore = stored;
        ScriptedContent content;
        PageEngine engine(*doc, content);
        EXPECT_EQ(engine.Repaginate(), pages) << stored << " blank pages before";
    }
}

} // namespace
