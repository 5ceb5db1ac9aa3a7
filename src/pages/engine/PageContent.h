// What the page layout hands out to be drawn or measured as it walks the document: each staff of
// each system, the end of a section, the rich-text blocks, the section headings, the tables of
// contents and the furniture of every finished page. The layout decides where things go and
// when a page ends; an implementation draws them on the walk's device context (only on the drawn
// page) and may run a block over further pages through PageWalk::BreakPage.
#pragma once

#include "pages/engine/PageWalk.h"
#include "pages/engine/SystemFilling.h"
#include "platform/gui/device-context/DeviceContext.h"

#include <QString>
#include <QStringList>

class CPiece;
struct PageLine;
struct PrintInfo;
struct SectionLayout;

// One shown staff of one system.
struct SystemStaffCall {
    CPiece* section = nullptr;
    int sectionIndex = 0;
    // The section's staff, made its current staff, and its place among the shown staves.
    int staff = 0;
    int slot = 0;
    // The system's first shown staff, and whether this is its last.
    int topStaff = 0;
    bool lastShown = false;
    // The system's measures, cut positions and spacing unit.
    SystemLine line;
    const SectionLayout* layout = nullptr;
    // Left and right: the line's extent; top: the staff's top line; bottom: the page's lower limit.
    // A long measure that wraps onto further lines moves it down (and the walk on with it).
    DcRect lineRect;
    // Per layer of the staff: the measure whose spans run on into the next line.
    SpanCarry* spanCarry = nullptr;
    // The system's record in the drawn page's table, when the page's lines are recorded: the
    // call fills its columns of this staff and, for the top staff, the measures' x.
    PageLine* record = nullptr;
    // The measuring pass: the line's measures are formatted again with its spacing unit first.
    bool reformat = false;
};

// The end of a section, after its last system: the decorations of that system and the editorial
// notes of the section (or of the page, when they go to the page's foot).
struct SectionEndCall {
    CPiece* section = nullptr;
    int sectionIndex = 0;
    bool lastSection = false;
    // Nothing follows the section on the pages (no text at its end, no blank pages after it, no
    // postscript, no closing table of contents): its page is the document's last.
    bool documentEnds = false;
    const SectionLayout* layout = nullptr;
};

// A rich text drawn from the walk's current y down, over as many pages as it needs.
struct TextBlockCall {
    QString text;
    // Its TextTarget and the chapter's or section's index.
    int target = 0;
    int index = 0;
    // Cover, contents or preface: pages it finishes are front matter (roman page numbers).
    bool frontMatter = false;
    // A page the block finishes gets its vertical stretch (the measuring pass).
    bool stretch = false;
};

enum class HeadingLine { Title = 0, Subtitle = 1, Composer = 2 };
enum class HeadingAlignment { Left = 1, Right = 2, Centre = 3 };

// One heading line of a section in its document font.
struct HeadingCall {
    CPiece* section = nullptr;
    HeadingLine line = HeadingLine::Title;
    QString text;
    // In: where the line goes (top, left, right). Out: the area the formatted text took.
    DcRect rect;
    bool measureOnly = false;
    HeadingAlignment alignment = HeadingAlignment::Centre;
    LogFont font;
    int points = 0;
    // The printer the pages are laid out for: a heading is laid out at its resolution, the same
    // on every surface.
    DeviceInfo printer;
};

// A table of contents: after the cover (front) or after the postscript (at the end).
struct ContentsCall {
    bool atEnd = false;
};

// The page number, page footnote and editorial notes of a finished page.
struct PageFurnitureCall {
    int page = 0;
    // The finished page's drawing rectangle; its bottom is rewritten.
    DcRect* lineRect = nullptr;
    // The page's editorial notes; emptied unless the notes are printed at the end.
    QStringList* notes = nullptr;
    bool notesAtEnd = false;
    // Not the drawn page, or a counting pass: nothing is drawn.
    bool notDrawn = true;
    // Cover, contents or preface: a roman page number.
    bool frontMatter = false;
    // A section's title page that hides its page number.
    bool hidePageNumber = false;
    // The page-number offsets of the front matter and the preface (negative): a counting pass's
    // so far, a drawing pass's as the last counting pass left them.
    int frontOffset = 0;
    int prefaceOffset = 0;
    // The page within the margins, and the page on which the first section begins.
    DcRect pageRect;
    int firstSectionPage = 0;
};

// The systems of the pages and the ends of their sections.
class SystemContent {
public:
    virtual ~SystemContent() = default;

    virtual void DrawSystem(PageWalk& walk, SystemStaffCall& call) = 0;
    // y stands at the bottom of the section's last staff; the walk goes on where the call leaves it.
    virtual void EndSection(PageWalk& walk, const SectionEndCall& call) = 0;
};

// Everything a page shows: its systems and its texts, headings, tables of contents and furniture.
class PageContent : public SystemContent {
public:
    // False for an empty text, which takes no room and no page. Otherwise the walk's area top is
    // where the text ended.
    virtual bool DrawRichTextBlock(PageWalk& walk, const TextBlockCall& call) = 0;
    // 0 for an empty heading; 1 with call.rect the area the heading's text took: from the left of
    // its lines to their right, down to its bottom.
    virtual int DrawHeadingText(DeviceContext& dc, HeadingCall& call) = 0;
    virtual void DrawTableOfContents(PageWalk& walk, const ContentsCall& call) = 0;
    virtual void DrawHeaderFooter(DeviceContext& dc, const PrintInfo& info, PageFurnitureCall& call) = 0;
};
