// The systems on the page: each staff's lines and bar lines, the measures split between lines, the
// spans carried over a line's end, a single long measure wrapped over lines and pages, and the
// counting passes that draw nothing while they count as the drawing passes do.
#include "pages/PagePictures.h"

#include "model/bars/BarFlags.h"
#include "model/bars/BarSpan.h"
#include "model/sections/SignsInForce.h"
#include "model/sections/StaffGroup.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "render/tablature/GermanTabLayout.h"
#include "render/bar-signs/StaffGroupSigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
using namespace page_test;

constexpr int kLongLine = 2000;

// The horizontal lines longer than a measure, as y relative to a top, top to bottom.
std::vector<int> StaffLinesBelow(const RecordingDeviceContext& dc, int top, int from, int to)
{
    std::vector<int> ys;
    for (const DrawnLine& line : dc.Lines()) {
        const int y = line.from.y();
        if (line.to.y() == y && std::abs(line.to.x() - line.from.x()) > kLongLine && y <= from && y >= to)
            ys.push_back(y - top);
    }
    std::sort(ys.begin(), ys.end(), std::greater<>());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    return ys;
}

// Vertical strokes at an x, as (from, to) relative to a top.
std::vector<std::pair<int, int>> StrokesAt(const RecordingDeviceContext& dc, int x, int top, std::vector<int>* widths)
{
    std::vector<std::pair<int, int>> strokes;
    for (const DrawnLine& line : dc.Lines()) {
        if (line.from.x() == x && line.to.x() == x && line.from.y() != line.to.y()) {
            strokes.push_back({line.from.y() - top, line.to.y() - top});
            if (widths)
                widths->push_back(line.pen.width);
        }
    }
    return strokes;
}

std::unique_ptr<CVelmaroDoc> OneStaff(QStringView kinds, int bars = 3, int columns = 4)
{
    auto doc = MakeDocument();
    AddMusic(*doc, kinds, bars, columns, QString());
    return doc;
}

// Two sections: a voice and a lute in a braced group with names in an indent, bar numbers, a tempo
// mark and an editorial note; then a French tablature solo.
std::unique_ptr<CVelmaroDoc> Showcase()
{
    auto doc = MakeDocument();
    CPiece& duo = AddMusic(*doc, u"MT", 24, 6, QStringLiteral("Duo"));
    duo.firstSystemIndent = 200;
    duo.Staff(0).name = QStringLiteral("Voice");
    duo.Staff(1).name = QStringLiteral("Lute");
    duo.staffGroups.push_back(StaffGroup::Make(1, 2, StaffGroupSigns::kBrace));
    duo.barNumberingBase = 5;
    duo.tempoMarkings = 1;
    duo.BarAt(0, 0, 0).tempo = 60;
    duo.BarAt(1, 0, 3).Footnotes().push_back({QStringLiteral("A note on the fourth bar"), 0, 0});
    AddMusic(*doc, u"T", 30, 8, QStringLiteral("Solo"));
    return doc;
}

TEST(SystemPages, ShowcasePictures)
{
    SystemPages pages(Showcase());
    pages.engine.Repaginate();
    EXPECT_TRUE(SavePagePictures(pages.engine, QStringLiteral("showcase")));
}

