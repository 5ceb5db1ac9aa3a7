/*
 * Routes each drawing request of the page engine to the member that answers it, keeping no page
 * state here; systems and section ends go through m_systems, the rest to members built on the same
 * document.
 */
#include "pages/content/DocumentPageContent.h"

// Only binds a reference to m_plainSystems, which the other constructor then builds before any
// call can reach it.
DocumentPageContent::DocumentPageContent(CVelmaroDoc& doc) : DocumentPageContent(doc, m_plainSystems) {}

DocumentPageContent::DocumentPageContent(CVelmaroDoc& doc, SystemContent& systems)
    : m_systems(systems), m_blocks(doc), m_headings(doc), m_contents(doc, m_blocks), m_furniture(doc)
{
}

void DocumentPageContent::DrawSystem(PageWalk& walk, SystemStaffCall& call) { m_systems.DrawSystem(walk, call); }

void DocumentPageContent::EndSection(PageWalk& walk, const SectionEndCall& call) { m_systems.EndSection(walk, call); }

bool DocumentPageContent::DrawRichTextBlock(PageWalk& walk, const TextBlockCall& call)
{
    return m_blocks.Draw(walk, call);
}

int DocumentPageContent::DrawHeadingText(DeviceContext& dc, HeadingCall& call) { return m_headings.Draw(dc, call); }

void DocumentPageContent::DrawTableOfContents(PageWalk& walk, const ContentsCall& call)
{
    m_contents.Draw(walk, call);
}

void DocumentPageContent::DrawHeaderFooter(DeviceContext& dc, const PrintInfo&, PageFurnitureCall& call)
{
    m_furniture.Draw(dc, call);
}
