/*
 * Translates paper codes with sizes in tenths of a millimetre to Qt page sizes and back, and
 * printer settings to a QPrinter and back. Both directions share the same two paper conversions,
 * so a paper read from the default printer can be handed to MakePrinter again.
 */
#include "platform/gui/PaperSizes.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {
// Tenths of a millimetre per millimetre.
constexpr double kTenthsPerMillimetre = 10.0;

// A width of 210 mm becomes 2100; a qint16 holds at most 3276.7 mm.
qint16 ToTenths(double millimetres) { return qint16(std::lround(millimetres * kTenthsPerMillimetre)); }
} // namespace

QPageSize PageSizeForPaper(const PaperSize& paper)
{
    // A code that Qt knows wins over the width and length, which are then ignored.
    if (!PaperCode::IsUserDefined(paper.code)) {
        const QPageSize::PageSizeId id = QPageSize::id(paper.code);
        if (id != QPageSize::Custom)
            return QPageSize(id);
    }
    if (paper.width <= 0 || paper.length <= 0)
        return QPageSize(QPageSize::A4);
    // A user-defined 1000 by 1500 becomes 100 by 150 mm. ExactMatch keeps Qt from snapping it to a
    // standard size that is merely close.
    return QPageSize(QSizeF(paper.width / kTenthsPerMillimetre, paper.length / kTenthsPerMillimetre),
                     QPageSize::Millimeter, {}, QPageSize::ExactMatch);
}

PaperSize PaperForPageSize(const QPageSize& pageSize)
{
    const QSizeF millimetres = pageSize.size(QPageSize::Millimeter);
    const int code = pageSize.windowsId();
    // A code that reaches the user-defined bit would read back as a user-defined paper, so it is
    // replaced by the plain user-defined code, as is a missing one.
    return {code > 0 && code < PaperCode::kUserDefinedBit ? quint16(code) : PaperCode::kUserDefined,
            ToTenths(millimetres.width()), ToTenths(millimetres.height())};
}

PrinterSettings DefaultPrinterSettings()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrinterSettings::VirtualDefault();
    PrinterSettings settings;
    settings.deviceName = info.printerName();
    const PaperSize paper = PaperForPageSize(info.defaultPageSize());
    settings.paperSize = paper.code;
    settings.paperWidth = paper.width;
    settings.paperLength = paper.length;
    // A temporary printer is made just to ask for its resolution.
    settings.resolution = QPrinter(info, QPrinter::HighResolution).resolution();
    return settings;
}

std::unique_ptr<QPrinter> MakePrinter(const PrinterSettings& settings)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (settings.IsVirtual()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(settings.resolution);
    } else {
        printer->setPrinterName(settings.deviceName);
    }
    // Page size and orientation follow the choice of printer or PDF, so they apply to the device
    // that will print.
    printer->setPageSize(PageSizeForPaper({settings.paperSize, settings.paperWidth, settings.paperLength}));
    printer->setPageOrientation(settings.orientation == PrinterSettings::kLandscape ? QPageLayout::Landscape
                                                                                    : QPageLayout::Portrait);
    return printer;
}
