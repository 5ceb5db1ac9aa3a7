// The end of a section on the page: the rule under the last system of German tablature and the
// editorial notes of the section, printed after its last system unless they go to the foot of
// their pages.
#include "pages/content/SystemPageContent.h"

#include "model/sections/Piece.h"
#include "model/tablature/TabFormat.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/EditorialNotes.h"
#include "pages/engine/SectionLayout.h"
#include "render/tablature/GermanTabLayout.h"

namespace {
// The rule under German tablature: this many tablature pitches wide, and this many under the last
// staff's rows of letters and its bar lines.
constexpr double kGermanRulePen = 0.12;
constexpr double kGermanRuleClearance = 0.5;
} // namespace

void SystemPageContent::EndSection(PageWalk& walk, const SectionEndCall& call)
{
    GermanEndLine(walk, call);
    EditorialNotes(walk, call);
}

void SystemPageContent::GermanEndLine(PageWalk& walk, const SectionEndCall& call)
{
    const SectionLayout& layout = *call.layout;
    if (!walk.IsDrawnPage() || !TabFormat::IsGerman(call.section->tabFormat) || layout.shown.empty()
        || !layout.shown.back().tablature || layout.staffNotation || call.section->GetLastBarIndex() < 0)
        return;
    const ShownStaff& last = layout.shown.back();
    // The area's top is under the last staff and what that staff draws below.
    const int top = walk.Area().top + layout.extraBottom + last.Height();
    const int y = top + GermanTabLayout::BarLineReach(last.pitch) + int(kGermanRuleClearance * layout.tabPitch);
    DeviceContext& dc = walk.Dc();
    const ScopedPen pen(dc, Pen::Simple(PenStyle::Solid, int(kGermanRulePen * -layout.tabPitch),
                                        m_screen ? m_screen->colours.symbol : kBlack));
    dc.MoveTo(walk.Area().left, y);
    dc.LineTo(walk.Area().right, y);
}

void SystemPageContent::EditorialNotes(PageWalk& walk, const SectionEndCall& call)
{
    QStringList& notes = walk.Notes();
    if (notes.isEmpty())
        return;
    const CVelmaroDoc& doc = walk.Document();
    const bool atEnd = doc.editorialNotesAtEnd != 0;
    const EditorialNoteStyle style = EditorialNoteStyle::Of(doc);
    DcRect& area = walk.Area();
    area.top -= walk.Gap();

    // Notes printed at the feet of their pages that do not fit under the last system go to the foot
    // of this page, unless nothing follows: the document's last page prints them at its foot.
    const bool fits = area.top - int(notes.size()) * style.lineHeight - walk.FootReserve() >= walk.BottomLimit();
    if (!fits && !atEnd && !call.documentEnds && !walk.BreakPage({false, true, StretchRule::WhenFilled}))
        return;
    if (notes.isEmpty() || (!atEnd && call.lastSection))
        return;

    for (qsizetype i = 0; i < notes.size(); ++i) {
        const QStringList lines = EditorialNoteLines(notes[i]);
        for (qsizetype j = 0; j < lines.size(); ++j) {
            if (area.top - walk.FootReserve() < walk.BottomLimit()) {
                // Notes per page: what is left goes to the foot of this page, and is done with.
                if (!atEnd) {
                    notes.erase(notes.begin(), notes.begin() + i);
                    notes[0] = lines.mid(j).join(QStringLiteral("\r\n"));
                }
                if (!walk.BreakPage({false, true, StretchRule::WhenFilled}) || !atEnd)
                    return;
                area.top -= style.lineHeight;
            }
            if (walk.IsDrawnPage()) {
                DeviceContext& dc = walk.Dc();
                const ScopedFont font(dc, style.font);
                const ScopedTextAlign align(dc, TextAlign::Baseline | TextAlign::Left);
                const ScopedTextColor colour(dc, m_screen ? m_screen->colours.symbol : kBlack);
                dc.TextOut(area.left + (j > 0 ? style.indent : 0), area.top, lines[j]);
            }
            area.top -= style.lineHeight;
        }
    }
    notes.clear();
}
