// The edit window's scroll-mode drawing, through the recording device context: where the window
// stands over the measures, the staves and what they hold, the colours of the layers, the caret,
// and that drawing neither changes the document nor fails on what it finds.
#include "view/EditWindowTestSupport.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/KeyCode.h"
#include "model/bars/NoteFlags.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroCntrItem.h"
#include "pages/PageFaults.h"
#include "pages/PageFixtures.h"
#include "platform/files/Exceptions.h"
#include "platform/services/Profile.h"
#include "platform/services/PrinterSettings.h"
#include "platform/gui/device-context/InkBoxes.h"
#include "render/staff-notation/StaffGlyphs.h"
#include "render/tablature/OrnamentPlace.h"
#include "render/tablature/TabGlyphs.h"
#include "support/PngPicture.h"
#include "view/UpdateHint.h"
#include "view/input/CaretLedgers.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextFragment>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

namespace {
using namespace edit_fixtures;

std::vector<std::unique_ptr<CPiece>> One(std::unique_ptr<CPiece> piece)
{
    std::vector<std::unique_ptr<CPiece>> sections;
    sections.push_back(std::move(piece));
    return sections;
}

int Count(const RecordingDeviceContext& dc, const QString& text)
{
    const std::vector<DrawnText> texts = dc.Texts();
    return int(std::count_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; }));
}

struct EditWindow : EditWindowFixture {
    PageLine& Line(CVelmaroView& view) { return *view.CurrentPageLine; }
};

TEST_F(EditWindow, ACaretBeyondTheLastBarComesBackBeforeAnythingIsDrawn)
{
    MakeDocument(1, 4);
    CVelmaroView* view = OpenWindow();
    CPiece& section = Doc().GetSection(0);
    section.SelectBar(2);
    view->EditCaret.Measure = 9;
    view->EditCaret.Column = 3;
    Record(*view);
    EXPECT_EQ(view->EditCaret.Measure, 2) << "the section's current bar";
    EXPECT_EQ(view->CurrentBar, &section.BarAt(0, 0, 2));
    EXPECT_EQ(view->EditCaret.Column, 0) << "that bar's column";
    EXPECT_EQ(view->DrawingPending, 1);
}

// A measure text far wider than the window, centred on the first measure, is drawn whole with the
// clip where the window has it, so the window shows as much of it as it can.
TEST_F(EditWindow, AMeasureTextOfAnyLengthIsDrawnAsFarAsTheWindowShowsIt)
{
    auto piece = FrenchLuteSolo(4);
    const QString text = QStringLiteral("Lauda Sion ").repeated(60).left(600);
    BarText measureText;
    measureText.text = text;
    measureText.size = 12;
    piece->BarAt(0, 0, 0).Texts().push_back(measureText);
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    const std::unique_ptr<RecordingDeviceContext> dc = Record(*view);
    int shift = 0;
    int drawn = 0;
    for (const DcCall& call : dc->Calls()) {
        if (call.op == DcOp::OffsetClipRgn)
            shift += call.args[0];
        if (call.op == DcOp::TextOut && call.text == text) {
            ++drawn;
            EXPECT_EQ(shift, 0) << "the clip stays on the window";
        }
    }
    EXPECT_EQ(drawn, 1);
}

// Footnote marks are lettered through the line, staff by staff: also when only a part of the
// window is painted again, as after a footnote was added to a later measure.
TEST_F(EditWindow, FootnoteMarksKeepTheirLettersWhenPartOfTheLineIsPainted)
{
    auto piece = LuteSong();
    constexpr int kCantus = 0;
    constexpr int kLute = 1;
    for (const auto& [staff, measure] : {std::pair{kLute, 0}, std::pair{kCantus, 0}, std::pair{kCantus, 2}})
        piece->BarAt(staff, 0, measure).Footnotes().push_back({QStringLiteral("note"), 0, 0});
    auto doc = LaidOutDocument(std::move(piece));
    doc->editorialLetters = 1;
    CVelmaroView* view = Open(std::move(doc));
    // The marks drawn from a left edge on (the recording keeps what the clip would cut).
    const auto marks = [](const RecordingDeviceContext& dc, int left) {
        QStringList drawn;
        for (const DrawnText& text : dc.Texts()) {
            if (text.text.size() == 2 && text.text[1] == u')' && text.at.x() >= left)
                drawn << text.text;
        }
        return drawn;
    };
    EXPECT_EQ(marks(*Record(*view), std::numeric_limits<int>::min()), QStringList({"a)", "b)", "c)"}));

    RecordingDeviceContext dc(DeviceInfo::Of(*view->viewport()));
    view->OnPrepareDC(dc);
    const DcRect window = dc.GetClipBox();
    const int painted = Line(*view).MeasureX(2);
    dc.IntersectClipRect(painted, window.top, window.right, window.bottom);
    view->OnDraw(dc);
    EXPECT_EQ(marks(dc, painted), QStringList({"b)"}));
}

