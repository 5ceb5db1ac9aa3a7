// Numbers of the edit window drawing's texts in the string table
// (res/strings/<language>/editwindow.tsv).
#pragma once

enum EditWindowStringId : int {
    // The face of continuo figures.
    IDS_CONTINUO_FONT = 2050,
};
