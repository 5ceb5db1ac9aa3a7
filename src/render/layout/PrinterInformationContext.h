// The information context of the application's printer on which layouts are measured: the
// printer is first given the document's paper and orientation, as it will print the document.
#pragma once

#include "platform/services/PrinterSettings.h"
#include "platform/gui/device-context/InformationContext.h"

#include <memory>

class CVelmaroDoc;

// Writes the document's paper and orientation into the application's printer and returns the
// printer's settings as they now are.
PrinterSettings PrinterForDocument(const CVelmaroDoc& doc);

std::unique_ptr<InformationContext> CreatePrinterInformationContext(const CVelmaroDoc& doc);
