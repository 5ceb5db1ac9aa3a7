// Numbers of the bar's own texts in the string table (res/strings/en/bar.tsv).
#pragma once

enum BarStringId : int {
    // Face name of the staff-notation music font (its text is in the application's table).
    IDS_BAR_STAFF_FONT_FACE = 2051,
    IDS_BAR_TRIPLET_SLURS_MANUAL = 37647,
};