TEST_F(EditWindow, ALineAskedToEndAtAMeasureEndsThereAtAColumnBoundary)
{
    CVelmaroView* view = Open(LaidOutDocument(One(FrenchLuteSolo(40))), 1200, 400);
    PageLine& line = Line(*view);
    const CBar& target = Doc().GetSection(0).BarAt(0, 0, 30);
    line.FirstMeasure = -1;
    line.LastMeasure = 30;
    line.LastColumn.fill(target.GetLastColumn());
    view->EditCaret.Measure = 30;
    Record(*view);
    EXPECT_GT(line.FirstMeasure, 10) << "the window moved right";
    EXPECT_LE(line.FirstMeasure, 30);
    EXPECT_TRUE(line.LastMeasure > 30 || line.LastColumn[0] == target.GetLastColumn())
        << "the measure asked for is shown to its end";
    EXPECT_TRUE(line.FirstMeasure == 30 || line.FirstColumn[0] == 0) << "only the measure asked for may start inside";

    // Asking from the section's start never places the window before it.
    line.FirstMeasure = -1;
    line.LastMeasure = 1;
    view->EditCaret.Measure = 0;
    view->EditCaret.Column = 0;
    Record(*view);
    EXPECT_EQ(line.FirstMeasure, 0);
    EXPECT_EQ(line.FirstColumn[0], 0);
}

TEST_F(EditWindow, AHiddenStaffTakesNoRoomAndNoEntry)
{
    CVelmaroView* view = Open(LaidOutDocument(One(Consort())));
    PageLine& line = Line(*view);
    Record(*view);
    const int secondTop = line.StaffTopY[1];
    ASSERT_EQ(line.StaffIndex[2], 2);
    ASSERT_NE(line.StaffTopY[2], 0);

    Doc().GetSection(0).SetStaffVisible(1, false);
    const auto dc = Record(*view);
    EXPECT_EQ(line.StaffIndex[1], 2) << "the third staff follows the first";
    EXPECT_EQ(line.StaffTopY[1], secondTop) << "where the hidden one stood";
    EXPECT_EQ(line.StaffTopY[2], 0) << "the list ends";
    // The hooked bracket spans the two visible staves only: its bar ends at the third staff's
    // bottom line.
    const std::vector<DcCall> rectangles = dc->CallsOf(DcOp::Rectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0].args[1] - line.StaffBottomY[1], 0);
}

TEST_F(EditWindow, LayersAreDrawnInTheirColoursTheCurrentOneLast)
{
    shell->colours->symbol = QColor(0, 0, 0);
    shell->colours->dimmedNote = QColor(200, 0, 0);
    shell->colours->selection = QColor(0, 0, 250);
    CVelmaroView* view = Open(LaidOutDocument(One(Consort())));
    const ColorRef symbol = Rgb(0, 0, 0);
    const ColorRef dimmed = Rgb(200, 0, 0);
    const ColorRef selection = Rgb(0, 0, 250);
    const ColorRef selectionDimmed = Rgb(0, 0, 175);
    const auto colours = [](const RecordingDeviceContext& dc) {
        std::set<ColorRef> found;
        for (const DrawnText& text : dc.Texts())
            found.insert(text.color);
        return found;
    };
    // The second layer of the first staff is the current one.
    Doc().GetSection(0).Staff(0).currentLayer = 1;

    view->HighlightLayer = 1;
    auto dc = Record(*view);
    EXPECT_EQ(colours(*dc), (std::set<ColorRef>{symbol, dimmed}));
    // The current layer is drawn over layer 0: the last measure's dimmed notes come first.
    const std::vector<DrawnText> texts = dc->Texts();
    const auto lastDimmed = std::find_if(texts.rbegin(), texts.rend(), [&](const DrawnText& t) { return t.color == dimmed; });
    ASSERT_NE(lastDimmed, texts.rend());
    ASSERT_NE(lastDimmed, texts.rbegin());
    EXPECT_EQ(std::prev(lastDimmed)->color, symbol);

    view->HighlightLayer = 0;
    EXPECT_EQ(colours(*Record(*view)), (std::set<ColorRef>{symbol}));

    view->HighlightLayer = 1;
    view->MeasureSelection = {0, 7, 0, 0, -1};
    EXPECT_EQ(colours(*Record(*view)), (std::set<ColorRef>{symbol, selection, selectionDimmed}))
        << "the first staff selected: its current layer in the selection colour, layer 0 dimmed";
}

