/*
 * Turns the flag words and stored characters of a tablature column into glyph codes, texts and
 * offsets by looking them up in constant tables; nothing is drawn and no state is kept here.
 * Ornament queries go through OrnamentOf, which indexes one table by the ornament field.
 * HasOtherSide and OrnamentDx then judge the entry found, and HoldsOrnament scans a column for one
 * with a glyph. The bracket has an empty entry there, so HoldsBracket compares the field itself.
 * Offsets are fractions of the line pitch and become whole units only when the pitch is known.
 */
#include "render/tablature/TabGlyphs.h"

#include "model/bars/BarColumn.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"

#include <QStringView>

namespace TabGlyphs {
namespace {
using namespace Qt::StringLiterals;

// The value holds its bits in place, not shifted down. It is compared with the whole field,
// because 0xC00 is a sign of its own and not the signs of 0x400 and 0x800 together. No row has the
// value 0, so an empty field matches nothing.
struct FieldSign {
    quint32 field;
    quint32 value;
    QStringView text;
    bool staffFont;
};
// First match wins.
constexpr FieldSign kRhythmPositionSigns[] = {
    {0xC00, 0x400, u"K", true},
    {0xC00, 0x800, u"L", true},
    {0xC00, 0xC00, u"M", true},
    {0x18000, 0x8000, u"A", true},
    {0x18000, 0x10000, u"@", true},
    {0x3000, 0x1000, u"tr", false},
    {0x3000, 0x2000, u"T", false},
};

// Pairs a plain letter with the character code of another shape of it. A letter without a row in a
// table has no such shape there.
struct LetterForm {
    int letter;
    int form;
};
// By the document's flags 1 to 7; a later flag's form of the same letter wins.
constexpr LetterForm kAlternatives[7] = {{'b', 161}, {'c', 162}, {'d', 164}, {'d', 163}, {'f', 167}, {'k', 165}, {'h', 166}};
constexpr LetterForm kJoinedAbove[] = {{'b', 193}, {'d', 195}, {'f', 197}, {'h', 199}, {'i', 201}, {'k', 202}, {'l', 200}};
// Only three letters have a shape joined on both sides; FrenchContextual falls back to the
// one-sided tables for the others.
constexpr LetterForm kJoinedAboveAndBelow[] = {{'f', 196}, {'h', 198}, {'i', 212}};
constexpr LetterForm kJoinedBelow[] = {{'f', 213}, {'g', 214}, {'h', 215}, {'i', 216}};

// The first row of the letter wins. An empty result, rather than the letter itself, lets the
// caller go on to its next table.
template <size_t N>
std::optional<int> FormOf(const LetterForm (&forms)[N], int letter)
{
    for (const LetterForm& f : forms) {
        if (f.letter == letter)
            return f.form;
    }
    return std::nullopt;
}

// The value is the mark's bit at its place in the note's flag word, so callers mask the word but
// don't shift it.
struct FingeringGlyph {
    quint32 value;
    int glyph;
};
constexpr FingeringGlyph kRightHand[] = {{0x2, 'Q'}, {0x4, 'R'}, {0x8, 'S'}, {0x10, 'T'}};
constexpr FingeringGlyph kLeftHand[] = {{0x20, 'W'}, {0x40, 'X'}, {0x80, 'Y'}, {0x100, 'Z'}};

// Compares for equality instead of testing bits: a value with two bits set, such as 0x6, equals no
// row and gives 0, the same as no mark.
template <size_t N>
int FingeringOf(const FingeringGlyph (&glyphs)[N], quint32 value)
{
    for (const FingeringGlyph& g : glyphs) {
        if (g.value == value)
            return g.glyph;
    }
    return 0;
}

using enum OrnamentRule;
// Ratio::Of truncates toward zero, so left and right offsets stay mirror images: at a pitch of 9,
// 0.85 p gives 765 / 100 = 7 and its negative gives -7. A negative dy is upward.
constexpr Ratio kZero{0, 1};
constexpr Ratio kRight85{85, 100};   // 0.85 p
constexpr Ratio kLeft85{-85, 100};
constexpr Ratio kRight75{75, 100};
constexpr Ratio kLeft75{-75, 100};
constexpr Ratio kRight13{13, 10};
constexpr Ratio kRight14{14, 10};
constexpr Ratio kOne{1, 1};
constexpr Ratio kMinusOne{-1, 1};
constexpr Ratio kHalf{1, 2};
constexpr Ratio kMinusHalf{-1, 2};
constexpr Ratio kMinusTwoThirds{-2, 3}; // - p / 1.5
// Places that keep the signs clear of their letter: commas and the rising stroke beside it, the
// parenthesis before it, the two dots over a letter of x-height.
constexpr Ratio kCommaBeside{-20, 100};
constexpr Ratio kParenthesisBefore{15, 100};
constexpr Ratio kStrokeBefore{3, 10};
constexpr Ratio kStrokeAfter{-3, 10};
// At a pitch of 9 this is -1197 / 100 = -11, so 11 units above the baseline. Only the sign's own
// place uses it; on the other side the dots move left and rise just half a pitch.
constexpr Ratio kDotsOver{-133, 100};

// By field value 0x400 * index; entries without a glyph draw nothing (0x3400 is the bracket).
// Offsets in line pitches p: x + dx, y + dy.
constexpr Ornament kOrnaments[32] = {
    {},                                                                              // 0x0000
    {'3', '3', kRight85, kLeft85, kZero, kZero, AtNoteWhenBlank},                    // 0x0400
    {'6', '6', kRight85, kLeft85, kZero, kZero, AtNoteWhenBlank},                    // 0x0800
    {'5', '5', kRight85, kLeft85, kZero, kZero, AtNoteWhenBlank},                    // 0x0C00
    {'9', '9', kCommaBeside, kRight13, kZero, kZero, Plain},                         // 0x1000
    {':', ':', kCommaBeside, kRight13, kZero, kZero, Plain},                         // 0x1400
    {'7', '_', kZero, kLeft85, kZero, kZero, Plain},                                 // 0x1800
    {'8', '8', kParenthesisBefore, kParenthesisBefore, kZero, kZero, Plain},         // 0x1C00
    {';', ';', kZero, kRight14, kZero, kZero, CaretOnBlank},                         // 0x2000
    {'<', '<', kZero, kRight14, kZero, kZero, Plain},                                // 0x2400
    {'=', '=', kZero, kZero, kHalf, kHalf, Plain},                                   // 0x2800
    {'=', '=', kZero, kZero, kMinusTwoThirds, kMinusTwoThirds, JoinByLetterHeight},  // 0x2C00
    {'>', '>', kZero, kZero, kOne, kOne, Plain},                                     // 0x3000
    {},                                                                              // 0x3400: brackets
    {'4', '4', kLeft85, kRight85, kZero, kZero, AtNoteWhenBlank},                    // 0x3800
    {'G', 159, kStrokeBefore, kStrokeAfter, kZero, kZero, StrokeByNeighbours},       // 0x3C00
    {'F', 'F', kLeft85, kRight85, kZero, kZero, Plain},                              // 0x4000
    {'H', 'H', kLeft85, kRight85, kZero, kZero, Plain},                              // 0x4400
    {'R', 'R', kLeft75, kRight75, kMinusHalf, kMinusHalf, Plain},                    // 0x4800
    {'U', 'U', kLeft85, kRight85, kZero, kZero, Plain},                              // 0x4C00
    {'T', 'T', kLeft85, kRight85, kMinusHalf, kMinusHalf, Plain},                    // 0x5000
    {'V', 'V', kLeft85, kRight85, kZero, kZero, Plain},                              // 0x5400
    {'S', 'S', kZero, kLeft85, kDotsOver, kMinusHalf, Plain},                        // 0x5800
    {'B', 'B', kMinusOne, kMinusOne, kZero, kZero, Plain},                           // 0x5C00
    {},                                                                              // 0x6000
    {'C', 'C', kMinusOne, kMinusOne, kZero, kZero, Plain},                           // 0x6400
    {'D', 'D', kMinusOne, kMinusOne, kZero, kZero, Plain},                           // 0x6800
    {'E', 'E', kMinusOne, kMinusOne, kZero, kZero, Plain},                           // 0x6C00
};
// The ornament field 0x7C00 starts at bit 10 and is five bits wide, so the shifted value runs from
// 0 to 31 and stays inside the 32 entries: 0x1800 gives 6. Indices past the last row written out
// are default entries with glyph 0.
constexpr int kOrnamentShift = 10;
} // namespace

// The order of the table is the priority: flags 0x8400 hold both 0x400 and 0x8000, and the 0xC00
// field comes first, so the sign is K alone.
std::optional<RhythmPositionSign> RhythmPositionSignOf(quint32 rhythmFlags)
{
    for (const FieldSign& sign : kRhythmPositionSigns) {
        if ((rhythmFlags & sign.field) == sign.value)
            return RhythmPositionSign{sign.text.toString(), sign.staffFont};
    }
    return std::nullopt;
}

int FrenchAlternative(int letter, const std::array<bool, 7>& flags)
{
    int form = letter;
    // Runs through all seven flags without stopping, since the last match counts: with the third
    // and fourth flags both set, 'd' becomes 164 and then 163. The test is against the letter
    // passed in, not the form already chosen.
    for (size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] && kAlternatives[i].letter == letter)
            form = kAlternatives[i].form;
    }
    return form;
}

