// Numbers of the text editors' texts in the string table (res/strings/en/texteditor.tsv).
#pragma once

enum TextEditorStringId : int {
    IDS_NOT_A_NUMBER = 37686,
    IDS_SIZE_OUT_OF_RANGE = 37687,
    IDS_FONT_NOT_INSTALLED = 38321,
    IDS_LINK_MISSING = 38322,
    IDS_CANNOT_EDIT_PICTURE = 38323,
    // Suffixes of the editors' titles, after the document window's title.
    IDS_TITLE_PREFACE = 37695,
    IDS_TITLE_POSTSCRIPT = 37696,
    IDS_TITLE_CONTENTS = 37697,
    IDS_TITLE_TEXT_AT_BEGINNING = 37698,
    IDS_TITLE_TEXT_AT_END = 37699,
    IDS_TITLE_COVER_PAGE = 37700,
    // The entries of Paste Special: a name, a line break and what the paste gives.
    IDS_PASTE_RTF = 61590,
    IDS_PASTE_TEXT = 61591,
    IDS_PASTE_PICTURE = 38320,
    IDS_PASTE_SVG = 38324,
    IDS_PASTE_PDF = 38325,
    IDS_COMMAND_FAILED = 61705,
    IDS_OBJECT_FAILED = 61839,
};
