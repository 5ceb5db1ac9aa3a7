#include "app/windows/PrintDialogRun.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// Qt's print dialog gives the printer a page of its own when it is accepted, also when the user
// left the page alone: its default paper in place of a paper outside its list, its own margins.
// What it makes of the job's page on the printer the user chose, untouched, tells whether the
// user changed the page.
QPageLayout UntouchedPage(const QPrinter& chosen, const QPageLayout& page,
                          QAbstractPrintDialog::PrintDialogOptions options)
{
    QPrinter probe(QPrinter::HighResolution);
    probe.setOutputFormat(chosen.outputFormat());
    if (chosen.outputFormat() == QPrinter::NativeFormat)
        probe.setPrinterName(chosen.printerName());
    probe.setPageLayout(page);
    QPrintDialog dialog(&probe);
    dialog.setOptions(options);
    dialog.accept();
    return probe.pageLayout();
}
} // namespace

bool RunPrintDialog(QWidget* parent, QPrinter& printer, QAbstractPrintDialog::PrintDialogOptions options, int minPage,
                    int maxPage)
{
    const QPageLayout page = printer.pageLayout();
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(options);
    dialog.setMinMax(minPage, maxPage);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer.pageLayout() != page && printer.pageLayout() == UntouchedPage(printer, page, options))
        printer.setPageLayout(page);
    return true;
}
