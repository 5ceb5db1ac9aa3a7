/*
 * Moves option values between the per-page records and a section, its document or the profile
 * defaults. Each record copies its own fields and converts where the section stores another unit
 * or type; SectionOptions calls the records in turn and adds the tunings. Records for a new
 * section start from the profile, and for an added section are then partly overwritten from the
 * current one. Writing back never creates staves, so the section must already have them.
 */
#include "dialogs/section-options/SectionOptions.h"

#include "dialogs/section-options/SectionDefaults.h"
#include "model/sections/LayerStemModes.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"
#include "model/document/VelmaroDoc.h"

#include <algorithm>

SectionPageOptions SectionPageOptions::FromSection(const CVelmaroDoc& doc, const CPiece& section)
{
    SectionPageOptions o;
    o.title = section.title;
    o.subtitle = section.subtitle;
    o.composer = section.composer;
    o.startOnNewPage = section.startOnNewPage;
    o.titleAlignment = doc.titleAlignment;
    o.hidePageNumber = section.hideFirstPageNumber;
    o.leaveOutOfContents = section.leftOutOfContents;
    o.blankPagesBefore = section.blankPagesBefore;
    o.blankPagesAfter = section.blankPagesAfter;
    return o;
}

void SectionPageOptions::ToSection(CVelmaroDoc& doc, CPiece& section) const
{
    section.title = title;
    section.subtitle = subtitle;
    section.composer = composer;
    section.startOnNewPage = startOnNewPage;
    // The alignment belongs to the document, so writing one section's record changes it for the
    // other sections too.
    doc.titleAlignment = titleAlignment;
    section.hideFirstPageNumber = hidePageNumber;
    section.leftOutOfContents = leaveOutOfContents;
    section.blankPagesBefore = blankPagesBefore;
    section.blankPagesAfter = blankPagesAfter;
}

// The field applyToAllSections has no counterpart in the section and stays 0.
StyleOptions StyleOptions::FromSection(const CPiece& section)
{
    StyleOptions o;
    o.customStemStyle = section.customStemStyle;
    o.lettersOnSpaces = section.lettersOnSpaces;
    o.directSign = section.directSign;
    o.fermataOverRhythm = section.fermataOverRhythm;
    o.tempoMarkings = section.tempoMarkings;
    o.tabFormat = section.tabFormat;
    o.tabStyle = section.tabStyle;
    o.mensStyle = section.mensStyle;
    o.rhythmicRelation = section.rhythmicRelation;
    return o;
}

StyleOptions StyleOptions::FromDefaults()
{
    const SectionDefaults::Styles defaults = SectionDefaults::Styles::Read();
    StyleOptions o;
    o.tabFormat = defaults.tabFormat;
    o.lettersOnSpaces = defaults.lettersOnSpaces;
    o.tabStyle = defaults.tabStyle;
    o.mensStyle = defaults.mensStyle;
    o.rhythmicRelation = defaults.rhythmicRelation;
    return o;
}

void StyleOptions::WriteDefaults() const
{
    // All five fields are set before Write, which stores the whole group; one left out would put
    // its built-in default over the user's stored choice.
    SectionDefaults::Styles defaults;
    defaults.tabFormat = tabFormat;
    defaults.lettersOnSpaces = lettersOnSpaces;
    defaults.tabStyle = tabStyle;
    defaults.mensStyle = mensStyle;
    defaults.rhythmicRelation = rhythmicRelation;
    defaults.Write();
}

// A caller that wants the rhythmic relation stored has to handle it separately, as ToNewSection
// does.
void StyleOptions::ToSection(CPiece& section) const
{
    section.tabFormat = tabFormat;
    section.lettersOnSpaces = lettersOnSpaces;
    section.directSign = directSign;
    section.customStemStyle = customStemStyle;
    section.tabStyle = tabStyle;
    section.mensStyle = mensStyle;
    section.fermataOverRhythm = fermataOverRhythm;
    section.tempoMarkings = tempoMarkings;
}

SpacingOptions SpacingOptions::FromSection(const CPiece& section)
{
    SpacingOptions o;
    o.factors = section.scalingFactors;
    // A negative spacing becomes 0 before the conversion; cast directly, -1 would turn into a huge
    // unsigned step.
    o.horizontalStep = unsigned(std::max(section.minimumSpacing, 0));
    o.barsPerSystem = section.barsPerSystem;
    return o;
}

