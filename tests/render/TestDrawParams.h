// The drawing values of a French tablature staff at a 12-point edit font, as the drawing tests
// start from them.
#pragma once

#include "model/tablature/TabFormat.h"
#include "render/BarDrawParams.h"

namespace TestDraw {
constexpr int kPitch = -116;       // the tablature pitch at a 12-point edit font
constexpr int kStaffPitch = -82;
constexpr int kSpacingUnit = 200;
constexpr int kTabFontHeight = -167;

inline BarDrawParams TabParams()
{
    BarDrawParams params;
    params.spacingUnit = kSpacingUnit;
    params.linePitch = params.tabPitch = kPitch;
    params.staffPitch = kStaffPitch;
    params.tabFormat = TabFormat::French;
    params.rhythmStyle = 1;
    params.staffStyle = 1;
    params.standardTabFace = QStringLiteral("Velmaro Lumastrel");
    params.tabFace = params.standardTabFace;
    params.tabFontHeight = kTabFontHeight;
    params.staffFontFace = QStringLiteral("Pelagrino");
    params.musicFont = Font(params.MusicFontDescription(params.staffFontFace, params.tabFontHeight));
    params.stemHeight = 300;
    return params;
}
} // namespace TestDraw
