// The selection picture: its extent, its drawing as recorded, its SVG and PNG, and the document
// left as it was.
#include "MouseFixture.h"

#include "model/NoteFlags.h"
#include "view/SelectionPicture.h"

#include <QBuffer>
#include <QDir>

#include <algorithm>
#include <functional>
#include <limits>

using namespace edit_fixtures;

struct SelectionPictureFixture : MouseFixture {
    CVelmaroView* OpenMusic(std::unique_ptr<CPiece> piece)
    {
        std::vector<std::unique_ptr<CPiece>> pieces;
        pieces.push_back(std::move(piece));
        return OpenPainted(LaidOutDocument(std::move(pieces)));
    }
    static void Select(CVelmaroView* view, int firstMeasure, int lastMeasure, int firstStaff, int lastStaff)
    {
        view->MeasureSelection = {firstMeasure, lastMeasure, firstStaff, lastStaff, -1};
    }
    static std::unique_ptr<RecordingDeviceContext> Draw(CVelmaroView* view)
    {
        auto dc = std::make_unique<RecordingDeviceContext>();
        dc->SetMapMode(MapMode::HiEnglish);
        view->DrawSelection(*dc);
        return dc;
    }
    // The staff lines: the horizontal lines drawn rightwards from where the system begins.
    static std::vector<DrawnLine> StaffLines(const RecordingDeviceContext& dc)
    {
        std::vector<DrawnLine> lines;
        int start = std::numeric_limits<int>::max();
        for (const DrawnLine& line : dc.Lines()) {
            if (line.from.y() == line.to.y() && line.to.x() > line.from.x())
                start = std::min(start, line.from.x());
        }
        for (const DrawnLine& line : dc.Lines()) {
            if (line.from.y() == line.to.y() && line.to.x() > line.from.x() && line.from.x() == start)
                lines.push_back(line);
        }
        return lines;
    }
};

// The whole section when nothing is selected: every staff's lines, inside the extent, all in
// black, and the document untouched by measuring and drawing.
TEST_F(SelectionPictureFixture, NoSelectionDrawsTheWholeSectionInsideItsExtent)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CPiece>()> piece;
        size_t staffLines;
    };
    const Case cases[] = {
        {"a lute song: five lines of the voice, six of the lute", LuteSong, 11},
        {"a consort of three staves under a bracket, numbered in boxes", Consort, 15},
        {"a numbered lute solo with a tempo mark", [] { return FrenchLuteSolo(16); }, 6},
        {"Italian tablature", ItalianIntavolatura, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVelmaroView* view = OpenMusic(c.piece());
        const QByteArray before = Bytes(Doc());
        const DcRect extent = view->GetSelectionExtent();
        EXPECT_EQ(extent.left, 0);
        EXPECT_EQ(extent.top, 0);
        EXPECT_GT(extent.right, 0);
        EXPECT_LT(extent.bottom, 0);
        const auto dc = Draw(view);
        // Every stroke lies within the picture's width, the staves within its height (a boxed bar
        // number may stand above the first staff's half distance).
        for (const DrawnLine& line : dc->Lines()) {
            for (const QPoint point : {line.from, line.to}) {
                EXPECT_GE(point.x(), 0);
                EXPECT_LE(point.x(), extent.right);
            }
        }
        const std::vector<DrawnLine> staffLines = StaffLines(*dc);
        EXPECT_EQ(staffLines.size(), c.staffLines);
        for (const DrawnLine& line : staffLines) {
            EXPECT_LT(line.from.y(), 0);
            EXPECT_GT(line.from.y(), extent.bottom);
        }
        for (const DrawnText& text : dc->Texts())
            EXPECT_EQ(text.color, kBlack);
        EXPECT_EQ(Bytes(Doc()), before);
    }
}

