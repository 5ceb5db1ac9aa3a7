// Clicks that put the caret: where a point of the window lands (staff, measure, column, line), in
// scroll mode over real music and in page editing mode over a page line table filled by hand, the
// window's caption, the refusals, and what Ctrl and a plain click do to the selection.
#include "view/MouseFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/document/ProfileSections.h"
#include "render/layout/MeasureDrawingRules.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "platform/services/Profile.h"
#include "render/staff-notation/StaffGlyphs.h"
#include "view/UpdateHint.h"
#include "view/ViewProfile.h"

#include <QScrollBar>

#include <cmath>
#include <functional>
#include <optional>

using namespace edit_fixtures;

namespace {
// Where a click lands.
struct Landing {
    int staff;
    int measure;
    int column;
    int line;
};

void ExpectLanding(const CVelmaroView* view, const Landing& expected)
{
    EXPECT_EQ(view->EditCaret.Staff, expected.staff);
    EXPECT_EQ(view->EditCaret.Measure, expected.measure);
    EXPECT_EQ(view->EditCaret.Column, expected.column);
    EXPECT_EQ(view->EditCaret.Line, expected.line);
}
} // namespace

struct CaretPlacement : MouseFixture {
    // Puts the caret at an exact logical point, as the press does.
    static bool PlaceAt(CVelmaroView* view, QPoint logical)
    {
        const auto dc = ExactDC(view);
        return view->PlaceCaretAt(dc->LPtoDP(logical), *dc);
    }
};

// Each click lands on the staff, measure, column and line under it. p is the pitch of the staff
// clicked, T its top line.
TEST_F(CaretPlacement, ClicksLandWhereTheyPoint)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CPiece>()> piece;
        int staff;
        // The point, given the view.
        std::function<QPoint(CVelmaroView*)> point;
        Landing expected;
    };
    const auto pitch = [](CVelmaroView* view, int staff) {
        return std::abs(view->CurrentSection->GetStaffKind(staff) == StaffAttributes::StaffNotation
                            ? view->StaffLinePitch
                            : view->TabLinePitch);
    };
    const Case cases[] = {
        {"left of the first measure: its first column", TabOverVoice, 0,
         [](CVelmaroView* v) { return QPoint((v->PageLeftX + MeasureStart(v, 0)) / 2, StaffTop(v, 0)); },
         {0, 0, 0, 2}},
        {"right of every column of a measure: its last column", TabOverVoice, 0,
         [](CVelmaroView* v) { return QPoint(MeasureStart(v, 2) - 1, StaffTop(v, 0)); }, {0, 1, 3, 2}},
        {"the second column's glyph, a course line down", TabOverVoice, 0,
         [&](CVelmaroView* v) { return QPoint(ColumnX(v, 0, 1, 1), StaffTop(v, 0) - pitch(v, 0)); },
         {0, 1, 1, 3}},
        {"French: just below the sixth course, line 8", TabOverVoice, 0,
         [&](CVelmaroView* v) { return QPoint(ColumnX(v, 0, 0, 2), StaffTop(v, 0) - 6 * pitch(v, 0)); },
         {0, 0, 2, 8}},
        {"French: more than half a pitch above the top line, line 0", TabOverVoice, 0,
         [&](CVelmaroView* v) { return QPoint(ColumnX(v, 0, 0, 0), StaffTop(v, 0) + pitch(v, 0) / 2 + 1); },
         {0, 0, 0, 0}},
        {"French: half a pitch above the top line, still the first course", TabOverVoice, 0,
         [&](CVelmaroView* v) { return QPoint(ColumnX(v, 0, 0, 0), StaffTop(v, 0) + pitch(v, 0) / 2); },
         {0, 0, 0, 2}},
        {"Italian: 1.5 pitches above the top line, the first line, one on for the fifth line", ItalianWithContinuo,
         0, [&](CVelmaroView* v) { return QPoint(ColumnX(v, 0, 0, 0), StaffTop(v, 0) + 3 * pitch(v, 0) / 2); },
         {0, 0, 0, 2}},
        {"Italian: more than 1.5 pitches above, line 0", ItalianWithContinuo, 0,
         [&](CVelmaroView* v) { return QPoint(ColumnX(v, 0, 0, 0), StaffTop(v, 0) + 3 * pitch(v, 0) / 2 + 1); },
         {0, 0, 0, 0}},
        {"Italian on six lines: the lowest line is 7", [] { return ItalianIntavolatura(); }, 0,
         [&](CVelmaroView* v) { return QPoint(ColumnX(v, 0, 0, 0), StaffTop(v, 0) - 8 * pitch(v, 0)); },
         {0, 0, 0, 7}},
        {"a continuo staff in an Italian section: its top line is step 0", ItalianWithContinuo, 0,
         [](CVelmaroView* v) { return QPoint(ColumnX(v, 1, 0, 0), StaffTop(v, 1)); }, {1, 0, 0, 0}},
        {"from the voice up to the tablature", TabOverVoice, 1,
         [](CVelmaroView* v) { return QPoint(ColumnX(v, 0, 2, 0), StaffTop(v, 0)); }, {0, 2, 0, 2}},
        {"from the tablature down to the voice's second line", TabOverVoice, 0,
         [&](CVelmaroView* v) { return QPoint(ColumnX(v, 1, 3, 2), StaffTop(v, 1) - pitch(v, 1)); },
         {1, 3, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<CPiece>> pieces;
        pieces.push_back(c.piece());
        CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)));
        PutCaret(view, c.staff, 0, 0);
        Paint(view);
        ASSERT_TRUE(PlaceAt(view, c.point(view)));
        ExpectLanding(view, c.expected);
        // The press lands where the exact point does, a pixel's rounding aside.
        EXPECT_EQ(view->MouseDrag.ClickMeasure, c.expected.measure);
        EXPECT_EQ(view->MouseDrag.ClickColumn, c.expected.column);
        EXPECT_EQ(view->MouseDrag.ClickLine, c.expected.line);
        EXPECT_EQ(view->MouseDrag.DragEnd, QPoint());
    }
}

