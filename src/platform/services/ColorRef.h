// Stands in for the Windows COLORREF: a colour stored as 0x00BBGGRR, as documents and the
// profile keep it.
#pragma once

#include <cstdint>

using ColorRef = uint32_t;

constexpr ColorRef Rgb(int red, int green, int blue)
{
    return ColorRef(red & 0xFF) | ColorRef(green & 0xFF) << 8 | ColorRef(blue & 0xFF) << 16;
}
constexpr int RedOf(ColorRef c) { return int(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return int(c >> 8 & 0xFF); }
constexpr int BlueOf(ColorRef c) { return int(c >> 16 & 0xFF); }

constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kWhite = Rgb(255, 255, 255);
