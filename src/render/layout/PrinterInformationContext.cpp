/*
 * Copies a document's paper settings into the application's printer, then builds a device from
 * them to describe for layout.
 */
#include "render/layout/PrinterInformationContext.h"

#include "model/document/VelmaroDoc.h"
#include "platform/gui/device-context/PaperSizes.h"

#include <QPrinter>

PrinterSettings PrinterForDocument(const CVelmaroDoc& doc)
{
    // Held by reference so the writes below change the shared settings; the caller gets a copy.
    PrinterSettings& printer = ApplicationPrinter();
    // A document stores its orientation as the printer's code - 1.
    printer.orientation = doc.orientation == 1 ? PrinterSettings::kLandscape : PrinterSettings::kPortrait;
    printer.paperSize = doc.paperSize;
    printer.paperWidth = doc.paperWidth;
    printer.paperLength = doc.paperLength;
    return printer;
}

std::unique_ptr<InformationContext> CreatePrinterInformationContext(const CVelmaroDoc& doc)
{
    const std::unique_ptr<QPrinter> device = MakePrinter(PrinterForDocument(doc));
    // The QPrinter is destroyed on return; the context is built from its DeviceInfo.
    return std::make_unique<InformationContext>(DeviceInfo::Of(*device));
}
