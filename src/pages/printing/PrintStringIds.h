// Numbers of the printing's texts in the string table (res/strings/en/printing.tsv).
#pragma once

enum PrintStringId : int {
    // The printer refused the job (the framework's number).
    IDS_PRINT_JOB_NOT_STARTED = 61702,
    // %1: the page that failed.
    IDS_PRINT_PAGE_FAILED = 38140,
    // %1: the printer named on the command line.
    IDS_PRINTER_NOT_FOUND = 38141,
    // The port line of the printing dialog: %1 the printer, or the file printed to.
    IDS_PRINTING_ON = 38142,
    IDS_PRINTING_TO = 38143,
};
