// The content of a document's pages as the view hands it to the page engine: the rich-text
// blocks, the section headings, the tables of contents and the page furniture drawn here; the
// systems and the ends of sections handed on to a content that draws them (by default one that
// records each system in the drawn page's table and draws none).
#pragma once

#include "pages/ContentsPages.h"
#include "pages/HeadingDocuments.h"
#include "pages/PageContent.h"
#include "pages/PageFurniture.h"
#include "pages/PlainPageContent.h"
#include "pages/RichTextBlocks.h"

class CVelmaroDoc;

class DocumentPageContent final : public PageContent {
public:
    explicit DocumentPageContent(CVelmaroDoc& doc);
    // The systems and the ends of sections go to `systems`, which must outlive this content;
    // only its DrawSystem and EndSection are called.
    DocumentPageContent(CVelmaroDoc& doc, PageContent& systems);

    void DrawSystem(PageWalk& walk, SystemStaffCall& call) override;
    bool EndSection(PageWalk& walk, const SectionEndCall& call) override;
    bool DrawRichTextBlock(PageWalk& walk, const TextBlockCall& call) override;
    int DrawHeadingText(DeviceContext& dc, HeadingCall& call) override;
    void DrawTableOfContents(PageWalk& walk, const ContentsCall& call) override;
    void DrawHeaderFooter(DeviceContext& dc, const PrintInfo& info, PageFurnitureCall& call) override;

private:
    PlainPageContent m_plainSystems;
    PageContent& m_systems;
    RichTextBlocks m_blocks;
    HeadingDocuments m_headings;
    ContentsPages m_contents;
    PageFurniture m_furniture;
};
