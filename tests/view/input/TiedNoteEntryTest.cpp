// A tie typed with '<' from the last note of a measure to the same flattened note opening the next:
// the window draws the tied note without a flat of its own, the tie ends at its head, and the next
// note of that pitch in the measure shows its flat again.
#include "KeyboardFixture.h"

#include "render/DrawnInk.h"
#include "render/staff-notation/StaffGlyphs.h"

#include <algorithm>
#include <functional>

namespace {
using namespace edit_fixtures;
namespace SG = StaffGlyphs;

constexpr int kStepB = 4;  // the middle line under the treble clef

struct TiedNoteEntry : KeyboardFixture {};

// Every text and glyph drawn, with where it stands.
std::vector<std::pair<QString, QPoint>> Placed(const RecordingDeviceContext& dc)
{
    std::vector<std::pair<QString, QPoint>> placed;
    for (const DrawnText& t : dc.Texts())
        placed.emplace_back(t.text, t.at);
    return placed;
}

std::vector<DrawnText> GlyphsOf(const RecordingDeviceContext& dc, int code)
{
    std::vector<DrawnText> found;
    for (const DrawnText& t : dc.Texts()) {
        if (t.text.size() == 1 && t.text.front().unicode() == code)
            found.push_back(t);
    }
    std::sort(found.begin(), found.end(), [](const DrawnText& a, const DrawnText& b) { return a.at.x() < b.at.x(); });
    return found;
}

TEST_F(TiedNoteEntry, ATypedTieOverTheBarLineEndsAtItsHeadAndTakesTheFlatOffTheTiedNote)
{
    auto piece = MakeSection(u"M", 2, QStringLiteral("Tied"));
    SetStaff(piece->BarAt(0, 0, 0), kTreble, {N('3', 2), N('3', kStepB, NoteFlags::Flat)});
    SetStaff(piece->BarAt(0, 0, 1), kTreble, {N('3', kStepB, NoteFlags::Flat), N('3', kStepB, NoteFlags::Flat)});
    // Round heads, each a glyph of its own.
    constexpr int style = 3;
    piece->mensStyle = style;
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    const int flat = SG::AccidentalGlyph(style, SG::Accidental::Flat);
    ASSERT_EQ(GlyphsOf(*Record(*view), flat).size(), 2u) << "the flat is in force in its measure";

    Caret(view, 0, 0, 1, kStepB);
    Type(view, QStringLiteral("<"));
    ASSERT_EQ(view->CurrentSection->BarAt(0, 0, 0).GetSpanCount(), 1);

    const auto dc = Record(*view);
    const std::vector<DrawnText> flats = GlyphsOf(*dc, flat);
    const std::vector<DrawnText> heads = GlyphsOf(*dc, SG::BlackHead(style));
    ASSERT_EQ(heads.size(), 4u);
    ASSERT_EQ(flats.size(), 2u) << "the tied note shows no flat, the note after it its own again";
    EXPECT_LT(TextBox(flats[0]).right(), TextBox(heads[1]).left());
    EXPECT_GT(TextBox(flats[1]).left(), TextBox(heads[2]).right());
    EXPECT_LT(TextBox(flats[1]).right(), TextBox(heads[3]).left());

    const std::vector<DcCall> curves = dc->CallsOf(DcOp::PolyBezier);
    ASSERT_EQ(curves.size(), 1u);
    const QPoint end(curves[0].args[6], curves[0].args[7]);
    const QRectF tied = TextBox(heads[2]);
    EXPECT_LE(end.x(), tied.left()) << "the tie stops before its head";
    EXPECT_GT(end.x(), tied.left() - tied.width() / 2) << "and ends at it";
}

// A flat typed where a tie from the measure before ends changes how that measure draws the tie, and
// a tie's first note deleted what the next measure shows: the window shows both measures as a fresh
// layout of the section does, on the screen it paints.
TEST_F(TiedNoteEntry, ANoteTypedOrDeletedAtATieShowsBothMeasuresAsLaidOutAgain)
{
    auto piece = MakeSection(u"M", 3, QStringLiteral("Tied"));
    SetStaff(piece->BarAt(0, 0, 0), kTreble, {N('3', 2), N('3', kStepB)});
    SetStaff(piece->BarAt(0, 0, 1), kTreble, {N('3', kStepB), N('3', kStepB - 2)});
    SetStaff(piece->BarAt(0, 0, 2), kTreble, {N('3', kStepB)});
    CVelmaroView* view = Open(LaidOutDocument(std::move(piece)));
    // The window's own layout of every measure, as the comparisons below make it.
    view->FormatMeasures(0, view->CurrentSection->GetLastBarIndex());
    Caret(view, 0, 0, 1, kStepB);
    Type(view, QStringLiteral("<"));
    ASSERT_EQ(view->CurrentSection->BarAt(0, 0, 0).GetSpanCount(), 1);
    view->viewport()->repaint();
    QCoreApplication::processEvents();

    // A flat typed on the tie's last note, and the tie's first note deleted.
    struct Step {
        const char* what;
        int measure;
        int column;
        std::function<void()> key;
    };
    const Step steps[] = {
        {"a flat typed", 1, 0, [&] { Type(view, QStringLiteral("f")); }},
        {"the first note deleted", 0, 1, [&] { Press(view, Qt::Key_Delete); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Caret(view, 0, step.measure, step.column, kStepB);
        const QByteArray before = Bytes(*view->CurrentSection);
        PaintRecorder paints(view->viewport());
        step.key();
        QCoreApplication::processEvents();
        ASSERT_NE(Bytes(*view->CurrentSection), before) << "the key changes the music";
        const auto typedDrawing = Record(*view);
        view->FormatMeasures(0, view->CurrentSection->GetLastBarIndex());
        const auto fresh = Record(*view);
        EXPECT_TRUE(Placed(*typedDrawing) == Placed(*fresh)) << "the glyphs as laid out";
        const std::vector<DcCall> curves = fresh->CallsOf(DcOp::PolyBezier);
        if (curves.empty())
            continue;
        EXPECT_EQ(typedDrawing->CallsOf(DcOp::PolyBezier).front().args, curves.front().args) << "the tie as laid out";
        const QPoint start = fresh->LPtoDP(QPoint(curves.front().args[0], curves.front().args[1]));
        EXPECT_TRUE(paints.painted.contains(start)) << "the tie's start is painted again";
    }
}

} // namespace
