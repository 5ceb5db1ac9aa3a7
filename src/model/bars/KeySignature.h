// Key signatures: the letters that a key's sharps or flats (KeyCode::Accidentals) alter, and the
// staff steps on which a key's accidentals stand under each clef.
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>

namespace KeySignature {

constexpr int kLetters = 7;

// The letter of a note code, 0 = C up to 6 = B, for negative codes too.
constexpr int Letter(int noteCode)
{
    return ((noteCode % kLetters) + kLetters) % kLetters;
}

// The letters in the order in which sharps enter a key (F C G D A E B); flats enter backwards.
inline constexpr std::array<int, kLetters> kSharpLetters = {3, 0, 4, 1, 5, 2, 6};

// The entry of the sharp order that the i-th accidental (from 0) of k accidentals falls on.
constexpr int Entry(int k, int i)
{
    return k > 0 ? i : kLetters - 1 - i;
}

// +1 when k accidentals (k > 0 sharps, k < 0 flats) sharpen the letter, -1 when they flatten it,
// else 0.
constexpr int Alteration(int k, int letter)
{
    const int count = std::min(k < 0 ? -k : k, kLetters);
    for (int i = 0; i < count; ++i) {
        if (kSharpLetters[std::size_t(Entry(k, i))] == letter)
            return k > 0 ? 1 : -1;
    }
    return 0;
}

// Staff steps (0 = top line, one per line or space downwards) of the key's accidentals under
// clefs 1 to 9, in the order of kSharpLetters.
using Steps = std::array<qint8, kLetters>;
inline constexpr std::array<Steps, 9> kStepsByClef = {{
    {0, 3, -1, 2, 5, 1, 4},
    {5, 8, 4, 7, 3, 6, 2},
    {3, 6, 2, 5, 1, 4, 0},
    {1, 4, 0, 3, 6, 2, 5},
    {6, 2, 5, 1, 4, 0, 3},
    {4, 7, 3, 6, 2, 5, 1},
    {2, 5, 1, 4, 7, 3, 6},
    {0, 3, -1, 2, 5, 1, 4},
    {2, 5, 1, 4, 7, 3, 6},
}};

// The steps of a clef 1 to 9; none for any other value.
constexpr const Steps* StepsOfClef(int clef)
{
    return clef >= 1 && clef <= int(kStepsByClef.size()) ? &kStepsByClef[std::size_t(clef - 1)] : nullptr;
}

} // namespace KeySignature