TEST_F(EditWindow, DrawingLeavesTheDocumentAsItFoundIt)
{
    CVelmaroView* view = Open(LaidOutDocument(One(LuteSong())));
    CPiece& section = Doc().GetSection(0);
    // What an edit could leave behind until it is mended.
    section.staffGroups.vector() = {StaffGroup::Make(1, 7, 3)};
    CBar& bar = section.BarAt(0, 0, 0);
    bar.SetNoteFlags(0, 0, bar.GetNoteFlags(0, 0) | NoteFlags::BeamStart);
    // A right-hand mark on course 2 of a chord of courses 2 and 3, whose lowest line is course 3's.
    constexpr int kCourse2 = BarColumn::Tab::kFirstCourse + 1;
    constexpr quint32 kMark = 0x2;
    CBar& chord = section.BarAt(1, 0, 3);
    chord.SetNoteFlags(0, kCourse2, chord.GetNoteFlags(0, kCourse2) | kMark);
    Doc().SetModifiedFlag(false);
    const auto dc = Record(*view);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(StaffGroup::LastStaff(section.staffGroups[0]), 7);
    EXPECT_TRUE(bar.GetNoteFlags(0, 0) & NoteFlags::BeamStart);
    EXPECT_EQ(chord.GetNoteFlags(0, kCourse2) & NoteFlags::RightHandFingering, kMark);
    EXPECT_EQ(Count(*dc, QStringLiteral("|")), 1) << "the brace is drawn over the two staves there are";

    // The mends are made when the document opens in a window.
    CVelmaroView* second = OpenWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(StaffGroup::LastStaff(section.staffGroups[0]), 2);
    EXPECT_FALSE(bar.GetNoteFlags(0, 0) & NoteFlags::BeamStart);
    EXPECT_EQ(chord.GetNoteFlags(0, kCourse2) & NoteFlags::RightHandFingering, 0u);
    EXPECT_EQ(chord.GetNoteFlags(0, kCourse2 + 1) & NoteFlags::RightHandFingering, kMark) << "under course 3";
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(EditWindow, TempoMarksShowTheirBeat)
{
    auto piece = FrenchLuteSolo(4);
    piece->BarAt(0, 0, 2).tempo = 60;
    CVelmaroView* view = Open(LaidOutDocument(One(std::move(piece))));
    CPiece& section = Doc().GetSection(0);
    const auto textX = [&](const QString& text) {
        for (const DrawnText& t : Record(*view)->Texts()) {
            if (t.text == text)
                return t.at.x();
        }
        return 0;
    };
    const int plain = textX(QStringLiteral("= 72"));
    ASSERT_NE(plain, 0);
    EXPECT_NE(textX(QStringLiteral("= 60")), 0);
    section.BarAt(0, 0, 0).beatCode = 3;  // a dotted quarter: the number moves right of the dot
    const int k = int(0.7 * view->EditFont.height);
    EXPECT_NEAR(textX(QStringLiteral("= 72")) - plain, -0.4 * k, 1);
    section.BarAt(0, 0, 2).tempo = 0;
    EXPECT_EQ(textX(QStringLiteral("= 60")), 0) << "a tempo of 0 has no mark";
    section.tempoMarkings = 0;
    EXPECT_EQ(textX(QStringLiteral("= 72")), 0) << "tempo marks switched off";
}

TEST_F(EditWindow, NothingRaisesOutOfAPaintAndAFailureIsToldOnce)
{
    CVelmaroView* view = Open(LaidOutDocument(One(LuteSong())));
    // A damaged bar: tablature columns on a staff-notation staff.
    Doc().GetSection(0).BarAt(0, 0, 1).SetLayout(BarLayout::Tablature);
    EXPECT_THROW(Record(*view), InvalidArgumentException) << "the drawing meets it";
    messages->messages.clear();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(view->viewport()->repaint());
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(messages->messages.size(), 1u) << "told once the paint is over, not on every paint";
    EXPECT_EQ(messages->messages[0].icon, MessageIcon::Error);
}

TEST_F(EditWindow, TheWindowFollowsTheCaretToTheRightAndComesToRest)
{
    // A window too narrow for the section's last measure, the caret after its last column, where
    // typing appends.
    CVelmaroView* view = Open(LaidOutDocument(One(FrenchLuteSolo(2))), 120, 300);
    const CBar& bar = Doc().GetSection(0).BarAt(0, 0, 1);
    view->CurrentPageLine->FirstMeasure = 1;
    view->CurrentPageLine->FirstColumn.fill(0);
    view->EditCaret = {0, 0, 1, bar.GetLastColumn() + 1, 2};
    PaintRecorder paints(view->viewport());
    // Comes to rest once a stretch of rounds passes without a paint; slow machines take longer to
    // get there, and a window that never rests runs into the bound.
    const auto settle = [&paints] {
        int quiet = 0;
        for (int round = 0; round < 1500 && quiet < 20; ++round) {
            paints.Reset();
            QCoreApplication::processEvents();
            QThread::msleep(2);
            quiet = paints.Nothing() ? quiet + 1 : 0;
        }
        return quiet >= 20;
    };
    view->viewport()->repaint();
    EXPECT_TRUE(settle()) << "the window comes to rest";
    const PageLine& line = *view->CurrentPageLine;
    EXPECT_EQ(line.FirstMeasure, 1);
    EXPECT_GT(line.FirstColumn[0], 0) << "the window moved right inside the measure";
    EXPECT_LE(line.FirstColumn[0], bar.GetLastColumn());
    EXPECT_LE(view->CaretPos.x(), view->PageRightX) << "the caret in the window";
    EXPECT_EQ(view->EditCaret.Measure, 1);
}

// A section that the window holds whole is shown from its first measure, whatever left the window
// further right: an Undo, a zoom, the last measure deleted. In a section that it does not hold the
// caret stays where it was, in the window.
TEST_F(EditWindow, ASectionThatFitsIsShownFromItsFirstMeasureAndALongerOneKeepsTheCaret)
{
    const auto settle = [](CVelmaroView* view) {
        for (int round = 0; round < 5; ++round) {
            view->viewport()->repaint();
            QCoreApplication::processEvents();
        }
    };
    const auto undoTransposition = [this](CVelmaroView* view) {
        dialogs->transposeSteps.answers.push_back(1);
        ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_TRANSPOSE_SECTION));
        ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_UNDO));
    };
    const auto zoomInAndOut = [settle](CVelmaroView* view) {
        for (const int id : {ID_VIEW_ENLARGE_EDIT_FONT, ID_VIEW_REDUCE_EDIT_FONT}) {
            for (int step = 0; step < 12; ++step) {
                ASSERT_TRUE(view->OnCmdMsg(id));
                settle(view);
            }
        }
    };
    const auto deleteMeasure = [](CVelmaroView* view) { ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_DELETE_MEASURE)); };
    // Three measures the window holds, a fourth of a hundred chords that it does not.
    const auto withLongLastMeasure = [] {
        auto piece = FrenchLuteSolo(4);
        SetTab(piece->BarAt(0, 0, 3), QStringList(100, QStringLiteral("3a.....")));
        return piece;
    };
    const struct {
        const char* what;
        std::function<std::unique_ptr<CPiece>()> piece;
        int caretMeasure;
        std::function<void(CVelmaroView*)> action;
        bool fits;
        int caretAfter;
    } cases[] = {
        {"Undo", [] { return FrenchLuteSolo(3); }, 2, undoTransposition, true, 2},
        {"zoom", [] { return FrenchLuteSolo(6); }, 5, zoomInAndOut, true, 5},
        {"the last measure deleted", withLongLastMeasure, 3, deleteMeasure, true, 2},
        {"Undo in a longer section", [] { return FrenchLuteSolo(40); }, 30, undoTransposition, false, 30},
        {"zoom in a longer section", [] { return FrenchLuteSolo(40); }, 30, zoomInAndOut, false, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile::Instance().WriteInt(QStringLiteral("Defaults"), QStringLiteral("EditFontHeight"), 12);
        CVelmaroView* view = Open(LaidOutDocument(One(c.piece())), 1200, 400);
        const PageLine& line = *view->CurrentPageLine;
        view->GoToBar(c.caretMeasure);
        view->EditCaret.Column = view->CurrentBar->GetLastColumn();
        settle(view);
        ASSERT_TRUE(line.Contains(c.caretMeasure));
        c.action(view);
        settle(view);
        EXPECT_EQ(view->EditCaret.Measure, c.caretAfter);
        EXPECT_TRUE(line.Contains(c.caretAfter)) << line.FirstMeasure << " to " << line.LastMeasure;
        if (c.fits) {
            EXPECT_EQ(line.FirstMeasure, 0);
            EXPECT_EQ(line.FirstColumn[0], 0);
            EXPECT_EQ(line.LastMeasure, view->CurrentSection->GetLastBarIndex()) << "the whole section";
        } else {
            EXPECT_GT(line.FirstMeasure, 0) << "the section is longer than the window";
        }
    }
}