// The highest note of the Cantus, under the lute, clicked again and again: the caret goes to the
// Cantus every time, wherever it stood before, as it does for a note of the lute.
TEST_F(CaretPlacement, ANoteClickedAgainAndAgainKeepsTheCaretOnItsStaff)
{
    constexpr int kLute = 0;
    constexpr int kCantus = 1;
    auto doc = std::make_unique<CVelmaroDoc>();
    ASSERT_TRUE(doc->OnOpenDocument(QStringLiteral(VELMARO_TEST_DATA "/pavana.qv3")));
    CVelmaroView* view = OpenPainted(std::move(doc));
    CPiece& section = *view->CurrentSection;
    ASSERT_EQ(section.GetStaffKind(kCantus), StaffAttributes::StaffNotation);
    // The highest note of the Cantus the window shows: the smallest line.
    const PageLine& line = *view->CurrentPageLine;
    struct Note {
        int measure = -1;
        int column = 0;
        int line = 1000;
    } highest;
    for (int m = std::max(line.FirstMeasure, 0); m <= std::min(line.LastMeasure, section.GetLastBarIndex()); ++m) {
        CBar& bar = section.BarAt(kCantus, 0, m);
        const int clef = MeasureDrawingRules::ClefInForce(section, kCantus, 0, m);
        for (int c = 0; c <= bar.GetLastColumn(); ++c) {
            bar.SetCurrentColumn(c);
            for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
                quint8 sign = 0;
                quint32 flags = 0;
                const int step = bar.GetStaffNote(slot, sign, flags, clef);
                if (step != CBar::kNoStaffNote && step < highest.line)
                    highest = {m, c, step};
            }
        }
    }
    ASSERT_GE(highest.measure, 0) << "the window shows notes of the Cantus";
    const int pitch = std::abs(view->StaffLinePitch);
    const QPoint head(ColumnX(view, kCantus, highest.measure, highest.column),
                      StaffTop(view, kCantus) - (highest.line + 1) * pitch / 2);
    for (const int from : {kCantus, kLute}) {
        PutCaret(view, from, 0, 0);
        Paint(view);
        for (int click = 1; click <= 4; ++click) {
            Click(view, head);
            ASSERT_EQ(view->EditCaret.Staff, kCantus) << "from staff " << from + 1 << ", click " << click;
            EXPECT_EQ(view->EditCaret.Measure, highest.measure);
            EXPECT_EQ(view->EditCaret.Column, highest.column);
        }
    }
}

