/*
 * Flows a long text through the page walk, one segment of lines per page. Draw asks LaidOut for
 * the text's cached layout, then alternates between choosing a segment, drawing it if the walk is
 * on its drawn page, and breaking the page. The counting pass stores the segments beside the
 * layout, and later passes read them back by the page's index within the text. A changed signature
 * discards layout and segments together.
 */
#include "pages/content/RichTextBlocks.h"

#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "pages/content/PageTextDocument.h"
#include "pages/content/TextItems.h"
#include "pages/engine/LayoutFingerprint.h"
#include "pages/engine/PageContent.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PageWalk.h"
#include "render/layout/PageUnits.h"

#include <QHash>

namespace {
// Below a text, room is kept for the page number and the footnote: twice the page-number size.
constexpr int kFootAllowanceSizes = 2;

// Room kept free at the page's foot when the page prints a number or a footnote there.
int FootAllowance(const CVelmaroDoc& doc)
{
    // A first page number of 0 means that no number is printed.
    const bool numberAtFoot = doc.firstPageNumber != 0 && !doc.pageNumberOnTop;
    if (!numberAtFoot && doc.footnoteText.isEmpty())
        return 0;
    return kFootAllowanceSizes * PageUnits::PointsToUnits(PageUnits::BoundedPoints(doc.pageNumberSize));
}
} // namespace

RichTextBlocks::RichTextBlocks(CVelmaroDoc& doc) : m_doc(doc) {}

RichTextBlocks::~RichTextBlocks() = default;

// Covers what the layout is made from; whatever else comes to influence line breaks must be added
// here, or LaidOut keeps a stale layout.
quint64 RichTextBlocks::Signature(const TextBlockCall& call, int width, const DeviceInfo& printer)
{
    Fingerprint f;
    f.Add(call.text);
    f.Add(quint64(quint32(width)));
    f.Add(quint64(quint32(printer.dpiX)) << 32 | quint32(printer.dpiY));
    f.Add(m_doc.lyricsFont);
    for (const auto& item : m_doc.GetItems()) {
        if (!BelongsToText(*item, call.target, call.index))
            continue;
        f.Add(item->Id());
        f.Add(quint64(quint32(item->position)));
        f.Add(quint64(quint32(item->width)) << 32 | quint32(item->height));
        f.Add(qHash(item->ObjectData()));
    }
    return f.Value();
}

void RichTextBlocks::PlaceItems(PageTextDocument& layout, const TextBlockCall& call)
{
    for (const auto& item : m_doc.GetItems()) {
        if (BelongsToText(*item, call.target, call.index))
            PlaceTextItem(layout.Document(), *item);
    }
}

RichTextBlocks::Text& RichTextBlocks::LaidOut(const TextBlockCall& call, int width, const DeviceInfo& printer)
{
    Text& text = m_texts[{call.target, call.index}];
    const quint64 signature = Signature(call, width, printer);
    if (text.layout && text.signature == signature)
        return text;
    // Drops the segments with the layout, since their line numbers mean nothing in another one.
    text = Text();
    text.signature = signature;
    text.layout = std::make_unique<PageTextDocument>(printer);
    const DocumentFont& lyrics = m_doc.lyricsFont;
    text.layout->Read(call.text, FontFaceFormat(lyrics.faceName, lyrics.charSet, 0, lyrics.size));
    // Has to come after Read, which replaces the document's text, and before LayOut, since the
    // objects' sizes affect the lines.
    PlaceItems(*text.layout, call);
    text.layout->LayOut(width);
    return text;
}

bool RichTextBlocks::Draw(PageWalk& walk, const TextBlockCall& call)
{
    if (call.text.isEmpty())
        return false;
    Text& text = LaidOut(call, walk.Area().right - walk.Area().left, walk.Engine().PrinterDevice());
    const PageTextDocument& layout = *text.layout;
    // Stored RTF can be a non-empty string and still hold no characters.
    if (layout.IsEmpty())
        return false;

    const bool cover = call.target == TextTargetCoverPage;
    const int allowance = cover ? 0 : FootAllowance(m_doc);
    const bool counting = walk.Counting();
    if (counting)
        text.segments.clear();
    const bool chapterOrHeader = IsChapterBound(call.target) || call.target == TextTargetContentsHeader;
    const PageBreak pageBreak{call.frontMatter, call.target != TextTargetContentsHeader,
                              call.stretch && !chapterOrHeader ? StretchRule::WhenFilled : StretchRule::None};

    int line = 0;
    int bottom = walk.Area().bottom + allowance;
    for (size_t page = 0;; ++page) {
        DcRect& area = walk.Area();
        Segment segment;
        // A recorded segment is used only if it continues at this line, ends within the layout and
        // moves forward. Only the first may be empty: the text then began too low on a page for
        // one line and started on the next. Otherwise the page is cut afresh.
        const bool recorded = !counting && page < text.segments.size() && text.segments[page].firstLine == line
                              && (page == 0 || text.segments[page].endLine > line)
                              && text.segments[page].endLine <= layout.LineCount();
        if (recorded) {
            segment = text.segments[page];
        } else {
            // If 20 lines of a 50-line text fit on its first page and 25 on each later one, the
            // segments are 0 to 20, 20 to 45 and 45 to 50.
            int lines = layout.LinesWithin(line, area.top - bottom);
            // A line higher than a whole page takes a page of its own.
            if (lines == 0 && area.top >= walk.ContentTop())
                lines = 1;
            segment = {line, line + lines};
            if (counting)
                text.segments.push_back(segment);
        }
        if (walk.IsDrawnPage())
            layout.Draw(walk.Dc(), segment.firstLine, segment.endLine, area.left, area.top, area.right);
        const bool ends = segment.endLine >= layout.LineCount();
        // The cover stops after one segment even when lines are left over.
        if (ends || cover) {
            // What follows starts below the text's last line, equal spacing or not.
            area.top -= layout.Height(segment.firstLine, segment.endLine);
            return true;
        }
        if (call.frontMatter)
            walk.LowerPrefaceOffset();
        if (!walk.BreakPage(pageBreak))
            return true;
        line = segment.endLine;
        // Later pages are filled down to the page's own bottom, whatever bottom the area had where
        // the text began.
        bottom = walk.Geometry().page.bottom + allowance;
    }
}