TEST(SystemPages, StaffLinesByKindLinesOptionAndFormat)
{
    // The staff lines of the first staff, in its pitches below its top.
    struct Case {
        const char* name;
        const char16_t* kinds;
        int format;
        int lettersOnSpaces;
        int linesOption;
        std::vector<double> pitches;
        bool germanLine;
    };
    const std::vector<Case> cases = {
        {"Italian, six lines", u"T", TabFormat::Italian, 0, StaffLinesOption::Six, {0, 1, 2, 3, 4, 5}, false},
        {"five lines", u"T", TabFormat::Italian, 0, StaffLinesOption::Five, {0, 1, 2, 3, 4}, false},
        {"four lines", u"T", TabFormat::Italian, 0, StaffLinesOption::Four, {0, 1, 2, 3}, false},
        {"French letters on the spaces stand 0.35 lower", u"T", TabFormat::French, 1, StaffLinesOption::Six,
         {0.35, 1.35, 2.35, 3.35, 4.35, 5.35}, false},
        {"French letters on the lines", u"T", TabFormat::French, 0, StaffLinesOption::Six, {0, 1, 2, 3, 4, 5}, false},
        {"German alone: one line 3.5 above", u"T", TabFormat::German, 0, StaffLinesOption::Six, {-3.5}, true},
        {"German beside staff notation: none", u"TM", TabFormat::German, 0, StaffLinesOption::Six, {}, false},
        {"staff notation", u"MT", TabFormat::French, 1, StaffLinesOption::Six, {0, 1, 2, 3, 4}, false},
    };
    for (const Case& c : cases) {
        // Lines enough that the first system is not the last (the rule under German tablature).
        SystemPages pages(OneStaff(c.kinds, 30));
        CPiece& section = pages.doc->GetSection(0);
        section.tabFormat = c.format;
        section.lettersOnSpaces = c.lettersOnSpaces;
        section.Staff(0).linesOption = quint8(c.linesOption);
        pages.engine.Repaginate();
        PageLineTable table;
        const auto dc = pages.Record(1, &table);
        ASSERT_GE(table.LineCount, 1) << c.name;
        const PageLine& line = table.Lines[0];
        const int top = line.StaffTopY[0];
        const bool staffNotation = c.kinds[0] == u'M';
        const int pitch = staffNotation ? (line.StaffBottomY[0] - top) / 5 : pages.engine.PrintTabPitch();
        std::vector<int> expected;
        for (const double pitches : c.pitches)
            expected.push_back(int(pitches * pitch));
        // From above the staff's top down to its lowest line (a German staff has five).
        const double lowest = std::max<double>(double(c.pitches.size()), 5) - 0.5;
        const auto found = StaffLinesBelow(*dc, top, top - 4 * pitch, top + int(lowest * pitch));
        ASSERT_EQ(found.size(), expected.size()) << c.name << " " << ::testing::PrintToString(found);
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], expected[i], 1) << c.name << ", line " << i;
        if (c.germanLine) {
            const auto lineCalls = dc->Lines();
            const auto german = std::find_if(lineCalls.begin(), lineCalls.end(), [&](const DrawnLine& l) {
                return l.from.y() == l.to.y() && l.from.y() - top == found.front();
            });
            ASSERT_NE(german, lineCalls.end());
            EXPECT_EQ(german->pen.width, int(0.12 * -pitch)) << c.name;
        }
    }
}

TEST(SystemPages, EndingsStandInTheRoomAboveTheirOwnStaff)
{
    // High endings on every other bar of both staves: each bracket stands under the staff above it,
    // in its own system or the one before, and the first one within the page; also with no gap
    // between systems, as a full page draws its systems together.
    for (const int gapBetweenSystems : {-1, 0}) {
        SCOPED_TRACE(gapBetweenSystems);
        SystemPages pages(OneStaff(u"TM", 16));
        if (gapBetweenSystems >= 0)
            pages.doc->gapBetweenSystems = gapBetweenSystems;
        CPiece& section = pages.doc->GetSection(0);
        section.endingsLineHeight = 6;
        for (int m = 1; m < 16; m += 2) {
            for (int s = 0; s < 2; ++s)
                section.BarAt(s, 0, m).SetBarFlags(m % 4 == 1 ? BarFlags::FirstEnding : BarFlags::SecondEnding);
        }
        pages.engine.Repaginate();
        PageLineTable table;
        const auto dc = pages.Record(1, &table);
        ASSERT_GE(table.LineCount, 2);
        const int t = pages.engine.PrintTabPitch();
        int previousBottom = 0;
        int checked = 0;
        for (int l = 0; l < table.LineCount; ++l) {
            for (int s = 0; s < 2; ++s) {
                const int top = table.Lines[size_t(l)].StaffTopY[size_t(s)];
                const int bottom = table.Lines[size_t(l)].StaffBottomY[size_t(s)];
                // The bracket's line: 6 tablature pitches over tablature, 7 staff pitches over staff notation
                // (the record's bottom is five pitches under the top).
                const int bracket = s == 0 ? top - 6 * t : top - 7 * (bottom - top) / 5;
                const auto lines = dc->Lines();
                const bool drawn = std::any_of(lines.begin(), lines.end(), [&](const DrawnLine& line) {
                    return line.from.y() == line.to.y() && std::abs(line.from.y() - bracket) <= 1;
                });
                EXPECT_TRUE(drawn) << "system " << l << ", staff " << s;
                if (l == 0 && s == 0) {
                    EXPECT_LE(bracket, table.DrawingRect.top) << "above the page's drawing rectangle";
                }
                if (l > 0 || s > 0) {
                    EXPECT_LT(bracket, previousBottom) << "system " << l << ", staff " << s << ": over the staff above";
                    ++checked;
                }
                previousBottom = bottom;
            }
        }
        EXPECT_GE(checked, 3);
    }
}

