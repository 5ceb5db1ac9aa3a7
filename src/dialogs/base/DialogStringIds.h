// Numbers of the dialogs' texts in the string table (res/strings/en/dialogs.tsv).
#pragma once

enum DialogStringId : int {
    IDS_STAFF_NUMBER_NOT_EXISTING = 37649,
    IDS_GROUP_INTERSECTS = 37650,
    // The Continuo page's note values, separated by ";", from the dotted whole note down.
    IDS_NOTE_VALUE_NAMES = 37721,
    IDS_NOTES_OUT_OF_STAFF = 37751,
    IDS_MIDI_CHANNEL_RANGE = 38741,
    IDS_COURSE_NAME_UNREADABLE = 38742,
};
