// The information context of the application's printer on which layouts are measured: the
// printer is first given the document's paper and orientation, as it will print the document.
#pragma once

#include "platform/gui/InformationContext.h"

#include <memory>

class CVelmaroDoc;

std::unique_ptr<InformationContext> CreatePrinterInformationContext(const CVelmaroDoc& doc);
