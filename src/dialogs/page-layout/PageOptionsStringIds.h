// Numbers of the texts of the page and layout options, the font chooser and the page setup in the
// string table (res/strings/en/pageoptions.tsv).
#pragma once

enum PageOptionsStringId : int {
    IDS_FONTS_CAPTION = 37693,
    IDS_PAGE_LAYOUT_OPTIONS_CAPTION = 37705,

    IDS_FONT_SIZE_RANGE = 38300,
    IDS_FONT_NAME_UNKNOWN = 38301,
    IDS_MARGIN_BELOW_MINIMUM = 38302,
    IDS_MARGINS_LEAVE_NO_WIDTH = 38303,
    IDS_MARGINS_LEAVE_NO_HEIGHT = 38304,
    IDS_LEFT_MARGIN = 38305,
    IDS_RIGHT_MARGIN = 38306,
    IDS_TOP_MARGIN = 38307,
    IDS_BOTTOM_MARGIN = 38308,
    IDS_NOTATION_SIZE_NEAR_TABLATURE = 38743,
};