// The chord "d b c d" between two chords "d e c d", the arc under its "b" and the signs over and
// under it with the side flag, as the edit window draws them: each stands clear of every letter
// and nearer its own "b" than any other letter, so that it is read on its own note.
TEST_F(EditWindow, TablatureOrnamentsAreReadWithTheirOwnNote)
{
    MakeDocument(1, 3);
    CPiece& section = Doc().GetSection(0);
    const quint32 ornaments[] = {0x2800, 0x2C00 | NoteFlags::OrnamentVariant, 0x3000 | NoteFlags::OrnamentVariant};
    constexpr int kSecondCourse = BarColumn::Tab::kFirstCourse + 1;
    for (int i = 0; i < 3; ++i) {
        CBar& bar = section.BarAt(0, 0, i);
        SetTab(bar, {QStringLiteral("3decd"), QStringLiteral("3dbcd"), QStringLiteral("3decd")});
        BarColumn column = *bar.GetColumn(1);
        column.SetTabFlags(kSecondCourse, column.TabFlags(kSecondCourse) | ornaments[i]);
        bar.SetColumn(1, column);
    }
    CVelmaroView* view = OpenWindow(1200, 400);
    const std::unique_ptr<RecordingDeviceContext> dc = Record(*view);
    std::vector<QRectF> letters;
    std::vector<QRectF> signs;
    for (const DrawnText& t : dc->Texts()) {
        if (t.font.faceName == Doc().tablatureFont.faceName)
            letters.push_back(TextInkBox(t));
        else if (t.text == QStringLiteral("=") || t.text == QStringLiteral(">"))
            signs.push_back(TextInkBox(t));
    }
    ASSERT_EQ(signs.size(), 3u);
    for (const QRectF& sign : signs) {
        // Its own "b" is the nearest "b"; no letter is as near.
        std::vector<std::pair<double, QString>> near;
        for (const DrawnText& t : dc->Texts()) {
            if (t.font.faceName == Doc().tablatureFont.faceName)
                near.emplace_back(OrnamentPlace::Distance(sign, TextInkBox(t)), t.text);
        }
        std::sort(near.begin(), near.end());
        ASSERT_GE(near.size(), 2u);
        // The "b" under the "d" takes its form joined to it.
        EXPECT_EQ(near[0].second, QChar(TabGlyphs::FrenchContextual('b', true, false)));
        EXPECT_LT(near[0].first, near[1].first);
        for (const QRectF& letter : letters)
            EXPECT_GT(OrnamentPlace::Gap(sign, letter), 0.0);
    }
}

