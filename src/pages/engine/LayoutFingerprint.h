// Fingerprints of what a page layout depends on, so that re-pagination can tell what changed since
// it last laid a section out: a section's bars as the measure layout reads them, the section's
// layout options and texts, and the document's page settings.
#pragma once

#include <QStringView>
#include <QtGlobal>

class CPiece;
class CVelmaroDoc;
struct DocumentFont;

class Fingerprint {
public:
    void Add(quint64 value);
    void Add(QStringView text);
    void Add(const DocumentFont& font);
    void AddBytes(const void* data, size_t size);
    quint64 Value() const { return m_value; }

private:
    quint64 m_value = 0x9E3779B97F4A7C15ull;
};

// The bars of every staff and layer with the section values the measure layout reads, without
// the widths it writes and without the system breaks the page layout writes.
quint64 SectionContentHash(const CPiece& section);
// The system breaks of every staff and layer: the page layout writes them, the user moves them.
quint64 SectionBreaksHash(const CPiece& section);
// The section's headings, texts, staves as shown and the options of its page layout and of its
// entry in the table of contents.
quint64 SectionOptionsHash(const CPiece& section);
// The document's page, paper, fonts, texts with their embedded objects and table-of-contents
// settings and its section count.
quint64 DocumentLayoutHash(const CVelmaroDoc& doc);
