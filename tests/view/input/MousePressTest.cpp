// What a press of the left button does besides placing the caret: the note signs the Note
// Attributes box arms, the span eraser, and the timers that start the drags.
#include "view/MouseFixture.h"

#include "model/bars/NoteFlags.h"

using namespace edit_fixtures;
namespace NF = NoteFlags;

namespace {
// A voice of two layers, the second of hidden rests, with a tuplet over its first three eighths
// and a slur over the two quarters after them, copied into the hidden layer.
std::unique_ptr<CPiece> VoiceWithSpans()
{
    auto piece = MakeSection(u"M", 2, QStringLiteral("Canzona"));
    for (int i = 0; i < 2; ++i)
        SetStaff(piece->BarAt(0, 0, i), kTreble,
                 {N('4', 2), N('4', 3), N('4', 4), N('3', 5), N('3', 4), N('4', 3), N('4', 4)});
    piece->SelectStaff(0);
    piece->AddLayer();
    piece->Staff(0).currentLayer = 0;
    piece->BarAt(0, 0, 0).AddSpan(0, 2, 2, 0, SpanKind::Tuplet, 1, 0, 0, 0, 0);
    for (int layer = 0; layer < 2; ++layer)
        piece->BarAt(0, layer, 0).AddSpan(3, 5, 1, 0, SpanKind::Slur, 1, 0, 0, 0, 0);
    SetMeter(*piece, 0, kMeterC);
    return piece;
}
} // namespace

struct MousePress : MouseFixture {
    CVelmaroView* OpenTabOverVoice()
    {
        std::vector<std::unique_ptr<CPiece>> pieces;
        pieces.push_back(TabOverVoice());
        return OpenPainted(LaidOutDocument(std::move(pieces)));
    }
    // The flag word of a tablature note on a screen line of a column of bar 0.
    quint32 TabFlags(int column, int line)
    {
        CBar& bar = Doc().GetSection(0).BarAt(0, 0, 0);
        bar.SetCurrentColumn(column);
        quint8 character = 0;
        quint32 flags = 0;
        bar.ReadTabNote(line, character, flags, TabFormat::French);
        return flags;
    }
};

// The right-hand signs replace each other; 0x200 clears the signs and the marks. Each takes one
// undo step and marks the document.
TEST_F(MousePress, TablatureSignsAtTheClick)
{
    CVelmaroView* view = OpenTabOverVoice();
    FakeNoteBox& box = Box(view);
    CBar& bar = Doc().GetSection(0).BarAt(0, 0, 0);
    bar.SetCurrentColumn(0);
    ASSERT_TRUE(bar.PutNote(2, -1, TabFlags(0, 2) | 0x40, TabFormat::French));
    const QPoint note(ColumnX(view, 0, 0, 0), StaffTop(view, 0));
    struct Step {
        quint32 code;
        quint32 signs;
    };
    const Step steps[] = {{2, 0x40 | 2}, {4, 0x40 | 4}, {0x10, 0x40 | 0x10}, {8, 0x40 | 8}, {0x200, 0}};
    int snapshots = SnapshotCount(view);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.code);
        box.noteCode = step.code;
        Click(view, note);
        EXPECT_EQ(TabFlags(0, 2) & 0x1FE, step.signs);
        EXPECT_EQ(SnapshotCount(view), ++snapshots);
    }
    EXPECT_TRUE(Doc().IsModified());

    // No note on the line (the second course), or the rhythm line: nothing, and no undo step.
    box.noteCode = 2;
    Click(view, QPoint(ColumnX(view, 0, 0, 0), StaffTop(view, 0) + view->TabLinePitch));
    EXPECT_EQ(view->EditCaret.Line, 3);
    Click(view, QPoint(ColumnX(view, 0, 0, 0), StaffTop(view, 0) - view->TabLinePitch));
    EXPECT_EQ(view->EditCaret.Line, 0);
    EXPECT_EQ(SnapshotCount(view), snapshots);
}