void SpacingOptions::ToSection(CPiece& section) const
{
    section.scalingFactors = factors;
    section.minimumSpacing = int(horizontalStep);
    section.barsPerSystem = barsPerSystem;
}

bool StaffOptions::Staff::IsStaffNotation() const { return StaffAttributes::IsStaffNotation(attributes); }

// Packs the layers one by one into the word passed in, so the result depends on the staff's
// present word: nibbles without a layer in the record come through unchanged. Layers from
// kMaxLayers on are ignored, as the word has no room for them.
quint16 StaffOptions::Staff::StemModesWord(quint16 word) const
{
    for (int layer = 0; layer < int(layers.size()) && layer < PieceStaff::kMaxLayers; ++layer) {
        const Layer& l = layers[std::size_t(layer)];
        // The shift binds tighter than the or: flag 1 with mode 2 gives 1 << 2 | 2 = 6. A mode
        // above 3 would run into the flag's bits.
        const int nibble = l.onlyWithOtherLayers << LayerStemModes::OnlyWithOtherLayersShift | l.stemMode;
        word = LayerStemModes::WithNibble(word, layer, quint16(nibble));
    }
    return word;
}

// Adding 0.5 before the cut rounds to the nearest tenth for values from 0 up. It matters because
// floats are inexact: 0.29 is held slightly low, so times 100 it is just under 29 and would be cut
// to 28.
int StaffOptions::IndentToSection(float centimetres) { return int(centimetres * kTenthsPerCentimetre + 0.5); }

float StaffOptions::IndentFromSection(int tenthsOfMillimetre)
{
    // The constant is a double, so the division keeps the fraction: 125 gives 1.25, where an
    // integer division would give 1.
    return float(tenthsOfMillimetre / kTenthsPerCentimetre);
}

StaffOptions StaffOptions::FromSection(const CPiece& section)
{
    StaffOptions o;
    o.breakBarLines = section.brokenBarLines;
    o.justifyLastBar = section.justifyLastBar;
    o.justifiedBars = section.justifiedBars;
    o.firstSystemIndent = IndentFromSection(section.firstSystemIndent);
    o.endingsLineHeight = section.endingsLineHeight;
    // Clamped to what a quint8 holds, since a plain cast would wrap: 300 would become 44 instead
    // of 255.
    o.slurThickness = quint8(std::clamp(section.slurThickness, 0, 255));
    o.selectedStaff = section.GetCurrentStaffIndex();
    // A new record already holds one default staff; left in place, it would shift every staff of
    // the section by one index.
    o.staves.clear();
    for (int i = 0; i < section.GetStaffCount(); ++i) {
        const PieceStaff& staff = section.Staff(i);
        Staff s;
        s.attributes = staff.attributes;
        s.type = staff.type;
        s.linesOption = staff.linesOption;
        s.gapBelow = staff.gap;
        // lastLayer is an index, so 2 needs three entries; the loop below runs up to and including
        // it.
        s.layers.resize(std::size_t(staff.lastLayer + 1));
        for (int layer = 0; layer <= staff.lastLayer; ++layer) {
            Layer& l = s.layers[std::size_t(layer)];
            section.GetLayerStemMode(i, layer, l.stemMode, l.onlyWithOtherLayers);
        }
        o.staves.push_back(std::move(s));
    }
    return o;
}

// The staff selected in the record is not written back, so the section's current staff stays as it
// is.
void StaffOptions::ToSection(CPiece& section) const
{
    section.brokenBarLines = breakBarLines;
    section.justifyLastBar = justifyLastBar;
    section.justifiedBars = justifiedBars;
    section.firstSystemIndent = IndentToSection(firstSystemIndent);
    section.endingsLineHeight = endingsLineHeight;
    section.slurThickness = slurThickness;
    // Staves are matched by index and the shorter side sets the limit: with three staves in the
    // section and two in the record, the third keeps its values.
    const int count = std::min(section.GetStaffCount(), int(staves.size()));
    for (int i = 0; i < count; ++i) {
        const Staff& s = staves[std::size_t(i)];
        PieceStaff& staff = section.Staff(i);
        staff.attributes = s.attributes;
        staff.type = s.type;
        staff.linesOption = s.linesOption;
        staff.gap = s.gapBelow;
        // The staff's own word goes in as the base, so that nibbles of layers missing from the
        // record survive.
        staff.stemModes = s.StemModesWord(staff.stemModes);
    }
}

