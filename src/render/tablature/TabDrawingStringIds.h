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
    IDS_TAB_SPANISH_LOW_BASS = 61812,
    // A second bass, where the format has one bass place.
    IDS_TAB_ITALIAN_SECOND_BASS = 61813,
    IDS_TAB_SPANISH_SECOND_BASS = 61814,
    // What staves of five or four lines have no room for.
    IDS_TAB_FRENCH_SHORT_STAFF_BASSES = 61815,
    IDS_TAB_ITALIAN_SHORT_STAFF_BASSES = 61816,
    IDS_TAB_ITALIAN_SIXTH_COURSE = 61817,
};
