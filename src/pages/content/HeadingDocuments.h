// The heading lines of the sections (title, subtitle, composer) on the pages: one laid-out text
// per section and line, in the line's document font and alignment at the printer's resolution,
// kept while the heading stays as it is and made again when its text, font, alignment or width
// changes. A heading takes the font's face and size, its weight, italic, underline and strike-out;
// a rich one keeps its own colours, and its own effects where the font has none.
#pragma once

#include <QtGlobal>

#include <array>
#include <memory>
#include <unordered_map>

class CPiece;
class CVelmaroDoc;
class DeviceContext;
class PageTextDocument;
struct HeadingCall;

class HeadingDocuments {
public:
    explicit HeadingDocuments(const CVelmaroDoc& doc);
    ~HeadingDocuments();
    HeadingDocuments(const HeadingDocuments&) = delete;
    HeadingDocuments& operator=(const HeadingDocuments&) = delete;

    // 0 for a heading without characters. Otherwise 1, the call's rectangle the area the heading's
    // lines take from its top down, and the heading drawn there unless the call only measures.
    int Draw(DeviceContext& dc, HeadingCall& call);

private:
    struct Heading {
        quint64 signature = 0;
        std::unique_ptr<PageTextDocument> layout;
    };
    using Lines = std::array<Heading, 3>;

    // Forgets the headings of sections no longer in the document.
    void Prune();

    const CVelmaroDoc& m_doc;
    std::unordered_map<const CPiece*, Lines> m_headings;
};
