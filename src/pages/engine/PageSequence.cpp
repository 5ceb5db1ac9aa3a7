// The order of the page walk around the sections: the cover page, the front table of contents,
// the preface chapters, the blank pages after the last section, the postscript chapters and the
// closing table of contents.
#include "pages/engine/PageEngine.h"

#include "model/sections/Piece.h"
#include "model/document/TextTarget.h"
#include "model/document/VelmaroDoc.h"
#include "pages/engine/PageContent.h"
#include "pages/engine/PageNumbers.h"
#include "pages/engine/PrintInfo.h"

#include <algorithm>

namespace {
// Chapters are printed when there are several or the one there is has a text.
bool HasChapters(const CheckedArray<QString>& chapters)
{
    return chapters.size() >= 2 || (chapters.size() == 1 && !chapters[0].isEmpty());
}
} // namespace

void PageEngine::Begin(PageWalk& walk)
{
    walk.m_state = WalkState();
    walk.OpenPage(1);
    m_doc.SetCurrentSection(0);
}

void PageEngine::SkipPages(PageWalk& walk, int pages)
{
    if (pages <= 0)
        return;
    for (int i = 0; i < pages; ++i)
        walk.LowerFrontOffset();
    const int page = walk.m_state.page + pages;
    if (walk.m_pass == PagePass::Draw && page > walk.m_info.currentPage) {
        walk.m_state.page = page;
        walk.m_stopped = true;
        return;
    }
    walk.OpenPage(page);
}

void PageEngine::CoverPage(PageWalk& walk)
{
    if (m_doc.coverText.isEmpty())
        return;
    TextBlockCall cover;
    cover.text = m_doc.coverText;
    cover.target = TextTargetCoverPage;
    cover.frontMatter = true;
    if (!m_content.DrawRichTextBlock(walk, cover) || walk.m_stopped)
        return;
    // The cover takes its own page, and the blank page behind it when the document asks.
    SkipPages(walk, m_doc.blankPageAfterCover ? 2 : 1);
}

void PageEngine::FrontContents(PageWalk& walk)
{
    if (!ContentsGenerated(m_doc, false))
        return;
    // The table keeps twice the foot reserve free.
    walk.m_state.rect.bottom += m_footReserve;
    m_content.DrawTableOfContents(walk, ContentsCall{false});
    if (walk.m_stopped)
        return;
    walk.m_state.rect.bottom = m_geometry.page.bottom + m_footReserve;
    walk.LowerFrontOffset();
    if (!walk.BreakPage({true}))
        return;
    if (m_doc.toc.blankPageAfter)
        walk.BreakPage({true});
}

void PageEngine::Preface(PageWalk& walk)
{
    if (!HasChapters(m_doc.prefaceChapters))
        return;
    const int chapters = int(m_doc.prefaceChapters.size());
    if (walk.Counting())
        m_prefacePages.assign(size_t(chapters), 0);
    for (int i = 0; i < chapters; ++i) {
        if (walk.Counting())
            m_prefacePages[size_t(i)] = walk.m_state.page;
        // A chapter may run down to the page's bottom margin.
        walk.m_state.rect.bottom = m_geometry.page.bottom;
        TextBlockCall chapter;
        chapter.text = m_doc.prefaceChapters[i];
        chapter.target = TextTargetPrefaceChapter;
        chapter.index = i;
        chapter.frontMatter = true;
        m_content.DrawRichTextBlock(walk, chapter);
        if (walk.m_stopped)
            return;
        walk.LowerPrefaceOffset();
        if (!walk.BreakPage({true}))
            return;
    }
}

bool PageEngine::NothingAfterSections() const
{
    const int last = m_doc.GetLastSectionIndex();
    return (last < 0 || m_doc.GetSection(last).blankPagesAfter <= 0) && !HasChapters(m_doc.postscriptChapters)
           && !ContentsGenerated(m_doc, true);
}

void PageEngine::AfterSections(PageWalk& walk)
{
    const int last = m_doc.GetLastSectionIndex();
    if (last < 0)
        return;
    const int pages = std::clamp(m_doc.GetSection(last).blankPagesAfter, 0, kMaxBlankPages);
    for (int i = 0; i < pages; ++i) {
        if (!walk.BreakPage({false, true, StretchRule::WhenFilled}))
            return;
    }
}

void PageEngine::Postscript(PageWalk& walk)
{
    if (!HasChapters(m_doc.postscriptChapters))
        return;
    if (walk.m_state.placedOnPage && !walk.BreakPage({false, true, StretchRule::WhenFilled}))
        return;
    const int chapters = int(m_doc.postscriptChapters.size());
    if (walk.Counting())
        m_postscriptPages.assign(size_t(chapters), 0);
    for (int i = 0; i < chapters; ++i) {
        if (walk.Counting())
            m_postscriptPages[size_t(i)] = walk.m_state.page;
        TextBlockCall chapter;
        chapter.text = m_doc.postscriptChapters[i];
        chapter.target = TextTargetPostscriptChapter;
        chapter.index = i;
        m_content.DrawRichTextBlock(walk, chapter);
        if (walk.m_stopped)
            return;
        walk.m_state.placedOnPage = true;
        if (i + 1 < chapters && !walk.BreakPage({}))
            return;
    }
}

void PageEngine::ClosingContents(PageWalk& walk)
{
    if (walk.m_pass == PagePass::Measure || !ContentsGenerated(m_doc, true))
        return;
    if (!walk.BreakPage({}))
        return;
    walk.m_state.rect.bottom += m_footReserve;
    m_content.DrawTableOfContents(walk, ContentsCall{true});
    if (walk.m_stopped)
        return;
    walk.m_state.rect.bottom = m_geometry.page.bottom + m_footReserve;
    // The only page whose furniture the walk draws without finishing it.
    walk.Furnish(false);
}
