// The values of the Section Options sheet that applying it writes into the sections, in the units
// the pages show them, one part per page: the headings and the section's place among the pages,
// the drawing styles with the rhythmic relation, and the spacing of the columns. The opener takes
// them from a section; CVelmaroView::ApplySectionOptions takes them back.
#pragma once

#include <QString>

#include <array>

class CVelmaroDoc;

struct SectionOptionsValues {
    // "Section": the headings and the section's place among the pages.
    struct SectionPage {
        // Rich texts (RTF) of the three heading lines; empty for an empty line.
        QString title;
        QString subtitle;
        QString composer;
        int startOnNewPage = 0;
        // Of the whole document: 0 left, 1 centred, 2 right.
        int titleAlignment = 0;
        int hidePageNumber = 0;
        int leaveOutOfContents = 0;
        // 0 to 7.
        int blankPagesBefore = 0;
        int blankPagesAfter = 0;
        bool operator==(const SectionPage&) const = default;
    };

    // "Styles": how the section's tablature and staff notation are drawn.
    struct Styles {
        int customStemStyle = 0;
        int lettersOnSpaces = 0;
        int directSign = 0;
        int fermataOverRhythm = 0;
        int tempoMarkings = 0;
        // A TabFormat value.
        int tabFormat = 0;
        // 1 to 8.
        int tabStyle = 1;
        // 1 to 3.
        int mensStyle = 1;
        // 0: a one-flag tablature sign is a quarter note; 1: a half note.
        int rhythmicRelation = 0;
        // Not stored: the styles, the spacing and the page values go into every section.
        int applyToAllSections = 0;
        bool operator==(const Styles&) const = default;
    };

    // "Note Spacing": how the columns of the section's bars are spaced.
    struct Spacing {
        // The factors of the note values 4, 2, 1, 1/2 .. 1/32, each 0 to 2; all 0 = packed spacing.
        std::array<float, 8> factors{};
        // Hundredths of a millimetre, 10 to 1200.
        unsigned horizontalStep = 0;
        // 0 to 32; 0 = as many as fit.
        int barsPerSystem = 0;
        // Not stored: a request to delete the chord displacements of the section once.
        int deleteChordDisplacements = 0;
        bool operator==(const Spacing&) const = default;
    };

    SectionPage section;
    Styles styles;
    Spacing spacing;

    // The values of a section of the document as the pages show them.
    static SectionOptionsValues FromSection(const CVelmaroDoc& doc, int sectionIndex);

    bool operator==(const SectionOptionsValues&) const = default;
};
