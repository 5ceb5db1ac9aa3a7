/*
 * Checks the music fonts against hand-kept tables of character codes: one table for the staff
 * font, one shared by the tablature fonts and one for the figure font. Range and Plus build the
 * runs of codes while the tables are initialised, and each row carries a description that turns up
 * only in a failure message. The three tests pass a family and its table to ExpectCovered, which
 * asks MusicFonts::HasCode code by code and goes on after a gap. The tables are initialised from
 * top to bottom, so whatever a row uses has to be defined above it.
 */
#include "platform/gui/fonts/MusicFonts.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

// The codes the drawing asks of each music font, listed from the drawing's own glyph tables (bar
// drawing, staff notation, spans, meters, clefs, continuo figures) rather than from the manifest,
// so that a code the manifest forgot is caught. Computed codes are listed as the drawing computes
// them: digit + 82 / + 66 / + 85 / + 101, span kind + 102, figure + 17 / + 34, base + value - 1.
namespace {

struct Use
{
    const char* what;
    std::vector<int> codes;
};

// Both ends are included: Range(168, 182) gives 15 codes. A last below first gives an empty list,
// and a row built that way would check nothing.
std::vector<int> Range(int first, int last)
{
    std::vector<int> codes;
    for (int code = first; code <= last; ++code)
        codes.push_back(code);
    return codes;
}

// The list is taken by value, so kDigits stays as it is and can be shifted again for another
// style.
std::vector<int> Plus(std::vector<int> codes, int offset)
{
    for (int& code : codes)
        code += offset;
    return codes;
}

// These are the character codes 48 to 57, not the numbers 0 to 9. An offset is added to the
// character, so the digit 0 in meter styles 1-2 is 48 + 82 = 130.
const std::vector<int> kDigits = Range('0', '9');

// A code may stand in several rows, as 'R' does among the note signs, the fingering and the
// ornaments. It is then simply asked for again, so a row can stay complete for its own use.
const std::vector<Use> kStaffFontUses = {
    {"rhythm signs, styles 1-5", {192, 193, 194, 195, 196, 197, 198, 219, 220, 221, 222, 187, 188, 189, 190,
                                  202, 203, 204, 205, 206, 211, 212, 213, 214}},
    {"rhythm signs, styles 6-8", {224, 225, 240, 226, 227, 228, 229, 230, 232, 255, 233, 248, 234, 235, 236, 237,
                                  160, 161, 162, 145, 163, 164, 165, 166, 167}},
    {"value 0 and triplet forms", {239, 223, 214, 210, 211, 212, 213}},
    {"rests by base + value - 1", Range(168, 182)},
    {"fermatas, dot, triplet sign, brackets, stem height", {94, 175, '/', 92, '[', ']', 185}},
    {"heads and stems of the three staff styles",
     {231, 239, 224, 241, 240, 242, 243, 244, 245, 246, 225, 226, 227, 228, 229, 230, 215, 223, 161, 146, 145,
      147, 148, 149, 150, 151, 162, 163, 164, 165, 166, 167, 152, 232, 255, 249, 248, 250, 251, 252, 253, 254,
      233, 234, 235, 236, 237, 238}},
    {"accidentals and editorial brackets", {'0', '1', '2', 'I', '4', 'N', '5', 'J', 157, 158}},
    {"signs of notes", {'`', 'a', 'b', 'c', 'd', 'e', 'f', 'j', 'R', '6', 'g', 'h', 'i', 'k', 'l', 'n', 'o'}},
    {"fingering", {183, 'W', 'X', 'Y', 'Z', 'm', 'Q', 'R', 'S', 'T'}},
    {"tablature ornaments", {'3', '6', '5', '9', ':', '7', '_', '8', ';', '<', '=', '>', '4', 'G', 159, 'F', 'H',
                             'R', 'U', 'T', 'V', 'S', 'B', 'C', 'D', 'E'}},
    {"rhythm-position marks", {'K', 'L', 'M', 'A', '@'}},
    {"meters", {42, 43, 44, 45, 46, 207, 191, 141, 142, 143, 144, 128, 129}},
    {"numeric meters, styles 1-2 (digit + 82)", Plus(kDigits, 82)},
    {"numeric meters, style 3 (digit + 66)", Plus(kDigits, 66)},
    {"circled numbers (kind + 102, kinds 12-18) and their circle", {114, 115, 116, 117, 118, 119, 120, 140}},
    {"clefs", {'!', '"', '#', '$', '%', '&', '\'', ')', 153, 247}},
    {"bar lines, endings, final bar, direct", {'/', 'W', 'X', '?', 'O'}},
    {"spans: fat arc, arpeggio, tuplet number", {'p', 154, 155, 156, 92}},
    {"staff groups", {'|', '}', '~'}},
};

const std::vector<Use> kTablatureFontUses = {
    {"French letters and German letters", Range('a', 'z')},
    {"Italian, Spanish and Neapolitan frets; German digits", kDigits},
    {"frets 10-12 and bass courses 10-16 as one glyph", Range(':', '@')},
    {"dashes, brackets, tr and T", {'-', '[', ']', 't', 'r', 'T'}},
    {"French numbered basses and bass lines", Range('A', 'J')},
    {"German sixth course: the capitals A-I moved off the French bass signs, K-N", [] {
         // 203 to 211 are nine codes, one for each capital from A to I. The codes 'A' to 'J' are
         // already taken by the French basses in the row above, while K to N keep their own codes.
         std::vector<int> codes = Range(203, 211);
         for (const int code : Range('K', 'N'))
             codes.push_back(code);
         return codes;
     }()},
    {"dots, triplet sign, fermata with custom stems", {'/', '.', 92, '^'}},
    {"meters (French / other formats)", {144, 145, 146, 147, 148, 128, 129, 130, 131, 132}},
    {"numeric meters (digit + 101 French, + 85 other)", [] {
         // The two shifts give 149-158 and 133-142, which overlap neither each other nor the meter
         // signs of the row above.
         std::vector<int> codes = Plus(kDigits, 101);
         for (const int code : Plus(kDigits, 85))
             codes.push_back(code);
         return codes;
     }()},
    {"alternative letters", Range(161, 167)},
    {"contextual letters", {193, 195, 197, 199, 200, 201, 202, 196, 198, 212, 213, 214, 215, 216}},
    {"French bass letters A-P", Range(224, 239)},
    {"rests with custom stems (Italian / other)", [] {
         // The gap between the two runs, 183 and 184, belongs to the final flourish in the next
         // row.
         std::vector<int> codes = Range(176, 182);
         for (const int code : Range(185, 191))
             codes.push_back(code);
         return codes;
     }()},
    {"final flourish", {183, 184}},
    {"extended rhythm signs", Range(240, 255)},
};

// The three styles are adjoining blocks of 17 codes: 48-64, then 65-81 and 82-98.
const std::vector<Use> kFigureFontUses = {
    {"figures, style 3", Range(48, 64)},
    {"figures, style 1 (+ 17)", Range(65, 81)},
    {"figures, style 2 (+ 34)", Range(82, 98)},
    {"blank beside an accidental", {' '}},
    {"the sharp written as #", {'#'}},
};

void ExpectCovered(const QString& family, const std::vector<Use>& uses)
{
    for (const Use& use : uses) {
        for (const int code : use.codes) {
            // The cast keeps only the low byte, so a table entry above 255 would silently test
            // another code. EXPECT rather than ASSERT lets one run list all the gaps of a family.
            EXPECT_TRUE(MusicFonts::HasCode(family, quint8(code)))
                << family.toStdString() << " lacks code " << code << " (" << use.what << ")";
        }
    }
}

TEST(MusicFontCoverage, TheStaffFontHasEveryCodeTheDrawingAsks)
{
    ExpectCovered(QStringLiteral("Pelagrino"), kStaffFontUses);
}

TEST(MusicFontCoverage, EveryTablatureFontHasEveryCodeTheDrawingAsks)
{
    // The families come from MusicFonts itself, so a tablature font added there is held to the
    // whole table without a change here.
    for (const QString& family : MusicFonts::TablatureFamilies())
        ExpectCovered(family, kTablatureFontUses);
}

TEST(MusicFontCoverage, TheFigureFontHasEveryFigure)
{
    ExpectCovered(QStringLiteral("Continuo"), kFigureFontUses);
}

}  // namespace
