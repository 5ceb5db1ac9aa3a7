// Numbers of the document's texts in the string table.
#pragma once

enum DocumentStringId : int {
    // Default face names of a new document's fonts.
    IDS_TEXT_FONT_FACE = 2048,
    IDS_TABLATURE_FONT_FACE = 2049,
    // The face of staff notation, and the tooltip of a section tab without headings.
    IDS_STAFF_NOTATION_FONT = 2051,
    IDS_BAR_FONT_FACE = 2052,

    IDS_FAILED_TO_OPEN_DOCUMENT = 61800,
    IDS_FAILED_TO_SAVE_DOCUMENT = 61801,
    IDS_MIDI_IMPORT_NOT_AVAILABLE = 61802,
    // A file's name on one line and what became of it on the next.
    IDS_FILE_AND_TEXT = 61803,
    IDS_CANNOT_OPEN_FILE_TYPE = 61804,
    // The counts a file can hold (CountLimits) and where a document passed one.
    IDS_LIMIT_SECTIONS = 61805,
    IDS_LIMIT_MEASURES = 61806,
    IDS_LIMIT_COLUMNS = 61807,
    IDS_LIMIT_STAVES = 61808,
    IDS_LIMIT_PASSED_IN_SECTION = 61809,
    // Asked after a save that a file of another name would avoid.
    IDS_SAVE_UNDER_ANOTHER_NAME = 61818,
};
