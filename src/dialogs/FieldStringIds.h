// Numbers of the texts of the dialogs' number fields in the string table
// (res/strings/<language>/dialog-fields.tsv).
#pragma once

enum FieldStringId : int {
    // The framework's own prompt for a number outside the range a field accepts.
    IDS_PARSE_INT_RANGE = 61714,
};
