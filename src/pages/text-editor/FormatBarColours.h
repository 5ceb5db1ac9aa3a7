// The colours that the format bar's colour buttons offer, in palette order, with their names.
#pragma once

#include <QRgb>

// The names point to string literals, which last as long as the program, so an entry can be copied
// freely.
struct FormatBarColour {
    QRgb rgb;
    const char* name;
};

// The 40 entries below fill five rows of this width. Index 16, Red, gives 16 / 8 = 2 with
// remainder 0: the start of the third row.
inline constexpr int kFormatBarColourColumns = 8;

// The values leave the alpha byte at 0, while qRgb sets it to 255. Mask the alpha before comparing
// an entry with such a value, or equal colours will differ.
inline constexpr FormatBarColour kFormatBarColours[] = {
    {0x000000, "Black"},        {0xA52A00, "Brown"},          {0x004040, "Dark Olive Green"},
    {0x005500, "Dark Green"},   {0x00005E, "Dark Teal"},      {0x00008B, "Dark Blue"},
    {0x4B0082, "Indigo"},       {0x282828, "Gray-80%"},       {0x8B0000, "Dark Red"},
    {0xFF6820, "Orange"},       {0x8B8B00, "Dark Yellow"},    {0x009300, "Green"},
    {0x388E8E, "Teal"},         {0x0000FF, "Blue"},           {0x7B7BC0, "Blue-Gray"},
    {0x666666, "Gray-50%"},     {0xFF0000, "Red"},            {0xFFAD5B, "Light Orange"},
    {0x32CD32, "Lime"},         {0x3CB371, "Sea Green"},      {0x33CCCC, "Aqua"},
    {0x7D9EC0, "Light Blue"},   {0x800080, "Violet"},         {0x7F7F7F, "Gray-40%"},
    {0xFFC0CB, "Pink"},         {0xFFD700, "Gold"},           {0xFFFF00, "Yellow"},
    {0x00FF00, "Bright Green"}, {0x00FFFF, "Turquoise"},      {0x00CCFF, "Sky Blue"},
    {0xEA8066, "Plum"},         {0xC0C0C0, "Gray-25%"},       {0xFFE4E1, "Rose"},
    {0xFFFE99, "Tan"},          {0xFFFFE0, "Light Yellow"},   {0xCCFFCC, "Light Green "},
    {0xCCFFFF, "Light Turquoise"}, {0x99CCFF, "Pale Blue"},   {0xCC99FF, "Lavender"},
    {0xFFFFFF, "White"},
};
