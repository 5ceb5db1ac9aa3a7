#include "dialogs/PrinterSetupDialog.h"

#include "platform/gui/PaperSizes.h"

#include <QPageSetupDialog>
#include <QPrinter>

std::optional<PrinterSettings> RunPrinterSetupDialog(const PrinterSettings& printer, QWidget* parent)
{
    const std::unique_ptr<QPrinter> device = MakePrinter(printer);
    QPageSetupDialog dialog(device.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QPageLayout layout = device->pageLayout();
    const PaperSize paper = PaperForPageSize(layout.pageSize());
    PrinterSettings chosen = printer;
    chosen.paperSize = paper.code;
    chosen.paperWidth = paper.width;
    chosen.paperLength = paper.length;
    chosen.orientation = layout.orientation() == QPageLayout::Landscape ? PrinterSettings::kLandscape
                                                                          : PrinterSettings::kPortrait;
    return chosen;
}
