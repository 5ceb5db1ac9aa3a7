/*
 * Carries one pass from page to page, keeping the current page's rectangle, counts, notes and
 * offsets in m_state. BreakPage closes a page (furniture, then stretch) and OpenPage resets the
 * state for the next. The measuring pass stores a stretch factor per page in the engine and Gap
 * applies it in the other passes, so measuring has to come first. A drawing pass walks through the
 * earlier pages too, but clips and records lines only on the wanted one and stops when it would
 * move past it.
 */
#include "pages/engine/PageWalk.h"

#include "model/document/VelmaroDoc.h"
#include "pages/engine/EditorialNotes.h"
#include "pages/engine/PageContent.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PageLineTable.h"
#include "pages/engine/PageStretch.h"
#include "pages/engine/PrintInfo.h"
#include "render/layout/MeasureFormatter.h"
#include "render/layout/StaffRoom.h"

#include <algorithm>
#include <cstdlib>

namespace {
// A drawn page is clipped to its lines widened by this much on either side.
constexpr int kClipMargin = 15;
// Tablature pitches kept free above a system.
using StaffRoom::kRhythmRoomPitches;
constexpr double kPercent = 100.0;
// The notes at a page's foot take a line more than theirs for their rule, and one for the room
// below it.
constexpr qsizetype kNotesRuleLines = 2;
} // namespace

PageWalk::PageWalk(PageEngine& engine, DeviceContext& dc, const PrintInfo& info, PagePass pass, PageLineTable* table)
    : m_engine(engine), m_dc(dc), m_info(info), m_pass(pass), m_table(table)
{
}

const CVelmaroDoc& PageWalk::Document() const { return m_engine.m_doc; }

const PageGeometry& PageWalk::Geometry() const { return m_engine.m_geometry; }

bool PageWalk::IsDrawnPage() const { return m_pass == PagePass::Draw && m_state.page == m_info.currentPage; }

int PageWalk::FootReserve() const { return m_engine.m_footReserve; }

int PageWalk::ContentTop() const { return Geometry().page.top - m_engine.m_headReserve; }

int PageWalk::BottomLimit() const { return Geometry().page.bottom + 2 * FootReserve(); }

// `moreLines` comes on top of the stored notes: two one-line notes and 3 more take 2 + 3 + 2 = 7
// line heights.
int PageWalk::NotesRoom(qsizetype moreLines) const
{
    if ((m_state.notes.isEmpty() && moreLines == 0) || Document().editorialNotesAtEnd)
        return 0;
    qsizetype lines = kNotesRuleLines + moreLines;
    for (const QString& note : m_state.notes)
        lines += EditorialNoteLines(note).size();
    return int(lines) * EditorialNoteStyle::Of(Document()).lineHeight;
}

int PageWalk::SystemsPerPage() const { return std::clamp(Document().systemsPerPage, 0, PageEngine::kMaxSystemsPerPage); }

int PageWalk::Gap() const
{
    const int gap = m_layout ? m_layout->systemGap : 0;
    // Measuring keeps the natural gap, because the factor is worked out from it. Later a gap of
    // 200 with a factor of 1.25 becomes 250.
    if (m_pass == PagePass::Measure || (SystemsPerPage() == 0 && !Document().equalSpacing))
        return gap;
    return int(m_engine.StretchFactor(m_state.page) * gap);
}

int PageWalk::SystemStart() const { return m_engine.SystemStart(*this); }

void PageWalk::Reformat(CPiece& section, int first, int last, double spacingUnit)
{
    if (m_pass == PagePass::Measure && first <= last)
        MeasureFormatter(section, Document(), m_dc, m_engine.FormatMetrics(section, std::max(int(spacingUnit), 1))).Format(first, last);
}

void PageWalk::LowerFrontOffset()
{
    if (Counting())
        --m_state.frontOffset;
}

void PageWalk::LowerPrefaceOffset()
{
    if (Counting())
        --m_state.prefaceOffset;
}

bool PageWalk::Recording() const { return m_table && m_info.preview && IsDrawnPage(); }

PageLine* PageWalk::NewRecord()
{
    if (!Recording())
        return nullptr;
    PageLine& line = m_table->Line(m_table->LineCount++);
    // The table may hand back a record used before, so it is emptied first.
    line = PageLine();
    return &line;
}

