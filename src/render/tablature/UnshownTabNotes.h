// Notes that Neapolitan and German tablature cannot show: frets above the 12th and the bass
// courses. The drawing leaves them out; the user is told of them once per section and tablature
// format, in one message per kind that names the first measure holding such notes and how many
// measures do.
#pragma once

#include <QStringList>

class CPiece;

namespace UnshownTabNotes {

// Measures (bar indices) holding notes of one kind.
struct Measures {
    int first = -1;
    int count = 0;
};

struct Found {
    Measures highFrets;
    Measures bassCourses;
};

// A course's stored character is a fret above the 12th, which these formats have no sign for.
bool IsHighFret(int stored);

// What the section's tablature staves hold that its tablature format leaves out.
Found In(const CPiece& section);

// The messages for the section, when it holds such notes and its user was not yet told of them at
// its format; the section then counts as told until its format changes.
QStringList Tell(CPiece& section);

} // namespace UnshownTabNotes
