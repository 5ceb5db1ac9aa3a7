// Numbers of the tablature drawing's texts in the string table
// (res/strings/en/tabdrawing.tsv).
#pragma once

enum TabDrawingStringId : int {
    IDS_TAB_NEAPOLITAN_HIGH_FRET = 37643,
    IDS_TAB_GERMAN_HIGH_FRET = 37644,
    IDS_TAB_ITALIAN_LOW_BASS = 37645,
    IDS_TAB_FRENCH_LOW_BASS = 37646,
    // Bass courses, which Neapolitan and German tablature do not write.
    IDS_TAB_NEAPOLITAN_BASS_COURSES = 61810,
    IDS_TAB_GERMAN_BASS_COURSES = 61811,
};
