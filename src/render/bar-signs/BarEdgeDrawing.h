// The values of the calls that draw the signs at a bar's edges (CBar::DrawMeterAndBarLine and
// CBar::DrawClefAndKey) besides the BarDrawParams of the staff.
#pragma once

#include "platform/gui/fonts/DrawingFont.h"

#include <QtGlobal>

// The bar flags each call draws: callers draw every bar twice, at its start and after its last
// column; the page engine also draws single items.
namespace BarEdgeMask {
constexpr quint16 Start = 0xF80F;
constexpr quint16 End = 0x5F0;
constexpr quint16 FinalBar = 0x400;
constexpr quint16 ClosingSigns = 0x1F0;
} // namespace BarEdgeMask

// The number of an ending: a glyph of the staff-notation font at the tablature's height, centred
// this many of the staff's line pitches right of the bar's opening edge.
namespace EndingNumber {
constexpr int kFirstGlyph = 'W';
constexpr int kSecondGlyph = 'X';
constexpr double kRight = 0.5;
} // namespace EndingNumber

struct BarEdgeCall {
    // The bar-line point: at the start the x from which the meter is placed, at the end the x of
    // the closing bar line.
    int x = 0;
    int y = 0;                 // the staff's top line
    // 0 at the bar's start; at its end the last column drawn. A call at the bar's last column (or
    // any call on a bar without columns) draws the closing signs its mask lets through.
    int column = 0;
    int barLineLength = 0;     // 0: from the top line to the bottom line
    LogFont tabFont{};         // the tablature font as drawn
    int xOpen = 0;             // the bar's opening edge, where start dots and endings begin
    int endingsHeight = 1;     // the section's endings line height in line pitches, 1 to 20
    // Subtracted from the start positions of the meter, the thick-thin opening and its dots.
    int xCorrection1 = 0;
    int xCorrection2 = 0;
    quint16 mask = 0;          // only these bar flags are drawn
};

struct ClefKeyCall {
    int x = 0;
    int y = 0;                 // the staff's top line
    int musicFontHeight = 0;   // lfHeight of the staff-notation music font, for the key
    int clef = 0;              // the clef to draw: 1 to 9; 0, -1 (and any other value) draw none
    int keyCode = 255;         // the key to draw; 255 draws none
    int clefInForce = 1;       // 1 to 9: where the key's accidentals stand
    bool naturals = false;     // the key's accidentals drawn as naturals, cancelling it
};
