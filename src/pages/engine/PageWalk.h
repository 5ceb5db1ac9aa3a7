// One walk of the page layout over the document: where it stands (page, position in the document,
// the free area of the page), and the page-close procedure that every part of the walk and every
// drawing call uses to end a page. The engine drives it; the drawing calls read it and break
// pages through it.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"

#include <QStringList>

#include <array>
#include <vector>

class CPiece;
class CVelmaroDoc;
class PageEngine;
struct PageGeometry;
struct PageLine;
struct PageLineTable;
struct PrintInfo;
struct SectionLayout;

// Drawing: only the print information's current page is drawn, and the walk stops after it.
// Counting: the whole document, nothing drawn; the page-start records are written. Measuring: the
// counting walk of re-pagination that first formats every section on the printer, fixes the line
// breaks and computes the pages' vertical stretch.
enum class PagePass { Draw, Count, Measure };

// When the measuring pass computes the vertical stretch of a page it closes: never; when the page
// holds its systems per page or, with equal spacing, is filled beyond the blank threshold; or
// whenever systems per page or equal spacing are set (the next system did not fit).
enum class StretchRule { None, WhenFilled, Always };

struct PageBreak {
    // The page is front matter (cover, contents, preface): a roman page number.
    bool frontMatter = false;
    // The page gets its page number, footnote and editorial notes.
    bool furniture = true;
    StretchRule stretch = StretchRule::None;
};

// A layer's span carry: the measure whose spans run on into the next line, or none.
constexpr int kNoSpanCarry = -1;
using SpanCarry = std::array<int, 4>;
constexpr SpanCarry kNoSpanCarries{kNoSpanCarry, kNoSpanCarry, kNoSpanCarry, kNoSpanCarry};

// Where the walk stands in the order of the document.
enum class WalkStage { Start, Cover, FrontContents, Preface, Section, Systems, SectionEnd, AfterSections, Postscript,
                       ClosingContents, Done };

struct WalkPosition {
    WalkStage stage = WalkStage::Start;
    int section = 0;
    // The next system's first measure and where in it the system begins (a cut measure).
    int bar = 0;
    float startPosition = 0.0f;
    bool firstSystem = true;
    bool operator==(const WalkPosition&) const = default;
};

// Everything a walk carries from one page to the next; a copy taken at a page's start lets a
// later walk begin there.
struct WalkState {
    WalkPosition at;
    int page = 1;
    // Systems (and texts at a section's end) placed on the page, as the stretch counts them.
    int systemsOnPage = 0;
    // Systems placed on the page: the index of the next line of the page.
    int linesOnPage = 0;
    // Something was placed on the page since it began.
    bool placedOnPage = false;
    // The free area: left and right of the lines, top the y where the next content goes, bottom
    // the page's bottom above the foot reserve.
    DcRect rect;
    // The bottom of the last staff of the last system placed.
    int lastStaffBottom = 0;
    bool noteNumberingRestart = false;
    bool hidePageNumber = false;
    // Counting passes: page-number offsets of the front matter and of the preface (negative).
    int frontOffset = 0;
    int prefaceOffset = 0;
    QStringList notes;
    int noteNumber = 1;
    // Per staff of the current section and per layer: the measure whose spans run on.
    std::vector<SpanCarry> spanCarry;
    // The distance the aligned grid moved y down below a section's opening text.
    int alignedDrop = 0;
};

class PageWalk {
public:
    DeviceContext& Dc() const { return m_dc; }
    // The engine the walk belongs to, with the records of its last passes.
    const PageEngine& Engine() const { return m_engine; }
    const PrintInfo& Info() const { return m_info; }
    const CVelmaroDoc& Document() const;
    PagePass Pass() const { return m_pass; }
    bool Counting() const { return m_pass != PagePass::Draw; }
    int Page() const { return m_state.page; }
    // A drawing pass on the print information's current page.
    bool IsDrawnPage() const;
    // A drawing pass went past its page: nothing more is laid out.
    bool Stopped() const { return m_stopped; }
    const PageGeometry& Geometry() const;
    // The free area of the page; its top is where the next content goes.
    DcRect& Area() { return m_state.rect; }
    // The lowest a system may reach: the page's bottom margin raised by twice the foot reserve,
    // the same in every pass so that each drawn page holds the systems counted.
    int BottomLimit() const;
    int FootReserve() const;
    // Where a page's content begins: the top margin, below the page number when it stands on top.
    int ContentTop() const;
    // The room at the page's foot that the editorial notes listed on it so far and `moreLines`
    // lines of notes still to come take, with their rule; none when the notes are printed at the
    // end.
    int NotesRoom(qsizetype moreLines = 0) const;
    // The gap between the systems of this page: the document's, times the page's stretch.
    int Gap() const;
    // Where the first system of the page stands: the top line of its first staff.
    int SystemStart() const;
    // The document's systems per page, 0 (not fixed) to 16.
    int SystemsPerPage() const;
    int SystemsOnPage() const { return m_state.systemsOnPage; }
    // A line that a drawing call places itself (a long measure wrapping) stands on the page.
    void AddLine()
    {
        ++m_state.systemsOnPage;
        ++m_state.linesOnPage;
    }
    QStringList& Notes() { return m_state.notes; }
    int& NoteNumber() { return m_state.noteNumber; }
    bool NoteNumberingRestart() const { return m_state.noteNumberingRestart; }
    void ClearNoteNumberingRestart() { m_state.noteNumberingRestart = false; }
    // Counting passes: one more front-matter page (contents) or preface page before the body.
    void LowerFrontOffset();
    void LowerPrefaceOffset();
    // A further record of the drawn page's table for a line that a drawing call places itself (a
    // long measure wrapping); none when the page's lines are not recorded.
    PageLine* NewRecord();
    // The measuring pass formats bars first..last of a section again with a system's spacing
    // unit before the system is drawn; other passes leave the widths as they are.
    void Reformat(CPiece& section, int first, int last, double spacingUnit);
    // Ends the page: its furniture, its stretch (measuring pass), the next page with its area at
    // the page's top. False when a drawing pass has passed its page and the walk stops.
    bool BreakPage(const PageBreak& how);

private:
    friend class PageEngine;
    PageWalk(PageEngine& engine, DeviceContext& dc, const PrintInfo& info, PagePass pass, PageLineTable* table);

    // Whether lines placed now are recorded in the table.
    bool Recording() const;
    // The area of page `page` from its top; a drawn page is clipped to it.
    void OpenPage(int page);
    void ClipPage();
    void ComputeStretch(StretchRule rule);
    // The page number, footnote and notes of the page the walk stands on.
    void Furnish(bool frontMatter);

    PageEngine& m_engine;
    DeviceContext& m_dc;
    const PrintInfo& m_info;
    PagePass m_pass;
    PageLineTable* m_table;
    WalkState m_state;
    bool m_stopped = false;
    // The last page that got its page number, footnote and notes.
    int m_furnishedPage = 0;
    // The section being laid out, or none.
    const SectionLayout* m_layout = nullptr;
};
