// Stands in for the printer driver's paper list: the framework's paper codes as Qt page sizes and
// back, and the printer that the application's printer settings describe.
#pragma once

#include "platform/services/PrinterSettings.h"

#include <QList>
#include <QMargins>
#include <QPageSize>

#include <memory>
#include <optional>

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
// The paper standing in portrait, in hundredths of a millimetre.
QSize PortraitHundredths(const PaperSize& paper);
// The paper code of a page size with its size; a size without a code is user-defined.
PaperSize PaperForPageSize(const QPageSize& pageSize);
// The paper with the width and length its code names; a user-defined code, or a code that names
// no paper, keeps the width and length given.
PaperSize PaperOfCode(const PaperSize& paper);

// The papers a printer offers, by its device name, in the order of their codes; the virtual default
// printer (no name) offers every size that has a paper code.
QList<PaperSize> PrinterPapers(const QString& deviceName);
// The paper sources (QPrinter::PaperSource values) a printer reports; none for the virtual default
// printer, nor where Qt reports none (outside Windows).
QList<int> PrinterPaperSources(const QString& deviceName);

// The settings of the system's default printer, or those of the virtual default printer when
// no printer is installed.
PrinterSettings DefaultPrinterSettings();
// The device name of a printer named as the print dialog lists it: a system printer's own name, or
// no name (the virtual default printer) for the dialog's PDF writer, in the program's language or
// in English; none for a name the dialog does not list.
std::optional<QString> PrinterDeviceNamed(const QString& name);
// A printer set up from the settings; the virtual default printer prints to PDF.
std::unique_ptr<QPrinter> MakePrinter(const PrinterSettings& settings);
// The edges of the paper the printer cannot print on, in hundredths of a millimetre, for the page
// as it stands in the settings' orientation (a landscape page's left edge is the portrait top).
QMargins LeastMargins(const PrinterSettings& settings);
