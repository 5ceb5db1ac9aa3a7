// The selection picture: its extent, its drawing as recorded, its SVG and PNG with their physical
// size, saving it as SVG, and the document left as it was.
#include "view/MouseFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/NoteFlags.h"
#include "view/clipboard/SelectionPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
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
    // The physical size of an extent: thousandths of an inch in hundredths of a millimetre.
    static QSize HiMetric(const DcRect& extent)
    {
        const auto side = [](int units) { return int(std::lround(std::abs(units) * 2.54)); };
        return {side(extent.Width()), side(extent.Height())};
    }
    // The SVG's width and height in millimetres and its view box.
    struct SvgFrame {
        QSizeF millimetres;
        QString viewBox;
    };
    static SvgFrame Frame(const QByteArray& svg)
    {
        QXmlStreamReader reader(svg);
        while (reader.readNextStartElement()) {
            if (reader.name() != QStringLiteral("svg"))
                continue;
            const auto millimetres = [&](const char* name) {
                QString value = reader.attributes().value(QString::fromLatin1(name)).toString();
                EXPECT_TRUE(value.endsWith(QStringLiteral("mm"))) << name;
                value.chop(2);
                return value.toDouble();
            };
            return {QSizeF(millimetres("width"), millimetres("height")),
                    reader.attributes().value(QStringLiteral("viewBox")).toString()};
        }
        ADD_FAILURE() << "no svg element";
        return {};
    }
    static QString ViewBoxOf(const DcRect& extent)
    {
        return QStringLiteral("0 0 %1 %2").arg(std::abs(extent.Width())).arg(std::abs(extent.Height()));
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

// A range closes with a bar line where its lines end, whether it ends before the section's last
// bar or with it, as the edit window and the page close a section whose last bar has none.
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
    EXPECT_TRUE(closes(3));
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

// The picture's physical size is its extent in hundredths of a millimetre, for one bar as for the
// whole section; the SVG's width and height and the image's resolution carry it.
TEST_F(SelectionPictureFixture, PhysicalSizeIsTheExtentInHundredthsOfAMillimetre)
{
    CVelmaroView* view = OpenMusic(TabOverVoice());
    struct Case {
        const char* name;
        std::function<void()> select;
    };
    const Case cases[] = {
        {"one bar of the voice", [&] { Select(view, 1, 1, 1, 1); }},
        {"the whole section", [&] { view->MeasureSelection.Clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        const DcRect extent = view->GetSelectionExtent();
        const QSize size = SelectionPicture::HiMetricSize(*view);
        ASSERT_FALSE(size.isEmpty());
        EXPECT_EQ(size, HiMetric(extent));
        const SvgFrame frame = Frame(SelectionPicture::Svg(*view));
        EXPECT_NEAR(frame.millimetres.width(), size.width() / 100.0, 0.01);
        EXPECT_NEAR(frame.millimetres.height(), size.height() / 100.0, 0.01);
        EXPECT_EQ(frame.viewBox, ViewBoxOf(extent));
        const QImage image = SelectionPicture::Image(*view);
        ASSERT_FALSE(image.isNull());
        EXPECT_NEAR(image.width() * 100000.0 / image.dotsPerMeterX(), size.width(), 2);
        EXPECT_NEAR(image.height() * 100000.0 / image.dotsPerMeterY(), size.height(), 2);
    }
}

// A horizontal display scale of 2.0 halves the picture's width and keeps its drawing; scale
// factors that a damaged file gives count as 1.0.
TEST_F(SelectionPictureFixture, TheDisplayScaleDividesThePhysicalSize)
{
    CVelmaroView* view = OpenMusic(LuteSong());
    const DcRect extent = view->GetSelectionExtent();
    const QSize normal = SelectionPicture::HiMetricSize(*view);
    const QImage normalImage = SelectionPicture::Image(*view);
    Doc().horizontalScale = 2.0f;
    const QSize scaled = SelectionPicture::HiMetricSize(*view);
    EXPECT_NEAR(scaled.width(), normal.width() / 2.0, 1);
    EXPECT_EQ(scaled.height(), normal.height());
    const SvgFrame frame = Frame(SelectionPicture::Svg(*view));
    EXPECT_NEAR(frame.millimetres.width(), scaled.width() / 100.0, 0.01);
    EXPECT_EQ(frame.viewBox, ViewBoxOf(extent));
    const QImage image = SelectionPicture::Image(*view);
    EXPECT_EQ(image.size(), normalImage.size());
    EXPECT_NEAR(image.dotsPerMeterX(), 2 * normalImage.dotsPerMeterX(), 2);
    EXPECT_EQ(image.dotsPerMeterY(), normalImage.dotsPerMeterY());
    for (const float damaged : {0.0f, -2.0f, 0.0004f, std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity()}) {
        Doc().horizontalScale = damaged;
        Doc().verticalScale = damaged;
        EXPECT_EQ(SelectionPicture::HiMetricSize(*view), normal) << damaged;
    }
}

// Save Selection as SVG: the picture of the selected bars at its physical size, the dialog
// starting beside the document; nothing after Cancel; a file that cannot be written is reported
// by name. The document is never changed.
TEST_F(SelectionPictureFixture, SaveSelectionAsSvg)
{
    CVelmaroView* view = OpenMusic(TabOverVoice());
    Doc().SetPathName(scratch.Folder() + QStringLiteral("/air.qv3"));
    Doc().SetModifiedFlag(false);
    Select(view, 1, 2, 0, 1);
    const QByteArray before = Bytes(Doc());
    const QString path = scratch.Folder() + QStringLiteral("/bars.svg");
    dialogs->selectionPictureFile.answers.push_back(path);
    ASSERT_TRUE(Run(view, ID_FILE_SAVE_AS_META_FILE));
    EXPECT_EQ(dialogs->selectionPictureFile.asked, std::vector<QString>{scratch.Folder() + QStringLiteral("/air.svg")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const SvgFrame frame = Frame(file.readAll());
    const QSize size = SelectionPicture::HiMetricSize(*view);
    EXPECT_NEAR(frame.millimetres.width(), size.width() / 100.0, 0.01);
    EXPECT_NEAR(frame.millimetres.height(), size.height() / 100.0, 0.01);
    EXPECT_EQ(frame.viewBox, ViewBoxOf(view->GetSelectionExtent()));
    EXPECT_TRUE(messages->messages.empty());

    ASSERT_TRUE(Run(view, ID_FILE_SAVE_AS_META_FILE)) << "Cancel";
    EXPECT_TRUE(messages->messages.empty());

    const QString nowhere = scratch.Folder() + QStringLiteral("/no such folder/bars.svg");
    dialogs->selectionPictureFile.answers.push_back(nowhere);
    ASSERT_TRUE(Run(view, ID_FILE_SAVE_AS_META_FILE));
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_TRUE(messages->messages[0].text.startsWith(
        QStringLiteral("The picture could not be saved as %1.\n").arg(QDir::toNativeSeparators(nowhere))))
        << messages->messages[0].text.toStdString();
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_EQ(Bytes(Doc()), before);
    EXPECT_FALSE(Doc().IsModified());
}

// Save Selection as SVG needs selected measures, an unlocked document, no animated playback and a
// file dialog.
TEST_F(SelectionPictureFixture, SaveSelectionAsSvgEnabling)
{
    CVelmaroView* view = OpenMusic(TabOverVoice());
    struct Case {
        const char* what;
        std::function<void()> change;
        bool enabled;
    };
    std::unique_ptr<ViewDialogs> removed;
    const Case cases[] = {
        {"nothing selected", [] {}, false},
        {"bars selected", [&] { Select(view, 0, 1, 0, 1); }, true},
        {"a locked document", [&] { Doc().locked = 1; }, false},
        {"unlocked again", [&] { Doc().locked = 0; }, true},
        {"playing, not animated", [&] { view->Playing = 1;
             view->AnimatePlayback = 0; }, true},
        {"playing with Animate Playback", [&] { view->AnimatePlayback = 1; }, false},
        {"playback stopped", [&] { view->Playing = 0; }, true},
        {"no file dialog", [&] { removed = ViewDialogs::Install(nullptr); }, false},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Enabled(view, ID_FILE_SAVE_AS_META_FILE), c.enabled) << c.what;
    }
    ViewDialogs::Install(std::move(removed));
}
