/*
 * Lets the user change a printer's paper and orientation through the page setup dialog.
 * PrinterValues turns the settings into the dialog's values, with lengths in hundredths of a
 * millimetre, and after OK the chosen lengths are turned into tenths. The result starts as a copy
 * of the given settings, so whatever the dialog does not cover passes through unchanged.
 */
#include "dialogs/PrinterSetupDialog.h"

#include "dialogs/CMyPageSetupDialog.h"
#include "dialogs/DialogControls.h"
#include "platform/gui/PaperSizes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>

#include <cmath>

namespace {
constexpr double kHundredthsPerMillimetre = 100.0;
constexpr int kHundredthsPerTenth = 10;

// Rounds to the nearest hundredth, so that a product just below a whole number does not lose one:
// 215.9 mm gives 21590.
int Hundredths(double millimetres) { return int(std::lround(millimetres * kHundredthsPerMillimetre)); }

// The page setup's values for the printer: its paper and orientation, and as margins the edges
// on which it cannot print, shown only.
PageSetupValues PrinterValues(const PrinterSettings& printer)
{
    PageSetupValues values;
    values.deviceName = printer.deviceName;
    values.paperCode = printer.paperSize;
    const QPageSize page = PageSizeForPaper({printer.paperSize, printer.paperWidth, printer.paperLength});
    const QSizeF millimetres = page.size(QPageSize::Millimeter);
    values.paperSize = QSize(Hundredths(millimetres.width()), Hundredths(millimetres.height()));
    values.orientation = printer.orientation == PrinterSettings::kLandscape ? 1 : 0;
    QPageLayout layout = MakePrinter(printer)->pageLayout();
    // The unit has to be set before the margins are read, since minimumMargins answers in the
    // layout's current unit.
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    values.margins = QMargins(Hundredths(least.left()), Hundredths(least.top()), Hundredths(least.right()),
                              Hundredths(least.bottom()));
    return values;
}
} // namespace

std::optional<PrinterSettings> RunPrinterSetupDialog(const PrinterSettings& printer, QWidget* parent)
{
    CMyPageSetupDialog dialog(PrinterValues(printer), parent);
    dialog.setWindowTitle(QObject::tr("Printer Setup"));
    // The margins of the printed pages are the document's, set in its own Page Setup.
    for (const int id : {CMyPageSetupDialog::IDC_LEFT_MARGIN, CMyPageSetupDialog::IDC_TOP_MARGIN,
                         CMyPageSetupDialog::IDC_RIGHT_MARGIN, CMyPageSetupDialog::IDC_BOTTOM_MARGIN}) {
        // A control that is not found is skipped.
        if (auto* margin = FindControl<QLineEdit>(dialog, id))
            margin->setEnabled(false);
    }
    if (auto* lateral = FindControl<QCheckBox>(dialog, CMyPageSetupDialog::IDC_SWITCH_LATERAL_MARGINS))
        lateral->setEnabled(false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const PageSetupValues& values = dialog.Values();
    PrinterSettings chosen = printer;
    chosen.paperSize = values.paperCode;
    // Whole-number division drops the last digit, 21590 becoming 2159; qint16 holds up to 32767
    // tenths, about 3.27 m.
    chosen.paperWidth = qint16(values.paperSize.width() / kHundredthsPerTenth);
    chosen.paperLength = qint16(values.paperSize.height() / kHundredthsPerTenth);
    // An orientation other than 1 counts as portrait.
    chosen.orientation = values.orientation == 1 ? PrinterSettings::kLandscape : PrinterSettings::kPortrait;
    return chosen;
}
