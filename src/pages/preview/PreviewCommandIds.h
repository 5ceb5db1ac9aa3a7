// Numbers of the print preview's commands: its toolbar, its Options menu and the keys that act
// only while it is shown. The framework's own preview commands keep the framework's numbers.
#pragma once

enum PreviewCommandId : int {
    // The Options menu button and its entries.
    ID_PREVIEW_OPTIONS = 37701,
    ID_PREVIEW_SECTION_OPTIONS = 383,
    ID_PREVIEW_PAGE_LAYOUT = 295,
    ID_PREVIEW_PRINT_SELECTION = 33105,
    // The toolbar.
    ID_PREVIEW_CLOSE = 58112,
    ID_PREVIEW_NUMPAGE = 58113,
    ID_PREVIEW_NEXT = 58114,
    ID_PREVIEW_PREV = 58115,
    ID_PREVIEW_PRINT = 58116,
    ID_PREVIEW_ZOOMIN = 58117,
    ID_PREVIEW_ZOOMOUT = 58118,
    ID_PREVIEW_DISPLACEMENT = 32891,
    ID_PREVIEW_RECOMPUTE = 32892,
    ID_PREVIEW_PAGE_SETUP = 33009,
    // Keys only.
    ID_PREVIEW_SCROLL_DOWN = 32870,
    ID_PREVIEW_SCROLL_UP = 32871,
    ID_PREVIEW_FIRST_PAGE = 32884,
    ID_PREVIEW_LAST_PAGE = 32885,
    // F9: the edit view's File > Page Setup, which the preview answers with its own.
    ID_PREVIEW_FILE_PAGE_SETUP = 57605,
};
