// Numbers of the platform's own texts in the string table, kept clear of the framework's message
// numbers (61440 to 61839) that the program's own messages use.
#pragma once

enum PlatformStringId : int {
    IDS_ARCHIVE_GENERIC = 61900,
    IDS_ARCHIVE_READONLY = 61901,
    IDS_ARCHIVE_ENDOFFILE = 61902,
    IDS_ARCHIVE_WRITEONLY = 61903,
    IDS_ARCHIVE_BADINDEX = 61904,
    IDS_ARCHIVE_BADCLASS = 61905,
    IDS_ARCHIVE_BADSCHEMA = 61906,
    IDS_ARCHIVE_NEWER_VERSION = 61907,

    IDS_FILE_GENERIC = 61920,
    IDS_FILE_NOTFOUND = 61921,
    IDS_FILE_BADPATH = 61922,
    IDS_FILE_TOOMANYOPEN = 61923,
    IDS_FILE_ACCESSDENIED = 61924,
    IDS_FILE_INVALIDFILE = 61925,
    IDS_FILE_DIRFULL = 61926,
    IDS_FILE_BADSEEK = 61927,
    IDS_FILE_HARDIO = 61928,
    IDS_FILE_SHARING = 61929,
    IDS_FILE_LOCKING = 61930,
    IDS_FILE_DISKFULL = 61931,
    IDS_FILE_EOF = 61932,
    IDS_FILE_TOOLARGE = 61933,
    IDS_FILE_IS_FOLDER = 61934,
    IDS_FILE_OWNER_NOT_KEPT = 61935,

    IDS_MEMORY = 61940,
    IDS_INVALID_ARGUMENT = 61941,
    IDS_UNEXPECTED_ERROR = 61942,

    // The framework's prompts of the dialog data exchange: a field that does not hold a value of
    // its kind, or holds one outside its range (%1 and %2 are the limits).
    IDP_PARSE_INT = 61712,
    IDP_PARSE_REAL = 61713,
    IDP_PARSE_INT_RANGE = 61714,
    IDP_PARSE_REAL_RANGE = 61715,
    IDP_PARSE_UINT = 61719,

    // The framework's application title, which the main window, the sheets and the printing
    // dialog show in their captions.
    IDS_APP_TITLE = 57344,
};
