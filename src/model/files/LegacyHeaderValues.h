// Values that older document headers store for every section, kept from reading the header until
// the sections that they upgrade have been read.
#pragma once

#include <QtGlobal>

#include <array>

struct LegacyHeaderValues {
    static constexpr int kPitchCount = 16;

    int version = 0;
    int lastSectionIndex = -1;
    // Versions 0 to 7: tablature rhythm style and custom stem style.
    int tabRhythmStyle = 0;
    int customStemStyle = 0;
    // Versions 0 to 7: tablature format and mensural style.
    int tabFormat = 0;
    int mensuralStyle = 0;
    // Versions 0 to 7: letters on spaces and direct sign.
    int lettersOnSpaces = 0;
    int directSign = 0;
    // Versions 0 to 7: the low byte of the staff-breaking word (staff lines for versions 0 to 3,
    // fermata over the rhythm sign for version 7).
    int staffBreakingLow = 0;
    // Versions 0 to 3.
    int barNumberingBase = 0;
    // Versions 4 to 7.
    int justifyLastBar = 0;
    // Versions 0 to 2: the course pitches of the old header.
    std::array<quint8, kPitchCount> pitches{};
    // Versions 0 to 12: the gap below every staff.
    int gapToNextStaff = 0;
    // Versions 0 to 13.
    int justifiedBars = 0;
    // Versions 0 to 8: the note spacing as stored, before it became 100.
    int storedNoteSpacing = 0;
};
