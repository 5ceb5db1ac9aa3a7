// Numbers of the edit view's texts in the string table (res/strings/<language>/view.tsv).
#pragma once

#include <QString>

#include <initializer_list>

enum ViewStringId : int {
    IDS_SECTION_CAPTION = 37663,
    IDS_STAFF_CAPTION = 37665,
    IDS_STAFF_LAYER_CAPTION = 37666,
    IDS_LAYER_CAPTION = 37664,
};

// A caption format ("Section %d") with each "%d" replaced by the next of the numbers in turn.
QString FormatCaption(const QString& format, std::initializer_list<int> numbers);
