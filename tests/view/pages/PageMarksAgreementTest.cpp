// The page and the edit window mark a section's bars alike: the same bars carry numbers and tempo
// marks, on the same staves.
#include "view/EditWindowTestSupport.h"

#include "pages/content/DocumentPageContent.h"
#include "pages/content/SystemPageContent.h"
#include "pages/engine/PageEngine.h"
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

} // namespace