// Tries the closest fit first and then falls through. With notes on both sides 'f' becomes 196,
// 'b' has only the form joined above and becomes 193, 'g' has only the one joined below and
// becomes 214, and 'a' stays as it is.
int FrenchContextual(int letter, bool noteAbove, bool noteBelow)
{
    if (noteAbove) {
        if (noteBelow) {
            if (const auto form = FormOf(kJoinedAboveAndBelow, letter))
                return *form;
        }
        if (const auto form = FormOf(kJoinedAbove, letter))
            return *form;
    }
    if (noteBelow) {
        if (const auto form = FormOf(kJoinedBelow, letter))
            return *form;
    }
    return letter;
}

QString CourseText(int format, int character, bool luteFont)
{
    constexpr int kGermanStroked = 128;
    constexpr int kCodes = 256;
    // German codes from 128 count down from 256, so 159 gives 97, the letter 'a'. This has to be
    // settled before the number test, which is for other formats.
    const int base = TabFormat::Base(format);
    if (base == TabFormat::German && character >= kGermanStroked)
        return QString(QChar(char16_t(kCodes - character)));
    const bool numbers = base == TabFormat::Italian || base == TabFormat::Spanish || base == TabFormat::Neapolitan;
    // A lute font takes over only up to fret 12. With it ':' stays a character, while '=' is still
    // written as 61 - 48 = 13; without it ':' becomes "10".
    const bool glyph = luteFont && character <= kFret12;
    if (numbers && !glyph && character >= kFirstTwoDigitFret && character <= kLastTwoDigitFret)
        return QString::number(character - '0');
    return QString(QChar(char16_t(character)));
}

