// Numbers of the texts of the Section Options sheet and of the Tablature & Notation Styles sheet
// in the string table (res/strings/en/sectionoptions.tsv).
#pragma once

enum SectionOptionsStringId : int {
    IDS_NOTATION_STYLES_CAPTION = 37694,
    IDS_GERMAN_TABLATURE = 37702,
    IDS_SECTION_OPTIONS_CAPTION = 37703,
    IDS_REARRANGE = 37704,
    IDS_SCALING_FACTOR_TOO_SMALL = 38740,
};