// A point exactly on a column's threshold belongs to the next column; one unit before it to its own.
TEST_F(CaretPlacement, AColumnThresholdBelongsToTheNextColumn)
{
    std::vector<std::unique_ptr<CPiece>> pieces;
    pieces.push_back(TabOverVoice());
    CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)));
    const CBar& bar = view->CurrentSection->BarAt(0, 0, 1);
    const double threshold = ColumnCell(view, 0, 1, 1) + 0.5 * bar.GetColumnWidth(1) * view->ViewSpacingUnit.Unit
                             + 0.5 * view->TabLinePitch;
    const int y = StaffTop(view, 0);
    ASSERT_TRUE(PlaceAt(view, QPoint(int(std::ceil(threshold)), y)));
    EXPECT_EQ(view->EditCaret.Column, 2);
    ASSERT_TRUE(PlaceAt(view, QPoint(int(std::ceil(threshold)) - 1, y)));
    EXPECT_EQ(view->EditCaret.Column, 1);
    EXPECT_EQ(view->CurrentBar->GetCurrentColumn(), 1);
}

// A click far below a staff-notation staff lands where a click on the lowest place does.
TEST_F(CaretPlacement, AClickFarBelowAStaffIsClamped)
{
    std::vector<std::unique_ptr<CPiece>> pieces;
    pieces.push_back(TabOverVoice());
    CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)));
    PutCaret(view, 1, 0, 0);
    Paint(view);
    const int p = std::abs(view->StaffLinePitch);
    const int x = ColumnX(view, 1, 0, 1);
    ASSERT_TRUE(PlaceAt(view, QPoint(x, StaffTop(view, 1) - 5 * p - std::abs(view->StaffDistance) / 2)));
    const int lowest = view->EditCaret.Line;
    EXPECT_GT(lowest, 9);
    ASSERT_TRUE(PlaceAt(view, QPoint(x, StaffTop(view, 1) - 40 * p)));
    EXPECT_EQ(view->EditCaret.Line, lowest);
    EXPECT_EQ(view->EditCaret.Staff, 1);
}

// Refusals: beside the page, and while playback animates; the caret stays where it was.
TEST_F(CaretPlacement, RefusedClicksLeaveTheCaret)
{
    std::vector<std::unique_ptr<CPiece>> pieces;
    pieces.push_back(TabOverVoice());
    CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)));
    PutCaret(view, 0, 1, 2);
    Paint(view);
    EXPECT_FALSE(PlaceAt(view, QPoint(view->PageLeftX - 1, StaffTop(view, 0))));
    view->Playing = 1;
    view->AnimatePlayback = 1;
    Click(view, QPoint(ColumnX(view, 1, 3, 1), StaffTop(view, 1)));
    ExpectLanding(view, {0, 1, 2, 2});
    view->AnimatePlayback = 0;
    Click(view, QPoint(ColumnX(view, 1, 3, 1), StaffTop(view, 1)));
    ExpectLanding(view, {1, 3, 1, 0});
}

// The caption names the caret's staff and layer where the section has more than one of either.
TEST_F(CaretPlacement, TheCaptionNamesStaffAndLayer)
{
    auto twoLayers = MakeSection(u"M", 2, QStringLiteral("Duo"));
    twoLayers->SelectStaff(0);
    twoLayers->AddLayer();
    struct Case {
        const char* name;
        std::unique_ptr<CPiece> piece;
        int staff;
        int layer;
        QString caption;
    };
    Case cases[] = {
        {"one staff of one layer: left alone", FrenchLuteSolo(4), 0, 0, QString()},
        {"the second of two staves", TabOverVoice(), 1, 0, QStringLiteral("Staff 2")},
        {"the second layer of the only staff", std::move(twoLayers), 0, 1, QStringLiteral("Layer 2")},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<CPiece>> pieces;
        pieces.push_back(std::move(c.piece));
        CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)));
        Doc().GetSection(0).Staff(c.staff).currentLayer = c.layer;
        shell->SetCaption(*view, QString());
        Click(view, QPoint(ColumnX(view, c.staff, 0, 0), StaffTop(view, c.staff)));
        EXPECT_EQ(view->EditCaret.Staff, c.staff);
        EXPECT_EQ(shell->CaptionOf(*view), c.caption);
    }
}

