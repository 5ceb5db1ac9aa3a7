// The page content until the systems, the page texts and the tables of contents are drawn: the
// layout's decisions are all made and every system is recorded in the drawn page's table, but
// nothing is drawn; a heading takes one line of its font, the other texts take no room.
#pragma once

#include "pages/engine/PageContent.h"

class PlainPageContent : public PageContent {
public:
    void DrawSystem(PageWalk& walk, SystemStaffCall& call) override;
    void EndSection(PageWalk& walk, const SectionEndCall& call) override;
    bool DrawRichTextBlock(PageWalk& walk, const TextBlockCall& call) override;
    int DrawHeadingText(DeviceContext& dc, HeadingCall& call) override;
    void DrawTableOfContents(PageWalk& walk, const ContentsCall& call) override;
    void DrawHeaderFooter(DeviceContext& dc, const PrintInfo& info, PageFurnitureCall& call) override;
};
