// Numbers of the application shell's texts in the string table (res/strings/en/app.tsv).
#pragma once

#include "platform/strings/StringIds.h"

enum AppStringId : int {
    // The document strings of the five document templates: window title, document name,
    // file-new name, filter name, filter extension, file type id, file type name.
    IDR_VELMARO_TYPE = 3,
    IDR_VELMARO2_TYPE = 4,
    IDR_TEMPLATE_TYPE = 6,
    IDR_TAB_TYPE = 7,
    IDR_MIDI_TYPE = 8,

    // The About box's first line, before the version.
    IDS_ABOUT_PROGRAM_VERSION = 103,
    IDS_ALL_VELMARO_FILES = 37734,
    // The catalog dialog: the folder list's caption and the labels of the tree's detail lines.
    IDS_CATALOG_FOLDERS = 37736,
    IDS_CATALOG_TITLE = 37737,
    IDS_CATALOG_SUBTITLE = 37738,
    IDS_CATALOG_AUTHOR = 37739,
    IDS_CATALOG_FOOTNOTE = 37740,
    IDS_CATALOG_PATH = 37741,
    IDS_CATALOG_MODIFIED = 37742,
    IDS_CATALOG_ANNOTATIONS = 37743,
    IDS_OPEN = 61440,
    IDS_FAILED_TO_CREATE_DOC = 61700,

    // Texts of the shell that carry no number of their own.
    IDS_LANGUAGE_VERSION_MISMATCH = 38100,
    IDS_ASK_TO_SAVE = 38102,
    // The title of Edit > Insert File's file dialog.
    IDS_INSERT_FILE = 38103,
    IDS_HELP_PAGE_NOT_OPENED = 38120,
    // The catalog's scan, after it: the files it could not read (their paths listed below).
    IDS_CATALOG_UNREADABLE = 38131,
};