// Ctrl+click grows the selection to the staff and measure clicked; a plain click clears it and
// redraws the whole window.
TEST_F(CaretPlacement, CtrlClickSelectsAndAPlainClickClears)
{
    std::vector<std::unique_ptr<CPiece>> pieces;
    pieces.push_back(TabOverVoice());
    CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)));
    Click(view, QPoint(ColumnX(view, 0, 1, 0), StaffTop(view, 0)), Qt::ControlModifier);
    EXPECT_EQ(view->MeasureSelection.FirstMeasure, 1);
    EXPECT_EQ(view->MeasureSelection.LastMeasure, 1);
    EXPECT_EQ(view->MeasureSelection.FirstStaff, 0);
    EXPECT_EQ(view->MeasureSelection.LastStaff, 0);
    Click(view, QPoint(ColumnX(view, 1, 3, 0), StaffTop(view, 1)), Qt::ControlModifier);
    EXPECT_EQ(view->MeasureSelection.FirstMeasure, 1);
    EXPECT_EQ(view->MeasureSelection.LastMeasure, 3);
    EXPECT_EQ(view->MeasureSelection.FirstStaff, 0);
    EXPECT_EQ(view->MeasureSelection.LastStaff, 1);

    Paint(view);
    PaintRecorder painted(view->viewport());
    Click(view, QPoint(ColumnX(view, 0, 2, 0), StaffTop(view, 0)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->MeasureSelection.IsEmpty());
    EXPECT_TRUE(painted.Whole());
}

// Page editing mode over a page line table filled by hand: two printed lines, the first continuing
// measure 2 of section 0 from its third column, the second showing section 1.
struct PageClicks : CaretPlacement {
    CVelmaroView* OpenPage()
    {
        std::vector<std::unique_ptr<CPiece>> pieces;
        pieces.push_back(TabOverVoice());
        pieces.push_back(ItalianWithContinuo());
        CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)), 900, 700);
        view->TogglePageMode();
        const int unit = view->ViewSpacingUnit.Unit;
        PageLineTable& table = view->PageLineTable;
        table.Clear();
        table.LineCount = 2;
        table.DrawingRect = {200, 0, 7000, -9000};
        for (int i = 0; i < 2; ++i) {
            PageLine& line = table.Line(i);
            line.Section = i;
            line.FirstMeasure = i == 0 ? 2 : 0;
            line.LastMeasure = i == 0 ? 3 : 1;
            line.SpacingUnit = unit;
            line.FirstColumn[0] = i == 0 ? 2 : 0;
            line.FirstColumn[1] = i == 0 ? 1 : 0;
            const int top = i == 0 ? -100 : -2200;
            for (int v = 0; v < 2; ++v) {
                line.StaffIndex[size_t(v)] = v;
                line.StaffTopY[size_t(v)] = top - v * 1000;
                line.StaffBottomY[size_t(v)] = top - v * 1000 - 600;
            }
            line.MeasureStartX[0] = 400;
            line.MeasureStartX[1] = 3400;
            line.BarLineX[0] = 300;
            line.BarLineX[1] = 3300;
        }
        view->SectionFirstPage = {2, 3};
        view->CurrentPage = 2;
        view->PageLeftX = 200;
        view->PageRightX = 7000;
        view->CurrentPageLineIndex = 0;
        view->CurrentPageLine = &table.Lines[0];
        return view;
    }
};

TEST_F(PageClicks, AContinuedMeasureOffersItsFirstPrintedColumn)
{
    CVelmaroView* view = OpenPage();
    ASSERT_TRUE(PlaceAt(view, QPoint(450, -100)));
    EXPECT_EQ(view->EditCaret.Section, 0);
    EXPECT_EQ(view->EditCaret.Staff, 0);
    EXPECT_EQ(view->EditCaret.Measure, 2);
    EXPECT_EQ(view->EditCaret.Column, 2);
    ASSERT_TRUE(PlaceAt(view, QPoint(3450, -1100)));
    EXPECT_EQ(view->EditCaret.Staff, 1);
    EXPECT_EQ(view->EditCaret.Measure, 3);
    EXPECT_EQ(view->EditCaret.Column, 0);
}

TEST_F(PageClicks, ALineOfAnotherSectionSwitchesToIt)
{
    CVelmaroView* view = OpenPage();
    ASSERT_TRUE(PlaceAt(view, QPoint(3450, -2200)));
    EXPECT_EQ(view->EditCaret.Section, 1);
    EXPECT_EQ(view->CurrentSection, &Doc().GetSection(1));
    EXPECT_EQ(view->CurrentPageLineIndex, 1);
    EXPECT_EQ(view->EditCaret.Measure, 1);
    EXPECT_EQ(view->RenderOnSectionSwitch, 1);
}

TEST_F(PageClicks, APageBeforeTheSectionsOnlyShowsTheCaret)
{
    CVelmaroView* view = OpenPage();
    view->CurrentPage = 1;
    view->EditCaret.Measure = 0;
    view->EditCaret.Column = 1;
    EXPECT_FALSE(PlaceAt(view, QPoint(450, -100)));
    EXPECT_EQ(view->EditCaret.Measure, 0);
    EXPECT_EQ(view->EditCaret.Column, 1);
}

