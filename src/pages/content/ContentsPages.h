// The table of contents on as many pages as it takes: its header (a rich text), then an entry per
// listed preface chapter, section (its title and, when asked, its subtitle) and postscript
// chapter, each with its page number at the right as the pages print it, optionally numbered,
// optionally joined to its number by a dotted or solid leader, in one or two columns.
#pragma once

class CVelmaroDoc;
class PageWalk;
class RichTextBlocks;
struct ContentsCall;

class ContentsPages {
public:
    ContentsPages(const CVelmaroDoc& doc, RichTextBlocks& blocks) : m_doc(doc), m_blocks(blocks) {}

    // Lays the table out from the walk's area top (the area's bottom is the table's lower limit),
    // drawing on the walk's drawn page; each page the table fills is finished through the walk.
    // The page numbers are those of the engine's last counting pass.
    void Draw(PageWalk& walk, const ContentsCall& call);

private:
    const CVelmaroDoc& m_doc;
    RichTextBlocks& m_blocks;
};
