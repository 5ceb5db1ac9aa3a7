// Drags driven by mouse events, with the view's timers fired by hand: bar lines, the first
// system's indent, columns with and without Shift, spans drawn and dropped, and fingering marks
// moved whether or not the pointer follows the view's moves of it.
#include "view/MouseFixture.h"
#include "view/undo/UndoMusic.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/NoteFlags.h"

#include <QKeyEvent>

#include <cmath>
#include <functional>
#include <utility>

using namespace edit_fixtures;

namespace {
// A voice of two layers, the second of hidden rests, over the French tablature of TabOverVoice.
std::unique_ptr<CPiece> TabOverTwoLayers()
{
    auto piece = TabOverVoice();
    piece->SelectStaff(1);
    piece->AddLayer();
    piece->Staff(1).currentLayer = 0;
    return piece;
}
} // namespace

struct MouseDrags : MouseFixture {
    CVelmaroView* OpenMusic(std::unique_ptr<CPiece> piece)
    {
        std::vector<std::unique_ptr<CPiece>> pieces;
        pieces.push_back(std::move(piece));
        return OpenPainted(LaidOutDocument(std::move(pieces)));
    }
    int Unit(CVelmaroView* view) const { return view->ViewSpacingUnit.Unit; }

    // The lute's third course in the first chord, given a left-hand fingering at a place; the
    // button pressed on it with another fingering armed, which begins the drag of its mark.
    struct FingeredPress {
        CVelmaroView* view;
        QPoint pressed; // the window's pixel where the button went down
        QPoint onMark;  // where the view put the pointer
    };
    FingeredPress PressFingeredNote(bool pointerFollows, quint32 fingering, QPoint place, quint32 armed)
    {
        CVelmaroView* view = OpenMusic(TabOverVoice());
        mover->follows = pointerFollows;
        mover->moves.clear();
        CBar& bar = FingeredBar();
        bar.SetCurrentColumn(0);
        quint8 character = 0;
        quint32 flags = 0;
        bar.ReadTabNote(kFingeredCourse, character, flags, TabFormat::French);
        EXPECT_TRUE(bar.PutNote(kFingeredCourse, -1, flags | fingering, TabFormat::French));
        EXPECT_TRUE(bar.SetFingeringPos(kFingeredCourse, place.x(), place.y(), TabFormat::French));
        Box(view).noteCode = armed;
        const QPoint note(ColumnX(view, 0, 0, 0), StaffTop(view, 0));
        Press(view, note);
        EXPECT_EQ(view->MouseDrag.DragMode, 1);
        EXPECT_EQ(mover->moves.size(), 1u);
        const QPoint onMark = mover->moves.empty() ? QPoint() : view->viewport()->mapFromGlobal(mover->moves.back());
        return {view, Pixel(view, note), onMark};
    }
    static void ReleaseAtPixel(CVelmaroView* view, QPoint pixel)
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pixel), QPointF(view->viewport()->mapToGlobal(pixel)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &release);
    }
    // The fingering that note holds, and its mark's place.
    std::pair<quint32, QPoint> StoredFingering()
    {
        CBar& bar = FingeredBar();
        bar.SetCurrentColumn(0);
        quint8 character = 0;
        quint32 flags = 0;
        bar.ReadTabNote(kFingeredCourse, character, flags, TabFormat::French);
        int dx = 0;
        int dy = 0;
        EXPECT_TRUE(bar.GetFingeringPos(kFingeredCourse, dx, dy, TabFormat::French));
        return {flags & NoteFlags::LeftHandFingering, QPoint(dx, dy)};
    }

private:
    static constexpr int kFingeredCourse = 2;
    CBar& FingeredBar() { return Doc().GetSection(0).BarAt(0, 0, 0); }
};

