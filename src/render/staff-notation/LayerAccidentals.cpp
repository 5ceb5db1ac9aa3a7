/*
 * Works out which accidentals a note must show when several layers share a staff, and what the
 * accidentals of earlier layers take up beside it. ShownAccidentalSlots has EnterLayerAccidentals
 * replay all layers up to the column's position into a fresh memory, then tests each note against
 * it. AccidentalsBesideOf builds on that result for the column itself and for the chords of
 * earlier layers at its moment. Two measures of time are in use: summed column widths decide what
 * came before, and LayerTiming onsets decide what starts together.
 */
#include "render/staff-notation/LayerAccidentals.h"

#include "model/bars/Bar.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/LayerTiming.h"
#include "model/sections/Piece.h"
#include "render/layout/MeasureDrawingRules.h"
#include "render/staff-notation/AccidentalColumns.h"
#include "render/staff-notation/BarAccidentalMemory.h"
#include "render/staff-notation/LayerSeconds.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/staff-notation/TiedNotes.h"

#include <array>
#include <cstdlib>

namespace {
// Positions closer than this count as the same moment (sums of column widths in float).
constexpr float kSameMoment = 1e-4f;
// One entry for each value of a quint8 note code, so a code can index the arrays unchecked.
constexpr int kCodes = 256;
// Accidentals this many steps apart or more never meet at one x (a flat's stem reaches three
// spaces above its note).
constexpr int kApartSteps = 6;

// Where a column stands in its bar, in column widths from the bar's first column.
float PositionOf(const CBar& bar, int column)
{
    // Column 0 stands at 0; with widths 1 and 0.5, column 2 stands at 1.5.
    float position = 0;
    for (int k = 0; k < column; ++k)
        position += bar.GetColumnWidth(k);
    return position;
}

// Gives one answer for the whole column, read from the flags of slot 0.
bool PutsInForce(const CBar& bar, int column)
{
    const quint32 rhythm = bar.GetNoteFlags(column, 0);
    return !bar.IsBlankColumn(bar.GetColumn(column), false) && !(rhythm & (NoteFlags::Rest | NoteFlags::Placeholder))
           && NoteFlags::Sign(rhythm) != NoteFlags::EditorialAccidental;
}
} // namespace

void EnterLayerAccidentals(BarAccidentalMemory& memory, const CPiece& section, int staff, int bar, float position)
{
    // A start in `at` counts only where `entered` is set, since 0 is also the real start of a
    // bar's first column.
    std::array<float, kCodes> at{};
    std::array<bool, kCodes> entered{};
    memory.Clear();
    for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
        const CBar& b = section.BarAt(staff, layer, bar);
        const int clef = MeasureDrawingRules::ClefInForce(section, staff, layer, bar);
        float start = 0;
        // The tolerance keeps out a column at the same moment whose float sum fell slightly short:
        // for position 3, a start of 2.99995 is not before 2.9999.
        for (int col = 0; col <= b.GetLastColumn() && start < position - kSameMoment; ++col) {
            if (PutsInForce(b, col)) {
                const BarColumn& column = *b.GetColumn(col);
                const unsigned tied = TiedNotes::SlotsOf(section, staff, layer, bar, col, clef);
                for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
                    const quint8 code = column[BarColumn::Staff::NoteByte(slot)];
                    // Layers are walked one after another, not in time order, so an earlier start
                    // must not replace a later one: after a note at 2, the same code at 1 is
                    // skipped and at 3 is entered. On equal starts the lower layer, or the lower
                    // slot, keeps its entry.
                    if (code == BarColumn::kBlank || (entered[code] && start <= at[code]))
                        continue;
                    entered[code] = true;
                    at[code] = start;
                    memory.Enter(qint8(code), column.StaffFlags(slot), tied & (1u << slot));
                }
            }
            // Advances past columns that put nothing in force too, as they still take up width.
            start += b.GetColumnWidth(col);
        }
    }
}