TEST_F(EditWindow, BarNumbersAtTheLineStartAndInBoxes)
{
    // Long enough that the window need not move back to show the section's end.
    auto piece = FrenchLuteSolo(24);
    piece->barNumberingBase = 0;
    piece->numberEveryStaff = 1;
    CVelmaroView* view = Open(LaidOutDocument(One(std::move(piece))), 900, 400);
    PageLine& line = Line(*view);
    line.FirstMeasure = 4;
    view->EditCaret.Measure = 4;
    auto dc = Record(*view);
    EXPECT_EQ(Count(*dc, QStringLiteral("5")), 1) << "only the bar at the window's left edge";
    EXPECT_EQ(Count(*dc, QStringLiteral("6")), 0);
    EXPECT_TRUE(dc->CallsOf(DcOp::Polyline).empty());

    Doc().GetSection(0).numberInBox = 1;
    dc = Record(*view);
    const std::vector<DcCall> boxes = dc->CallsOf(DcOp::Polyline);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args.size(), 10u) << "five points";
    EXPECT_EQ(boxes[0].args[0], boxes[0].args[8]) << "closed";
}

TEST_F(EditWindow, AKeyOfNoAccidentalsCancelsTheKeyBefore)
{
    CVelmaroView* view = Open(LaidOutDocument(One(Consort())), 1600, 500);
    const QString natural = QString(QChar(char16_t(StaffGlyphs::AccidentalGlyph(3, StaffGlyphs::Accidental::Natural))));
    const QString sharp = QString(QChar(char16_t(StaffGlyphs::AccidentalGlyph(3, StaffGlyphs::Accidental::Sharp))));
    const auto naturals = [&] {
        int count = 0;
        for (const DrawnText& t : Record(*view)->Texts())
            count += t.text == natural && t.font.faceName == QStringLiteral("Pelagrino") ? 1 : 0;
        return count;
    };
    ASSERT_GE(Line(*view).LastMeasure, 5);
    const int withCancellation = naturals();
    EXPECT_GE(withCancellation, 3) << "one natural on each staff in bar 5";
    // The relative minor of the key in force changes nothing: no sign at all.
    for (int s = 0; s < 3; ++s)
        Doc().GetSection(0).BarAt(s, 0, 4).key = 1 + KeyCode::MinorOffset;
    EXPECT_EQ(naturals(), withCancellation - 3);
    (void)sharp;
}

