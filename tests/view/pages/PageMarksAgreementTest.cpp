// The page and the edit window mark a section's bars alike: the same bars carry numbers and tempo
// marks, on the same staves.
#include "view/EditWindowTestSupport.h"

#include "pages/content/DocumentPageContent.h"
#include "pages/content/SystemPageContent.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PageLineTable.h"
#include "pages/engine/PrintInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using namespace edit_fixtures;

// The bar numbers and tempo marks among a drawing's texts, sorted.
QStringList Marks(const RecordingDeviceContext& dc, const QString& numberFace)
{
    QStringList marks;
    for (const DrawnText& text : dc.Texts()) {
        if (text.text.startsWith(u"= ") || (text.font.faceName == numberFace && !text.text.isEmpty()))
            marks << text.text;
    }
    std::sort(marks.begin(), marks.end());
    return marks;
}

using PageMarks = EditWindowFixture;

TEST_F(PageMarks, BarNumbersAndTempoMarksAreThoseOfTheEditWindow)
{
    struct Case {
        const char* name;
        bool everyGroup;
        bool broken;
        int groupKind;
    };
    // The group joins the two lower staves.
    const std::vector<Case> cases = {{"top staff", false, true, 2},
                                     {"every group", true, true, 2},
                                     {"every group, joined", true, false, 2},
                                     {"under a brace", true, true, 3}};
    for (const Case& c : cases) {
        auto piece = Consort();
        piece->tempoMarkings = 1;
        for (int s = 0; s < 3; ++s) {
            piece->BarAt(s, 0, 0).tempo = 60;
            piece->BarAt(s, 0, 5).tempo = 90;
        }
        piece->numberEveryGroup = c.everyGroup;
        piece->brokenBarLines = c.broken;
        piece->staffGroups.vector() = {StaffGroup::Make(2, 3, c.groupKind)};
        std::vector<std::unique_ptr<CPiece>> sections;
        sections.push_back(std::move(piece));
        CVelmaroView* view = Open(LaidOutDocument(std::move(sections)), 4000, 600);
        const QString face = Doc().barFont.faceName;
        const QStringList window = Marks(*Record(*view), face);
        ASSERT_FALSE(window.isEmpty()) << c.name;

        SystemPageContent systems;
        DocumentPageContent content(Doc(), systems);
        PageEngine engine(Doc(), content);
        const int pages = engine.Repaginate();
        QStringList printed;
        for (int page = 1; page <= pages; ++page) {
            RecordingDeviceContext dc(engine.PrinterDevice());
            dc.SetMapMode(MapMode::HiEnglish);
            PrintInfo info;
            info.currentPage = page;
            engine.RenderPages(dc, info);
            printed << Marks(dc, face);
        }
        std::sort(printed.begin(), printed.end());
        EXPECT_EQ(printed, window) << c.name;
    }
}

// The clef of a staff-notation staff and the steps of its notes: the page shows them as the edit
// window does, for a section of one measure (which the page writes as one long measure) and for
// one of several.
TEST_F(PageMarks, ClefsAndNoteStepsAreThoseOfTheEditWindow)
{
    constexpr int kCClef = '!';     // style 1
    constexpr int kQuarterHead = 240;
    constexpr int kHighStep = -7;   // four ledger lines over the staff
    // The lines (from the top line) of a staff's clef glyphs and the steps of its note heads.
    struct Staff {
        std::vector<double> clefs;
        std::vector<double> steps;
    };
    const auto read = [](const RecordingDeviceContext& dc, const QString& face, int top, double pitch) {
        Staff staff;
        for (const DrawnText& t : dc.Texts()) {
            if (t.font.faceName != face || t.text.size() != 1)
                continue;
            const double lines = (t.at.y() - top) / pitch;
            if (t.text.front().unicode() == kCClef)
                staff.clefs.push_back(lines);
            else if (t.text.front().unicode() == kQuarterHead)
                staff.steps.push_back(2 * lines);
        }
        return staff;
    };
    for (const int bars : {1, 3}) {
        SCOPED_TRACE(bars);
        auto piece = MakeSection(u"TM", bars, QStringLiteral("Kyrie"));
        SetClefAndKey(*piece, 1, 0, kAlto, 0);
        for (int b = 0; b < bars; ++b) {
            SetTab(piece->BarAt(0, 0, b), {"3a.....", "3c....."});
            SetStaff(piece->BarAt(1, 0, b), kAlto, {N('3', kHighStep), N('3', 4)});
        }
        CVelmaroView* view = Open(LaidOutDocument(std::move(piece)), 4000, 600);
        const QString face = view->StaffFontName;
        const PageLine& window = *view->CurrentPageLine;
        // The window records the staff's bottom line, the page the room of its five lines.
        const Staff shown = read(*Record(*view), face, window.StaffTopY[1],
                                 (window.StaffBottomY[1] - window.StaffTopY[1]) / 4.0);

        SystemPageContent systems;
        DocumentPageContent content(Doc(), systems);
        PageEngine engine(Doc(), content);
        engine.Repaginate();
        RecordingDeviceContext dc(engine.PrinterDevice());
        dc.SetMapMode(MapMode::HiEnglish);
        PageLineTable table;
        PrintInfo info;
        info.preview = true;
        info.table = &table;
        engine.RenderPages(dc, info);
        ASSERT_GE(table.LineCount, 1);
        const PageLine& line = table.Lines[0];
        const Staff printed = read(dc, face, line.StaffTopY[1], (line.StaffBottomY[1] - line.StaffTopY[1]) / 5.0);

        ASSERT_EQ(shown.clefs.size(), 1u);
        ASSERT_EQ(printed.clefs.size(), 1u) << "the page draws the clef at the line's start";
        EXPECT_NEAR(printed.clefs[0], shown.clefs[0], 0.05);
        ASSERT_EQ(printed.steps.size(), shown.steps.size());
        ASSERT_EQ(shown.steps.size(), size_t(2 * bars));
        for (size_t i = 0; i < shown.steps.size(); ++i)
            EXPECT_NEAR(printed.steps[i], shown.steps[i], 0.1) << "note " << i;
        EXPECT_NEAR(shown.steps[0], kHighStep, 0.1);
    }
}

} // namespace