// A line record older than another view's edit names a measure the layer no longer has: the click
// is refused.
TEST_F(PageClicks, AMeasureTheSectionNoLongerHasIsRefused)
{
    CVelmaroView* view = OpenPage();
    view->PageLineTable.Lines[0].LastMeasure = 9;
    view->PageLineTable.Lines[0].MeasureStartX[7] = 5000;
    EXPECT_FALSE(PlaceAt(view, QPoint(5100, -100)));
}

// A double click runs the view command chosen for it, and nothing with a key held or none chosen.
TEST_F(CaretPlacement, ADoubleClickRunsTheChosenCommand)
{
    std::vector<std::unique_ptr<CPiece>> pieces;
    pieces.push_back(TabOverVoice());
    CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)));
    const QPoint note(ColumnX(view, 0, 1, 0), StaffTop(view, 0));
    Send(view, QEvent::MouseButtonDblClick, note, Qt::LeftButton);
    EXPECT_EQ(view->ColoredSignsFlag, 0u);
    Profile::Instance().WriteInt(ProfileSection::kDefaults, ViewProfile::kDoubleClickCommand, ID_EDIT_COLORED_TAB_SIGNS);
    Send(view, QEvent::MouseButtonDblClick, note, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(view->ColoredSignsFlag, 0u);
    Send(view, QEvent::MouseButtonDblClick, note, Qt::LeftButton);
    EXPECT_NE(view->ColoredSignsFlag, 0u);
}

// A staff below the end of the page's scroll range: the page scrolls as far as it goes and the
// caret is placed.
TEST_F(PageClicks, ScrollingStopsAtTheEndOfTheRange)
{
    CVelmaroView* view = OpenPage();
    PageLine& line = view->PageLineTable.Lines[0];
    line.StaffTopY[1] = -60000;
    line.StaffBottomY[1] = -60600;
    ASSERT_TRUE(PlaceAt(view, QPoint(450, -60000)));
    EXPECT_EQ(view->EditCaret.Staff, 1);
    EXPECT_GT(view->ScrollY, 0);
    EXPECT_EQ(view->ScrollY, view->verticalScrollBar()->maximum());
}

// The treble's second voice rests in its first measure under a low note of the first voice: the
// rest is drawn moved down clear of it, towards the alto, and a click where it is drawn takes the
// caret to its staff, from whichever staff it stood on.
TEST_F(CaretPlacement, ARestOfAVoiceClickedWhereItIsDrawnTakesTheCaretToItsStaff)
{
    namespace SG = StaffGlyphs;
    constexpr int kTrebleStaff = 0;
    constexpr int kRestStep = 14;
    auto piece = Consort();
    SetStaff(piece->BarAt(kTrebleStaff, 0, 0), kTreble,
             {N('3', kRestStep), N('4', 4, NoteFlags::BeamStart), N('4', 5, NoteFlags::BeamEnd), N('2', 4)});
    SetStaff(piece->BarAt(kTrebleStaff, 1, 0), kTreble, {N('2', kRestStep, NoteFlags::Rest), N('2', 8)});
    std::vector<std::unique_ptr<CPiece>> pieces;
    pieces.push_back(std::move(piece));
    CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)));
    RecordingDeviceContext dc(DeviceInfo::Of(*view->viewport()));
    view->OnPrepareDC(dc);
    view->OnDraw(dc);
    const QString restGlyph(QChar(char16_t(SG::Rest(view->CurrentSection->mensStyle, SG::RhythmIndex('2')))));
    const int x = ColumnX(view, kTrebleStaff, 0, 0);
    const int pitch = std::abs(view->StaffLinePitch);
    std::optional<QPoint> rest;
    for (const DrawnText& text : dc.Texts()) {
        if (text.text == restGlyph && std::abs(text.at.x() - x) <= pitch)
            rest = text.at;
    }
    ASSERT_TRUE(rest) << "the rest is drawn in the treble's first column";
    const int stored = StaffTop(view, kTrebleStaff) - (kRestStep + 1) * pitch / 2;
    ASSERT_GE(std::abs(rest->y() - stored), pitch) << "the rest stands moved from its stored step";
    for (const int from : {kTrebleStaff, 1}) {
        PutCaret(view, from, 2, 0);
        Paint(view);
        Click(view, {x, rest->y()});
        EXPECT_EQ(view->EditCaret.Staff, kTrebleStaff) << "from staff " << from + 1;
        EXPECT_EQ(view->EditCaret.Measure, 0);
        EXPECT_EQ(view->EditCaret.Column, 0);
    }
}
