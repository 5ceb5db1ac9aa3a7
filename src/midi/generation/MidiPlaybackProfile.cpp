/*
 * Reads and stores the playback volume; the range is applied on reading, so a stored 200 comes
 * back as 127, while writing keeps the number given.
 */
#include "midi/generation/MidiPlaybackProfile.h"

#include "model/document/ProfileSections.h"
#include "platform/services/Profile.h"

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