// 0x200 clears both fingerings of a staff note, found in another layer when the caret's has none.
TEST_F(MousePress, StaffFingeringsAreCleared)
{
    std::vector<std::unique_ptr<CPiece>> pieces;
    pieces.push_back(VoiceWithSpans());
    CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)));
    CPiece& section = Doc().GetSection(0);
    CBar& bar = section.BarAt(0, 0, 0);
    bar.SetCurrentColumn(1);
    quint8 sign = 0;
    quint32 flags = 0;
    const int step = bar.GetStaffNote(0, sign, flags, kTreble);
    ASSERT_TRUE(bar.PutNote(step, -1, flags | 0x2000000 | 0x10000000, kTreble));
    // The caret's layer is the hidden one: the note is found in layer 0.
    section.Staff(0).currentLayer = 1;
    Paint(view);
    Box(view).noteCode = 0x200;
    Click(view, QPoint(ColumnX(view, 0, 0, 1), StaffTop(view, 0) - step * std::abs(view->StaffLinePitch) / 2));
    ASSERT_EQ(view->EditCaret.Line, step);
    bar.SetCurrentColumn(1);
    bar.GetStaffNote(0, sign, flags, kTreble);
    EXPECT_EQ(flags & (NF::FirstFingeringMask | NF::SecondFingeringMask), 0u);
    EXPECT_EQ(SnapshotCount(view), 1);
}

// The eraser takes a span and its copies in the hidden layers; a tuplet's bar is beamed again.
// A press that hits no span changes nothing and leaves no undo step.
TEST_F(MousePress, TheEraserTakesSpansAndTheirCopies)
{
    std::vector<std::unique_ptr<CPiece>> pieces;
    pieces.push_back(VoiceWithSpans());
    CVelmaroView* view = OpenPainted(LaidOutDocument(std::move(pieces)));
    CPiece& section = Doc().GetSection(0);
    Box(view).spanKind = SpanKind::Eraser;
    Paint(view);
    CBar& bar = section.BarAt(0, 0, 0);
    ASSERT_EQ(bar.GetSpanCount(), 2);
    ASSERT_GE(bar.GetSpanScreenCount(), 2);

    Click(view, QPoint(ColumnX(view, 0, 1, 3), StaffTop(view, 0) + 4 * std::abs(view->StaffLinePitch)));
    EXPECT_EQ(SnapshotCount(view), 0);
    EXPECT_FALSE(Doc().IsModified());

    const auto spanOfKind = [&](int kind) {
        for (int i = 0; i < bar.GetSpanCount(); ++i) {
            if (bar.SpanAt(i).kind == kind)
                return i;
        }
        return -1;
    };
    Click(view, bar.GetSpanScreen(spanOfKind(SpanKind::Slur)).handle);
    EXPECT_EQ(spanOfKind(SpanKind::Slur), -1);
    EXPECT_EQ(bar.GetSpanCount(), 1);
    EXPECT_EQ(section.BarAt(0, 1, 0).GetSpanCount(), 0);
    EXPECT_EQ(SnapshotCount(view), 1);
    EXPECT_TRUE(Doc().IsModified());

    // The tuplet at the first column: its eighths are beamed by the meter's beat once it goes, and
    // the caret, stepping back a column, stays on the first.
    Paint(view);
    Click(view, bar.GetSpanScreen(spanOfKind(SpanKind::Tuplet)).handle);
    EXPECT_EQ(bar.GetSpanCount(), 0);
    EXPECT_EQ(bar.GetNoteFlags(0, 0) & NF::BeamMask, NF::BeamStart);
    EXPECT_EQ(view->EditCaret.Column, 0);
    EXPECT_EQ(SnapshotCount(view), 2);
}

// Pressing on a note arms the drag of its column; an armed span kind arms its drawing instead.
TEST_F(MousePress, APressArmsTheDragTimers)
{
    CVelmaroView* view = OpenTabOverVoice();
    const QPoint note(ColumnX(view, 0, 1, 0), StaffTop(view, 0));
    Press(view, note);
    Release(view, note);
    Press(view, note);
    view->OnTimer(CVelmaroView::TIMER_DRAG_HOVER);
    EXPECT_EQ(view->MouseDrag.ColumnDragActive, 1);
    EXPECT_EQ(view->MouseDrag.DragMode, 2);
    Release(view, note);
    EXPECT_EQ(view->MouseDrag.ColumnDragActive, 0);
    EXPECT_EQ(view->MouseDrag.DragMode, 0);

    Box(view).spanKind = SpanKind::Slur;
    Press(view, note);
    EXPECT_EQ(view->MouseDrag.SpanDragActive, 0);
    view->OnTimer(CVelmaroView::TIMER_PRESS_HOLD);
    EXPECT_EQ(view->MouseDrag.SpanDragActive, 1);
    Release(view, note);
    EXPECT_EQ(view->MouseDrag.SpanDragActive, 0);
}
