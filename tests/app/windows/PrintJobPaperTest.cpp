// A print job through the application's own print dialog prints on the document's paper, as the
// preview shows it, page for page.
#include "support/PdfPages.h"
#include "support/ScratchProfile.h"

#include "app/windows/CMDIVelmaroChild.h"
#include "app/windows/CMainFrame.h"
#include "app/CVelmaroApp.h"
#include "app/windows/DocumentSession.h"
#include "dialogs/base/CommandIds.h"
#include "pages/PageFixtures.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "platform/services/MessageService.h"
#include "platform/services/PrinterSettings.h"
#include "platform/gui/desktop/CommandRouter.h"
#include "view/CVelmaroView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The size of every page of a PDF file, points.
QList<QSizeF> PdfPageSizes(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty list, which the caller's comparison with the page count
    // turns into a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Matches boxes that start at the origin and captures width and height: "/MediaBox [0 0 879
    // 652]" gives 879 and 652.
    static const QRegularExpression box(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    QList<QSizeF> sizes;
    // Latin-1 maps each byte to one character, so binary streams in the PDF cannot upset the
    // decoding.
    const QString text = QString::fromLatin1(file.readAll());
    for (auto match = box.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        sizes << QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble());
    }
    return sizes;
}

// The printer settings are shared by the whole process, so a copy is taken before the application
// is built and put back after each test.
struct PrintJobPaper : ::testing::Test {
    ScratchProfile scratch;
    ScopedScriptedMessages messages;
    PrinterSettings savedPrinter = ApplicationPrinter();
    CVelmaroApp app;
    QTemporaryDir folder;

    ~PrintJobPaper() override { ApplicationPrinter() = savedPrinter; }
};

TEST_F(PrintJobPaper, FilePrintToAPdfFilePrintsTheDocumentsCustomLandscapePaper)
{
    // 230 x 310 mm turned to landscape: 879 x 652 points.
    auto doc = page_test::MakeDocument();
    // Lengths are in tenths of a millimetre. Landscape swaps the sides: 310 mm / 25.4 * 72 is
    // 878.7 points wide, 230 mm gives 652.0 high.
    doc->paperSize = PaperCode::kUserDefined;
    doc->paperWidth = 2300;
    doc->paperLength = 3100;
    doc->orientation = 1;
    // The second and third pieces each start a new page, so the comparison covers several pages.
    for (int i = 0; i < 3; ++i)
        page_test::AddSection(*doc, u"T", 6, 4, QStringLiteral("Piece %1").arg(i + 1)).startOnNewPage = i > 0;
    const QString path = folder.filePath(QStringLiteral("landscape.qv3"));
    ASSERT_TRUE(doc->OnSaveDocument(path));

    ASSERT_TRUE(app.InitInstance({QStringLiteral("-nologo")}));
    DocumentSession* session = app.OpenDocumentFile(path);
    ASSERT_NE(session, nullptr);
    CMainFrame& frame = *app.MainFrame();
    frame.show();
    CVelmaroView* view = CVelmaroView::Of(frame.ActiveChild()->EditView());
    ASSERT_NE(view, nullptr);

    frame.Router().Execute(ID_FILE_PRINT_PREVIEW);
    auto* preview = qobject_cast<CVelmaroPreview*>(frame.PrintPreview());
    ASSERT_NE(preview, nullptr);
    const int previewPages = preview->PageCount();
    const InformationContext& paper = view->PrinterContext();
    // Pixels divided by pixels per inch give inches, and 72 points make an inch: 7323 pixels at
    // 600 per inch are 878.8 points. Starting with 72.0 keeps the division out of integers.
    const QSizeF previewPaper(72.0 * paper.GetDeviceCaps(DeviceCap::PhysicalWidth) / paper.GetDeviceCaps(DeviceCap::LogPixelsX),
                              72.0 * paper.GetDeviceCaps(DeviceCap::PhysicalHeight) / paper.GetDeviceCaps(DeviceCap::LogPixelsY));
    preview->Execute(ID_PREVIEW_CLOSE);
    QApplication::processEvents();

    // The user names the file in the dialog and prints.
    const QString pdf = folder.filePath(QStringLiteral("landscape.pdf"));
    bool answered = false;
    // The print command returns only when its modal dialog closes, so the answer is queued first
    // and runs in the dialog's event loop. A failed assertion leaves just the lambda, hence the
    // separate answered flag.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(name, nullptr);
        name->setText(pdf);
        answered = true;
        dialog->accept();
    });
    frame.Router().Execute(ID_FILE_PRINT);
    ASSERT_TRUE(answered);

    EXPECT_EQ(PdfPageCount(pdf), previewPages);
    const QList<QSizeF> sizes = PdfPageSizes(pdf);
    // The sizes must match the page count first, as an empty list would let the loop below pass
    // without a check.
    ASSERT_EQ(sizes.size(), previewPages);
    for (const QSizeF& size : sizes) {
        // One point of tolerance absorbs the rounding of millimetres and device pixels.
        EXPECT_NEAR(size.width(), 879, 1);
        EXPECT_NEAR(size.height(), 652, 1);
        EXPECT_NEAR(size.width(), previewPaper.width(), 1);
        EXPECT_NEAR(size.height(), previewPaper.height(), 1);
    }
}

} // namespace
