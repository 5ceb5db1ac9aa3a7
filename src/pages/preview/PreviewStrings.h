// Numbers of the print preview's texts in the string table (res/strings/en/preview.tsv).
#pragma once

enum PreviewStringId : int {
    IDS_PREVIEW_OPTIONS = 37701,
    IDS_PREVIEW_ONE_PAGE = 61505,
    IDS_PREVIEW_TWO_PAGES = 61506,
    // The page numbers in the status bar: %1 the page, or %1 and %2 the two pages shown.
    IDS_PREVIEW_PAGE = 61507,
    IDS_PREVIEW_PAGES = 61508,
};
