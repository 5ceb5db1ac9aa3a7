// Stands in for the page engine until the page layout is built: the document is laid out on the
// application's printer as one page per section (no cover, contents or preface pages), each page
// holding its section on one printed line from its first to its last measure. The page layout
// replaces it; the view reaches it through OnPreparePrinting and RenderPages only.
#pragma once

class CVelmaroView;
struct PageLineTable;

namespace PageEngineStandIn {

// Counts the pages and notes each section's first page and first line; returns the page count.
int Paginate(CVelmaroView& view);
// Lays out page `page` (1-based) into the table: its edges and its printed line; a page that
// does not exist leaves the table without lines.
void RenderPage(CVelmaroView& view, int page, PageLineTable& table);

} // namespace PageEngineStandIn
