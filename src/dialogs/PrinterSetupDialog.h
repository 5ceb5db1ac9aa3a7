// File > Printer Setup: the page setup dialog over a printer's settings.
#pragma once

#include "platform/PrinterSettings.h"

#include <optional>

class QWidget;

// Shows the printer's paper and orientation; the settings with the paper and orientation chosen
// after OK, none after Cancel.
std::optional<PrinterSettings> RunPrinterSetupDialog(const PrinterSettings& printer, QWidget* parent = nullptr);
