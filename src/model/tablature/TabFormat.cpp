#include "model/tablature/TabFormat.h"

#include "model/bars/BarColumn.h"

#include <array>

namespace TabFormat {
namespace {
constexpr int kRefused = -1;
using LineMap = std::array<int, kLastLine + 1>;

// Stored position of each screen line 0..9, per base format.
constexpr std::array<LineMap, kFormatCount> kEntryPositions = {{
    {0, 8, 7, 6, 5, 4, 3, 2, kRefused, kRefused},                 // Italian
    {0, kRefused, 2, 3, 4, 5, 6, 7, 8, 1},                        // French
    {0, kRefused, 2, 3, 4, 5, 6, 7, 8, kRefused},                 // Spanish
    {0, kRefused, 2, 3, 4, 5, 6, 7, kRefused, kRefused},          // Neapolitan
    {0, kRefused, 2, 3, 4, 5, 6, 7, kRefused, kRefused},          // German
}};

// Italian shows the French second bass row on line 8 as well.
constexpr int kItalianSecondBassLine = 8;
} // namespace

int EntryPosition(int format, int line)
{
    if (line < 0 || line > kLastLine)
        return kRefused;
    return kEntryPositions[size_t(Base(format))][size_t(line)];
}

int ReadPosition(int format, int line)
{
    if (Base(format) == Italian && line == kItalianSecondBassLine)
        return BarColumn::Tab::kSecondBassRow;
    return EntryPosition(format, line);
}
} // namespace TabFormat
