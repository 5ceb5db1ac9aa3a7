/*
 * Turns a staff style, a rhythm index and the bits of a note or rhythm word into glyph codes,
 * placements and ink extents, by lookup in constant tables and small ranges of consecutive codes.
 * Nothing is stored between calls, so the functions can be called in any order. Input without a
 * glyph gives 0 or an empty struct, which callers must take as nothing to draw. An ornament takes
 * two steps: SignNumber extracts the number from the word, then OrnamentOf finds its glyphs and
 * placement.
 */
#include "render/staff-notation/StaffGlyphs.h"

#include "model/bars/NoteFlags.h"

#include <array>
#include <cstddef>

namespace {
using StaffGlyphs::HeadGlyphs;
using StaffGlyphs::Ornament;
using StaffGlyphs::OrnamentPlace;
using HeadRow = std::array<HeadGlyphs, StaffGlyphs::kRhythmIndices>;

// [style - 1][stem up][rhythm index]: '/', '0', '1', '2', '3' ... '7'.
constexpr std::array<std::array<HeadRow, 2>, 3> kHeads = {{
    {{
        {{{231}, {239}, {224}, {224, 241}, {240, 242}, {240, 243}, {240, 244}, {240, 245}, {240, 246}}},
        {{{231}, {239}, {224}, {224, 225}, {240, 226}, {240, 227}, {240, 228}, {240, 229}, {240, 230}}},
    }},
    {{
        {{{215}, {223}, {161}, {161, 146}, {145, 147}, {145, 148}, {145, 149}, {145, 150}, {145, 151}}},
        {{{215}, {223}, {161}, {162}, {145, 163}, {145, 164}, {145, 165}, {145, 166}, {145, 167}}},
    }},
    {{
        {{{231}, {239}, {232}, {255, 249}, {248, 250}, {248, 251}, {248, 252}, {248, 253}, {248, 254}}},
        {{{231}, {239}, {232}, {255, 233}, {248, 234}, {248, 235}, {248, 236}, {248, 237}, {248, 238}}},
    }},
}};

// Rest codes and the rest ink table both start at this index, so it is subtracted before either is
// used.
constexpr int kFirstRestIndex = 2;
constexpr int kRestBase = 176;
constexpr int kRestBaseStyle3 = 168;
// [style 3?][rhythm index - 2]: the rests' ink, as the staff-notation font draws them.
constexpr std::array<std::array<StaffGlyphs::BaselineInk, StaffGlyphs::kRhythmIndices - kFirstRestIndex>, 2> kRestInk = {{
    {{{0, 0.312}, {0.312, 0}, {0.4, 0}, {0.4, 0}, {0.5, 0}, {0.65, 0}, {0.75, 0}}},
    {{{0, 0.273}, {0.273, 0}, {0.693, 0.563}, {0.359, 0.455}, {0.359, 0.892}, {0.796, 0.892}, {0.796, 1.33}}},
}};
// Both black heads repeat the head codes that kHeads holds from index 4 on for their style, so a
// change there must be made here too.
constexpr int kBlackHeadStyle2 = 145;
constexpr int kBlackHeadStyle3 = 248;
// These match the stem-up stems at index 4 of kHeads for styles 2 and 3. Style 1 is measured by
// the second one, although its own row has 226 there.
constexpr int kPlainStemStyle2 = 163;
constexpr int kPlainStemStyles13 = 234;

// [style 3?]: the ink of the accidentals, as the staff-notation font draws them: the flat's reaches
// highest, the natural's lowest.
constexpr std::array<StaffGlyphs::BaselineInk, 2> kAccidentalsInk = {{{1.156, 0.539}, {1.011, 0.471}}};
// [accidental][style 3?]: flat, sharp, natural, double sharp.
constexpr std::array<std::array<int, 2>, 4> kAccidentals = {{{'1', '0'}, {'4', 'N'}, {'2', 'I'}, {'5', 'J'}}};

constexpr int kSignum = 'K';
constexpr int kSegno = 'L';
constexpr int kCoda = 'M';
constexpr int kFermataStyle1 = '^';
constexpr int kFermata = 175;

// The string_view does not own its characters, so these helpers must be given text that outlives
// the table, such as literals.
constexpr Ornament kBeyondStem(std::string_view glyphs) { return {glyphs, OrnamentPlace::BeyondStem}; }
constexpr Ornament kDynamics(std::string_view glyphs) { return {glyphs, OrnamentPlace::Dynamics}; }
constexpr Ornament kBySide(std::string_view glyphs, double above, double below, bool lineRule)
{
    return {glyphs, OrnamentPlace::BySide, above, below, lineRule};
}
// One past the last index of kOrnaments, because its glyph depends on the stem and cannot be a
// fixed entry.
constexpr int kTremoloSign = 23;
constexpr std::string_view kTremoloStemUp = "o";
constexpr std::string_view kTremoloStemDown = "n";

// Ornaments by sign number 0 to 22; the others have none.
constexpr std::array<Ornament, 23> kOrnaments = {{
    {}, {},
    kBeyondStem("`"), kBeyondStem("a"), kBeyondStem("b"), kBeyondStem("c"),
    kBySide("d", 1.6, 3.5, false), kBySide("e", 1.6, 3.5, false), {}, kBySide("f", 1.6, 3.5, false),
    kBySide("j", 1.7, 2.0, true), kBySide("R", 2.0, 1.7, true),
    kDynamics("ggg"), kDynamics("gg"), kDynamics("g"), kDynamics("ig"), kDynamics("ih"),
    kDynamics("h"), kDynamics("hh"), kDynamics("hhh"),
    kBySide("6", 1.1, 3.6, true),
    kDynamics("k"), kDynamics("l"),
}};

constexpr std::string_view kRightHandFingers = "pima";
constexpr std::array<int, 6> kLeftHandFingerings = {183, 'W', 'X', 'Y', 'Z', 'm'};
} // namespace

