// Numbers of the dialogs' texts in the string table (res/strings/<language>/dialogs.tsv).
#pragma once

enum DialogStringId : int {
    IDS_STAFF_NUMBER_NOT_EXISTING = 37649,
    IDS_GROUP_INTERSECTS = 37650,
    // The framework's own prompt for a field that must hold an integer.
    IDS_PARSE_INT = 61712,
};
