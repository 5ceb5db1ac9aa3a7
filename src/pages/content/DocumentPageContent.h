// The content of a document's pages as the view hands it to the page engine: the rich-text
// blocks, the section headings, the tables of contents and the page furniture drawn here; the
// systems and the ends of sections handed on to a content that draws them (by default one that
// records each system in the drawn page's table and draws none).
#pragma once

#include "pages/content/ContentsPages.h"
#include "pages/content/HeadingDocuments.h"
#include "pages/content/PageFurniture.h"
#include "pages/content/PlainPageContent.h"
#include "pages/content/RichTextBlocks.h"
#include "pages/engine/PageContent.h"

class CVelmaroDoc;

class DocumentPageContent final : public PageContent {
public:
    explicit DocumentPageContent(CVelmaroDoc& doc);
    // The systems and the ends of sections go to `systems`, which must outlive this content.
    DocumentPageContent(CVelmaroDoc& doc, SystemContent& systems);

    void DrawSystem(PageWalk& walk, SystemStaffCall& call) override;
    void EndSection(PageWalk& walk, const SectionEndCall& call) override;
    bool DrawRichTextBlock(PageWalk& walk, const TextBlockCall& call) override;
    int DrawHeadingText(DeviceContext& dc, HeadingCall& call) override;
    void DrawTableOfContents(PageWalk& walk, const ContentsCall& call) override;
    void DrawHeaderFooter(DeviceContext& dc, const PrintInfo& info, PageFurnitureCall& call) override;

private:
    PlainPageContent m_plainSystems;
    SystemContent& m_systems;
    RichTextBlocks m_blocks;
    HeadingDocuments m_headings;
    ContentsPages m_contents;
    PageFurniture m_furniture;
};