// A style-2 half note (index 3) gives 162 alone with the stem up, but head 161 with stem 146 when
// it is down.
HeadGlyphs StaffGlyphs::Head(int style, int rhythmIndex, bool stemUp)
{
    if (!IsStyle(style) || rhythmIndex < 0 || rhythmIndex >= kRhythmIndices)
        return {};
    return kHeads[std::size_t(style - 1)][stemUp ? 1 : 0][std::size_t(rhythmIndex)];
}

// The codes run on from the base: index 4 gives 168 + 4 - 2 = 170 in style 3 and 178 in any other
// style. The style itself is not range-checked.
int StaffGlyphs::Rest(int style, int rhythmIndex)
{
    if (rhythmIndex < kFirstRestIndex || rhythmIndex >= kRhythmIndices)
        return 0;
    return (style == 3 ? kRestBaseStyle3 : kRestBase) + rhythmIndex - kFirstRestIndex;
}

StaffGlyphs::BaselineInk StaffGlyphs::RestInkOf(int style, int rhythmIndex)
{
    if (rhythmIndex < kFirstRestIndex || rhythmIndex >= kRhythmIndices)
        return {};
    return kRestInk[style == 3 ? 1 : 0][std::size_t(rhythmIndex - kFirstRestIndex)];
}

StaffGlyphs::BaselineInk StaffGlyphs::AccidentalsInkOf(int style)
{
    return kAccidentalsInk[style == 3 ? 1 : 0];
}

int StaffGlyphs::BlackHead(int style)
{
    return style == 3 ? kBlackHeadStyle3 : kBlackHeadStyle2;
}

int StaffGlyphs::PlainStem(int style)
{
    return style == 2 ? kPlainStemStyle2 : kPlainStemStyles13;
}

int StaffGlyphs::AccidentalGlyph(int style, Accidental accidental)
{
    const std::size_t column = style == 3 ? 1 : 0;
    switch (accidental) {
    case Accidental::Flat:
    // One flat code serves both cases, so the caller has to draw it twice for a double flat.
    case Accidental::DoubleFlat: return kAccidentals[0][column];
    case Accidental::Sharp: return kAccidentals[1][column];
    case Accidental::Natural: return kAccidentals[2][column];
    case Accidental::DoubleSharp: return kAccidentals[3][column];
    case Accidental::None: break;
    }
    return 0;
}

int StaffGlyphs::ColumnMark(quint32 rhythmWord, int style, bool wholeBarRest)
{
    // The two bits are read as one value: 0xC00 is the coda, not signum and segno together. Any of
    // these marks takes precedence over a fermata set in the same word.
    switch (rhythmWord & Bits::ColumnMarks) {
    case 0x400: return kSignum;
    case 0x800: return kSegno;
    case 0xC00: return kCoda;
    default: break;
    }
    if (!(rhythmWord & NoteFlags::CMark))
        return 0;
    return style == 1 && !wholeBarRest ? kFermataStyle1 : kFermata;
}

Ornament StaffGlyphs::OrnamentOf(int sign, bool stemUp)
{
    // Must come before the range check, which would reject 23 and return no ornament.
    if (sign == kTremoloSign)
        return {stemUp ? kTremoloStemUp : kTremoloStemDown, OrnamentPlace::AtTopNote};
    // Numbers inside the table can be empty as well: 0, 1 and 8 return an Ornament with place
    // None.
    if (sign < 0 || sign >= int(kOrnaments.size()))
        return {};
    return kOrnaments[std::size_t(sign)];
}

char StaffGlyphs::RightHandFinger(int value)
{
    // Values count from 1, so 1 gives 'p' and 4 gives 'a'; 0 stands for no finger.
    return value >= 1 && value <= int(kRightHandFingers.size()) ? kRightHandFingers[std::size_t(value - 1)] : 0;
}

int StaffGlyphs::LeftHandFingering(int value)
{
    return value >= 1 && value <= int(kLeftHandFingerings.size()) ? kLeftHandFingerings[std::size_t(value - 1)] : 0;
}

int StaffGlyphs::FigureRaise(int style)
{
    // The raise is added to a style-3 character: the sharp 61 becomes 78 in style 1 and 95 in
    // style 2.
    return style == 1 ? kFigureStyleOffset : style == 2 ? 2 * kFigureStyleOffset : 0;
}

int StaffGlyphs::SignNumber(quint32 word)
{
    // Masking before the shift keeps higher bits, such as the fingerings from bit 24 up, out of
    // the number.
    return int((word & NoteFlags::SignMask) >> Bits::SignShift);
}
