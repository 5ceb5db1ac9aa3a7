// The values of the Section Options sheet, one record per page, in the units the pages show them:
// the opener takes them from a section (or from the defaults of a new section), the pages edit
// them, and applying them writes them into a section. CVelmaroView::ApplySectionOptions takes the
// whole record; the F7 command the Styles record alone.
#pragma once

#include "dialogs/section-options/InstrumentPageValues.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

class CPiece;
class CVelmaroDoc;

// "Section": the headings and the section's place among the pages.
struct SectionPageOptions {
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

    static SectionPageOptions FromSection(const CVelmaroDoc& doc, const CPiece& section);
    // The headings, the page switches and the blank pages into the section, the title alignment
    // into the document.
    void ToSection(CVelmaroDoc& doc, CPiece& section) const;

    bool operator==(const SectionPageOptions&) const = default;
};

// "Styles": how the section's tablature and staff notation are drawn.
struct StyleOptions {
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
    // Not stored: the values go into every section.
    int applyToAllSections = 0;

    static StyleOptions FromSection(const CPiece& section);
    // The format, letters on spaces, the two styles and the rhythmic relation of new sections, as
    // the profile keeps them; the other values 0.
    static StyleOptions FromDefaults();
    // Keeps those five as the defaults of new sections.
    void WriteDefaults() const;
    // The eight drawing styles into the section; not the rhythmic relation, whose change rewrites
    // the section's note values.
    void ToSection(CPiece& section) const;

    bool operator==(const StyleOptions&) const = default;
};

// "Note Spacing": how the columns of the section's bars are spaced.
struct SpacingOptions {
    // The factors of the note values 4, 2, 1, 1/2 .. 1/32, each 0 to 2; all 0 = packed spacing.
    std::array<float, 8> factors{};
    // Hundredths of a millimetre, 10 to 1200.
    unsigned horizontalStep = 0;
    // 0 to 32; 0 = as many as fit.
    int barsPerSystem = 0;
    // Not stored: a request to delete the chord displacements of the section once.
    int deleteChordDisplacements = 0;
    // Not stored: the values go into every section.
    int applyToAllSections = 0;

    static SpacingOptions FromSection(const CPiece& section);
    // The factors, the step and the bars per system into the section.
    void ToSection(CPiece& section) const;

    bool operator==(const SpacingOptions&) const = default;
};

// "Staves": the section's systems, and per staff its lines, gap, slurs, kind of words and the
// stems of its layers.
struct StaffOptions {
    // One layer's stems: a LayerStemModes mode, and whether it applies only while the other layers
    // have notes (kept as stored, any value of the field; 0 = always).
    struct Layer {
        int stemMode = 0;
        int onlyWithOtherLayers = 0;
        bool operator==(const Layer&) const = default;
    };
    struct Staff {
        // StaffAttributes word; the page changes the fatter-slurs bit only.
        quint32 attributes = 0;
        // Low nibble: words over notes; high nibble: continuo staff.
        quint8 type = 0;
        // A StaffLinesOption.
        quint8 linesOption = 0;
        // Gap to the next staff, tenths of a millimetre.
        quint32 gapBelow = 0;
        // One entry per layer of the staff.
        std::vector<Layer> layers{Layer{}};

        bool IsStaffNotation() const;
        // The staff's LayerStemModes word: per layer (flag << 2 | mode) in its nibble; layers the
        // staff does not have keep their nibbles of word.
        quint16 StemModesWord(quint16 word) const;
        bool operator==(const Staff&) const = default;
    };

    int breakBarLines = 0;
    int justifyLastBar = 0;
    int justifiedBars = 1;
    // Centimetres, 0 to 5.
    float firstSystemIndent = 0;
    // 1 to 20.
    int endingsLineHeight = 1;
    // 0 to 4.
    quint8 slurThickness = 0;
    // The staff the page shows first: the section's current staff.
    int selectedStaff = 0;
    std::vector<Staff> staves{Staff{}};

    static StaffOptions FromSection(const CPiece& section);
    // The system values and every staff's values into the section, whose staves must be those the
    // record was taken from. A staff whose continuo flag changes keeps its bars as they are: the
    // caller converts them.
    void ToSection(CPiece& section) const;

    // The section keeps the first-system indent and the staves' gaps in tenths of a millimetre;
    // the page shows centimetres.
    static constexpr double kTenthsPerCentimetre = 100.0;
    // The stored first-system indent of a value in centimetres, and back.
    static int IndentToSection(float centimetres);
    static float IndentFromSection(int tenthsOfMillimetre);

    bool operator==(const StaffOptions&) const = default;
};

// "Bar Numbers": how the section's bars are numbered in print.
struct BarNumberOptions {
    // 0 to 255; 0 = no periodic numbers.
    int base = 0;
    // Bar i shows i + offset + 1.
    int offset = 0;
    int firstBarMarked = 0;
    int numberEveryStaff = 0;
    int numberEveryGroup = 0;
    int numberInBox = 0;
    // Not stored: the values go into every section.
    int applyToAllSections = 0;

    static BarNumberOptions FromSection(const CPiece& section);
    void ToSection(CPiece& section) const;

    bool operator==(const BarNumberOptions&) const = default;
};

struct SectionOptions {
    SectionPageOptions section;
    StyleOptions styles;
    SpacingOptions spacing;
    StaffOptions staves;
    BarNumberOptions barNumbers;
    // The Instrument page's values; none when the sheet has no Instrument page.
    std::optional<InstrumentPageValues> instrument;

    // The values of the five pages; no Instrument page.
    static SectionOptions FromSection(const CVelmaroDoc& doc, int sectionIndex);
    // The first section of a new document made without the default template: the title alignment,
    // the styles and the horizontal step of the profile's defaults, one tablature staff with the
    // Instrument page's default lute, nothing else set.
    static SectionOptions ForNewDocument();
    // A section added without the default template: as ForNewDocument, with the document's title
    // alignment (which the sheet sets for every title), and the styles (but the profile's rhythmic
    // relation) and the bar numbering switches and base of the current section.
    static SectionOptions ForNewSection(const CVelmaroDoc& doc, const CPiece& current);
    // Fills a new section (one staff per staff of the record, as ForNewDocument and ForNewSection
    // make it) with every value, the staves' tunings from the Instrument page's copies when the
    // record has them, the title alignment into the document, and keeps the horizontal step as the
    // default of the next new section.
    void ToNewSection(CVelmaroDoc& doc, CPiece& section) const;

    bool operator==(const SectionOptions&) const = default;
};
