// The systems on the page: each staff's lines and bar lines, the measures split between lines, the
// spans carried over a line's end, a single long measure wrapped over lines and pages, and the
// counting passes that draw nothing while they count as the drawing passes do.
#include "SystemPageFixtures.h"

#include "model/BarFlags.h"
#include "model/BarSpan.h"
#include "model/StaffLinesOption.h"
#include "model/TabFormat.h"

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
        {"German alone: a pitch higher", TabFormat::German, 0, {{-1, 3}}},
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
    // As the edit window numbers them: the first bar (n = 0) shows none.
    EXPECT_EQ(numbers, QStringList({QStringLiteral("2"), QStringLiteral("3")}));
}

} // namespace
