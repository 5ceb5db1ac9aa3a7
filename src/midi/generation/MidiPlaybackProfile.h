// The playback volume in the profile section "Defaults": the MIDI Options dialog sets it, the
// generator plays every note at it.
#pragma once

#include <QString>

namespace MidiPlaybackProfile {

inline const QString kPlaybackVolume = QStringLiteral("Playback Volume");
constexpr int kPlaybackVolumeDefault = 80;
constexpr int kMaxPlaybackVolume = 127;

// The stored volume as a note velocity, 0 to 127.
int PlaybackVolume();
void WritePlaybackVolume(int volume);

} // namespace MidiPlaybackProfile