// The bar line after measure 1 moves by the same amount in every staff and layer, and the
// document is modified.
TEST_F(MouseDrags, ABarLineMovesInEveryStaffAndLayer)
{
    CVelmaroView* view = OpenMusic(TabOverTwoLayers());
    CPiece& section = Doc().GetSection(0);
    const int x = view->CurrentPageLine->BarLineX[2];
    const int y = StaffTop(view, 0) + view->TabLinePitch;
    struct Offset {
        CBar* bar;
        float before;
    };
    std::vector<Offset> offsets;
    for (int s = 0; s < 2; ++s) {
        for (int l = 0; l <= section.Staff(s).lastLayer; ++l) {
            CBar& bar = section.BarAt(s, l, 1);
            offsets.push_back({&bar, bar.GetFineOffset(bar.GetLastColumn())});
        }
    }
    ASSERT_EQ(offsets.size(), 3u);
    Press(view, QPoint(x, y));
    ASSERT_EQ(view->MouseDrag.BarLineDragActive, 1);
    EXPECT_EQ(view->EditCaret.Measure, 2);
    Move(view, QPoint(x + 3 * Unit(view), y));
    Release(view, QPoint(x + 3 * Unit(view), y));
    EXPECT_EQ(view->MouseDrag.BarLineDragActive, 0);
    const float moved = offsets[0].bar->GetFineOffset(offsets[0].bar->GetLastColumn()) - offsets[0].before;
    EXPECT_NEAR(moved, 3.0f, 0.3f);
    for (const Offset& offset : offsets)
        EXPECT_FLOAT_EQ(offset.bar->GetFineOffset(offset.bar->GetLastColumn()) - offset.before, moved);
    EXPECT_TRUE(Doc().IsModified());
}

// The first system's start stops at 50 mm to the right and at the staff's start to the left.
TEST_F(MouseDrags, TheFirstSystemsIndentStaysWithinItsRange)
{
    CVelmaroView* view = OpenMusic(TabOverVoice());
    CPiece& section = Doc().GetSection(0);
    const QPoint start(view->CurrentPageLine->BarLineX[0] + 15, StaffTop(view, 0) + view->TabLinePitch);
    Press(view, start);
    ASSERT_EQ(view->MouseDrag.BarLineDragActive, 1);
    ASSERT_EQ(view->EditCaret.Measure, 0);
    Move(view, start + QPoint(5000, 0));
    EXPECT_EQ(section.firstSystemIndent, 500);
    EXPECT_TRUE(Doc().IsModified());
    Move(view, start - QPoint(3000, 0));
    EXPECT_EQ(section.firstSystemIndent, 0);
    Release(view, start);
}

// Without Shift a column moves between its neighbours, the columns after it staying where they
// are; too near a neighbour the move is taken back. With Shift the aligned column of the other
// staff moves with it.
TEST_F(MouseDrags, AColumnMovesAloneOrWithTheAlignedColumns)
{
    CVelmaroView* view = OpenMusic(TabOverVoice());
    CPiece& section = Doc().GetSection(0);
    CBar& tab = section.BarAt(0, 0, 1);
    CBar& voice = section.BarAt(1, 0, 1);
    QPoint note(ColumnX(view, 0, 1, 2), StaffTop(view, 0) + view->TabLinePitch);
    const float pair = tab.GetColumnWidth(1) + tab.GetColumnWidth(2);
    const float before = tab.GetColumnWidth(1);

    Press(view, note);
    view->OnTimer(CVelmaroView::TIMER_DRAG_HOVER);
    // A third of a spacing unit: the column after keeps more than half a pitch. The window shows
    // the move before the move's event returns.
    Paint(view);
    PaintRecorder painted(view->viewport());
    Move(view, note + QPoint(Unit(view) / 3, 0));
    EXPECT_FALSE(painted.Nothing());
    const float widened = tab.GetColumnWidth(1);
    EXPECT_GT(widened, before + 0.2f);
    EXPECT_NEAR(tab.GetColumnWidth(1) + tab.GetColumnWidth(2), pair, 0.07f);
    EXPECT_FLOAT_EQ(voice.GetFineOffset(0), 0.0f);
    Move(view, note - QPoint(20 * Unit(view), 0));
    EXPECT_FLOAT_EQ(tab.GetColumnWidth(1), widened);
    Release(view, note);
    EXPECT_TRUE(Doc().IsModified());

    // The voice's third note stands with the tablature's third column: both move on together.
    const float tabBefore = tab.GetFineOffset(1);
    const float pairBefore = tab.GetColumnWidth(1) + tab.GetColumnWidth(2);
    note.setX(ColumnX(view, 0, 1, 2));
    Press(view, note);
    view->OnTimer(CVelmaroView::TIMER_DRAG_HOVER);
    Move(view, note + QPoint(Unit(view) / 3, 0), Qt::ShiftModifier);
    const float shifted = tab.GetFineOffset(1) - tabBefore;
    EXPECT_GT(shifted, 0.2f);
    EXPECT_FLOAT_EQ(voice.GetFineOffset(1), shifted);
    EXPECT_FLOAT_EQ(tab.GetColumnWidth(1) + tab.GetColumnWidth(2), pairBefore + shifted);
    Release(view, note);
}