BarNumberOptions BarNumberOptions::FromSection(const CPiece& section)
{
    BarNumberOptions o;
    o.base = section.barNumberingBase;
    o.offset = section.barNumberingOffset;
    o.firstBarMarked = section.firstBarMarked;
    o.numberEveryStaff = section.numberEveryStaff;
    o.numberEveryGroup = section.numberEveryGroup;
    o.numberInBox = section.numberInBox;
    return o;
}

void BarNumberOptions::ToSection(CPiece& section) const
{
    section.barNumberingBase = base;
    section.barNumberingOffset = offset;
    section.firstBarMarked = firstBarMarked;
    section.numberEveryStaff = numberEveryStaff;
    section.numberEveryGroup = numberEveryGroup;
    section.numberInBox = numberInBox;
}

// The instrument member is left without a value, which ToNewSection takes to mean that no tunings
// are to be written.
SectionOptions SectionOptions::FromSection(const CVelmaroDoc& doc, int sectionIndex)
{
    const CPiece& section = doc.GetSection(sectionIndex);
    SectionOptions o;
    o.section = SectionPageOptions::FromSection(doc, section);
    o.styles = StyleOptions::FromSection(section);
    o.spacing = SpacingOptions::FromSection(section);
    o.staves = StaffOptions::FromSection(section);
    o.barNumbers = BarNumberOptions::FromSection(section);
    return o;
}

SectionOptions SectionOptions::ForNewDocument()
{
    SectionOptions o;
    o.section.titleAlignment = SectionDefaults::TitleAlignment();
    o.styles = StyleOptions::FromDefaults();
    o.spacing.horizontalStep = unsigned(SectionDefaults::HorizontalStep());
    // The staff keeps the single default layer that a Staff starts with.
    StaffOptions::Staff staff;
    staff.attributes = StaffAttributes::New(StaffAttributes::Tablature);
    staff.gapBelow = PieceStaff::kDefaultGap;
    o.staves.staves = {staff};
    // One tuning copy matches the one staff above, and both transcription boxes are clear.
    o.instrument = InstrumentPageValues{{StaffTuning::Default()}, 0, 0};
    return o;
}

SectionOptions SectionOptions::ForNewSection(const CVelmaroDoc& doc, const CPiece& current)
{
    SectionOptions o = ForNewDocument();
    o.section.titleAlignment = doc.titleAlignment;
    // Saved first because the next assignment replaces the whole styles record, including the
    // relation that came from the profile.
    const int relation = o.styles.rhythmicRelation;
    o.styles = StyleOptions::FromSection(current);
    o.styles.rhythmicRelation = relation;
    // Only four values are taken over. The offset and the first-bar mark stay 0, so numbering
    // starts afresh: bar 0 shows 0 + 0 + 1 = 1.
    const BarNumberOptions numbers = BarNumberOptions::FromSection(current);
    o.barNumbers.base = numbers.base;
    o.barNumbers.numberEveryStaff = numbers.numberEveryStaff;
    o.barNumbers.numberEveryGroup = numbers.numberEveryGroup;
    o.barNumbers.numberInBox = numbers.numberInBox;
    return o;
}

void SectionOptions::ToNewSection(CVelmaroDoc& doc, CPiece& section) const
{
    // The parameter hides the member of the same name, hence this->.
    this->section.ToSection(doc, section);
    styles.ToSection(section);
    // StyleOptions::ToSection leaves this field out, so it is set here directly.
    section.rhythmicRelation = styles.rhythmicRelation;
    spacing.ToSection(section);
    staves.ToSection(section);
    barNumbers.ToSection(section);
    if (instrument) {
        // Limited to staves that have both a place in the section and a copy, so neither index
        // runs past its end.
        const int count = std::min(section.GetStaffCount(), int(instrument->tunings.size()));
        for (int i = 0; i < count; ++i) {
            // A staff the page kept no copy for keeps its tuning.
            if (instrument->tunings[std::size_t(i)] != StaffTuning{})
                section.Staff(i).tuning = instrument->tunings[std::size_t(i)];
        }
    }
    // This also writes to the profile, so filling a section has an effect beyond the document.
    SectionDefaults::WriteHorizontalStep(int(spacing.horizontalStep));
}
