// Numbers of the edit view's texts in the string table (res/strings/en/view.tsv).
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
    // The captions of the floating attribute boxes.
    IDS_MEASURE_ATTRIBUTES_CAPTION = 37689,
    IDS_NOTE_ATTRIBUTES_CAPTION = 37690,
    // A snapshot could not be taken; Yes goes on without one.
    IDS_UNDO_LOW_MEMORY = 1024,
    // Verify Measure Length: "%s" of the mismatch texts is "short" or "long".
    IDS_MEASURE_SHORT = 37641,
    IDS_MEASURE_LONG = 37642,
    IDS_NO_FIRST_CHORD_RHYTHM = 37662,
    IDS_STAVES_MISMATCH_AT = 37668,
    IDS_STAVES_MISMATCH_AT_LAYER = 37669,
    IDS_METER_MISMATCH_AT = 37670,
    IDS_METER_MISMATCH_AT_LAYER = 37671,
    IDS_NO_PROBLEMS_FOUND = 37672,
    IDS_STAVES_MISMATCH = 37722,
    IDS_STAVES_MISMATCH_LAYER = 37723,
    IDS_METER_MISMATCH = 37724,
    IDS_METER_MISMATCH_LAYER = 37725,
    // Add Staff Picture: the file is no picture that can be read.
    IDS_CANNOT_EMBED = 37673,
    // Save Selection as SVG: the file named and why it could not be written.
    IDS_PICTURE_NOT_SAVED = 38160,
    // Double and Half Rhythmic Values refused at the longest or the shortest value.
    IDS_CANNOT_HALF_VALUES = 37660,
    IDS_CANNOT_DOUBLE_VALUES = 37661,
    // The measure clipboard and Paste.
    IDS_PASTE_TOO_FEW_STAVES = 37656,
    IDS_PASTE_STAFF_KINDS_DIFFER = 37657,
    IDS_PASTE_LAYERS_DIFFER = 37658,
    IDS_PASTE_KEYS_DIFFER = 37659,
    IDS_OUT_OF_MEMORY = 61475,
    IDS_NOT_ENOUGH_MEMORY = 61706,
    // New documents from sections (the text stands with the application's).
    IDS_FAILED_EMPTY_DOCUMENT = 61700,
};

// A caption format ("Section %d") with each "%d" replaced by the next of the numbers in turn.
QString FormatCaption(const QString& format, std::initializer_list<int> numbers);

// What the frame's caption tells of the caret: "Layer %d" on a section of one staff with several
// layers, "Staff %d" or "Staff %d, Layer %d" on a section of several staves; nothing on a section
// of one staff with one layer. Staff and layer count from 0.
std::optional<QString> StaffLayerCaption(const QString& layerFormat, const QString& staffFormat,
                                         const QString& staffLayerFormat, int staffCount, int staff, int layerCount,
                                         int layer);
