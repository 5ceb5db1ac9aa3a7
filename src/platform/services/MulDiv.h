// Stands in for the Windows MulDiv: a * b / c through a 64-bit product, rounded half away from
// zero; -1 when c is 0 or the result does not fit in 32 bits (the callers' documented failure).
#pragma once

#include <cstdint>
#include <limits>

constexpr int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const int64_t product = int64_t(a) * b;
    const int64_t divisor = c < 0 ? -int64_t(c) : int64_t(c);
    const int64_t dividend = c < 0 ? -product : product;
    const int64_t half = divisor / 2;
    const int64_t result = dividend >= 0 ? (dividend + half) / divisor : (dividend - half) / divisor;
    if (result > std::numeric_limits<int>::max() || result < -std::numeric_limits<int>::max())
        return -1;
    return int(result);
}
