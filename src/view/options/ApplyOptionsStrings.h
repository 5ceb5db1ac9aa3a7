// Numbers of the texts that applying the section options shows (res/strings/en/applyoptions.tsv).
#pragma once

enum ApplyOptionsStringId : int {
    // The rhythmic relation asks to double or to halve every note value (OK and Cancel).
    IDS_TABLATURE_VALUES_TOO_SMALL = 37653,
    IDS_TABLATURE_VALUES_TOO_LARGE = 37654,
    // Neither can be done: a sign would leave the range of the signs.
    IDS_RHYTHMIC_CONVERSION_REFUSED = 37655,
    // The instrument chosen has no course for some notes of a staff (Yes and No): in several
    // measures, in one, and a run of measures in the list of several.
    IDS_INSTRUMENT_LACKS_COURSES = 38744,
    IDS_INSTRUMENT_LACKS_COURSES_ONE_MEASURE = 38790,
    IDS_MEASURE_RUN = 38791,
};
