/*
 * Works out whether a section's rhythm signs must shift by one value, tests that the shift fits,
 * and carries it out. Needed looks at the tablature staves alone and names a direction, CanConvert
 * tries that direction on the signs of all staves without changing anything, and Convert writes
 * it. Convert makes no range check of its own, so CanConvert has to be asked first with the same
 * direction. Signs are compared as plain numbers: SignValue and StoredSign hide that staff
 * notation stores characters.
 */
#include "view/commands/RhythmicConversion.h"

#include "model/bars/BarColumn.h"
#include "model/sections/Piece.h"
#include "model/sections/StaffAttributes.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace RhythmicConversion {

namespace {
// A measure's tempo note value moves by two steps, and only while it stays within these.
constexpr int kBeatStep = 2;
// A code of 6 still rises to 8, while 7 or more stays as it is.
constexpr int kLastBeatCodeToRaise = 6;
constexpr int kFirstBeatCodeToLower = 2;

// Staff notation stores its signs as characters.
constexpr int kStaffSignBase = '0';

bool IsTablature(const CPiece& section, int staff)
{
    return section.GetStaffKind(staff) != StaffAttributes::StaffNotation;
}

// The value of a stored sign; none for a blank.
std::optional<int> SignValue(quint8 sign, bool tablature)
{
    if (sign == BarColumn::kBlank)
        return std::nullopt;
    return tablature ? int(sign) : int(sign) - kStaffSignBase;
}

quint8 StoredSign(int value, bool tablature) { return quint8(tablature ? value : value + kStaffSignBase); }

int SignStep(Direction direction) { return direction == Direction::Double ? -1 : 1; }

// Calls visit(bar, tablature) for every measure of every layer of every staff (of the tablature
// staves only, when asked).
void ForEachBar(const CPiece& section, bool tablatureOnly, const std::function<void(const CBar&, bool)>& visit)
{
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        const bool tablature = IsTablature(section, staff);
        if (tablatureOnly && !tablature)
            continue;
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            for (const auto& bar : section.Layer(staff, layer))
                visit(*bar, tablature);
        }
    }
}
} // namespace

Direction Needed(const CPiece& section, int before, int after)
{
    if (before == after)
        return Direction::None;
    // Both start just outside the range, at 8 and -1, so tablature without a single sign meets
    // neither test below and gives None.
    int smallest = kShortestSign + 1;
    int largest = kLongestSign - 1;
    ForEachBar(section, true, [&](const CBar& bar, bool) {
        for (int k = 0; k <= bar.GetLastColumn(); ++k) {
            if (const std::optional<int> value = SignValue(bar.GetColumn(k)->RhythmSign(), true)) {
                smallest = std::min(smallest, *value);
                largest = std::max(largest, *value);
            }
        }
    });
    if (after == 1 && largest == kShortestSign)
        return Direction::Double;
    if (after == 0 && smallest == kLongestSign)
        return Direction::Halve;
    return Direction::None;
}

bool CanConvert(const CPiece& section, Direction direction)
{
    if (direction == Direction::None)
        return true;
    const int step = SignStep(direction);
    bool fits = true;
    ForEachBar(section, false, [&](const CBar& bar, bool tablature) {
        // ForEachBar cannot be left early, so once a sign fails, this condition makes the
        // remaining bars pass without being read and keeps the false result.
        for (int k = 0; fits && k <= bar.GetLastColumn(); ++k) {
            // Doubling has a step of -1: a sign of 0 would become -1 and fails, a sign of 1
            // becomes 0 and fits.
            if (const std::optional<int> value = SignValue(bar.GetColumn(k)->RhythmSign(), tablature))
                fits = *value + step >= kLongestSign && *value + step <= kShortestSign;
        }
    });
    return fits;
}

void Convert(CPiece& section, Direction direction)
{
    if (direction == Direction::None)
        return;
    const int step = SignStep(direction);
    for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
        const bool tablature = IsTablature(section, staff);
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            for (auto& bar : section.Layer(staff, layer)) {
                if (direction == Direction::Double && bar->beatCode <= kLastBeatCodeToRaise)
                    bar->beatCode += kBeatStep;
                else if (direction == Direction::Halve && bar->beatCode >= kFirstBeatCodeToLower)
                    bar->beatCode -= kBeatStep;
                for (int k = 0; k <= bar->GetLastColumn(); ++k) {
                    BarColumn& column = *bar->GetColumn(k);
                    // On staff notation '3' is read as 3, doubled to 2 and stored as '2'; in
                    // tablature the 3 is stored as 2 directly. Blanks stay blank.
                    if (const std::optional<int> value = SignValue(column.RhythmSign(), tablature))
                        column[BarColumn::kRhythmByte] = StoredSign(*value + step, tablature);
                }
            }
        }
    }
}

} // namespace RhythmicConversion
