// Key codes of bars and the letters their signatures alter. A bar's key code counts sharps
// (positive) or flats (negative), -7..7; minor keys are stored offset by 10 either way.
#pragma once

#include <algorithm>
#include <array>

namespace KeySignature {

constexpr int kMaxAccidentals = 7;
constexpr int kMinorOffset = 10;
constexpr int kLetters = 7;

// Letters of the note codes: 0 C, 1 D, 2 E, 3 F, 4 G, 5 A, 6 B.
// The order in which sharps enter a signature (F C G D A E B); flats take it backwards.
constexpr std::array<int, kLetters> kSharpOrder = {3, 0, 4, 1, 5, 2, 6};

// The number of sharps (> 0) or flats (< 0) of a key code; codes beyond every range clamp.
constexpr int Reduce(int code)
{
    if (code < -kMaxAccidentals)
        code += kMinorOffset;
    else if (code > kMaxAccidentals)
        code -= kMinorOffset;
    return std::clamp(code, -kMaxAccidentals, kMaxAccidentals);
}

constexpr bool IsMinor(int code) { return code < -kMaxAccidentals || code > kMaxAccidentals; }

// The letter of a note code, also for negative codes.
constexpr int Letter(int noteCode) { return ((noteCode % kLetters) + kLetters) % kLetters; }

// How the signature of key code `key` alters a letter: +1 sharpened, -1 flattened, 0 not at all.
constexpr int Alteration(int key, int letter)
{
    const int k = Reduce(key);
    const auto first = kSharpOrder.begin();
    if (k > 0 && std::find(first, first + k, letter) != first + k)
        return 1;
    if (k < 0 && std::find(kSharpOrder.end() + k, kSharpOrder.end(), letter) != kSharpOrder.end())
        return -1;
    return 0;
}

} // namespace KeySignature
