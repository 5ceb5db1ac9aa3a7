#include "platform/gui/device-context/PaperSizes.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <gtest/gtest.h>

namespace {

TEST(PaperSizes, FrameworkCodesMapToPageSizesAndBack)
{
    struct Case {
        quint16 code;
        QPageSize::PageSizeId id;
        qint16 width;
        qint16 length;
    };
    const Case cases[] = {
        {1, QPageSize::Letter, 2159, 2794},
        {5, QPageSize::Legal, 2159, 3556},
        {8, QPageSize::A3, 2970, 4200},
        {9, QPageSize::A4, 2100, 2970},
        {11, QPageSize::A5, 1480, 2100},
        {13, QPageSize::JisB5, 1820, 2570},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QPageSize page = PageSizeForPaper({c.code, 0, 0});
        EXPECT_EQ(page.id(), c.id);
        const PaperSize back = PaperForPageSize(page);
        EXPECT_EQ(back.code, c.code);
        EXPECT_EQ(back.width, c.width);
        EXPECT_EQ(back.length, c.length);
    }
}

// The documents' table of paper codes names the papers Qt prints on, code for code; a paper with
// a code has that code's size, whatever size came with it.
TEST(PaperSizes, EveryPaperCodeHasTheSizeOfQtsPage)
{
    for (int code = 0; code < PaperCode::kUserDefinedBit; ++code) {
        SCOPED_TRACE(code);
        const QPageSize::PageSizeId id = QPageSize::id(code);
        const std::optional<PaperCode::Size> size = PaperCode::SizeOf(quint16(code));
        if (id == QPageSize::Custom) {
            EXPECT_FALSE(size.has_value());
            continue;
        }
        ASSERT_TRUE(size.has_value());
        const QSizeF millimetres = QPageSize(id).size(QPageSize::Millimeter);
        EXPECT_EQ(size->width, qRound(millimetres.width() * 10));
        EXPECT_EQ(size->length, qRound(millimetres.height() * 10));
    }
    EXPECT_FALSE(PaperCode::SizeOf(PaperCode::kUserDefined).has_value());

    const PaperSize a6 = PaperOfCode({70, 2100, 2970});
    EXPECT_EQ(a6.code, 70);
    EXPECT_EQ(a6.width, 1050);
    EXPECT_EQ(a6.length, 1480);
    const PaperSize own = PaperOfCode({PaperCode::kUserDefined, 3100, 2300});
    EXPECT_EQ(own.width, 3100);
    EXPECT_EQ(own.length, 2300);
}

TEST(PaperSizes, UserSizesKeepTheirMeasures)
{
    const QPageSize page = PageSizeForPaper({PaperCode::kUserDefined, 2000, 3000});
    const PaperSize back = PaperForPageSize(page);
    EXPECT_EQ(back.code, PaperCode::kUserDefined);
    EXPECT_EQ(back.width, 2000);
    EXPECT_EQ(back.length, 3000);

    // A code that Qt does not know and no measures to go by: A4.
    EXPECT_EQ(PageSizeForPaper({0x7F, 0, 0}).id(), QPageSize::A4);
    EXPECT_EQ(PageSizeForPaper({0x7F, 1500, 2500}).size(QPageSize::Millimeter), QSizeF(150, 250));
}

TEST(PaperSizes, TheVirtualDefaultPrinterPrintsA4ToPdf)
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        EXPECT_TRUE(DefaultPrinterSettings().IsVirtual());
    }

    const PrinterSettings settings = PrinterSettings::VirtualDefault();
    EXPECT_EQ(settings.paperSize, PaperCode::kA4);
    const auto printer = MakePrinter(settings);
    EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer->resolution(), 600);
    EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
}

// Printing to a named printer (/pt) takes every printer the print dialog offers, its PDF writer
// (the virtual printer) among them, and no other name.
TEST(PaperSizes, EveryPrinterThePrintDialogListsIsFoundByItsName)
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // The dialog fills its list of printers as it shows.
    dialog.show();
    QStringList listed;
    for (const QComboBox* box : dialog.findChildren<QComboBox*>(QStringLiteral("printers"))) {
        for (int i = 0; i < box->count(); ++i)
            listed << box->itemText(i);
    }
    ASSERT_FALSE(listed.isEmpty()) << "the dialog's list of printers was not found";
    for (const QString& name : listed) {
        const std::optional<QString> device = PrinterDeviceNamed(name);
        ASSERT_TRUE(device.has_value()) << qPrintable(name);
        EXPECT_EQ(device->isEmpty(), QPrinterInfo::printerInfo(name).isNull()) << qPrintable(name);
    }
    EXPECT_EQ(PrinterDeviceNamed(QStringLiteral("Print to File (PDF)")), std::optional<QString>(QString()));
    EXPECT_EQ(PrinterDeviceNamed(QStringLiteral("No such printer")), std::nullopt);
}

} // namespace
