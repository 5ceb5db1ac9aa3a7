// Numbers of the texts that applying the section options shows (res/strings/en/applyoptions.tsv).
#pragma once

enum ApplyOptionsStringId : int {
    // The rhythmic relation asks to double or to halve every note value (OK and Cancel).
    IDS_TABLATURE_VALUES_TOO_SMALL = 37653,
    IDS_TABLATURE_VALUES_TOO_LARGE = 37654,
    // Neither can be done: a sign would leave the range of the signs.
    IDS_RHYTHMIC_CONVERSION_REFUSED = 37655,
    // The instrument chosen has no course for some notes of a staff (Yes and No).
    IDS_INSTRUMENT_LACKS_COURSES = 38744,
};
