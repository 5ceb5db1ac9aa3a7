/*
 * Runs the page setup dialog on a printer instead of a document. PrinterValues turns the printer's
 * settings into the dialog's values, the margin controls are disabled, and after OK
 * PrinterWithPaper merges the paper and orientation chosen into a copy of the settings.
 */
#include "dialogs/page-layout/PrinterSetupDialog.h"

#include "dialogs/base/DialogControls.h"
#include "platform/gui/device-context/PaperSizes.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {
// The dialog's paper sizes are ten times finer than the printer's: a width of 21000 there is 2100
// here.
constexpr int kHundredthsPerTenth = 10;

// The page setup's values for the printer: its paper and orientation, and as margins the edges
// on which it cannot print, shown only.
PageSetupValues PrinterValues(const PrinterSettings& printer)
{
    PageSetupValues values;
    values.deviceName = printer.deviceName;
    values.paperCode = printer.paperSize;
    values.paperSize = PortraitHundredths({printer.paperSize, printer.paperWidth, printer.paperLength});
    values.orientation = printer.orientation == PrinterSettings::kLandscape ? 1 : 0;
    values.margins = LeastMargins(printer);
    return values;
}
} // namespace

// Code, width and length are all taken from PaperOfCode's answer, so the three belong together.
// The margins in chosen are not read, and the other printer settings pass through unchanged.
PrinterSettings PrinterWithPaper(const PrinterSettings& printer, const PageSetupValues& chosen)
{
    PrinterSettings settings = printer;
    const PaperSize paper = PaperOfCode({chosen.paperCode, qint16(chosen.paperSize.width() / kHundredthsPerTenth),
                                         qint16(chosen.paperSize.height() / kHundredthsPerTenth)});
    settings.paperSize = paper.code;
    settings.paperWidth = paper.width;
    settings.paperLength = paper.length;
    settings.orientation = chosen.orientation == 1 ? PrinterSettings::kLandscape : PrinterSettings::kPortrait;
    return settings;
}

std::optional<PrinterSettings> RunPrinterSetupDialog(const PrinterSettings& printer, QWidget* parent)
{
    CMyPageSetupDialog dialog(PrinterValues(printer), parent);
    dialog.setWindowTitle(QObject::tr("Printer Setup"));
    // The margins of the printed pages are the document's, set in its own Page Setup.
    for (const int id : {CMyPageSetupDialog::IDC_LEFT_MARGIN, CMyPageSetupDialog::IDC_TOP_MARGIN,
                         CMyPageSetupDialog::IDC_RIGHT_MARGIN, CMyPageSetupDialog::IDC_BOTTOM_MARGIN}) {
        if (auto* margin = FindControl<QLineEdit>(dialog, id))
            margin->setEnabled(false);
    }
    // This switch concerns margins as well, and nothing set there would reach the printer.
    if (auto* lateral = FindControl<QCheckBox>(dialog, CMyPageSetupDialog::IDC_SWITCH_LATERAL_MARGINS))
        lateral->setEnabled(false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PrinterWithPaper(printer, dialog.Values());
}
