// The notes an output device is sounding and the channels it was sent to, so that a paused or
// stopped playback can silence them.
#pragma once

#include <QtGlobal>

#include <array>
#include <span>
#include <vector>

class MidiSoundingNotes {
public:
    using Message = std::array<quint8, 3>;

    // Notes a channel message that was sent.
    void Sent(std::span<const quint8> message);
    // A note-off for each sounding note, then All Sound Off on every channel used.
    std::vector<Message> SilencingMessages() const;
    // Nothing sounds any more; the channels stay used.
    void Silenced();
    // A new playback: no channel used yet.
    void Reset();

private:
    static constexpr int kChannels = 16;
    static constexpr int kPitches = 128;

    // Note-ons not yet ended, by channel and pitch.
    std::array<quint8, kChannels * kPitches> m_sounding{};
    quint16 m_usedChannels = 0;
};