TEST(SystemPages, OpeningBarLineStyles)
{
    // The bar line at the second measure's start by its style, in pitches from the staff's top.
    struct Case {
        const char* name;
        int format;
        quint16 style;
        std::vector<std::pair<double, double>> strokes;
    };
    const std::vector<Case> cases = {
        {"full", TabFormat::Italian, 0, {{0, 5}}},
        {"thick-thin opening: a full line", TabFormat::Italian, BarFlags::ThickThinBarLine, {{0, 5}}},
        {"short stroke over the top line", TabFormat::Italian, BarFlags::OpeningBarLineMask, {{-0.5, 0.5}}},
        {"dashed", TabFormat::Italian, 0x800, {{0.35, 0.85}, {1.35, 1.85}, {2.35, 2.85}, {3.35, 3.85}, {4.35, 4.85}}},
        // From a tablature pitch over the top line down under the sixth row (two pitches apart).
        {"German alone: a pitch higher, over every row", TabFormat::German, 0,
         {{-1, GermanTabLayout::kBarLineReach * GermanTabLayout::kRowPitches}}},
    };
    for (const Case& c : cases) {
        SystemPages pages(OneStaff(u"T"));
        CPiece& section = pages.doc->GetSection(0);
        section.tabFormat = c.format;
        section.lettersOnSpaces = 0;
        section.BarAt(0, 0, 1).SetBarFlags(c.style);
        pages.engine.Repaginate();
        PageLineTable table;
        const auto dc = pages.Record(1, &table);
        const PageLine& line = table.Lines[0];
        const int p = pages.engine.PrintTabPitch();
        std::vector<int> widths;
        const auto strokes = StrokesAt(*dc, line.BarLineX[1], line.StaffTopY[0], &widths);
        ASSERT_EQ(strokes.size(), c.strokes.size()) << c.name;
        for (size_t i = 0; i < strokes.size(); ++i) {
            EXPECT_NEAR(strokes[i].first, c.strokes[i].first * p, 2) << c.name << ", stroke " << i;
            EXPECT_NEAR(strokes[i].second, c.strokes[i].second * p, 2) << c.name << ", stroke " << i;
        }
        if (TabFormat::IsGerman(c.format)) {
            EXPECT_EQ(widths.front(), int(0.12 * -p)) << c.name;
        }
    }
}

TEST(SystemPages, TheSectionEndsWithABarLine)
{
    // The full strokes after the last measure's opening line, by the closing line it asks for.
    struct Case {
        const char* name;
        quint16 flags;
        size_t strokes;
    };
    const Case cases[] = {
        {"no closing line of its own: a single line", 0, 1},
        {"an end repeat: its dots and a line", BarFlags::RepeatEnd, 1},
        {"a double bar line: its two lines only", 0x80, 2},
    };
    for (const Case& c : cases) {
        SystemPages pages(OneStaff(u"T"));
        CPiece& section = pages.doc->GetSection(0);
        section.BarAt(0, 0, 2).SetBarFlags(c.flags);
        pages.engine.Repaginate();
        PageLineTable table;
        const auto dc = pages.Record(1, &table);
        const PageLine& line = table.Lines[0];
        const int p = pages.engine.PrintTabPitch();
        std::vector<int> xs;
        for (const DrawnLine& stroke : dc->Lines()) {
            if (stroke.from.x() == stroke.to.x() && stroke.from.x() > line.BarLineX[2]
                && std::abs(stroke.to.y() - stroke.from.y() - 5 * p) <= 2)
                xs.push_back(stroke.from.x());
        }
        EXPECT_EQ(xs.size(), c.strokes) << c.name;
    }
}

