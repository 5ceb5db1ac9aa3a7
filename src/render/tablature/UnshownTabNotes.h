// Notes that a tablature format, or a staff of fewer lines, cannot show: frets above the 12th and
// the bass courses in Neapolitan and German tablature, bass courses on French and Italian staves of
// five or four lines, the sixth course on an Italian staff of four lines, a second bass struck with
// another where the format has one bass place, and basses below those the format has signs for.
// The drawing leaves them out; the user is told of them once per section and tablature format, in
// one message per kind that names the first measure holding such notes and how many measures do.
#pragma once

#include <QStringList>

#include <array>

class CPiece;

namespace UnshownTabNotes {

// Measures (bar indices) holding notes of one kind.
struct Measures {
    int first = -1;
    int count = 0;
};

// The kinds of notes left out, in the order they are told.
enum class Kind { HighFrets, BassCourses, ShortStaffBasses, LeftOutCourses, SecondBasses, LowBasses, Count };

struct Found {
    std::array<Measures, size_t(Kind::Count)> kinds;
    Measures& operator[](Kind kind) { return kinds[size_t(kind)]; }
    const Measures& operator[](Kind kind) const { return kinds[size_t(kind)]; }
};

// A course's stored character is a fret above the 12th, which Neapolitan and German tablature
// have no sign for.
bool IsHighFret(int stored);

// What the section's tablature staves hold that its tablature format leaves out.
Found In(const CPiece& section);

// The messages for the section, when it holds such notes and its user was not yet told of them at
// its format; the section then counts as told until its format changes.
QStringList Tell(CPiece& section);

} // namespace UnshownTabNotes
