/*
 * Counts the note-ons not yet ended in one slot per channel and pitch, fed by Sent.
 * SilencingMessages only reads the counts, so Silenced or Reset has to follow once its messages
 * are out, or the same notes would be ended again next time.
 */
#include "midi/playback/MidiSoundingNotes.h"

#include "midi/files/MidiBytes.h"

#include <limits>

void MidiSoundingNotes::Sent(std::span<const quint8> message)
{
    if (message.empty() || message[0] < Midi::kStatusBit || message[0] >= Midi::kSystemExclusive)
        return;
    const int channel = message[0] & Midi::kChannelMask;
    m_usedChannels |= quint16(1u << channel);
    if (message.size() < 3)
        return;
    // 0x91 0x3C lands in slot 1 * 128 + 60 = 188.
    quint8& count = m_sounding[size_t(channel * kPitches + (message[1] & 0x7F))];
    const quint8 kind = Midi::Kind(message[0]);
    // A note-on with velocity 0 ends a note, as MIDI defines it.
    if (kind == Midi::kNoteOn && message[2] != 0) {
        // Stops at 255: wrapping to 0 would forget notes still on.
        if (count < std::numeric_limits<quint8>::max())
            ++count;
    } else if ((kind == Midi::kNoteOff || kind == Midi::kNoteOn) && count > 0) {
        --count;
    }
}

std::vector<MidiSoundingNotes::Message> MidiSoundingNotes::SilencingMessages() const
{
    std::vector<Message> messages;
    for (int channel = 0; channel < kChannels; ++channel) {
        for (int pitch = 0; pitch < kPitches; ++pitch) {
            for (int n = m_sounding[size_t(channel * kPitches + pitch)]; n > 0; --n)
                messages.push_back({quint8(Midi::kNoteOff | channel), quint8(pitch), 0});
        }
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        if (m_usedChannels & (1u << channel))
            messages.push_back({quint8(Midi::kControlChange | channel), Midi::kControllerAllSoundOff, 0});
    }
    return messages;
}

void MidiSoundingNotes::Silenced()
{
    m_sounding.fill(0);
}

void MidiSoundingNotes::Reset()
{
    Silenced();
    m_usedChannels = 0;
}