TEST_F(EditWindow, PaintingWaitsWhileItIsSuspended)
{
    CVelmaroView* view = Open(LaidOutDocument(One(FrenchLuteSolo(4))));
    struct Case {
        const char* what;
        std::function<void(bool)> suspend;
        bool embedded;
        bool paints;
    };
    const Case cases[] = {
        {"nothing", [](bool) {}, false, true},
        {"a document opens", [&](bool on) { shell->paintingSuspended = on; }, false, false},
        {"the tabs are rebuilt", [&](bool on) { view->TabsRebuilding = on ? 1 : 0; }, false, false},
        {"the measures are laid out", [&](bool on) { view->LayoutBusy = on ? 1 : 0; }, false, false},
        {"no spacing unit", [&](bool on) { view->ViewSpacingUnit.Unit = on ? 0 : 1; }, false, false},
        {"a document opens, embedded", [&](bool on) { shell->paintingSuspended = on; }, true, true},
    };
    for (const Case& c : cases) {
        session->SetEmbedded(c.embedded);
        const int unit = view->ViewSpacingUnit.Unit;
        c.suspend(true);
        view->DrawingPending = 0;
        view->viewport()->repaint();
        EXPECT_EQ(view->DrawingPending, c.paints ? 1 : 0) << c.what;
        c.suspend(false);
        view->ViewSpacingUnit.Unit = unit;
        // A paint left out follows once the suspension ends.
        for (int i = 0; i < 20 && !view->DrawingPending; ++i) {
            QThread::msleep(5);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(view->DrawingPending, 1) << c.what;
    }
    session->SetEmbedded(false);
}

TEST_F(EditWindow, TheCaretPastTheLastColumnAndItsLedgerMarks)
{
    CVelmaroView* view = Open(LaidOutDocument(One(LuteSong())));
    CBar& bar = Doc().GetSection(0).BarAt(0, 0, 1);
    const int last = bar.GetLastColumn();
    view->EditCaret = {0, 0, 1, last, 4};
    Record(*view);
    const int atLast = view->CaretPos.x();
    view->EditCaret.Column = last + 1;
    Record(*view);
    EXPECT_EQ(view->CaretPos.x() - atLast, int(-1.3 * view->TabLinePitch)) << "1.3 pitches further right";

    const auto ledgerMarks = [&](int caretLine) {
        view->EditCaret.Line = caretLine;
        Record(*view);
        return CaretLedgerLines(view->CaretPos, view->CaretStaffY, view->StaffLinePitch).size();
    };
    EXPECT_EQ(ledgerMarks(4), 0u) << "on the staff";
    EXPECT_EQ(ledgerMarks(-4), 2u) << "above it";
    EXPECT_EQ(ledgerMarks(12), 2u) << "below it";
    EXPECT_EQ(ledgerMarks(16), 4u);
}

TEST_F(EditWindow, AWindowOfManyNarrowMeasuresKeepsToItsRecord)
{
    auto piece = FrenchLuteSolo(120);
    CVelmaroView* view = Open(LaidOutDocument(One(std::move(piece))), 1600, 300);
    CPiece& section = Doc().GetSection(0);
    for (int i = 0; i <= section.GetLastBarIndex(); ++i) {
        CBar& bar = section.BarAt(0, 0, i);
        bar.SetStartSpace(0, 1);
        for (int col = 0; col <= bar.GetLastColumn(); ++col)
            bar.SetColumnSpacing(0.01f, col);
    }
    Record(*view);
    const PageLine& line = Line(*view);
    EXPECT_GT(line.LastMeasure, 64) << "more measures than a record of fixed size held";
    EXPECT_NE(line.MeasureX(line.LastMeasure), 0) << "the record holds every measure the window shows";
}

TEST_F(EditWindow, SlursAndTiesFromTheLeftShowAtTheWindowsStart)
{
    CVelmaroView* view = Open(LaidOutDocument(One(LuteSong())));
    PageLine& line = Line(*view);
    const auto curves = [&] {
        const auto dc = Record(*view);
        return dc->CallsOf(DcOp::PolyBezier).size() + dc->CallsOf(DcOp::Arc).size();
    };
    line.FirstMeasure = 5;
    view->EditCaret.Measure = 5;
    EXPECT_GT(curves(), 0u) << "the tie from bar 5 into bar 6";
    Doc().GetSection(0).BarAt(0, 0, 4).RemoveSpanAt(0);
    EXPECT_EQ(curves(), 0u);
}

// The pavan with an ornament after every bar's last letters, and the book's first section with
// lyrics over its staff of notation up to the endings, at the narrowest and the usual spacing:
// nothing of the columns, lyrics or texts is drawn over a bar line or an ending's number.
TEST_F(EditWindow, NothingIsDrawnOverABarLineAtAnySpacing)
{
    constexpr quint32 kOrnamentRight = 0x3800;
    const auto ornamented = [] {
        auto piece = FrenchLuteSolo(8);
        for (int i = 0; i <= piece->GetLastBarIndex(); ++i) {
            CBar& bar = piece->BarAt(0, 0, i);
            BarColumn last = *bar.GetColumn(bar.GetLastColumn());
            for (int position = BarColumn::Tab::kFirstCourse; position <= BarColumn::Tab::kSixthCourse; ++position) {
                if (last[BarColumn::Tab::CharByte(position)] != BarColumn::kBlank)
                    last.SetTabFlags(position, kOrnamentRight | (i % 2 ? NoteFlags::OrnamentVariant : 0));
            }
            bar.SetColumn(bar.GetLastColumn(), last);
        }
        return LaidOutDocument(One(std::move(piece)));
    };
    // The book's paper becomes the application printer's, which new documents take.
    const auto restore = qScopeGuard([saved = ApplicationPrinter()] { ApplicationPrinter() = saved; });
    const auto book = [] {
        auto doc = std::make_unique<CVelmaroDoc>();
        EXPECT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/rich-book.qv3")));
        return doc;
    };
    for (const int spacing : {10, 350}) {
        for (const bool pavan : {true, false}) {
            std::unique_ptr<CVelmaroDoc> doc = pavan ? ornamented() : book();
            doc->GetSection(0).minimumSpacing = spacing;
            CVelmaroView* view = Open(std::move(doc), 1600, 600);
            const std::unique_ptr<RecordingDeviceContext> dc = Record(*view);
            PageLineTable table;
            table.Line(0) = *view->CurrentPageLine;
            table.LineCount = 1;
            const QStringList faults = page_faults::MeasureOverruns(*dc, table);
            EXPECT_TRUE(faults.isEmpty()) << (pavan ? "the pavan" : "the book") << " at spacing " << spacing << ":\n  "
                                          << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
        }
    }
}

// A grand staff of two voices on each staff at the narrowest spacing: each column takes the room
// of its heads, accidentals, flags and rests, so that no column is drawn over another.
TEST_F(EditWindow, NoColumnOfAGrandStaffIsDrawnOverAnotherAtTheNarrowestSpacing)
{
    constexpr int kNarrowest = 10;
    CVelmaroView* view = Open(page_test::GrandStaff(kNarrowest), 2400, 700);
    const QStringList faults = page_faults::ColumnsOverEachOther(*Record(*view));
    EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
}

TEST_F(EditWindow, StaffNamesStandInTheIndentAndTypedNamesReachTheSection)
{
    auto song = LuteSong();
    song->firstSystemIndent = 250;
    // A window narrower than the song, which it scrolls along.
    CVelmaroView* view = Open(LaidOutDocument(One(std::move(song))), 500, 500);
    Record(*view);
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    QTextEdit* name = view->OverlayWindows.Window(0, 1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->toPlainText(), QStringLiteral("Lute"));
    InformationContext window(DeviceInfo::Of(*view->viewport()));
    view->OnPrepareDC(window);
    EXPECT_LT(name->geometry().right(), window.LPtoDP(QPoint(view->CurrentPageLine->BarLineX[0], 0)).x())
        << "left of the first bar line";

    name->setPlainText(QStringLiteral("Liuto"));
    view->CurrentPageLine->FirstMeasure = 1;
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->OverlayWindows.Window(0, 1), nullptr) << "no indent past the first measure";
    EXPECT_EQ(Doc().GetSection(0).Staff(1).name, QStringLiteral("Liuto"));
    EXPECT_EQ(Doc().GetSection(0).Staff(0).name, QStringLiteral("Cantus"));
}