// Spans drawn with the mouse: where they are stored, and which are refused.
// Each drag is an undo step of its own: after a Delete and a drag, Undo takes the drag back and
// leaves the Delete; a press and release that moves nothing takes no step.
TEST_F(MouseDrags, EachDragIsAnUndoStepOfItsOwn)
{
    struct Case {
        const char* what;
        std::function<void(MouseDrags&, CVelmaroView*)> drag;
    };
    const Case cases[] = {
        {"a note's column",
         [](MouseDrags& t, CVelmaroView* view) {
             const QPoint note(ColumnX(view, 0, 1, 2), StaffTop(view, 0) + view->TabLinePitch);
             Press(view, note);
             view->OnTimer(CVelmaroView::TIMER_DRAG_HOVER);
             Move(view, note + QPoint(t.Unit(view) / 3, 0));
             Move(view, note + QPoint(t.Unit(view) / 2, 0));
             Release(view, note + QPoint(t.Unit(view) / 2, 0));
         }},
        {"a bar line",
         [](MouseDrags& t, CVelmaroView* view) {
             const QPoint line(view->CurrentPageLine->BarLineX[2], StaffTop(view, 0) + view->TabLinePitch);
             Press(view, line);
             Move(view, line + QPoint(2 * t.Unit(view), 0));
             Release(view, line + QPoint(2 * t.Unit(view), 0));
         }},
        {"the first system's indent",
         [](MouseDrags&, CVelmaroView* view) {
             const QPoint start(view->CurrentPageLine->BarLineX[0] + 15, StaffTop(view, 0) + view->TabLinePitch);
             Press(view, start);
             Move(view, start + QPoint(1000, 0));
             Release(view, start + QPoint(1000, 0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVelmaroView* view = OpenMusic(TabOverVoice());
        const QByteArray original = Bytes(Doc());
        PutCaret(view, 0, 3, 1);
        QKeyEvent deleteKey(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &deleteKey);
        Paint(view);
        const QByteArray deleted = Bytes(Doc());
        ASSERT_FALSE(SameMusic(deleted, original));
        const int snapshots = SnapshotCount(view);

        const QPoint still(ColumnX(view, 0, 2, 1), StaffTop(view, 0) + view->TabLinePitch);
        Click(view, still);
        EXPECT_EQ(SnapshotCount(view), snapshots) << "a click drags nothing";
        c.drag(*this, view);
        const QByteArray dragged = Bytes(Doc());
        ASSERT_FALSE(SameMusic(dragged, deleted));
        EXPECT_EQ(SnapshotCount(view), snapshots + 1);

        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_TRUE(SameMusic(Bytes(Doc()), deleted)) << "the drag goes, the Delete stays";
        ASSERT_TRUE(Run(view, ID_EDIT_UNDO));
        EXPECT_TRUE(SameMusic(Bytes(Doc()), original));
        ASSERT_TRUE(Run(view, ID_EDIT_REDO));
        ASSERT_TRUE(Run(view, ID_EDIT_REDO));
        EXPECT_TRUE(SameMusic(Bytes(Doc()), dragged));
    }
}

TEST_F(MouseDrags, SpansDrawnAndDropped)
{
    struct Case {
        const char* name;
        int kind;
        int staff;
        // Columns of measure 0 (a column past the measure's last reaches into measure 1).
        int fromColumn;
        int fromLine;
        int toMeasure;
        int toColumn;
        bool held;
        // The span stored in bar 0: its start column and column count; -1 none.
        int column;
        int count;
    };
    const Case cases[] = {
        {"a slur over the voice, rightward", SpanKind::Slur, 1, 0, 0, 0, 2, true, 0, 2},
        {"a slur drawn leftward is stored from its left end", SpanKind::Slur, 1, 2, 0, 0, 0, true, 0, 2},
        {"a tuplet past its bar is refused", SpanKind::Tuplet, 1, 1, 0, 1, 1, true, -1, 0},
        {"a line from the tablature's rhythm line is refused", SpanKind::Line, 0, 0, 0, 0, 2, true, -1, 0},
        {"a slur along the rhythm line is kept", SpanKind::Slur, 0, 0, 0, 0, 2, true, 0, 2},
        {"a release before the press has been held adds nothing", SpanKind::Slur, 1, 0, 0, 0, 2, false, -1, 0},
        {"a barré sign held on a note without a stroke stands there", SpanKind::FirstBarre, 1, 1, 0, 0, 1, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVelmaroView* view = OpenMusic(TabOverVoice());
        CPiece& section = Doc().GetSection(0);
        // Two undo steps before, so that the ring's index and slots can be seen to stay.
        PutCaret(view, 0, 0, 0);
        view->RunUndoStep(UndoMode::CaretMeasure, [] { return true; });
        const int index = view->UndoRing.Index;
        const int snapshots = SnapshotCount(view);
        Box(view).spanKind = c.kind;
        const int p = std::abs(c.staff == 0 ? view->TabLinePitch : view->StaffLinePitch);
        // The rhythm line of tablature lies above the staff; the voice is clicked on its top line.
        const int y = c.staff == 0 ? StaffTop(view, 0) + p : StaffTop(view, 1);
        const QPoint from(ColumnX(view, c.staff, 0, c.fromColumn), y);
        const QPoint to(ColumnX(view, c.staff, c.toMeasure, c.toColumn), y);
        Press(view, from);
        if (c.held)
            view->OnTimer(CVelmaroView::TIMER_PRESS_HOLD);
        Move(view, (from + to) / 2);
        Move(view, to);
        Release(view, to);
        const CBar& bar = section.BarAt(c.staff, 0, 0);
        if (c.column == -1) {
            EXPECT_EQ(bar.GetSpanCount(), 0);
            EXPECT_EQ(view->UndoRing.Index, index);
            EXPECT_EQ(SnapshotCount(view), snapshots);
            continue;
        }
        ASSERT_EQ(bar.GetSpanCount(), 1);
        EXPECT_EQ(bar.SpanAt(0).kind, c.kind);
        EXPECT_EQ(bar.SpanAt(0).StartColumn(), c.column);
        EXPECT_EQ(bar.SpanAt(0).ColumnCount(), c.count);
        EXPECT_EQ(SnapshotCount(view), snapshots + 1);
        EXPECT_TRUE(Doc().IsModified());
    }
}

// A tuplet drawn into, or erased from, a bar of beamed tablature whose chords after the first are
// written without a sign: they take the sign before them, so that the beams reach them too.
TEST_F(MouseDrags, ATupletOnBeamedTablatureGivesEveryChordItsSign)
{
    namespace NF = NoteFlags;
    for (const bool erase : {false, true}) {
        SCOPED_TRACE(erase ? "erased" : "drawn");
        auto piece = MakeSection(u"T", 2, QStringLiteral("Galliard"));
        piece->tabFormat = TabFormat::French;
        piece->tabStyle = 1;
        SetTab(piece->BarAt(0, 0, 0), {"4a.....", "-b.....", "-c.....", "-d....."});
        SetMeter(*piece, 0, kMeterC);
        if (erase)
            piece->BarAt(0, 0, 0).AddSpan(0, 2, 2, 0, SpanKind::Tuplet, TabFormat::French, 0, 0, 0, 0);
        CVelmaroView* view = OpenMusic(std::move(piece));
        view->AutoRebeam = 1;
        const CBar& bar = Doc().GetSection(0).BarAt(0, 0, 0);
        const QPoint first(ColumnX(view, 0, 0, 0), StaffTop(view, 0));
        if (erase) {
            Box(view).spanKind = SpanKind::Eraser;
            Paint(view);
            ASSERT_GE(bar.GetSpanScreenCount(), 1);
            Click(view, bar.GetSpanScreen(0).handle);
        } else {
            Box(view).spanKind = SpanKind::Tuplet;
            const QPoint third(ColumnX(view, 0, 0, 2), StaffTop(view, 0));
            Press(view, first);
            view->OnTimer(CVelmaroView::TIMER_PRESS_HOLD);
            Move(view, third);
            Release(view, third);
        }
        ASSERT_EQ(bar.GetSpanCount(), erase ? 0 : 1);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(bar.GetColumn(k)->RhythmSign(), 4) << "column " << k;
        if (!erase)
            continue;
        const quint32 beams[] = {NF::BeamStart, NF::BeamEnd, NF::BeamStart, NF::BeamEnd};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(bar.GetNoteFlags(k, 0) & NF::BeamMask, beams[k]) << "the eighths in pairs, column " << k;
    }
}

// A mark dragged to a new place is stored there, whether the pointer went onto the mark when the
// drag began or stayed where it was pressed.
TEST_F(MouseDrags, AFingeringMarkMovesWithOrWithoutThePointer)
{
    QPoint stored[2];
    for (const bool follows : {true, false}) {
        SCOPED_TRACE(follows ? "the pointer follows" : "the pointer stays");
        const FingeredPress press = PressFingeredNote(follows, 0x40, QPoint(5, -5), 0x80);
        // The user drags the pointer a few pixels from where it is.
        ReleaseAtPixel(press.view, (follows ? press.onMark : press.pressed) + QPoint(9, -7));
        EXPECT_EQ(press.view->MouseDrag.DragMode, 0);
        const auto [fingering, place] = StoredFingering();
        EXPECT_EQ(fingering, 0x80u);
        stored[follows ? 0 : 1] = place;
    }
    EXPECT_EQ(stored[0], stored[1]);
    EXPECT_NE(stored[0], QPoint(5, -5));
}

// A plain click with another finger armed changes the fingering and leaves the mark where it was,
// wherever the release comes from: on the mark where the pointer was put, or where the button
// went down (the pointer stayed, or the release was on its way before it moved).
TEST_F(MouseDrags, APlainClickChangesAFingeringAndKeepsItsPlace)
{
    struct Case {
        const char* what;
        bool follows;
        bool releasedOnMark;
    };
    const Case cases[] = {
        {"the pointer followed", true, true},
        {"the release came before the pointer followed", true, false},
        {"the pointer stayed", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FingeredPress press = PressFingeredNote(c.follows, 0x20, QPoint(12, -4), 0x40);
        ReleaseAtPixel(press.view, c.releasedOnMark ? press.onMark : press.pressed);
        EXPECT_EQ(StoredFingering(), std::pair(0x40u, QPoint(12, -4)));
        EXPECT_TRUE(Doc().IsModified());
    }
}

// Esc ends the drawing of a span: the rubber band goes and the release adds nothing.
TEST_F(MouseDrags, EscEndsTheDrawingOfASpan)
{
    CVelmaroView* view = OpenMusic(TabOverVoice());
    Box(view).spanKind = SpanKind::Slur;
    const QPoint from(ColumnX(view, 1, 0, 0), StaffTop(view, 1));
    const QPoint to(ColumnX(view, 1, 0, 2), StaffTop(view, 1));
    Press(view, from);
    view->OnTimer(CVelmaroView::TIMER_PRESS_HOLD);
    Move(view, to);
    EXPECT_NE(view->MouseDrag.SpanDragRect, DcRect());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &escape);
    EXPECT_EQ(view->MouseDrag.SpanDragActive, 0);
    EXPECT_EQ(view->MouseDrag.SpanDragRect, DcRect());
    Release(view, to);
    EXPECT_EQ(Doc().GetSection(0).BarAt(1, 0, 0).GetSpanCount(), 0);
    EXPECT_EQ(SnapshotCount(view), 0);
}