// Expects the plain letter. The codes of the alternative and joined forms, such as 161 or 193, are
// not in the list and would count as low.
bool IsTallLetter(int letter)
{
    return QStringView(u"bdfghkl").contains(QChar(char16_t(letter)));
}

int RightHandFingering(quint32 flags)
{
    return FingeringOf(kRightHand, flags & NoteFlags::RightHandFingering);
}

int LeftHandFingering(quint32 flags)
{
    return FingeringOf(kLeftHand, flags & NoteFlags::LeftHandFingering);
}

Ornament OrnamentOf(quint32 flags)
{
    return kOrnaments[NoteFlags::Ornament(flags) >> kOrnamentShift];
}

bool HasOtherSide(quint32 flags)
{
    const Ornament o = OrnamentOf(flags);
    // A sign over or under its letter goes to the side its flag names where it has to move clear.
    const bool overOrUnder = o.dx == kZero && o.sideDx == kZero;
    // The glyph test is needed because an empty entry has zero offsets and would pass as over or
    // under. Ratios compare by numerator and denominator, so 1/2 and 2/4 would count as different
    // places; the table therefore shares its constants. 0x5C00 has the same glyph and offsets on
    // both sides and gives false.
    return o.glyph != 0 && (overOrUnder || o.glyph != o.sideGlyph || !(o.dx == o.sideDx) || !(o.dy == o.sideDy));
}

// The rules for blank positions come before the side flag and override it. At a pitch of 10,
// ornament 0x0400 stands at 8, or -8 with the side flag, but at 0 on a blank position; 0x2000
// stands at 0, or 14 with the flag, but at 7 on a blank one. The remaining rules take x from the
// table.
int OrnamentDx(quint32 flags, bool blank, int p)
{
    const Ornament ornament = OrnamentOf(flags);
    if (blank && ornament.rule == OrnamentRule::AtNoteWhenBlank)
        return 0;
    if (blank && ornament.rule == OrnamentRule::CaretOnBlank)
        return kCaretOnBlankDx.Of(p);
    if (flags & NoteFlags::OrnamentVariant)
        return ornament.sideDx.Of(p);
    return ornament.dx.Of(p);
}

bool HoldsOrnament(const BarColumn& column)
{
    // The notes' positions; the rhythm sign's word holds no ornament.
    for (int position = BarColumn::Tab::kSecondBassRow; position < BarColumn::Tab::kPositions; ++position) {
        if (OrnamentOf(column.TabFlags(position)).glyph != 0)
            return true;
    }
    return false;
}

bool HoldsRightHandMarkOverNote(const BarColumn& column)
{
    // Stops before the sixth course, since each step looks at the position after its own and the
    // sixth has no further course to meet.
    for (int position = BarColumn::Tab::kFirstCourse; position < BarColumn::Tab::kSixthCourse; ++position) {
        if (RightHandFingering(column.TabFlags(position)) != 0
            && column[BarColumn::Tab::CharByte(position + 1)] != BarColumn::kBlank)
            return true;
    }
    return false;
}

// OrnamentOf can't tell a bracket from no ornament, as both give glyph 0, so the raw field is
// compared.
bool HoldsBracket(const BarColumn& column)
{
    for (int position = BarColumn::Tab::kSecondBassRow; position < BarColumn::Tab::kPositions; ++position) {
        if (NoteFlags::Ornament(column.TabFlags(position)) == NoteFlags::OrnamentBracket)
            return true;
    }
    return false;
}

} // namespace TabGlyphs
