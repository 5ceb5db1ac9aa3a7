/*
 * Draws one measure into a recording device, gathers the boxes of the texts and lines recorded
 * there, and lifts a footnote mark until its own box meets none of them. Positions come in and go
 * out as tenths of a millimetre relative to the bar, while the search itself runs in device units,
 * with the scale the drawing reports for the bar's footnotes. The listing function runs this
 * search on the marks of the shown staves and keeps those that come back unmoved. The raising
 * function later takes such a list, shifts its staff numbers and stores the new heights. The list
 * holds indices rather than pointers, so it can be applied to another section.
 */
#include "view/drawing/FootnotePlacement.h"

#include "dialogs/measure-attributes/CBarAttrPage5.h"
#include "model/bars/Bar.h"
#include "model/sections/Piece.h"
#include "platform/gui/device-context/InkBoxes.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "platform/gui/fonts/DrawingFont.h"
#include "render/bar-signs/BarTextDrawing.h"
#include "view/CVelmaroView.h"
#include "view/drawing/EditWindowDrawing.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The widest marks a footnote gets in practice: a two-digit number, or the widest letter.
constexpr int kWidestNumber = 88;
// Letters count from 1 for 'a', so 'w' gives 23.
constexpr int kWidestLetter = 'w' - 'a' + 1;
// The room left between a mark and the ink about it, in heights of the mark's glyphs.
constexpr double kClearance = 0.2;
} // namespace

QPoint ClearFootnotePlace(CVelmaroView& view, const CBar& bar, QPoint wanted, int maximumY, bool ofMarks)
{
    return ClearFootnotePlace(view, view.EditCaret.Staff, view.EditCaret.Measure, bar, wanted, maximumY, ofMarks);
}

QPoint ClearFootnotePlace(CVelmaroView& view, int staff, int measure, const CBar& bar, QPoint wanted, int maximumY,
                          bool ofMarks)
{
    if (!view.CurrentSection)
        return wanted;
    RecordingDeviceContext dc(DeviceInfo::Of(*view.viewport()));
    view.OnPrepareDC(dc);
    // From the measure before, so that the measure is laid out as within a line, not at its start.
    EditWindowDrawing drawing(view, dc, MeasureRange{std::max(measure - 1, 0), measure, staff, staff});
    // The frame has to be handed over before Draw: the drawing fills in its call when it comes to
    // this bar, and an empty call afterwards means the bar was not drawn.
    EditWindowDrawing::FootnoteFrame frame{&bar, {}};
    drawing.FindFootnoteFrame(frame);
    drawing.Draw();
    if (!frame.call || frame.call->scale.y <= 0)
        return wanted;
    const FootnoteMarkCall& call = *frame.call;

    const Font font(FootnoteMarkFont(call));
    // Measured with the widest text instead of the real one, so the place still holds when the
    // mark's number or letter changes.
    const QString widest = FootnoteMarkText(call.letters ? kWidestLetter : kWidestNumber, call.letters);
    const QRectF glyphs = QFontMetricsF(font.QtFont()).tightBoundingRect(font.Characters(widest));
    const double gap = glyphs.height() * kClearance;

    // Converted just as the drawing's call places them, because a recorded text counts as one of
    // the bar's own marks only if its position is exactly equal.
    std::vector<QPoint> marks;
    for (const BarFootnote& footnote : bar.Footnotes())
        marks.emplace_back(call.x + BarTextUnits(footnote.x, call.scale.x), call.y + BarTextUnits(footnote.y, call.scale.y));
    std::vector<QRectF> ink;
    for (const DrawnText& text : dc.Texts()) {
        const QRectF box = TextInkBox(text);
        const bool mark = std::find(marks.begin(), marks.end(), text.at) != marks.end();
        if (box.isEmpty() || (!ofMarks && mark))
            continue;
        // A glyph drawn touching the one before belongs to the same sign (a note with its stem and
        // dot, a tempo mark's note): a mark clears the whole sign, not only the glyph it meets.
        if (!ink.empty() && ink.back().adjusted(-gap, -gap, gap, gap).intersects(box))
            ink.back() |= box;
        else
            ink.push_back(box);
    }
    // The marks stand on the staff's top line.
    for (const DrawnLine& line : dc.Lines()) {
        if (line.from.y() != call.y || line.to.y() != call.y)
            ink.push_back(LineInkBox(line));
    }
    // Only the height is searched; x stays where it was wanted.
    const int x = call.x + BarTextUnits(wanted.x(), call.scale.x);
    const int highest = call.y + BarTextUnits(maximumY, call.scale.y);
    int baseline = call.y + BarTextUnits(wanted.y(), call.scale.y);
    // Glyph boxes grow downwards from the baseline, ink boxes upwards.
    const auto markAt = [&](int y) {
        // With glyphs from -10 to 0 and a gap of 2, a baseline of 50 gives a box from 48 to 62.
        return QRectF(QPointF(x + glyphs.left() - gap, y - glyphs.bottom() - gap),
                      QPointF(x + glyphs.right() + gap, y - glyphs.top() + gap));
    };
    // Raising the mark over one box can bring it into another that was already passed, so the
    // boxes are gone through again until a pass changes nothing. Each raise strictly increases the
    // baseline, so the loop ends, at the latest once the highest place is reached.
    for (bool raised = true; raised && baseline < highest;) {
        raised = false;
        for (const QRectF& box : ink) {
            if (box.intersects(markAt(baseline))) {
                // Here bottom() is the upper edge of the ink. With ink up to 55, a gap of 2 and
                // glyphs ending at 0, the baseline becomes 57 and the mark's box starts at 55,
                // which touches the ink without intersecting it.
                baseline = int(std::ceil(box.bottom() + gap + glyphs.bottom()));
                raised = true;
            }
        }
    }
    // An unmoved mark returns the very point that came in, with no rounding through device units;
    // StandsClear relies on this equality.
    if (baseline <= call.y + BarTextUnits(wanted.y(), call.scale.y))
        return wanted;
    return {wanted.x(), std::min(BarTextTenthsReaching(baseline - call.y, call.scale.y), maximumY)};
}

