// The stem-mode word of a staff: one nibble per layer, layer l in bits 4l..4l+3.
#pragma once

#include <QtGlobal>

class CPiece;

namespace LayerStemModes {
constexpr int Free = 0;
constexpr int FixedUp = 1;
constexpr int FixedDown = 2;
constexpr int NibbleBits = 4;
constexpr quint16 ModeMask = 0x3;
// Non-zero: the mode applies only while the other layers have notes.
constexpr quint16 OnlyWithOtherLayersMask = 0xC;
constexpr int OnlyWithOtherLayersShift = 2;

constexpr quint16 Nibble(quint16 word, int layer) { return quint16((word >> (NibbleBits * layer)) & 0xF); }
constexpr quint16 WithNibble(quint16 word, int layer, quint16 nibble)
{
    const int shift = NibbleBits * layer;
    return quint16((word & ~(0xF << shift)) | ((nibble & 0xF) << shift));
}

// The mode a layer's stems take in one bar of a staff: its own mode, or free where the mode
// applies only with other layers and no other layer of the bar has a note or rest.
int InBar(const CPiece& section, int staff, int layer, int bar);

// Whether a column's stem points up: as the layer's mode says, else up when its first and last
// notes (steps under the top line) lie low; a reversed stem (in the rhythm word) turns it.
bool StemUp(int mode, int top, int bottom, quint32 rhythmWord);
} // namespace LayerStemModes
