// Numbers of the section's texts in the string table (res/strings/en/section.tsv).
#pragma once

#include <QString>

#include <initializer_list>

enum SectionStringId : int {
    IDS_SECTION_COURSES_NOT_ASSOCIATED = 37679,
    IDS_SECTION_INSTRUMENT_TUNING = 37680,
    IDS_SECTION_NOTES_NOT_WRITTEN = 37681,
    IDS_SECTION_CANNOT_SPLIT = 37735,
    IDS_SECTION_NO_TUNING_SHEET = 61820,
    IDS_SECTION_NOTES_OUT_OF_RANGE = 61821,
};

// The text with each "%d" replaced by the next number, in order.
QString SectionText(int id, std::initializer_list<int> numbers);
