// The tablature formats (a section's tablature style) and how each maps the screen lines of the
// caret to the stored positions of a tablature column.
#pragma once

namespace TabFormat {
constexpr int Italian = 0;
constexpr int French = 1;
constexpr int Spanish = 2; // also guitar
constexpr int Neapolitan = 3;
constexpr int German = 4;
constexpr int kFormatCount = 5;

// German tablature has three forms of the sixth course, chosen by bits 3-4 of the format value.
constexpr int kBaseMask = 7;
constexpr int kVariantShift = 3;
constexpr int kGermanVariants = 3;

// The format without the German variant; unknown values read as French.
constexpr int Base(int format)
{
    const int base = format & kBaseMask;
    return base < kFormatCount ? base : French;
}
constexpr int GermanVariant(int format)
{
    const int variant = (format >> kVariantShift) & 3;
    return variant < kGermanVariants ? variant : 0;
}
constexpr int GermanWithVariant(int variant) { return German + (variant << kVariantShift); }
// A value a section stores: a base format, German with one of its variants.
constexpr bool IsValid(int format)
{
    const int base = format & kBaseMask;
    const int variant = format >> kVariantShift;
    return format >= 0 && base < kFormatCount && (variant == 0 || (base == German && variant < kGermanVariants));
}
constexpr bool IsGerman(int format) { return Base(format) == German; }

// Screen lines: 0 is the rhythm line; line 9 exists in French tablature only.
constexpr int kRhythmLine = 0;
constexpr int kLastLine = 9;
constexpr int LastEntryLine(int format) { return Base(format) == French ? 9 : 8; }

// The stored position that note entry uses for a screen line, or -1 where the format takes no key.
// Italian counts its lines from the other side (first course at the bottom, bass row on top).
int EntryPosition(int format, int line);
// The stored position that reading shows on a screen line, or -1 for a line that shows none.
int ReadPosition(int format, int line);
} // namespace TabFormat