// A staff name of two lines shows both; typed into, it keeps its lines as the document keeps a
// text's lines (CR LF), and Enter adds one.
TEST_F(EditWindow, AStaffNameKeepsItsLinesWhenTypedInto)
{
    auto song = LuteSong();
    song->firstSystemIndent = 250;
    song->Staff(1).name = QStringLiteral("Liuto\r\nprimo");
    CVelmaroView* view = Open(LaidOutDocument(One(std::move(song))));
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    QTextEdit* name = view->OverlayWindows.Window(0, 1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->toPlainText(), QStringLiteral("Liuto\nprimo"));
    name->setFocus();
    name->moveCursor(QTextCursor::End);
    QTest::keyClicks(name, QStringLiteral("!"));
    EXPECT_EQ(Doc().GetSection(0).Staff(1).name, QStringLiteral("Liuto\r\nprimo!"));
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClicks(name, QStringLiteral("e basso"));
    EXPECT_EQ(Doc().GetSection(0).Staff(1).name, QStringLiteral("Liuto\r\nprimo!\r\ne basso"));

    // Undone, the window shows the name as it was.
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_UNDO));
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    name = view->OverlayWindows.Window(0, 1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(Doc().GetSection(0).Staff(1).name, QStringLiteral("Liuto\r\nprimo"));
    EXPECT_EQ(name->toPlainText(), QStringLiteral("Liuto\nprimo"));
}

// A staff name's box shows the name at the edit zoom and follows the zoom; its text stands in the
// middle of the box, beside the staff, in a box just made (a document opened) as in one typed into.
TEST_F(EditWindow, AStaffNameBoxFollowsTheZoomWithItsNameBesideTheStaff)
{
    auto song = LuteSong();
    song->firstSystemIndent = 250;
    CVelmaroView* view = Open(LaidOutDocument(One(std::move(song))));
    const auto box = [view] {
        view->viewport()->repaint();
        QCoreApplication::processEvents();
        return view->OverlayWindows.Window(0, 1);
    };
    const auto expectBesideTheStaff = [](QTextEdit* name, const char* what) {
        QTextDocument* text = name->document();
        const QRectF shown = text->documentLayout()->blockBoundingRect(text->begin());
        EXPECT_NEAR(shown.center().y(), name->viewport()->height() / 2.0, 1.0) << what;
    };
    const int points = Doc().staffFont.size;
    ASSERT_GT(points, 0);
    QTextEdit* name = box();
    ASSERT_NE(name, nullptr);
    const auto zoomed = [&] { return double(points) * view->EditFontHeight / Doc().tablatureFont.size; };
    EXPECT_DOUBLE_EQ(name->document()->defaultFont().pointSizeF(), zoomed());
    expectBesideTheStaff(name, "a box just made");

    for (int step = 0; step < 4; ++step)
        ASSERT_TRUE(view->OnCmdMsg(ID_VIEW_ENLARGE_EDIT_FONT));
    name = box();
    ASSERT_NE(name, nullptr);
    EXPECT_DOUBLE_EQ(name->document()->defaultFont().pointSizeF(), zoomed()) << "the zoom's size";
    EXPECT_DOUBLE_EQ(QFontInfo(name->currentFont()).pointSizeF(), QFontInfo(name->document()->defaultFont()).pointSizeF());
    expectBesideTheStaff(name, "after a zoom");
    EXPECT_EQ(name->toPlainText(), QStringLiteral("Lute"));
    EXPECT_FALSE(Doc().IsModified()) << "a zoom changes no name";

    // On the page the zoom is the page's, which grows with the window.
    view->TogglePageMode();
    ASSERT_TRUE(view->PageMode);
    std::vector<std::pair<double, int>> sizes;
    for (const int width : {600, 1200}) {
        frames.back()->resize(width, width * 3 / 2);
        QCoreApplication::processEvents();
        name = box();
        ASSERT_NE(name, nullptr) << width;
        sizes.emplace_back(name->document()->defaultFont().pointSizeF(), name->width());
        expectBesideTheStaff(name, "on the page");
    }
    ASSERT_GT(sizes[1].second, sizes[0].second);
    EXPECT_NEAR(sizes[1].first / sizes[0].first, double(sizes[1].second) / sizes[0].second, 0.1)
        << "the name grows with its box";
}

