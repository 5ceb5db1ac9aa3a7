#include "render/staff-notation/LayerSeconds.h"

#include "model/bars/NoteFlags.h"
#include "model/sections/LayerStemModes.h"
#include "model/sections/LayerTiming.h"
#include "model/sections/Piece.h"
#include "render/staff-notation/AccidentalColumns.h"
#include "render/staff-notation/LayerAccidentals.h"
#include "render/staff-notation/StaffChord.h"
#include "render/staff-notation/StaffGeometry.h"
#include "render/staff-notation/StaffStemDirection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
// The gap beside the other chord's stem, in line pitches.
constexpr double kStemGap = 0.3;
// Intervals in steps, and the staff style whose heads are no taller than a space.
constexpr int kSecond = 1;
constexpr int kThird = 2;
constexpr int kPlainStyle = 1;
// The steps a stem reaches beyond its chord's last head.
constexpr int kStemSteps = 7;
// Further room, in line pitches, for the earlier chord's dots and the moved chord's accidentals.
constexpr double kDotsRoom = 0.8;
constexpr double kAccidentalRoom = 1.3;
// Each further column of accidentals stands this many line pitches further left.
constexpr double kAccidentalColumnRoom = 1.0;
// Accidentals of a chord with ledger lines stand further left, clear of the lines.
constexpr double kLedgerAccidentalRoom = 0.9;

// A chord that sounds: a note that is neither a rest nor a placeholder.
bool Sounds(const StaffChord& chord)
{
    return chord.HasNote(0) && !(chord.RhythmWord() & (NoteFlags::Rest | NoteFlags::Placeholder));
}

struct Voice {
    StaffChord chord;
    bool stemUp = true;
};

// Whether a's stem, on its side of the heads, passes a head of b: a stem up rises from a's lowest
// note past its highest, a stem down falls from its highest past its lowest (steps grow downwards).
bool StemMeetsHeads(const Voice& a, const StaffChord& b)
{
    const int from = a.stemUp ? a.chord.Highest() - kStemSteps : a.chord.Highest();
    const int to = a.stemUp ? a.chord.Lowest() : a.chord.Lowest() + kStemSteps;
    for (int j = 0; j < StaffChord::kSlots && b.HasNote(j); ++j) {
        const int step = b.steps[std::size_t(j)];
        const bool beyond = a.stemUp ? step < a.chord.Lowest() : step > a.chord.Highest();
        if (beyond && from <= step && step <= to)
            return true;
    }
    return false;
}

// Whether two voices' heads would lie on each other or on the other's stem at one x: heads a
// second apart always meet; the lozenges of styles 2 and 3, taller than a space, a third apart too.
bool Meet(const Voice& a, const Voice& b, int style)
{
    const int reach = style == kPlainStyle ? kSecond : kThird;
    for (int i = 0; i < StaffChord::kSlots && a.chord.HasNote(i); ++i) {
        for (int j = 0; j < StaffChord::kSlots && b.chord.HasNote(j); ++j) {
            if (std::abs(a.chord.steps[std::size_t(i)] - b.chord.steps[std::size_t(j)]) <= reach)
                return true;
        }
    }
    return StemMeetsHeads(a, b.chord) || StemMeetsHeads(b, a.chord);
}

// Which of two chords that meet stands beside the other: where the voices cross (the chord whose
// stem stands up lies under the one whose stem hangs down), the stem-up chord, right of the other's
// heads, so that neither stem runs past the other's heads and the ties to them; where one stem
// runs past the other's heads only, the chord it runs past, so that its heads and ties stand right
// of that stem; else the later layer's.
bool Moves(const Voice& voice, int layer, const Voice& other, int otherLayer)
{
    const auto crossed = [](const Voice& up, const Voice& down) {
        return up.stemUp && !down.stemUp && up.chord.Highest() > down.chord.Lowest();
    };
    if (crossed(voice, other) || crossed(other, voice))
        return crossed(voice, other);
    const bool runsPastOther = StemMeetsHeads(voice, other.chord);
    if (runsPastOther != StemMeetsHeads(other, voice.chord))
        return !runsPastOther;
    return layer > otherLayer;
}