TEST(SystemPages, NoBarLineAndNoNumberOnABarThatIsNotCounted)
{
    SystemPages pages(OneStaff(u"T", 4));
    CPiece& section = pages.doc->GetSection(0);
    section.barNumberingBase = 1;
    section.firstBarMarked = 1;
    section.BarAt(0, 0, 1).SetBarFlags(BarFlags::NotCounted);
    section.NumberBars();
    pages.engine.Repaginate();
    PageLineTable table;
    const auto dc = pages.Record(1, &table);
    const PageLine& line = table.Lines[0];
    EXPECT_TRUE(StrokesAt(*dc, line.BarLineX[1], line.StaffTopY[0], nullptr).empty());
    EXPECT_FALSE(StrokesAt(*dc, line.BarLineX[2], line.StaffTopY[0], nullptr).empty());
    QStringList numbers;
    for (const DrawnText& text : dc->Texts()) {
        if (text.font.faceName == pages.doc->barFont.faceName)
            numbers << text.text;
    }
    // As the edit window numbers them: every counted bar, the first (n = 0) showing 1.
    EXPECT_EQ(numbers, QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

// The tablature letters drawn between two heights: one per column in these fixtures.
int LettersBetween(const RecordingDeviceContext& dc, const QString& face, int above, int below)
{
    int letters = 0;
    for (const DrawnText& text : dc.Texts()) {
        if (text.font.faceName == face && text.at.y() <= above && text.at.y() >= below && text.text.size() == 1
            && text.text[0] >= u'a' && text.text[0] <= u'z')
            ++letters;
    }
    return letters;
}

// The slur curves drawn between two heights.
int CurvesBetween(const RecordingDeviceContext& dc, int above, int below)
{
    int curves = 0;
    for (const DcCall& call : dc.CallsOf(DcOp::PolyBezier)) {
        if (call.args[1] <= above && call.args[1] >= below)
            ++curves;
    }
    return curves;
}

// Every page drawn with its lines recorded, in page order.
struct DrawnPage {
    std::unique_ptr<RecordingDeviceContext> dc;
    PageLineTable table;
};
std::vector<DrawnPage> DrawAll(SystemPages& pages)
{
    std::vector<DrawnPage> drawn(size_t(pages.engine.PageCount()));
    for (size_t i = 0; i < drawn.size(); ++i)
        drawn[i].dc = pages.Record(int(i) + 1, &drawn[i].table);
    return drawn;
}

TEST(SystemPages, ALineThatStopsInsideAMeasureIsContinuedAtTheNextColumn)
{
    // Bar 1 of 96 eighths runs over several lines, cut at its beats: the lines are not squeezed
    // to hold it.
    auto doc = MakeDocument();
    CPiece& section = AddMusic(*doc, u"T", 3, 4, QString());
    section.justifiedBars = 0;
    FillMusic(section, 1, 96);
    SystemPages pages(std::move(doc));
    pages.engine.Repaginate();
    const auto drawn = DrawAll(pages);
    std::vector<const PageLine*> lines;
    std::vector<int> letters;
    const QString face = pages.doc->tablatureFont.faceName;
    for (const DrawnPage& page : drawn) {
        for (int i = 0; i < page.table.LineCount; ++i) {
            const PageLine& line = page.table.Lines[size_t(i)];
            lines.push_back(&line);
            const int top = line.StaffTopY[0];
            letters.push_back(LettersBetween(*page.dc, face, top - 3 * pages.engine.PrintTabPitch(), line.StaffBottomY[0]));
        }
    }
    ASSERT_GE(lines.size(), 3u);
    int continued = 0;
    for (size_t k = 1; k < lines.size(); ++k) {
        if (lines[k]->FirstMeasure != 1 || lines[k - 1]->LastMeasure != 1)
            continue;
        ++continued;
        EXPECT_EQ(lines[k]->FirstColumn[0], lines[k - 1]->LastColumn[0] + 1) << "line " << k;
        // The line shows its columns from there: bar 1's columns on it, and bar 2's when it holds it.
        const int barOne = (lines[k]->LastMeasure == 1 ? lines[k]->LastColumn[0] : 95) - lines[k]->FirstColumn[0] + 1;
        const int barTwo = lines[k]->LastMeasure == 2 ? 4 : 0;
        EXPECT_EQ(letters[k], barOne + barTwo) << "line " << k;
    }
    EXPECT_GE(continued, 1);
    int all = 0;
    for (const int n : letters)
        all += n;
    EXPECT_EQ(all, 4 + 96 + 4) << "every column drawn once";
    EXPECT_TRUE(SavePagePictures(pages.engine, QStringLiteral("split-measure")));
}

TEST(SystemPages, ASlurOverALineEndIsDrawnAgainOnTheNextLine)
{
    // One bar per line; a slur from the last column of bar 0 and one from the last of bar 1 run on
    // into the next bar.
    auto doc = MakeDocument();
    CPiece& section = AddMusic(*doc, u"T", 3, 4, QString());
    section.barsPerSystem = 1;
    for (int bar = 0; bar < 2; ++bar)
        ASSERT_TRUE(section.BarAt(0, 0, bar).AddSpan(3, 2, 2, 0, SpanKind::Slur, 1, 0, 0, 0, 0));
    SystemPages pages(std::move(doc));
    pages.engine.Repaginate();
    PageLineTable table;
    const auto dc = pages.Record(1, &table);
    ASSERT_EQ(table.LineCount, 3);
    const int above = -3 * pages.engine.PrintTabPitch();
    std::vector<int> curves;
    for (int i = 0; i < 3; ++i) {
        const PageLine& line = table.Lines[size_t(i)];
        curves.push_back(CurvesBetween(*dc, line.StaffTopY[0] + above, line.StaffBottomY[0]));
    }
    EXPECT_EQ(curves, (std::vector<int>{1, 2, 1})) << "line 1 ends the slur from measure 0 and starts its own";
    EXPECT_TRUE(SavePagePictures(pages.engine, QStringLiteral("slurs")));
}

TEST(SystemPages, ASingleLongMeasureWrapsOverLinesAndPagesWithARecordPerLine)
{
    // Wide columns: the bar takes more than a page.
    auto doc = MakeDocument();
    doc->noteSpacing = 400;
    AddMusic(*doc, u"T", 1, 300, QString());
    SystemPages pages(std::move(doc));
    const int count = pages.engine.Repaginate();
    ASSERT_GE(count, 2);
    const auto drawn = DrawAll(pages);
    const QString face = pages.doc->tablatureFont.faceName;
    int next = 0;
    int lines = 0;
    for (const DrawnPage& page : drawn) {
        EXPECT_GE(page.table.LineCount, 1);
        int previousTop = 0;
        for (int i = 0; i < page.table.LineCount; ++i) {
            const PageLine& line = page.table.Lines[size_t(i)];
            EXPECT_EQ(line.Section, 0);
            EXPECT_EQ(line.FirstMeasure, 0);
            EXPECT_EQ(line.LastMeasure, 0);
            EXPECT_EQ(line.FirstColumn[0], next) << "line " << lines;
            if (i > 0) {
                EXPECT_LT(line.StaffTopY[0], previousTop) << "line " << lines << " below the one before";
            }
            previousTop = line.StaffTopY[0];
            const int shown = line.LastColumn[0] - line.FirstColumn[0] + 1;
            EXPECT_EQ(LettersBetween(*page.dc, face, line.StaffTopY[0] - 3 * pages.engine.PrintTabPitch(),
                                     line.StaffBottomY[0]),
                      shown)
                << "line " << lines;
            next = line.LastColumn[0] + 1;
            ++lines;
        }
    }
    EXPECT_EQ(next, 300) << "every column on a line";
    EXPECT_GT(lines, count);
    EXPECT_TRUE(SavePagePictures(pages.engine, QStringLiteral("long-measure")));
}

TEST(SystemPages, ACountingPassDrawsNothingAndCountsAsTheDrawingPasses)
{
    auto doc = Showcase();
    AddMusic(*doc, u"T", 1, 300, QStringLiteral("Long"));
    AddMusic(*doc, u"T", 4, 4, QStringLiteral("After"));
    doc->editorialNotesAtEnd = 0;
    SystemPages pages(std::move(doc));
    const int count = pages.engine.Repaginate();
    RecordingDeviceContext dc(pages.engine.PrinterDevice());
    PrintInfo info;
    EXPECT_EQ(pages.engine.RenderPages(dc, info, PagePass::Count), count);
    for (const DcCall& call : dc.Calls()) {
        EXPECT_TRUE(call.op != DcOp::TextOut && call.op != DcOp::LineTo && call.op != DcOp::PolyBezier
                    && call.op != DcOp::Rectangle && call.op != DcOp::DrawText && call.op != DcOp::Polyline)
            << "op " << int(call.op);
    }
    // Each page drawn holds the systems the count put on it, the wrapped lines of the long measure
    // besides them.
    for (int page = 1; page <= count; ++page) {
        PageLineTable table;
        pages.Record(page, &table);
        int counted = 0;
        for (const SystemPlace& system : pages.engine.Systems())
            counted += system.page == page ? 1 : 0;
        EXPECT_GE(table.LineCount, counted) << "page " << page;
        EXPECT_GE(table.LineCount, 1) << "page " << page;
    }
    // The section after the long measure begins on the line the count says, its wrapped lines
    // counted.
    const int after = 3;
    PageLineTable table;
    pages.Record(pages.engine.SectionFirstPage(after), &table);
    int first = 0;
    while (first < table.LineCount && table.Lines[size_t(first)].Section != after)
        ++first;
    EXPECT_EQ(pages.engine.SectionFirstLine(after), first);
}

TEST(SystemPages, PagesDrawnInOneReadingOfTheMusicDrawAsEachPageAlone)
{
    // A voice over a lute with high notes, then a lute solo, each over several pages: a print
    // job draws them all in one reading and keeps what it read of a section for its next page.
    auto doc = MakeDocument();
    CPiece& duo = AddMusic(*doc, u"MT", 80, 4, QStringLiteral("Duo"));
    for (int bar = 0; bar < 80; bar += 7)
        FillMusic(duo, bar, 8);
    AddMusic(*doc, u"T", 80, 4, QStringLiteral("Solo"));
    const int solo = doc->GetLastSectionIndex();
    SystemPages pages(std::move(doc));
    const int count = pages.engine.Repaginate();
    ASSERT_GT(pages.engine.SectionFirstPage(solo), 2) << "the duo fills pages of its own";
    ASSERT_LT(pages.engine.SectionFirstPage(solo), count) << "the solo goes on over a page";
    using Drawing = std::pair<std::vector<std::pair<QString, QPoint>>, std::vector<DrawnLine>>;
    const auto drawing = [](const RecordingDeviceContext& dc) {
        Drawing drawn;
        for (const DrawnText& text : dc.Texts())
            drawn.first.emplace_back(text.text, text.at);
        drawn.second = dc.Lines();
        return drawn;
    };
    std::vector<Drawing> alone;
    for (int page = 1; page <= count; ++page)
        alone.push_back(drawing(*pages.Record(page)));
    const SignsInForce::Scope reading;
    for (int page = 1; page <= count; ++page)
        EXPECT_TRUE(drawing(*pages.Record(page)) == alone[size_t(page - 1)]) << "page " << page;
}

} // namespace
