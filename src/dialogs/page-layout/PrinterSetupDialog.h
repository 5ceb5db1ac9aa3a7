// File > Printer Setup: the page setup dialog over a printer's settings, for the virtual PDF
// printer as for any other.
#pragma once

#include "dialogs/page-layout/CMyPageSetupDialog.h"
#include "platform/services/PrinterSettings.h"

#include <optional>

class QWidget;

// The printer with the paper and orientation a page setup chose.
PrinterSettings PrinterWithPaper(const PrinterSettings& printer, const PageSetupValues& chosen);

// Shows the printer's paper and orientation, and the edges it cannot print on; the settings with
// the paper and orientation chosen after OK, none after Cancel.
std::optional<PrinterSettings> RunPrinterSetupDialog(const PrinterSettings& printer, QWidget* parent = nullptr);
