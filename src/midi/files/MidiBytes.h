// Status bytes, meta-event types and controller numbers of the Standard MIDI File format,
// shared by the file objects and the event generator.
#pragma once

#include <QtGlobal>

namespace Midi {

// Status bytes: the high nibble is the message kind, the low nibble the channel.
constexpr quint8 kStatusBit = 0x80;
constexpr quint8 kKindMask = 0xF0;
constexpr quint8 kChannelMask = 0x0F;
constexpr quint8 kNoteOff = 0x80;
constexpr quint8 kNoteOn = 0x90;
constexpr quint8 kPolyAftertouch = 0xA0;
constexpr quint8 kControlChange = 0xB0;
constexpr quint8 kProgramChange = 0xC0;
constexpr quint8 kChannelAftertouch = 0xD0;
constexpr quint8 kPitchBend = 0xE0;
constexpr quint8 kSystemExclusive = 0xF0;
constexpr quint8 kMeta = 0xFF;

constexpr quint8 Kind(quint8 status) { return status & kKindMask; }

// Meta-event types.
constexpr quint8 kMetaSequenceNumber = 0x00;
constexpr quint8 kMetaText = 0x01;
constexpr quint8 kMetaCopyright = 0x02;
constexpr quint8 kMetaTrackName = 0x03;
constexpr quint8 kMetaInstrumentName = 0x04;
constexpr quint8 kMetaLyric = 0x05;
constexpr quint8 kMetaMarker = 0x06;
constexpr quint8 kMetaCuePoint = 0x07;
constexpr quint8 kMetaChannelPrefix = 0x20;
constexpr quint8 kMetaEndOfTrack = 0x2F;
constexpr quint8 kMetaTempo = 0x51;
constexpr quint8 kMetaSmpteOffset = 0x54;
constexpr quint8 kMetaTimeSignature = 0x58;
constexpr quint8 kMetaKeySignature = 0x59;
constexpr quint8 kMetaSequencer = 0x7F;

// Controller numbers.
constexpr quint8 kControllerBankSelect = 0;
constexpr quint8 kControllerPan = 10;
// Ends every voice of the channel at once, releases included.
constexpr quint8 kControllerAllSoundOff = 120;

// Largest value a variable-length quantity holds (four 7-bit groups).
constexpr quint32 kMaxVarLen = 0x0FFFFFFF;
constexpr int kMaxVarLenBytes = 4;

} // namespace Midi
