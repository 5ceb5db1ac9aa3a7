// Moving a key signature along the circle of fifths by a number of half steps, and the diatonic
// shift that the notes written in it take with it.
#pragma once

#include <array>
#include <optional>

namespace KeyTransposition {
// Indexed by the number of accidentals + 7 (seven flats first): the major tonic's pitch class in
// half steps above C (C flat -1, C sharp 13), and its letter as a step above C (C sharp 7).
constexpr std::array<int, 15> KeyTonicPitchTable = {-1, 6, 1, 8, 3, 10, 5, 0, 7, 2, 9, 4, 11, 6, 13};
constexpr std::array<int, 15> KeyTonicStepTable = {0, 4, 1, 5, 2, 6, 3, 0, 4, 1, 5, 2, 6, 3, 7};
constexpr int kIndexOffset = 7;
constexpr int kOctaveHalfSteps = 12;
constexpr int kOctaveSteps = 7;

struct Shift {
    int key;   // the new key code (a minor key stays minor)
    int steps; // diatonic steps that the notes move
};

// A key code (-17..17; anything else counts as C major) moved by -12..12 half steps (not 0).
// The flat spelling wins where two signatures share a tonic. None outside that range.
std::optional<Shift> Transpose(int keyCode, int halfSteps);
} // namespace KeyTransposition
