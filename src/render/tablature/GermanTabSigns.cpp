#include "render/tablature/GermanTabSigns.h"

#include "model/tablature/GermanTabTable.h"
#include "model/tablature/TabFormat.h"

#include <array>

namespace GermanTabSigns {
namespace {
// Codes of GermanTabTable from this one on are the character 256 - code under one stroke.
constexpr int kFirstStrokedCode = 0x80;
constexpr int kCodeRange = 0x100;

// Frets 11 and 12 of every row of GermanTabTable: the first five courses take the letters of frets
// 1 and 2 under two strokes; the sixth course's capitals run on in each variant's order.
constexpr int kFirstHighFret = GermanTab::kFrets;
constexpr int kHighFrets = kLastFret - kFirstHighFret + 1;
constexpr std::array<std::array<Sign, kHighFrets>, GermanTab::kRows> kHighFretSigns = {{
    {{{'e', 2}, {'k', 2}}}, // course 1
    {{{'d', 2}, {'i', 2}}}, // course 2
    {{{'c', 2}, {'h', 2}}}, // course 3
    {{{'b', 2}, {'g', 2}}}, // course 4
    {{{'a', 2}, {'f', 2}}}, // course 5
    {{{'L', 0}, {'M', 0}}}, // course 6, variant 0
    {{{'M', 0}, {'N', 0}}}, // course 6, variant 1
    {{{'G', 0}, {'H', 0}}}, // course 6, variant 2
}};
} // namespace

std::optional<Sign> Of(int position, int variant, int fret)
{
    constexpr int kFirstPosition = 2;
    constexpr int kSixthPosition = 7;
    if (position < kFirstPosition || position > kSixthPosition || variant < 0
        || variant >= TabFormat::kGermanVariants || fret < 0 || fret > kLastFret)
        return std::nullopt;
    const auto row = size_t(GermanTab::Row(position, variant));
    if (fret >= kFirstHighFret)
        return kHighFretSigns[row][size_t(fret - kFirstHighFret)];
    const int code = GermanTabTable[row][size_t(fret)];
    if (code >= kFirstStrokedCode)
        return Sign{kCodeRange - code, 1};
    return Sign{code, 0};
}

} // namespace GermanTabSigns