namespace {
// Clear means that the search leaves the mark where it is. The bar's own marks are left out, since
// this mark is drawn among them and would otherwise collide with itself. Needs a current section
// and a valid index.
bool StandsClear(CVelmaroView& view, const FootnoteMarkRef& mark)
{
    const CBar& bar = view.CurrentSection->BarAt(mark.staff, 0, mark.measure);
    const BarFootnote& note = bar.Footnotes().at(mark.index);
    const QPoint at(note.x, note.y);
    return ClearFootnotePlace(view, mark.staff, mark.measure, bar, at, CBarAttrPage5::kMaximumY, false) == at;
}
} // namespace

std::vector<FootnoteMarkRef> ClearFootnoteMarks(CVelmaroView& view)
{
    std::vector<FootnoteMarkRef> clear;
    if (!view.CurrentSection)
        return clear;
    const CPiece& section = *view.CurrentSection;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        if (!section.IsStaffVisible(staff))
            continue;
        for (int measure = 0; measure <= section.GetLastBarIndex(); ++measure) {
            const qsizetype notes = section.BarAt(staff, 0, measure).Footnotes().size();
            for (int index = 0; index < notes; ++index) {
                const FootnoteMarkRef mark{staff, measure, index};
                // Each test draws the mark's measure anew, so the cost grows with the number of
                // footnotes.
                if (StandsClear(view, mark))
                    clear.push_back(mark);
            }
        }
    }
    return clear;
}

void KeepFootnoteMarksClear(CVelmaroView& view, const std::vector<FootnoteMarkRef>& marks, int firstStaff)
{
    if (!view.CurrentSection)
        return;
    CPiece& section = *view.CurrentSection;
    for (FootnoteMarkRef mark : marks) {
        // Works on a copy, so the caller's list keeps its numbers. With firstStaff 2, a mark of
        // staff 3 becomes one of staff 1, and one of staff 1 becomes -1 and is skipped.
        mark.staff -= firstStaff;
        if (mark.staff < 0 || mark.staff > section.GetLastStaffIndex() || mark.measure > section.GetLastBarIndex())
            continue;
        CBar& bar = section.BarAt(mark.staff, 0, mark.measure);
        if (mark.index >= bar.Footnotes().size())
            continue;
        BarFootnote& note = bar.Footnotes()[mark.index];
        // Only the height is written, straight into the bar; no undo state is saved and the
        // document is not marked as modified here.
        note.y = qint16(
            ClearFootnotePlace(view, mark.staff, mark.measure, bar, {note.x, note.y}, CBarAttrPage5::kMaximumY, false).y());
    }
}
