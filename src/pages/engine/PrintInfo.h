// Stands in for the framework's print-information record, as far as the page layout reads it:
// the page a drawing pass draws, whether the lines of that page are recorded, how many pages a
// preview shows side by side, the table to record them in and the printable area. The print job
// record of the printing extends it.
#pragma once

#include "platform/gui/device-context/DeviceContext.h"

struct PageLineTable;

struct PrintInfo {
    // The page drawn by a drawing pass (from 1); set to the first page of the caret's section by
    // re-pagination.
    int currentPage = 1;
    // Set by the edit window and the preview, clear on the printer: only then are the lines of the
    // drawn page recorded.
    bool preview = false;
    // Pages the preview shows side by side.
    int previewPages = 1;
    // The table the drawn page's lines go to; none: the caller's own (PageEngine::RenderPages).
    PageLineTable* table = nullptr;
    // The printable area of the page in logical units.
    DcRect drawingRect;
};