TEST_F(EditWindow, AStaffPictureOfADamagedSizeStaysWithinItsWindowLimit)
{
    auto song = LuteSong();
    song->firstSystemIndent = 250;
    std::unique_ptr<CVelmaroDoc> doc = LaidOutDocument(One(std::move(song)));
    CVelmaroCntrItem* item = doc->CreateClientItem(CVelmaroCntrItem::PictureObjectData(PngPicture({4, 4}, Qt::red)));
    item->textTarget = TextTargetStaffLine;
    item->index = 0;
    item->position = 0;
    item->width = std::numeric_limits<int>::max();
    item->height = std::numeric_limits<int>::max();
    CVelmaroView* view = Open(std::move(doc));
    Record(*view);
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    QTextEdit* picture = view->OverlayWindows.Window(0, 0);
    ASSERT_NE(picture, nullptr);
    const QTextImageFormat image = picture->document()->begin().begin().fragment().charFormat().toImageFormat();
    EXPECT_GT(image.width(), 0);
    EXPECT_LE(image.width(), 32767);
    EXPECT_LE(image.height(), 32767);
}

} // namespace

// The staff lines of a section that ends with a thin-thick bar line end at the thick line's right
// edge, on the printed page and on the page that page editing mode shows.
TEST_F(EditWindow, StaffLinesEndAtTheFinalBarLine)
{
    auto piece = FrenchLuteSolo(3);
    AddBarFlags(*piece, 2, BarFlags::ThinThickBarLine);
    CVelmaroView* view = Open(LaidOutDocument(One(std::move(piece))), 1600, 400);
    const auto check = [](const RecordingDeviceContext& dc) {
        std::vector<int> thickRight;
        for (const DcCall& call : dc.CallsOf(DcOp::Polygon)) {
            int right = std::numeric_limits<int>::min();
            for (size_t i = 0; i < call.args.size(); i += 2)
                right = std::max(right, call.args[i]);
            thickRight.push_back(right);
        }
        ASSERT_EQ(thickRight.size(), 1u) << "one thick line";
        int staffLines = 0;
        for (const DrawnLine& line : dc.Lines()) {
            if (line.from.y() == line.to.y() && line.to.x() - line.from.x() > 1000) {
                ++staffLines;
                EXPECT_EQ(line.to.x(), thickRight[0]);
            }
        }
        EXPECT_EQ(staffLines, 6);
    };
    PageLineTable table;
    view->OnPreparePrinting();
    {
        SCOPED_TRACE("printed");
        check(*RecordPage(*view, 1, table));
    }
    {
        SCOPED_TRACE("scroll mode");
        check(*Record(*view));
    }
    view->TogglePageMode();
    ASSERT_EQ(view->PageMode, 1);
    SCOPED_TRACE("page mode");
    check(*Record(*view));
}

// A section whose last bar has no closing line of its own, on a line it does not fill, closes with
// a bar line, and its staves end there: on the printed page, in the window and in page mode.
TEST_F(EditWindow, TheStavesOfASectionEndAtItsLastBarLine)
{
    std::unique_ptr<CPiece> pieces[] = {FrenchLuteSolo(3), LuteSong()};
    for (std::unique_ptr<CPiece>& piece : pieces) {
        const int last = piece->GetLastBarIndex();
        for (int s = 0; s < piece->GetStaffCount(); ++s) {
            CBar& bar = piece->BarAt(s, 0, last);
            bar.SetBarFlags(bar.TestBarFlags(quint16(~BarFlags::FinalBar)));
        }
        const QString title = piece->title;
        CVelmaroView* view = Open(LaidOutDocument(One(std::move(piece))), 1600, 600);
        const auto check = [&](const RecordingDeviceContext& dc) {
            // Staff lines: the long level lines.
            const std::vector<DrawnLine> lines = dc.Lines();
            std::vector<DrawnLine> staffLines;
            for (const DrawnLine& line : lines) {
                if (line.from.y() == line.to.y() && std::abs(line.to.x() - line.from.x()) > 1000)
                    staffLines.push_back(line);
            }
            ASSERT_FALSE(staffLines.empty());
            for (const DrawnLine& staffLine : staffLines) {
                const int end = std::max(staffLine.from.x(), staffLine.to.x());
                const bool barLine = std::any_of(lines.begin(), lines.end(), [&](const DrawnLine& l) {
                    return l.from.x() == l.to.x() && std::abs(l.from.x() - end) <= 1
                           && std::min(l.from.y(), l.to.y()) <= staffLine.from.y()
                           && std::max(l.from.y(), l.to.y()) >= staffLine.from.y();
                });
                EXPECT_TRUE(barLine) << "the staff line at " << staffLine.from.y() << " ends at " << end
                                     << ", where no bar line stands";
            }
        };
        if (view->PageMode)
            view->TogglePageMode();
        PageLineTable table;
        view->OnPreparePrinting();
        {
            SCOPED_TRACE(title.toStdString() + ", printed");
            check(*RecordPage(*view, 1, table));
        }
        {
            SCOPED_TRACE(title.toStdString() + ", scroll mode");
            check(*Record(*view));
        }
        view->TogglePageMode();
        ASSERT_EQ(view->PageMode, 1);
        SCOPED_TRACE(title.toStdString() + ", page mode");
        check(*Record(*view));
    }
}
