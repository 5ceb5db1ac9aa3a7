#include "dialogs/tunings/CourseNames.h"

#include "model/tablature/StaffTuning.h"

#include <array>

namespace {
constexpr int kSemitones = 12;
constexpr int kHighestOctave = 10;
// The note names by semitone from C; a sharp is its letter followed by '#'.
constexpr std::array<const char*, kSemitones> kNoteNames = {"C", "C#", "D", "D#", "E", "F",
                                                            "F#", "G", "G#", "A", "A#", "B"};
// The order in which a text's note name is looked for: a sharp before its natural.
constexpr std::array<int, kSemitones> kReadingOrder = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
} // namespace

quint8 ParseCourseName(const QString& text)
{
    const QString upper = text.toUpper();
    for (const int semitone : kReadingOrder) {
        const QLatin1String name(kNoteNames[size_t(semitone)]);
        if (!upper.startsWith(name))
            continue;
        // The digit after the name, ':' standing for 10.
        const int octave = upper.size() > name.size() ? upper[name.size()].unicode() - '0' : -1;
        if (octave < 0 || octave > kHighestOctave)
            return 0;
        const int pitch = kSemitones * octave + semitone;
        return pitch <= StaffTuning::kPitchMask ? quint8(pitch) : 0;
    }
    return 0;
}

QString CourseName(int pitch)
{
    if (pitch <= 0 || pitch > StaffTuning::kPitchMask)
        return {};
    return QLatin1String(kNoteNames[size_t(pitch % kSemitones)]) + QChar(char16_t(u'0' + pitch / kSemitones));
}

bool ReadsAsCourse(const QString& text)
{
    const QString typed = text.trimmed();
    const int pitch = ParseCourseName(typed);
    return typed.isEmpty() || (pitch != 0 && typed.compare(CourseName(pitch), Qt::CaseInsensitive) == 0);
}
