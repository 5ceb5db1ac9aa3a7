/*
 * Runs the modeless printing dialog the way a print loop does and checks what the loop and the
 * user see. The loop asks ContinuePrinting() before each page, shows the number with SetPage() and
 * then prints. Cancel sets UserAbort(), hides the dialog and ends the loop at the next question,
 * so a page already begun is finished.
 */
#include "dialogs/page-layout/CMyPrintingDialog.h"

#include "platform/strings/StringIds.h"
#include "platform/strings/StringTable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PrintingDialog, CancelStopsThePageLoopAfterThePageInProgress)
{
    CMyPrintingDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), LoadString(IDS_APP_TITLE));
    EXPECT_FALSE(dialog.isModal());
    dialog.show();
    QPushButton* cancel = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    ASSERT_NE(cancel, nullptr);

    std::vector<int> printed;
    for (int page = 1; page <= 5; ++page) {
        // The queued click can take effect only once events are processed. Page 2 is already past
        // this call when the click is posted, so page 2 is still recorded, and the call for page 3
        // returns false.
        if (!dialog.ContinuePrinting())
            break;
        dialog.SetPage(page);
        // The user presses Cancel while page 2 is printed; the click waits in the event queue.
        if (page == 2)
            QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
        printed.push_back(page);
    }
    EXPECT_EQ(printed, (std::vector<int>{1, 2}));
    EXPECT_TRUE(dialog.UserAbort());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(PrintingDialog, ShowsTheDocumentThePrinterWhereThePagesGoAndThePage)
{
    CMyPrintingDialog dialog;
    dialog.SetDocumentName(QStringLiteral("Pavana"));
    dialog.SetPrinterName(QStringLiteral("PDF"));
    dialog.SetPortText(QStringLiteral("to pavana.pdf"));
    dialog.SetPage(3);
    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        shown << label->text();
    for (const char* text : {"Pavana", "PDF", "to pavana.pdf", "Page 3"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text;
}

TEST(PrintingDialog, ANewDialogLetsTheLoopPrint)
{
    CMyPrintingDialog dialog;
    EXPECT_FALSE(dialog.UserAbort());
    EXPECT_TRUE(dialog.ContinuePrinting());
}

} // namespace
