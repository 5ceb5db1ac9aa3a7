// The tuning of a staff: the pitch of each of up to 16 courses and whether it has an octave
// string. Every tablature staff has its own; the staff-notation staves of a section share one; the
// profile keeps user tunings in this 32-byte form.
#pragma once

#include <QtGlobal>

#include <array>

struct StaffTuning {
    static constexpr int kCourses = 16;
    static constexpr int kSize = 2 * kCourses;
    static constexpr int kMainCourses = 6;
    // The archive keeps a course in one byte: the pitch, and the octave flag in bit 7.
    static constexpr quint8 kOctaveBit = 0x80;
    static constexpr quint8 kPitchMask = 0x7F;

    // MIDI note number of course 1..16 at index 0..15; 0 = the course does not exist.
    std::array<quint8, kCourses> pitch{};
    // 1 = the course has an octave string.
    std::array<quint8, kCourses> octave{};

    // Six courses G4 D4 A3 F3 C3 G2 with octave strings on courses 5 and 6.
    static constexpr StaffTuning Default()
    {
        StaffTuning t;
        constexpr std::array<quint8, kMainCourses> pitches = {67, 62, 57, 53, 48, 43};
        for (int i = 0; i < kMainCourses; ++i)
            t.pitch[size_t(i)] = pitches[size_t(i)];
        t.octave[4] = 1;
        t.octave[5] = 1;
        return t;
    }

    // The stored byte of course index 0..15.
    quint8 StoredCourse(int index) const
    {
        return quint8((pitch.at(size_t(index)) & kPitchMask) | (octave.at(size_t(index)) ? kOctaveBit : 0));
    }
    void SetStoredCourse(int index, quint8 stored)
    {
        pitch.at(size_t(index)) = stored & kPitchMask;
        octave.at(size_t(index)) = stored >> 7;
    }

    bool operator==(const StaffTuning&) const = default;
};

static_assert(sizeof(StaffTuning) == StaffTuning::kSize, "a tuning is the 32-byte block of the profile");