// One bar of the voice: one staff high with its distance, and as wide as its start space, clef,
// key and columns need.
TEST_F(SelectionPictureFixture, OneBarOfOneStaff)
{
    CVelmaroView* view = OpenMusic(TabOverVoice());
    Select(view, 1, 1, 1, 1);
    const DcRect one = view->GetSelectionExtent();
    view->SetCurrentStaff(1);
    EXPECT_EQ(one.bottom, 5 * view->StaffLinePitch + view->StaffDistance);
    const CBar& bar = Doc().GetSection(0).BarAt(1, 0, 1);
    double columns = 0;
    for (int col = 0; col <= bar.GetLastColumn(); ++col)
        columns += bar.GetColumnWidth(col) * view->ViewSpacingUnit.Unit;
    EXPECT_GT(one.right, int(columns));
    view->MeasureSelection.Clear();
    const DcRect whole = view->GetSelectionExtent();
    EXPECT_GT(whole.right, 3 * one.right);
    EXPECT_LT(whole.bottom, one.bottom);
    Select(view, 1, 1, 1, 1);
    EXPECT_EQ(StaffLines(*Draw(view)).size(), 5u);
}

// A range that ends before the section's last bar closes with a bar line where its lines end.
TEST_F(SelectionPictureFixture, ABarLineClosesARangeThatEndsEarly)
{
    CVelmaroView* view = OpenMusic(TabOverVoice());
    const auto closes = [&](int last) {
        Select(view, 0, last, 0, 0);
        const auto dc = Draw(view);
        const int end = StaffLines(*dc).front().to.x();
        const std::vector<DrawnLine> lines = dc->Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const DrawnLine& line) {
            return line.from.x() == end && line.to.x() == end && line.from.y() != line.to.y();
        });
    };
    EXPECT_TRUE(closes(2));
    EXPECT_FALSE(closes(3));
}

// A voice whose bar holds nothing but hidden rests in every layer ends the picture there: the
// picture of four bars draws what the picture of the two before it draws.
TEST_F(SelectionPictureFixture, APlaceholderOnlyStaffEndsThePicture)
{
    auto piece = TabOverVoice();
    piece->SelectStaff(1);
    piece->AddLayer();
    piece->Staff(1).currentLayer = 0;
    CVelmaroView* view = OpenMusic(std::move(piece));
    CBar& bar = Doc().GetSection(0).BarAt(1, 0, 2);
    bar.SetNoteFlags(0, 0, bar.GetNoteFlags(0, 0) | NoteFlags::Placeholder);
    Select(view, 0, 1, 0, 1);
    const auto two = Draw(view);
    Select(view, 0, 3, 0, 1);
    const auto four = Draw(view);
    std::vector<QString> early;
    std::vector<QString> stopped;
    for (const DrawnText& text : two->Texts())
        early.push_back(text.text + QStringLiteral("@%1,%2").arg(text.at.x()).arg(text.at.y()));
    for (const DrawnText& text : four->Texts())
        stopped.push_back(text.text + QStringLiteral("@%1,%2").arg(text.at.x()).arg(text.at.y()));
    // The first staff's two bars, and nothing after them: no staff lines, no second staff.
    ASSERT_FALSE(stopped.empty());
    ASSERT_LT(stopped.size(), early.size());
    EXPECT_TRUE(std::equal(stopped.begin(), stopped.end(), early.begin()));
    EXPECT_TRUE(StaffLines(*four).empty());
}

// A selection another view's edit left beyond the section is kept inside it.
TEST_F(SelectionPictureFixture, AStaleSelectionIsKeptInsideTheSection)
{
    CVelmaroView* view = OpenMusic(TabOverVoice());
    Select(view, 2, 40, 1, 9);
    const std::optional<MeasureRange> range = view->SelectionRange();
    ASSERT_TRUE(range);
    EXPECT_EQ(range->lastMeasure, 3);
    EXPECT_EQ(range->lastStaff, 1);
    EXPECT_FALSE(StaffLines(*Draw(view)).empty());
}

// The SVG is the extent's size in inches; the image the screen's resolution; both are written.
TEST_F(SelectionPictureFixture, SvgAndImage)
{
    CVelmaroView* view = OpenMusic(LuteSong());
    const DcRect extent = view->GetSelectionExtent();
    const QByteArray svg = SelectionPicture::Svg(*view);
    EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(extent.right).arg(-extent.bottom).toUtf8()));
    const QImage image = SelectionPicture::Image(*view);
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), extent.right * view->LogPixelsX / 1000.0, 2);
    const QString folder = QStringLiteral(VELMARO_TEST_OUTPUT "/selection-picture");
    QDir().mkpath(folder);
    EXPECT_TRUE(SelectionPicture::Save(*view, folder + QStringLiteral("/lute-song.svg")));
    EXPECT_TRUE(SelectionPicture::Save(*view, folder + QStringLiteral("/lute-song.png")));
}
