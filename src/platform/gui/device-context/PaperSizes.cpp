/*
 * Converts between paper codes, sizes in tenths of a millimetre and Qt page sizes, and builds
 * printers from settings. PageSizeForPaper and PaperForPageSize are the two directions of the
 * conversion that the other functions rest on. Settings become a QPrinter in MakePrinter, which
 * LeastMargins also uses to ask for the unprintable edges. An empty device name stands for the
 * virtual printer throughout, so it must be kept apart from a printer that was not found.
 */
#include "platform/gui/device-context/PaperSizes.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace {
// Tenths and hundredths of a millimetre per millimetre.
constexpr double kTenthsPerMillimetre = 10.0;
constexpr double kHundredthsPerMillimetre = 100.0;

int Hundredths(double millimetres) { return int(std::lround(millimetres * kHundredthsPerMillimetre)); }

// Rounds to the nearest tenth, so 215.9 mm gives 2159. The qint16 holds sizes up to 3276.7 mm.
qint16 ToTenths(double millimetres) { return qint16(std::lround(millimetres * kTenthsPerMillimetre)); }

// Qt's print dialog lists its PDF writer among the printers under this name, in its own context.
constexpr const char* kPrintDialogContext = "QPrintDialog";
constexpr const char* kPdfWriterName = "Print to File (PDF)";
} // namespace

QPageSize PageSizeForPaper(const PaperSize& paper)
{
    // A code known to Qt wins over the width and length, which are then ignored even if they
    // disagree with it.
    if (!PaperCode::IsUserDefined(paper.code)) {
        const QPageSize::PageSizeId id = QPageSize::id(paper.code);
        if (id != QPageSize::Custom)
            return QPageSize(id);
    }
    if (paper.width <= 0 || paper.length <= 0)
        return QPageSize(QPageSize::A4);
    // ExactMatch keeps an odd size as given; a looser match could replace 211 by 297 mm with a
    // standard size close to it.
    return QPageSize(QSizeF(paper.width / kTenthsPerMillimetre, paper.length / kTenthsPerMillimetre),
                     QPageSize::Millimeter, {}, QPageSize::ExactMatch);
}

QSize PortraitHundredths(const PaperSize& paper)
{
    const QSizeF millimetres = PageSizeForPaper(paper).size(QPageSize::Millimeter);
    return {Hundredths(millimetres.width()), Hundredths(millimetres.height())};
}

PaperSize PaperForPageSize(const QPageSize& pageSize)
{
    const QSizeF millimetres = pageSize.size(QPageSize::Millimeter);
    const int code = pageSize.windowsId();
    // A code must be positive and below the user-defined bit to stand for itself. The measured
    // size is filled in either way, so a user-defined paper can be turned back into the same page
    // size to a tenth of a millimetre.
    return {code > 0 && code < PaperCode::kUserDefinedBit ? quint16(code) : PaperCode::kUserDefined,
            ToTenths(millimetres.width()), ToTenths(millimetres.height())};
}

PaperSize PaperOfCode(const PaperSize& paper)
{
    // The size comes from the PaperCode table, not from Qt, and replaces the width and length
    // passed in.
    const std::optional<PaperCode::Size> own = PaperCode::SizeOf(paper.code);
    return own ? PaperSize{paper.code, own->width, own->length} : paper;
}

QList<PaperSize> PrinterPapers(const QString& deviceName)
{
    QList<QPageSize> sizes;
    if (!deviceName.isEmpty())
        sizes = QPrinterInfo::printerInfo(deviceName).supportedPageSizes();
    // Also reached for a named printer that is not found or reports no sizes, so the caller still
    // gets papers to choose from.
    if (sizes.isEmpty()) {
        for (int id = 0; id < QPageSize::LastPageSize; ++id)
            sizes << QPageSize(QPageSize::PageSizeId(id));
    }
    QList<PaperSize> papers;
    for (const QPageSize& size : std::as_const(sizes)) {
        const PaperSize paper = PaperForPageSize(size);
        // Papers are told apart by code alone: when two sizes give the same code the first stays.
        // Sizes without a code are dropped, since a list of codes could not tell them apart.
        const bool known = std::any_of(papers.cbegin(), papers.cend(),
                                       [&paper](const PaperSize& listed) { return listed.code == paper.code; });
        if (!PaperCode::IsUserDefined(paper.code) && !known)
            papers << paper;
    }
    std::sort(papers.begin(), papers.end(), [](const PaperSize& a, const PaperSize& b) { return a.code < b.code; });
    return papers;
}

QList<int> PrinterPaperSources(const QString& deviceName)
{
    QList<int> sources;
#ifdef Q_OS_WIN
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    // An empty or unknown name leaves the list empty. The sources can only be asked of a QPrinter,
    // so one is built for the query.
    if (!deviceName.isEmpty() && !info.isNull()) {
        const QPrinter printer(info);
        for (const QPrinter::PaperSource source : printer.supportedPaperSources())
            sources << int(source);
    }
#else
    // Qt reports the sources of Windows printers only.
    Q_UNUSED(deviceName);
#endif
    return sources;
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
    // Read in HighResolution mode, the mode MakePrinter uses, so that the stored value fits the
    // printer built later.
    settings.resolution = QPrinter(info, QPrinter::HighResolution).resolution();
    return settings;
}

std::optional<QString> PrinterDeviceNamed(const QString& name)
{
    // Both spellings are compared because a name may have been stored under another program
    // language. The result is an empty string, which is a found printer; only nullopt means that
    // the name is unknown.
    if (name == QLatin1StringView(kPdfWriterName)
        || name == QCoreApplication::translate(kPrintDialogContext, kPdfWriterName))
        return QString();
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return std::nullopt;
    return info.printerName();
}

std::unique_ptr<QPrinter> MakePrinter(const PrinterSettings& settings)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The stored resolution is applied to the PDF printer only; a system printer keeps the one
    // HighResolution gives it. The printer is chosen before page size and orientation, so that
    // these are set on the right one.
    if (settings.IsVirtual()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(settings.resolution);
    } else {
        printer->setPrinterName(settings.deviceName);
    }
    printer->setPageSize(PageSizeForPaper({settings.paperSize, settings.paperWidth, settings.paperLength}));
    printer->setPageOrientation(settings.orientation == PrinterSettings::kLandscape ? QPageLayout::Landscape
                                                                                    : QPageLayout::Portrait);
    return printer;
}

QMargins LeastMargins(const PrinterSettings& settings)
{
    // The margins are asked for in portrait and turned below, so the result does not depend on how
    // a landscape layout reports them.
    PrinterSettings portrait = settings;
    portrait.orientation = PrinterSettings::kPortrait;
    QPageLayout layout = MakePrinter(portrait)->pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    const QMargins margins(Hundredths(least.left()), Hundredths(least.top()), Hundredths(least.right()),
                           Hundredths(least.bottom()));
    if (settings.orientation != PrinterSettings::kLandscape)
        return margins;
    // The arguments are left, top, right, bottom. Portrait margins of left 300, top 400, right 500
    // and bottom 600 become left 400, top 500, right 600 and bottom 300.
    return {margins.top(), margins.right(), margins.bottom(), margins.left()};
}
