/*
 * Fills the option sheet's values from one section, leaving the document unchanged. The two
 * requests that are not stored, applyToAllSections and deleteChordDisplacements, are not touched
 * here and so start at 0.
 */
#include "dialogs/SectionOptionsValues.h"

#include "model/Piece.h"
#include "model/VelmaroDoc.h"

#include <algorithm>

SectionOptionsValues SectionOptionsValues::FromSection(const CVelmaroDoc& doc, int sectionIndex)
{
    const CPiece& s = doc.GetSection(sectionIndex);
    SectionOptionsValues o;
    o.section.title = s.title;
    o.section.subtitle = s.subtitle;
    o.section.composer = s.composer;
    o.section.startOnNewPage = s.startOnNewPage;
    // Read from the document, so each of its sections yields the same alignment.
    o.section.titleAlignment = doc.titleAlignment;
    o.section.hidePageNumber = s.hideFirstPageNumber;
    o.section.leaveOutOfContents = s.leftOutOfContents;
    o.section.blankPagesBefore = s.blankPagesBefore;
    o.section.blankPagesAfter = s.blankPagesAfter;

    o.styles.customStemStyle = s.customStemStyle;
    o.styles.lettersOnSpaces = s.lettersOnSpaces;
    o.styles.directSign = s.directSign;
    o.styles.fermataOverRhythm = s.fermataOverRhythm;
    o.styles.tempoMarkings = s.tempoMarkings;
    o.styles.tabFormat = s.tabFormat;
    o.styles.tabStyle = s.tabStyle;
    o.styles.mensStyle = s.mensStyle;
    o.styles.rhythmicRelation = s.rhythmicRelation;

    o.spacing.factors = s.scalingFactors;
    // Negative spacing is raised to 0 before the cast, as -1 would turn into a huge unsigned step.
    o.spacing.horizontalStep = unsigned(std::max(s.minimumSpacing, 0));
    o.spacing.barsPerSystem = s.barsPerSystem;
    return o;
}
