/*
 * Keeps tunings as 32-byte binary values in the profile and turns them back into tunings. Read
 * passes the bytes of each candidate value through FromBlock and lists those it accepts, while
 * Write stores the bytes Block makes. Write and Delete each end with a Sync of the profile.
 */
#include "dialogs/tunings/UserTunings.h"

#include "dialogs/tunings/TuningListEntry.h"
#include "platform/services/Profile.h"

namespace UserTunings {

std::vector<UserTuning> Read()
{
    const Profile& profile = Profile::Instance();
    std::vector<UserTuning> tunings;
    for (const QString& name : profile.Entries(kSection)) {
        // A name of exactly 40 characters still passes. The kind is tested before GetBinary
        // fetches the value.
        if (name.size() > TuningListEntry::kMaxNameLength || !profile.IsBinary(kSection, name))
            continue;
        if (const std::optional<StaffTuning> tuning = FromBlock(profile.GetBinary(kSection, name)))
            tunings.push_back({name, *tuning});
    }
    return tunings;
}

void Write(const QString& name, const StaffTuning& tuning)
{
    Profile& profile = Profile::Instance();
    profile.WriteBinary(kSection, name, Block(tuning));
    profile.Sync();
}

void Delete(const QString& name)
{
    Profile& profile = Profile::Instance();
    profile.DeleteEntry(kSection, name);
    profile.Sync();
}

QByteArray Block(const StaffTuning& tuning)
{
    QByteArray block;
    block.reserve(StaffTuning::kSize);
    for (const quint8 pitch : tuning.pitch)
        block.append(char(pitch));
    // The flags must follow all the pitches, since FromBlock finds them by position.
    for (const quint8 octave : tuning.octave)
        block.append(char(octave));
    return block;
}

std::optional<StaffTuning> FromBlock(const QByteArray& block)
{
    if (block.size() != StaffTuning::kSize)
        return std::nullopt;
    StaffTuning tuning;
    for (int c = 0; c < StaffTuning::kCourses; ++c) {
        const auto pitch = quint8(block[c]);
        // With 16 courses, course 3 has its pitch in byte 3 and its flag in byte 19.
        const auto octave = quint8(block[StaffTuning::kCourses + c]);
        if (pitch > StaffTuning::kPitchMask || octave > 1)
            return std::nullopt;
        tuning.pitch[size_t(c)] = pitch;
        tuning.octave[size_t(c)] = octave;
    }
    return tuning;
}

} // namespace UserTunings
