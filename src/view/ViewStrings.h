// Numbers of the edit view's texts in the string table (res/strings/<language>/view.tsv).
#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

enum ViewStringId : int {
    IDS_SECTION_CAPTION = 37663,
    IDS_STAFF_CAPTION = 37665,
    IDS_STAFF_LAYER_CAPTION = 37666,
    IDS_LAYER_CAPTION = 37664,
    IDS_UNTITLED = 37688,
    // A snapshot could not be taken; Yes goes on without one.
    IDS_UNDO_LOW_MEMORY = 1024,
};

// A caption format ("Section %d") with each "%d" replaced by the next of the numbers in turn.
QString FormatCaption(const QString& format, std::initializer_list<int> numbers);

// What the frame's caption tells of the caret: "Layer %d" on a section of one staff with several
// layers, "Staff %d" or "Staff %d, Layer %d" on a section of several staves; nothing on a section
// of one staff with one layer. Staff and layer count from 0.
std::optional<QString> StaffLayerCaption(const QString& layerFormat, const QString& staffFormat,
                                         const QString& staffLayerFormat, int staffCount, int staff, int layerCount,
                                         int layer);
