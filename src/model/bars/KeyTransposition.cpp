/*
 * Searches the key signatures for a tonic at the wanted interval, first directly and then an
 * octave on, and takes the step shift from the entry found.
 */
#include "model/bars/KeyTransposition.h"

#include "model/bars/KeyCode.h"

namespace KeyTransposition {
std::optional<Shift> Transpose(int keyCode, int halfSteps)
{
    if (halfSteps == 0 || halfSteps < -kOctaveHalfSteps || halfSteps > kOctaveHalfSteps)
        return std::nullopt;
    const int from = KeyCode::Accidentals(keyCode) + kIndexOffset;
    const int tonic = KeyTonicPitchTable[size_t(from)];
    // The first tonic (from the flat side) at the interval, else an octave nearer.
    for (const int octave : {0, halfSteps < 0 ? -1 : 1}) {
        for (int g = 0; g < int(KeyTonicPitchTable.size()); ++g) {
            // A major up 5 half steps: no tonic has pitch 14, but with the octave 2 - 9 + 12 = 5
            // finds D major, 3 steps up.
            if (KeyTonicPitchTable[size_t(g)] - tonic + octave * kOctaveHalfSteps != halfSteps)
                continue;
            int key = g - kIndexOffset;
            // A minor key without accidentals becomes -10, since 0 would read as major.
            if (KeyCode::IsMinor(keyCode))
                key += key > 0 ? KeyCode::MinorOffset : -KeyCode::MinorOffset;
            const int steps = KeyTonicStepTable[size_t(g)] - KeyTonicStepTable[size_t(from)] + octave * kOctaveSteps;
            return Shift{key, steps};
        }
    }
    return std::nullopt;
}
} // namespace KeyTransposition
