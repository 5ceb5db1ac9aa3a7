/*
 * Draws what surrounds the music on a page: the page number, the footnote line and the editorial
 * notes gathered for the page. Draw decides which of them apply; the number and footnote need a
 * drawn page, while the notes are also stacked on an undrawn one because their height moves the
 * bottom of the call's line rectangle. Coordinates grow upwards, so adding to the page's bottom
 * moves text up. Draw checks that the line rectangle exists before calling the helpers, which
 * dereference it unchecked.
 */
#include "pages/content/PageFurniture.h"

#include "model/document/VelmaroDoc.h"
#include "pages/engine/EditorialNotes.h"
#include "pages/engine/PageContent.h"
#include "pages/engine/PageNumbers.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"

#include <algorithm>

namespace {
// Page-number positions: left, centred; any other value is right.
constexpr int kNumberLeft = -1;
constexpr int kNumberCentred = 0;
// The notes' block begins a line over this above the page's bottom.
constexpr double kNotesFootDivisor = 1.5;
// The rule over the notes: its length, and its height above the first note's baseline in lines.
constexpr int kNoteRuleLength = 600;
constexpr double kNoteRuleRaise = 1.1;

struct Placed {
    int x = 0;
    int align = TextAlign::Left;
};

// At the line's left edge, or at its right edge, right-aligned.
Placed AtSide(const DcRect& line, bool left)
{
    return left ? Placed{line.left, TextAlign::Left} : Placed{line.right, TextAlign::Right};
}

// The furniture's sizes in page units, and its fonts: the document's font at such a size.
int SizeUnits(int points) { return PageUnits::PointsToUnits(PageUnits::BoundedPoints(points)); }

Font DocumentFontAt(const DocumentFont& font, int points) { return Font(FontDescription(font, -SizeUnits(points))); }
} // namespace

// With mirrored margins page 4 swaps its sides and page 3 does not.
bool PageFurniture::EvenMirroredPage(const PageFurnitureCall& call) const
{
    return m_doc.mirroredMargins && call.page % 2 == 0;
}

void PageFurniture::Draw(DeviceContext& dc, PageFurnitureCall& call) const
{
    const bool drawn = !call.notDrawn && call.lineRect;
    if (drawn && m_doc.firstPageNumber != 0 && !call.hidePageNumber)
        DrawPageNumber(dc, call);
    if (drawn)
        DrawFootnote(dc, call);
    // The notes are emptied once placed, so the same list can collect the next page's. When they
    // are held for the end, or there is no line rectangle, they stay in the list.
    if (!call.notesAtEnd && call.notes && call.lineRect) {
        DrawNotes(dc, call);
        call.notes->clear();
    }
}

void PageFurniture::DrawPageNumber(DeviceContext& dc, const PageFurnitureCall& call) const
{
    const QString number = PrintedPageNumber(m_doc, call.page, call.frontMatter, call.frontOffset, call.prefaceOffset);
    const DcRect& line = *call.lineRect;
    Placed at;
    if (m_doc.pageNumberPosition == kNumberCentred)
        at = {(line.left + line.right) / 2, TextAlign::Center};
    else
        at = AtSide(line, (m_doc.pageNumberPosition == kNumberLeft) != EvenMirroredPage(call));
    // At the foot the baseline stands one number size above the page's bottom; at the top it lies
    // on the page's top edge.
    const int y = m_doc.pageNumberOnTop ? call.pageRect.top
                                        : call.pageRect.bottom + SizeUnits(m_doc.pageNumberSize);
    const ScopedFont font(dc, DocumentFontAt(m_doc.composerFont, m_doc.pageNumberSize));
    const ScopedTextAlign align(dc, at.align | TextAlign::Baseline);
    dc.TextOut(at.x, y, PageNumberText(m_doc.pageNumberString, number));
}

void PageFurniture::DrawFootnote(DeviceContext& dc, const PageFurnitureCall& call) const
{
    if (m_doc.footnoteText.isEmpty() || (m_doc.footnoteFirstPageOnly && call.page != call.firstSectionPage))
        return;
    const Placed at = AtSide(*call.lineRect, (m_doc.footnoteLeft != 0) != EvenMirroredPage(call));
    const ScopedFont font(dc, DocumentFontAt(m_doc.composerFont, m_doc.notesFontSize));
    const ScopedTextAlign align(dc, at.align | TextAlign::Baseline);
    dc.TextOut(at.x, call.pageRect.bottom + SizeUnits(m_doc.notesFontSize), m_doc.footnoteText);
}

void PageFurniture::DrawNotes(DeviceContext& dc, PageFurnitureCall& call) const
{
    const QStringList& notes = *call.notes;
    const bool drawn = !call.notDrawn;
    const EditorialNoteStyle style = EditorialNoteStyle::Of(m_doc);
    const int notesSize = SizeUnits(m_doc.notesFontSize);
    const int numberSize = SizeUnits(m_doc.pageNumberSize);
    const int lineHeight = style.lineHeight;
    const bool numberAtFoot = m_doc.firstPageNumber != 0 && !m_doc.pageNumberOnTop;
    // Above the page number and the footnote at the foot.
    int raise = 0;
    // The number and the footnote share the strip at the foot, so the notes clear the larger of
    // the two and not their sum: sizes of 100 and 120 give 120.
    if (m_doc.footnoteText.isEmpty())
        raise = numberAtFoot ? numberSize : 0;
    else
        raise = numberAtFoot ? std::max(notesSize, numberSize) : notesSize;
    const int foot = call.pageRect.bottom + int(lineHeight / kNotesFootDivisor);

    const ScopedFont selected(dc, style.font);
    const ScopedTextAlign align(dc, TextAlign::Left | TextAlign::Baseline);
    const int left = call.lineRect->left;
    // From the last note up, each note's lines from its last up.
    for (qsizetype n = notes.size(); n-- > 0;) {
        const QStringList parts = EditorialNoteLines(notes[n]);
        // Stacking upwards needs no total height beforehand. With a first note of two lines and a
        // second of one, the second lands at foot plus one line height, then the first note's last
        // line at two and its opening line at three. Lines after a note's opening one are
        // indented.
        for (qsizetype i = parts.size(); i-- > 0;) {
            raise += lineHeight;
            if (drawn)
                dc.TextOut(i == 0 ? left : left + style.indent, foot + raise, parts[i]);
        }
    }
    // Without notes the line rectangle keeps its bottom, even though space for the number or
    // footnote was counted in raise.
    if (notes.isEmpty())
        return;
    if (drawn) {
        const ScopedPen pen(dc, Pen::Black());
        const int y = foot + raise + int(kNoteRuleRaise * lineHeight);
        dc.MoveTo(left, y);
        dc.LineTo(left + kNoteRuleLength, y);
    }
    // Set whether or not the page is drawn, so a counting pass gets the same bottom as a drawing
    // one. With raise at 450 and a line height of 150 it lies 525 above the page's bottom.
    call.lineRect->bottom = call.pageRect.bottom + raise + lineHeight / 2;
}
