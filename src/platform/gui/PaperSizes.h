// Stands in for the printer driver's paper list: the framework's paper codes as Qt page sizes and
// back, and the printer that the application's printer settings describe.
#pragma once

#include "platform/PrinterSettings.h"

#include <QPageSize>

#include <memory>

class QPrinter;

struct PaperSize {
    quint16 code;
    // Tenths of a millimetre.
    qint16 width;
    qint16 length;
};

// The page size of a paper code; a user-defined code, or a code unknown to Qt, takes the width
// and length given (A4 when they are not positive).
QPageSize PageSizeForPaper(const PaperSize& paper);
// The paper code of a page size with its size; a size without a code is user-defined.
PaperSize PaperForPageSize(const QPageSize& pageSize);

// The settings of the system's default printer, or those of the virtual default printer when
// no printer is installed.
PrinterSettings DefaultPrinterSettings();
// A printer set up from the settings; the virtual default printer prints to PDF.
std::unique_ptr<QPrinter> MakePrinter(const PrinterSettings& settings);