void PageWalk::OpenPage(int page)
{
    const CVelmaroDoc& doc = Document();
    m_state.page = page;
    m_state.systemsOnPage = 0;
    m_state.linesOnPage = 0;
    m_state.placedOnPage = false;
    const DcRect edges = Geometry().EdgesOf(page, doc.mirroredMargins != 0);
    m_state.rect = {edges.left, ContentTop(), edges.right, Geometry().page.bottom + FootReserve()};
    // Needs the page number set above: both the test and the clip rectangle depend on it.
    if (IsDrawnPage())
        ClipPage();
}

void PageWalk::ClipPage()
{
    // Lines are clipped at their sides only: headings, page numbers and notes stand above and
    // below them.
    const DcRect edges = Geometry().EdgesOf(m_state.page, Document().mirroredMargins != 0);
    // A page from 0 down to -1000 gives 1001 here, and so a clip from 1001 to -2001.
    const int height = Geometry().Height() + 1;
    // Intersecting can only narrow a clip, so the earlier one is dropped first.
    m_dc.SelectClipRgn(std::nullopt);
    m_dc.IntersectClipRect(edges.left - kClipMargin, Geometry().page.top + height, edges.right + kClipMargin,
                           Geometry().page.bottom - height);
    if (m_table) {
        m_table->DrawingRect = {edges.left, ContentTop(), edges.right, BottomLimit()};
    }
}

void PageWalk::ComputeStretch(StretchRule rule)
{
    const CVelmaroDoc& doc = Document();
    const int systems = m_state.systemsOnPage;
    const int perPage = SystemsPerPage();
    if (m_pass != PagePass::Measure || rule == StretchRule::None || systems < 2)
        return;
    const int free = m_state.rect.top - BottomLimit();
    // With pageBlankPercent 20 and a height of 1000, equal spacing counts the page as filled when
    // less than 200 is free.
    const bool filled = (perPage > 0 && systems >= perPage)
                        || (doc.equalSpacing && free < doc.pageBlankPercent / kPercent * Geometry().Height());
    if (rule == StretchRule::WhenFilled ? !filled : (perPage == 0 && !doc.equalSpacing))
        return;
    const int pitch = m_layout ? std::abs(m_layout->tabPitch) : 0;
    const int lastGap = m_layout ? m_layout->lastStaffGap : 0;
    const int gap = m_layout ? m_layout->systemGap : 0;
    // Room for the rhythm is taken off the free space and half the last staff gap given back. If
    // 300 remains, four systems 100 apart get (300 + 300) / 300 = 2.
    m_engine.SetStretch(m_state.page,
                        PageStretch::GapFactor(free - kRhythmRoomPitches * pitch + lastGap / 2, systems, gap));
}

void PageWalk::Furnish(bool frontMatter)
{
    PageFurnitureCall call;
    call.page = m_state.page;
    call.lineRect = &m_state.rect;
    call.notes = &m_state.notes;
    call.notesAtEnd = Document().editorialNotesAtEnd != 0;
    call.notDrawn = !IsDrawnPage();
    call.frontMatter = frontMatter;
    call.hidePageNumber = m_state.hidePageNumber;
    // A counting walk is still building its offsets, so it passes its own.
    call.frontOffset = Counting() ? m_state.frontOffset : m_engine.m_frontOffset;
    call.prefaceOffset = Counting() ? m_state.prefaceOffset : m_engine.m_prefaceOffset;
    call.pageRect = Geometry().page;
    call.firstSectionPage = m_engine.SectionFirstPage(0);
    m_furnishedPage = m_state.page;
    m_engine.m_content.DrawHeaderFooter(m_dc, m_info, call);
}

bool PageWalk::BreakPage(const PageBreak& how)
{
    if (m_stopped)
        return false;
    // Furnish reads hidePageNumber, and ComputeStretch the system count and rectangle, so both run
    // before these are reset.
    if (how.furniture)
        Furnish(how.frontMatter);
    m_state.hidePageNumber = false;
    ComputeStretch(how.stretch);
    if (!Document().editorialNotesAtEnd) {
        m_state.noteNumberingRestart = true;
        m_state.noteNumber = 1;
    }
    if (m_pass == PagePass::Draw && m_state.page + 1 > m_info.currentPage) {
        // The number still advances, so IsDrawnPage is false from here on, but the next page is
        // not opened.
        ++m_state.page;
        m_stopped = true;
        return false;
    }
    OpenPage(m_state.page + 1);
    return true;
}
