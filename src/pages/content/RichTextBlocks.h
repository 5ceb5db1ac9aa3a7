// The document's long texts on the pages (the cover, the preface and postscript chapters, the
// texts at a section's beginning and end, the table of contents' header): each laid out once at
// the printer's resolution with the document's embedded objects in place of their placeholder
// characters, and cut into one segment per page by its lines. A counting pass records the
// segments; a drawing pass draws exactly those, so that a text breaks at the same line on every
// surface. A text's layout and its segments are kept together and made again when the text, its
// objects, its width, the plain texts' font or the printer change, so no segment of another
// layout is ever drawn.
#pragma once

#include <QtGlobal>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CVelmaroDoc;
class PageTextDocument;
class PageWalk;
struct DeviceInfo;
struct TextBlockCall;

class RichTextBlocks {
public:
    explicit RichTextBlocks(CVelmaroDoc& doc);
    ~RichTextBlocks();
    RichTextBlocks(const RichTextBlocks&) = delete;
    RichTextBlocks& operator=(const RichTextBlocks&) = delete;

    // Draws (on the walk's drawn page) or measures a text from the top of the walk's area down,
    // over as many pages as it needs, each page it fills finished through the walk; the cover
    // keeps to its page. False, taking no room, for a text without characters; otherwise the
    // area's top is where the text ended.
    bool Draw(PageWalk& walk, const TextBlockCall& call);

private:
    struct Segment {
        int firstLine = 0;
        int endLine = 0;
    };
    struct Text {
        quint64 signature = 0;
        std::unique_ptr<PageTextDocument> layout;
        std::vector<Segment> segments;
    };

    // The text laid out to a width on a printer, made again when what it was made from changed.
    Text& LaidOut(const TextBlockCall& call, int width, const DeviceInfo& printer);
    quint64 Signature(const TextBlockCall& call, int width, const DeviceInfo& printer);
    // Puts the document's embedded objects of the text in place of their placeholders.
    void PlaceItems(PageTextDocument& layout, const TextBlockCall& call);

    CVelmaroDoc& m_doc;
    // By text target and chapter or section index.
    std::map<std::pair<int, int>, Text> m_texts;
};
