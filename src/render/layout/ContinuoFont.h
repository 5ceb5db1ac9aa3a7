// The font of continuo figures, which the edit window and the printed page draw in place of
// lyrics on a continuo staff; its face is a text of the string table
// (res/strings/en/musicdrawing.tsv).
#pragma once

#include "platform/gui/fonts/DrawingFont.h"

enum MusicDrawingStringId : int {
    // The face of continuo figures.
    IDS_CONTINUO_FONT = 2050,
};

// Continuo figures are drawn at this fraction of the tablature font size.
inline constexpr double kContinuoFontScale = 0.8;

// The continuo font at a height (negative, as a font description takes it): normal weight, the
// music fonts' character set.
LogFont ContinuoFontDescription(int height);