unsigned ShownAccidentalSlots(const CPiece& section, int staff, int layer, int bar, int column)
{
    const CBar& b = section.BarAt(staff, layer, bar);
    const BarColumn* notes = b.GetColumn(column);
    if (!notes || (notes->StaffFlags(0) & (NoteFlags::Rest | NoteFlags::Placeholder)))
        return 0;
    BarAccidentalMemory memory;
    // The column itself and chords of other layers at its moment are left out, so they don't
    // affect each other's accidentals.
    EnterLayerAccidentals(memory, section, staff, bar, PositionOf(b, column));
    const int clef = MeasureDrawingRules::ClefInForce(section, staff, layer, bar);
    const unsigned tied = TiedNotes::SlotsOf(section, staff, layer, bar, column, clef);
    unsigned shown = 0;
    for (int slot = 0; slot < BarColumn::Staff::kEntrySlots; ++slot) {
        const quint8 code = (*notes)[BarColumn::Staff::NoteByte(slot)];
        if (code == BarColumn::kBlank)
            break;
        const quint32 flags = notes->StaffFlags(slot);
        if (BarAccidentalMemory::DrawnBeside(BarAccidentalMemory::Wanted(flags, memory.InForce(qint8(code)), tied & (1u << slot)),
                                             flags))
            shown |= 1u << slot;
    }
    return shown;
}

AccidentalsBeside AccidentalsBesideOf(const CPiece& section, int staff, int layer, int bar, int column, bool asLaidOut)
{
    AccidentalsBeside beside;
    // Layer 0 has no earlier layer to look at.
    if (layer == 0 || ShownAccidentalSlots(section, staff, layer, bar, column) == 0)
        return beside;
    const auto clefOf = [&](int l) { return MeasureDrawingRules::ClefInForce(section, staff, l, bar); };
    // Whether a chord is set beside another; the amount does not matter here.
    const auto moved = [&](int l, int k) {
        // The head width of 1 keeps a moved chord's result above 0, even where a gap of 0.3 rounds
        // to 0.
        return LayerSeconds::Shift(section, staff, l, bar, k, clefOf(l), 1, 1) != 0;
    };
    if (moved(layer, column))
        return beside;
    const int onset = LayerTiming::Onsets(section.Layer(staff, layer), bar)[size_t(column)];
    const float position = PositionOf(section.BarAt(staff, layer, bar), column);
    for (int l = 0; l < layer; ++l) {
        const CBar& other = section.BarAt(staff, l, bar);
        const std::vector<int> onsets = LayerTiming::Onsets(section.Layer(staff, l), bar);
        for (int k = 0; k <= other.GetLastColumn(); ++k) {
            // A column of no length, such as a grace note, is passed over: with onsets 4, 4, 8 and
            // onset 4, only the second column counts. The entry after the last column is the
            // layer's end, so k + 1 stays in range.
            if (onsets[size_t(k)] != onset || onsets[size_t(k) + 1] == onset
                || (asLaidOut && std::abs(PositionOf(other, k) - position) > kSameMoment))
                continue;
            const unsigned shown = ShownAccidentalSlots(section, staff, l, bar, k);
            if (shown == 0 || moved(l, k))
                continue;
            // A nonzero `shown` means the column exists, so it can be dereferenced here.
            const StaffChord chord = StaffChord::Read(*other.GetColumn(k), clefOf(l));
            const auto shows = [shown](int slot) { return ((shown >> slot) & 1u) != 0; };
            const auto meet = [&chord](int first, int second) {
                // Steps 2 and 7 meet, being 5 apart; steps 2 and 8 don't.
                return std::abs(chord.steps[size_t(first)] - chord.steps[size_t(second)]) < kApartSteps;
            };
            const int ledgers = StaffGeometry::HasLedgerLines(chord.Highest(), chord.Lowest()) ? 1 : 0;
            // Takes the widest chord, not the sum: chords needing 1 and 2 columns give 2.
            beside.columns = std::max(beside.columns,
                                      AccidentalColumns::Count(chord, AccidentalColumns::Place(chord, shows, meet), shows) + ledgers);
            for (int slot = 0; slot < StaffChord::kSlots; ++slot) {
                if (shows(slot) && chord.HasNote(slot))
                    beside.steps.push_back(chord.steps[size_t(slot)]);
            }
        }
    }
    return beside;
}
