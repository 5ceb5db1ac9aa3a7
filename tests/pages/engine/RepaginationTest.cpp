// Re-pagination after edits: it resumes at the first section that changed, formats only sections
// whose bars changed, and lays out exactly what a re-pagination from scratch lays out.
#include "pages/PageFixtures.h"

#include "render/layout/MeasureFormatter.h"

#include <gtest/gtest.h>

#include <random>

namespace {
using namespace page_test;

// Everything a re-pagination leaves for the drawing passes and the view.
struct Pages {
    int count = 0;
    // First and last pages are indexed by section; the stretch factors and the lines are indexed
    // by page, with page 1 at index 0.
    std::vector<int> firstPages;
    std::vector<int> lastPages;
    std::vector<SystemPlace> systems;
    std::vector<double> stretch;
    std::vector<std::vector<PageLine>> lines;
    // Compares every member, doubles included, without tolerance: a resumed layout has to match
    // one from scratch to the last bit. A member added here joins the comparison by itself.
    bool operator==(const Pages&) const = default;
};

// Reads the stored results first and then draws every page, so that two layouts count as equal
// only if their drawing passes also place the same lines.
Pages PagesOf(PageEngine& engine, const CVelmaroDoc& doc)
{
    Pages pages;
    pages.count = engine.PageCount();
    for (int i = 0; i <= doc.GetLastSectionIndex(); ++i) {
        pages.firstPages.push_back(engine.SectionFirstPage(i));
        pages.lastPages.push_back(engine.SectionLastPage(i));
    }
    pages.systems = engine.Systems();
    PageLineTable table;
    for (int page = 1; page <= pages.count; ++page) {
        pages.stretch.push_back(engine.StretchFactor(page));
        DrawPage(engine, page, table);
        // The table is reused from page to page, so only its first LineCount entries belong to the
        // page just drawn; copying the whole table would compare entries that are not part of it.
        pages.lines.emplace_back(table.Lines.begin(), table.Lines.begin() + table.LineCount);
    }
    return pages;
}

// A book of ten sections of one to three staves.
std::unique_ptr<CVelmaroDoc> Book(int systemsPerPage, bool equalSpacing)
{
    auto doc = MakeDocument();
    // The sections grow from 8 to 71 bars, the staves cycle through three kinds and every second
    // section has a title. Uneven sections make a shift of the page breaks show up in the pages
    // behind it.
    for (int i = 0; i < 10; ++i) {
        const QStringView kinds = i % 3 == 0 ? u"T" : i % 3 == 1 ? u"TM" : u"MMT";
        AddSection(*doc, kinds, 8 + 7 * i, 3 + i % 4, i % 2 ? QStringLiteral("Piece") : QString());
    }
    doc->systemsPerPage = systemsPerPage;
    doc->equalSpacing = equalSpacing ? 1 : 0;
    doc->pageBlankPercent = 15;
    return doc;
}

// A layout from scratch: every section formatted and broken into systems afresh.
Pages FromScratch(CVelmaroDoc& doc)
{
    ScriptedContent content;
    PageEngine engine(doc, content);
    // The validity marks and the system breaks are stored in the document, not in the engine, so a
    // new engine alone would still reuse them. The argument -1 stands for all sections. The
    // document passed in is changed by this.
    engine.InvalidateLayout(-1);
    engine.Repaginate();
    return PagesOf(engine, doc);
}

// Section 6 of ten is edited. Sections 0 to 5 keep their layout, 6 to 9 are placed again because
// they may move, and only section 6 has its bars formatted.
TEST(Repagination, AnEditLaysOutAgainFromItsSectionAndFormatsOnlyThatSection)
{
    auto doc = Book(0, true);
    ScriptedContent content;
    PageEngine engine(*doc, content);
    engine.Repaginate();
    EXPECT_EQ(engine.LastRepagination().sectionsFormatted, 10);

    FillBar(doc->GetSection(6), 3, 9);
    engine.InvalidateLayout(6);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(doc->GetSection(i).layoutValid, i < 6 ? 1 : 0) << "section " << i << ": later sections too";
    engine.Repaginate();
    EXPECT_EQ(engine.LastRepagination().firstSection, 6);
    EXPECT_EQ(engine.LastRepagination().sectionsFormatted, 1) << "the later sections' bars are as they were";
    const Pages incremental = PagesOf(engine, *doc);

    // The twin gets the identical edit but no earlier layout, so it shows what the resumed layout
    // has to arrive at.
    auto twin = Book(0, true);
    FillBar(twin->GetSection(6), 3, 9);
    EXPECT_EQ(incremental, FromScratch(*twin));

    engine.Repaginate();
    // The first section to lay out is one past the last index, 9, when there is nothing to do.
    EXPECT_EQ(engine.LastRepagination().firstSection, 10) << "nothing changed: nothing laid out";
    EXPECT_EQ(PagesOf(engine, *doc), incremental);
}

// Two equal books receive the same edits. One is laid out step by step by a single engine, the
// other from scratch after each edit, and both must agree every time.
TEST(Repagination, RandomEditsGiveTheLayoutOfARepaginationFromScratch)
{
    for (const auto& [perPage, equal] : std::vector<std::pair<int, bool>>{{0, false}, {0, true}, {3, false}}) {
        auto doc = Book(perPage, equal);
        auto twin = Book(perPage, equal);
        ScriptedContent content;
        PageEngine engine(*doc, content);
        engine.Repaginate();
        // The seed follows from the settings (0, 1 and 6 for the three rows), so a failing run
        // repeats with the same edits.
        std::mt19937 random(unsigned(perPage * 2 + equal));
        for (int edit = 0; edit < 12; ++edit) {
            const int s = int(random() % 10);
            const int kind = int(random() % 5);
            // Drawn before the loop over the two documents. Drawing inside it would give each
            // document a different edit.
            const unsigned value = unsigned(random());
            for (CVelmaroDoc* d : {doc.get(), twin.get()}) {
                CPiece& section = d->GetSection(s);
                switch (kind) {
                case 0:
                    // The remainder keeps the bar within 0 to the last bar, also after bars have
                    // been inserted, and the second value within 1 to 9.
                    FillBar(section, int(value % unsigned(section.GetLastBarIndex() + 1)), 1 + int(value % 9));
                    break;
                case 1:
                    // Every later bar moves up by one, so breaks and widths held by bar number no
                    // longer match the music.
                    section.InsertBar(0);
                    FillBar(section, 0, 5);
                    break;
                case 2:
                    section.startOnNewPage ^= 1;
                    break;
                case 3:
                    section.blankPagesAfter = int(value % 3);
                    break;
                default:
                    section.title = section.title.isEmpty() ? QStringLiteral("New title") : QString();
                    // The heading has changed, so the stored heights are replaced by the mark that
                    // has them measured again; otherwise the old heights would go on deciding
                    // where the systems lie.
                    section.headingHeights.fill(CPiece::kMeasureHeading);
                    break;
                }
            }
            // Only the engine's own document is invalidated here; the twin is invalidated as a
            // whole in FromScratch.
            engine.InvalidateLayout(s);
            engine.Repaginate();
            // Stops at the first difference, since each edit builds on the ones before and later
            // failures would only repeat it.
            ASSERT_EQ(PagesOf(engine, *doc), FromScratch(*twin))
                << "systems per page " << perPage << ", equal spacing " << equal << ", edit " << edit << " (kind "
                << kind << ") in section " << s;
        }
    }
}

TEST(Repagination, WidthsChangedBehindItsBackArePutBack)
{
    auto doc = Book(0, false);
    ScriptedContent content;
    PageEngine engine(*doc, content);
    engine.Repaginate();
    const Pages before = PagesOf(engine, *doc);
    // The edit window formats a section at its zoom, which changes no bar.
    InformationContext screen(format_test::PrinterDevice());
    // Leaves section 2 with column widths for another pitch and unit than the printer's, while its
    // music is unchanged.
    MeasureFormatter(doc->GetSection(2), *doc, screen, {-200, 300, 24, true, 30}).Format(-1, 0);
    // Set directly and for this section alone, because InvalidateLayout would also clear the
    // sections behind it. Section 2 lies before the section where the layout resumes, yet its
    // pages must come out as before.
    doc->GetSection(4).layoutValid = 0;
    engine.Repaginate();
    EXPECT_EQ(engine.LastRepagination().firstSection, 4);
    EXPECT_EQ(engine.LastRepagination().sectionsFormatted, 0);
    EXPECT_EQ(PagesOf(engine, *doc), before);
}

// An edit drawn on its page before the pages are laid out again: the page breaks its lines where
// the measuring pass breaks them, whatever unit the page window spaced the edited bars at, and
// leaves the music as it stands (the blank column the user is about to type into stays).
TEST(Repagination, AnEditDrawnBeforeTheLayoutBreaksItsLinesWhereTheLayoutWould)
{
    // The last section of the book, one tablature staff with 71 bars, long enough to have the
    // system break read below.
    constexpr int kSection = 9;
    // The first system's bars fuller, and a blank column to type into after them.
    const auto edit = [](CPiece& section, int firstBreak) {
        for (int bar = 0; bar < firstBreak; ++bar)
            FillBar(section, bar, 6);
        // The column goes into the first bar of the second system, just behind the bars that were
        // filled.
        section.BarAt(0, 0, firstBreak).InsertBlankColumn(0);
    };
    for (const int stretch : {1, 4, 12}) {
        SCOPED_TRACE("spaced at " + std::to_string(stretch) + " times the section's unit");
        auto doc = Book(0, false);
        ScriptedContent content;
        PageEngine engine(*doc, content);
        engine.Repaginate();
        CPiece& section = doc->GetSection(kSection);
        const int firstBreak = SystemBreaks(section).at(0);
        edit(section, firstBreak);
        InformationContext printer(engine.PrinterDevice());
        // Formats only the bars of the first system, up to the one before the break, at a multiple
        // of the proper unit. With 4 and 12 the stored widths are far too wide for the line.
        MeasureFormatter(section, *doc, printer,
                         {engine.PrintTabPitch(), stretch * engine.PrintSpacingUnit(kSection), 24, false, 30})
            .Format(0, firstBreak - 1);
        // Counted after the formatting and before the drawing, so that a difference can only come
        // from the drawing pass.
        const int columns = section.BarAt(0, 0, firstBreak).GetColumnCount();

        PageLineTable table;
        DrawPage(engine, engine.SectionFirstPage(kSection), table);
        EXPECT_EQ(section.BarAt(0, 0, firstBreak).GetColumnCount(), columns) << "drawing settles nothing";

        auto twin = Book(0, false);
        PageEngine laidOut(*twin, content);
        // The twin is laid out once before its edit, so that it starts from the same stored breaks
        // as the first document.
        laidOut.Repaginate();
        edit(twin->GetSection(kSection), firstBreak);
        laidOut.Repaginate();
        EXPECT_EQ(SystemBreaks(section), SystemBreaks(twin->GetSection(kSection)));
    }
}

// No section is invalidated here: Repaginate has to notice by itself that a setting differs from
// the last run. A wider gap only moves systems, so no bar is formatted; the note spacing changes
// the widths within the bars.
TEST(Repagination, ADocumentSettingLaysOutEverySectionWithoutFormattingThem)
{
    auto doc = Book(0, false);
    ScriptedContent content;
    PageEngine engine(*doc, content);
    const int pages = engine.Repaginate();
    doc->gapBetweenSystems = 300;
    EXPECT_GT(engine.Repaginate(), pages);
    EXPECT_EQ(engine.LastRepagination().firstSection, 0);
    EXPECT_EQ(engine.LastRepagination().sectionsFormatted, 0);
    doc->noteSpacing = 80;
    engine.Repaginate();
    EXPECT_EQ(engine.LastRepagination().sectionsFormatted, 10) << "a new spacing unit formats every section";
}

} // namespace
