// What every finished page carries besides its content: the page number (by the document's
// pattern, roman on the front matter, at the top or the foot, left, centred or right, its sides
// switched on even pages of mirrored margins), the document's page footnote, and the editorial
// notes collected on the page, listed above the foot under a short rule.
#pragma once

class CVelmaroDoc;
class DeviceContext;
struct PageFurnitureCall;

class PageFurniture {
public:
    explicit PageFurniture(const CVelmaroDoc& doc) : m_doc(doc) {}

    // Draws the furniture of a page unless the call says it is not drawn; the note list is
    // emptied all the same, unless the notes are printed at the end. When notes are listed, the
    // line rectangle's bottom rises to their block.
    void Draw(DeviceContext& dc, PageFurnitureCall& call) const;

private:
    void DrawPageNumber(DeviceContext& dc, const PageFurnitureCall& call) const;
    void DrawFootnote(DeviceContext& dc, const PageFurnitureCall& call) const;
    void DrawNotes(DeviceContext& dc, PageFurnitureCall& call) const;
    bool EvenMirroredPage(const PageFurnitureCall& call) const;

    const CVelmaroDoc& m_doc;
};
