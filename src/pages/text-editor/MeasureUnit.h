// The units of the ruler's scale, in twips: how long a unit is, where its small, medium and large
// divisions fall, the least distance a marker moves, and its abbreviation (a string id, and whether
// a blank stands before it). The ruler always uses centimetres, counted as 568 twips.
#pragma once

#include <array>

struct MeasureUnit {
    int twipsPerUnit = 0;
    int smallDivision = 0;
    int mediumDivision = 0;
    int largeDivision = 0;
    int minimumMove = 0;
    int abbreviationId = 0;
    bool spaceBeforeAbbreviation = false;
};

inline constexpr std::array<MeasureUnit, 7> kMeasureUnits = {{
    {1440, 180, 720, 1440, 90, 167, false},  // the inch mark
    {568, 142, 284, 568, 142, 173, true},    // cm
    {20, 120, 720, 720, 100, 174, true},     // pt
    {240, 240, 1440, 1440, 120, 175, true},  // pi
    {1440, 180, 720, 1440, 90, 170, false},  // in
    {1440, 180, 720, 1440, 90, 171, false},  // inch
    {1440, 180, 720, 1440, 90, 172, false},  // inches
}};

inline constexpr int kRulerUnit = 1;
