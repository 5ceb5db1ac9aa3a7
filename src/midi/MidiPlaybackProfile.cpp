/*
 * Reads and writes the playback volume in the profile's defaults section; limits apply on reading,
 * so a stored -5 is read as 0.
 */
#include "midi/MidiPlaybackProfile.h"

#include "model/ProfileSections.h"
#include "platform/Profile.h"

#include <algorithm>

namespace MidiPlaybackProfile {

int PlaybackVolume()
{
    return std::clamp(Profile::Instance().GetInt(ProfileSection::kDefaults, kPlaybackVolume, kPlaybackVolumeDefault),
                      0, kMaxPlaybackVolume);
}

void WritePlaybackVolume(int volume)
{
    Profile::Instance().WriteInt(ProfileSection::kDefaults, kPlaybackVolume, volume);
}

} // namespace MidiPlaybackProfile
