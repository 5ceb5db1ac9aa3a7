// What a document file holds of the values the layouts compute: every bar's start space, column
// widths and system break, and every section's mark that its pages are laid out. They are kept as
// the document holds them when it is read or saved. Looking at the document (showing a
// section, page editing mode, printing, the preview, a zoom) lays its sections out again and
// writes these values into the bars; a file written while nothing changed the document takes the
// kept values, so that a document saved after only looking is the document saved at once; while
// the document is modified (a change not taken back), a file takes what the layouts made.
#pragma once

#include <vector>

class CVelmaroDoc;

class StoredLayouts {
public:
    // Keeps the values of every section as the document holds them now.
    void Keep(CVelmaroDoc& doc);
    void Drop();
    bool Kept() const { return m_kept; }

    // While it lives, the document's sections hold the kept values in place of their own, for
    // writing a file; a section whose staves, layers, measures or columns changed since keeps
    // its own.
    class Writing {
    public:
        Writing(StoredLayouts& kept, CVelmaroDoc& doc);
        ~Writing();
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

    private:
        StoredLayouts& m_kept;
        CVelmaroDoc& m_doc;
    };

private:
    struct Bar {
        std::vector<float> spacing;
        int systemBreak = 0;
    };
    struct Section {
        int layoutValid = 0;
        // Staff by staff, layer by layer, measure by measure.
        std::vector<Bar> bars;
    };
    // Exchanges the kept values with the document's where the shapes agree.
    void Exchange(CVelmaroDoc& doc);

    std::vector<Section> m_sections;
    bool m_kept = false;
};