Voice VoiceOf(const CPiece& section, int staff, int layer, int bar, int column, int clef)
{
    const CBar& b = section.BarAt(staff, layer, bar);
    return {StaffChord::Read(*b.GetColumn(column), clef),
            StaffStemDirection::OfColumn(b, column, clef, LayerStemModes::InBar(section, staff, layer, bar),
                                         section.mensStyle)};
}
} // namespace

namespace {
// How far a chord moves: right of every chord it stands beside, as far as that one has moved.
// depth counts the chords walked through, which a staff's layers bound.
int ShiftOf(const CPiece& section, int staff, int layer, int bar, int column, int clef, int headWidth, int pitch,
            int depth)
{
    const CBar& own = section.BarAt(staff, layer, bar);
    if (!own.GetColumn(column) || depth > CPiece::kMaxLayers)
        return 0;
    const Voice voice = VoiceOf(section, staff, layer, bar, column, clef);
    if (!Sounds(voice.chord))
        return 0;
    const int onset = LayerTiming::Onsets(section.Layer(staff, layer), bar)[std::size_t(column)];
    bool meets = false;
    bool dotted = false;
    int from = 0;  // where the chords it stands beside have moved to
    for (int l = 0; l <= section.Staff(staff).lastLayer; ++l) {
        if (l == layer)
            continue;
        const CBar& other = section.BarAt(staff, l, bar);
        const std::vector<int> onsets = LayerTiming::Onsets(section.Layer(staff, l), bar);
        for (int k = 0; k <= other.GetLastColumn(); ++k) {
            // Grace notes take no time: only a column that lasts starts with this one.
            if (onsets[std::size_t(k)] != onset || onsets[std::size_t(k) + 1] == onset)
                continue;
            const Voice beside = VoiceOf(section, staff, l, bar, k, clef);
            if (Sounds(beside.chord) && Meet(voice, beside, section.mensStyle) && Moves(voice, layer, beside, l)) {
                meets = true;
                dotted = dotted || (beside.chord.RhythmWord() & NoteFlags::DotMask);
                from = std::max(from, ShiftOf(section, staff, l, bar, k, clef, headWidth, pitch, depth + 1));
            }
        }
    }
    if (!meets)
        return 0;
    // The accidentals the chord shows, in the columns the clash of their notes puts them in.
    const unsigned shown = ShownAccidentalSlots(section, staff, layer, bar, column);
    const auto shows = [shown](int slot) { return ((shown >> slot) & 1u) != 0; };
    const int columns = AccidentalColumns::Count(
        voice.chord, AccidentalColumns::Place(voice.chord, shows, [](int, int) { return false; }), shows);
    const bool ledgers = StaffGeometry::HasLedgerLines(voice.chord.Highest(), voice.chord.Lowest());
    const double room = kStemGap + (dotted ? kDotsRoom : 0.0)
                        + (columns > 0 ? kAccidentalRoom + (columns - 1) * kAccidentalColumnRoom : 0.0)
                        + (columns > 0 && ledgers ? kLedgerAccidentalRoom : 0.0);
    return from + std::abs(headWidth) + int(std::lround(room * std::abs(pitch)));
}
} // namespace

int LayerSeconds::Shift(const CPiece& section, int staff, int layer, int bar, int column, int clef, int headWidth,
                        int pitch)
{
    return ShiftOf(section, staff, layer, bar, column, clef, headWidth, pitch, 0);
}

std::function<int(int, int)> LayerSeconds::ColumnShifts(const CPiece& section, int staff, int layer, int firstBar,
                                                        int clef, int headWidth, int pitch)
{
    return [&section, staff, layer, firstBar, clef, headWidth, pitch](int barsAfter, int column) {
        return Shift(section, staff, layer, firstBar + barsAfter, column, clef, headWidth, pitch);
    };
}
