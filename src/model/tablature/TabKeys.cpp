#include "model/tablature/TabKeys.h"

#include "model/bars/BarColumn.h"
#include "model/bars/NoteFlags.h"
#include "model/tablature/TabFormat.h"

#include <array>
#include <bitset>
#include <initializer_list>
#include <utility>

namespace TabKeys {
namespace {
using KeySet = std::bitset<256>;
using Range = std::pair<quint8, quint8>;

KeySet Keys(std::initializer_list<Range> ranges, const char* singles)
{
    KeySet keys;
    for (const auto& [first, last] : ranges) {
        for (int k = first; k <= last; ++k)
            keys.set(size_t(k));
    }
    for (const char* c = singles; *c; ++c)
        keys.set(quint8(*c));
    return keys;
}

// Shifted digits stand for frets 10..19, in this order.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";
constexpr int kFirstShiftedFret = 10;
// The German glyph key for the open sixth course.
constexpr char kGermanOpenSixth[] = "\xCF";

// Accepted keys by base format and screen line 0..9; an empty set refuses the line.
struct FormatKeys {
    std::array<KeySet, TabFormat::kLastLine + 1> lines;
};

std::array<FormatKeys, TabFormat::kFormatCount> BuildTable()
{
    const KeySet rhythm = Keys({{'0', '7'}}, " c[p-.t");
    const KeySet none;
    auto courses = [](const KeySet& keys) {
        return std::array<KeySet, 6>{keys, keys, keys, keys, keys, keys};
    };
    auto format = [&](const KeySet& line0, const KeySet& line1, const KeySet& course, const KeySet& line8,
                      const KeySet& line9) {
        const auto c = courses(course);
        return FormatKeys{{line0, line1, c[0], c[1], c[2], c[3], c[4], c[5], line8, line9}};
    };
    const KeySet germanCourses = Keys({{'A', 'K'}, {'a', 'i'}, {'k', 'z'}, {'1', '5'}}, "79- ")
                                 | Keys({}, kGermanOpenSixth);
    return {{
        format(rhythm | Keys({}, "wn"), Keys({{'0', '9'}}, "- "), Keys({{'0', '<'}}, " tT)!@#$%^&*(wn"), none, none),
        format(rhythm, none, Keys({{'a', 'z'}}, " "), Keys({{'a', 'z'}, {'0', '7'}, {'A', 'P'}}, "-/ "),
               Keys({{'a', 'l'}, {'0', '7'}, {'A', 'P'}}, "-/ ")),
        format(rhythm, none, Keys({{'0', '9'}}, " tT)!@#$%^&*("), Keys({{'0', '9'}}, "- "), none),
        format(rhythm, none, Keys({{'1', '9'}}, " tT!@)"), none, none),
        format(rhythm, none, germanCourses, none, none),
    }};
}

const std::array<FormatKeys, TabFormat::kFormatCount>& Table()
{
    static const auto table = BuildTable();
    return table;
}

// French letters skip 'j': 'a' is fret 0 .. 'i' fret 8, 'k' fret 9.
constexpr int kFrenchOffset = 'a' - '0';
// The French bass rows store the course number '0' as this.
constexpr quint8 kFrenchOpenCourseNumber = 0xFF;
constexpr bool IsDigit(int c) { return c >= '0' && c <= '9'; }
} // namespace

bool IsAccepted(int format, int line, int key)
{
    if (line < 0 || line > TabFormat::kLastLine)
        return false;
    const KeySet& keys = Table()[size_t(TabFormat::Base(format))].lines[size_t(line)];
    if (key == kNoKey)
        return keys.any();
    return key >= 0 && key < 256 && keys.test(size_t(key));
}

int DigitFret(int key)
{
    if (IsDigit(key))
        return key - '0';
    for (int i = 0; kShiftedDigits[i]; ++i) {
        if (kShiftedDigits[i] == key)
            return kFirstShiftedFret + i;
    }
    return -1;
}

int StoredCharacter(int format, int position, int key)
{
    if (key == kBeam || key == kBassGlyph)
        return -1;
    if (key == BarColumn::kBlank)
        return key;
    const bool bass = BarColumn::Tab::IsBassRow(position);
    switch (TabFormat::Base(format)) {
    case TabFormat::French:
        // On the courses 'j' is taken as 'i'; on the bass rows it stays next to 'k'.
        if (key == 'j' && !bass)
            return 'i' - kFrenchOffset;
        // Bass rows: 'A'..'P' become 0x10..0x1F, '1'..'7' 0..6 and '0' 0xFF.
        return quint8(key > 'j' ? key - kFrenchOffset - 1 : key - kFrenchOffset);
    case TabFormat::Neapolitan: {
        // Neapolitan numbers start at 1 for the open course.
        const int fret = DigitFret(key);
        return fret > 0 ? '0' + fret - 1 : key;
    }
    default: {
        const int fret = DigitFret(key);
        return fret >= 0 ? '0' + fret : key;
    }
    }
}

quint8 ShownCharacter(int format, int position, quint8 stored, quint32 flags)
{
    if (stored == BarColumn::kBlank)
        return stored;
    const bool bass = BarColumn::Tab::IsBassRow(position);
    // French bass rows store their course numbers and capitals under the digits ('0' as 0xFF):
    // every format reads them as the French characters, which name the same courses.
    if (bass && (stored < '0' || stored == kFrenchOpenCourseNumber))
        return quint8(stored + kFrenchOffset);
    switch (TabFormat::Base(format)) {
    case TabFormat::French: {
        // A stored digit with the course-number form shows the course number itself.
        if (bass && IsDigit(stored) && NoteFlags::BassForm(flags) == NoteFlags::LastBassForm)
            return stored;
        const quint8 shown = quint8(stored + kFrenchOffset);
        return shown >= 'j' && shown <= 'y' ? quint8(shown + 1) : shown;
    }
    case TabFormat::Neapolitan:
        // Frets 0..18 show as the numbers 1..19 ('1'..'9', ':'..'C').
        return !bass && stored >= '0' && stored < 'C' ? quint8(stored + 1) : stored;
    case TabFormat::Italian:
        // French bass letters 'a'..'i' show as Italian digits.
        return bass && stored >= 'a' && stored <= 'i' ? quint8(stored - kFrenchOffset) : stored;
    default:
        return stored;
    }
}
} // namespace TabKeys
