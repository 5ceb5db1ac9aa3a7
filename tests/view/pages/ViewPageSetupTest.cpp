// File > Page Setup from the edit view: the dialog filled from the document, and what its answer
// changes: margins alone mark the document modified, another paper or orientation lays every
// section out again, Cancel changes nothing.
#include "view/ViewFixture.h"

#include "pages/PageFaults.h"

#include "dialogs/base/CommandIds.h"
#include "pages/engine/PageEngine.h"
#include "platform/services/PrinterSettings.h"
#include "render/layout/PageUnits.h"
#include "support/ModalRuns.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

// Sends the Page Setup command to the view with a scripted dialog and checks what reaches the
// document, the application's printer settings and the page layout. With no answer queued the
// script counts as Cancel, but it still records the values that the dialog was opened with. A test
// that changes something therefore sends the command twice: the first run gets those values,
// Answer edits a copy of them, and the second run returns the copy. The document holds lengths in
// tenths of a millimetre and the dialog in hundredths, so the expected numbers differ by a factor
// of ten.
struct ViewPageSetup : ViewFixture {
    PrinterSettings savedPrinter = ApplicationPrinter();

    // The printer settings are shared by the whole process. Without this, the landscape sheet or
    // A3 paper of one test would be the starting point of the next.
    ~ViewPageSetup() override { ApplicationPrinter() = savedPrinter; }

    // Gives three sections of four measures on upright A4, in a state where a later change can
    // only come from the command under test.
    CVelmaroView* OpenLaidOut()
    {
        MakeDocument(3, 4);
        Doc().paperSize = PaperCode::kA4;
        Doc().paperWidth = 2100;
        Doc().paperLength = 2970;
        // 200 tenths are 20 mm on each side, the value that the margin tests compare with.
        Doc().leftMargin = Doc().rightMargin = Doc().topMargin = Doc().bottomMargin = 200;
        CVelmaroView* view = OpenWindow();
        // Set by hand after the window is open, so that nothing done while opening counts. A 0
        // found later means that the command asked for a new layout.
        for (int i = 0; i < 3; ++i)
            Doc().GetSection(i).layoutValid = 1;
        // Comes last, because the tests read this flag to see whether the dialog alone modified
        // the document.
        Doc().SetModifiedFlag(false);
        return view;
    }

    // The dialog's answer: what it was opened with, changed.
    PageSetupValues Answer(const std::function<void(PageSetupValues&)>& change)
    {
        // Needs an earlier run of the command, as back() on an empty list is undefined. It takes
        // the latest opening, which matters in the loops, where the list grows with every round.
        PageSetupValues values = dialogs->pageSetup.asked.back();
        change(values);
        return values;
    }

    // One flag for each section in document order. GetLastSectionIndex is the last valid index and
    // not a count, hence the <= in the loop.
    std::vector<int> LayoutValid()
    {
        std::vector<int> valid;
        for (int i = 0; i <= Doc().GetLastSectionIndex(); ++i)
            valid.push_back(Doc().GetSection(i).layoutValid);
        return valid;
    }
};

TEST_F(ViewPageSetup, TheDialogShowsTheDocumentsPaperAndMargins)
{
    CVelmaroView* view = OpenLaidOut();
    // Set after OpenLaidOut, which gives all four margins a real value.
    Doc().topMargin = CVelmaroDoc::kUnsetMargin;
    Doc().mirroredMargins = 1;
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    ASSERT_EQ(dialogs->pageSetup.asked.size(), 1u);
    const PageSetupValues& asked = dialogs->pageSetup.asked[0];
    EXPECT_EQ(asked.paperCode, PaperCode::kA4);
    // The document's 200 tenths appear as 2000 hundredths.
    EXPECT_EQ(asked.margins.left(), 2000) << "hundredths of a millimetre";
    EXPECT_EQ(asked.margins.top(), asked.minMargins.top()) << "an unset margin shows the printer's least";
    EXPECT_EQ(asked.switchLateralMargins, 1);
    EXPECT_FALSE(Doc().IsModified()) << "Cancel";
}

TEST_F(ViewPageSetup, AMarginAloneMarksTheDocumentModifiedAndKeepsTheLayouts)
{
    CVelmaroView* view = OpenLaidOut();
    // No answer is queued yet: this run is cancelled and only supplies the values for Answer.
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    dialogs->pageSetup.answers = {Answer([](PageSetupValues& v) { v.margins.setLeft(2549); })};
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    // 2549 hundredths are 254.9 tenths, and the fraction is dropped. Rounding to the nearest would
    // store 255.
    EXPECT_EQ(Doc().leftMargin, 254);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(LayoutValid(), (std::vector<int>{1, 1, 1}));
}

TEST_F(ViewPageSetup, LandscapeLaysEverySectionOutAgain)
{
    CVelmaroView* view = OpenLaidOut();
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    dialogs->pageSetup.answers = {Answer([](PageSetupValues& v) { v.orientation = 1; })};
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    EXPECT_EQ(Doc().orientation, 1);
    EXPECT_EQ(ApplicationPrinter().orientation, PrinterSettings::kLandscape);
    EXPECT_EQ(LayoutValid(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Doc().IsModified());
    // Read from the view's own printer context, which shows that the context follows the new
    // settings and does not keep the upright sheet it had before.
    const QSize sheet = view->PrinterContext().Device().physicalPixels;
    EXPECT_GT(sheet.width(), sheet.height()) << "the printer's sheet lies across";
}

// A paper with a code is stored with that paper's own size, whatever size came with the answer
// (here the A4 that the dialog was opened with); a paper of the user's own keeps the size given.
TEST_F(ViewPageSetup, ThePaperIsStoredWithItsOwnWidthAndLength)
{
    // The given size is in hundredths of a millimetre, width and length are in tenths: 31000 by
    // 23000 is stored as 3100 by 2300. That last paper is wider than it is long, so sides put in
    // order of size would be noticed.
    const struct {
        const char* paper;
        quint16 code;
        QSize given;
        qint16 width;
        qint16 length;
    } cases[] = {
        {"A6", 70, {21000, 29700}, 1050, 1480},
        {"A5", 11, {21000, 29700}, 1480, 2100},
        {"A3", 8, {21000, 29700}, 2970, 4200},
        {"Letter", 1, {21000, 29700}, 2159, 2794},
        {"A4 given another size", PaperCode::kA4, {10500, 14800}, 2100, 2970},
        {"the user's own", PaperCode::kUserDefined, {31000, 23000}, 3100, 2300},
    };
    for (const auto& c : cases) {
        // Orientation is stored apart from the paper and does not swap its sides: A4 stays 2100 by
        // 2970 in landscape too.
        for (const int orientation : {0, 1}) {
            // A new document for each round, so that no paper or orientation is carried over from
            // the round before.
            CVelmaroView* view = OpenLaidOut();
            view->OnCmdMsg(ID_FILE_PAGE_SETUP);
            dialogs->pageSetup.answers = {Answer([&c, orientation](PageSetupValues& v) {
                v.paperCode = c.code;
                v.paperSize = c.given;
                v.orientation = orientation;
            })};
            view->OnCmdMsg(ID_FILE_PAGE_SETUP);
            const std::string what = std::string(c.paper) + (orientation ? " landscape" : " portrait");
            EXPECT_EQ(Doc().paperSize, c.code) << what;
            EXPECT_EQ(Doc().paperWidth, c.width) << what;
            EXPECT_EQ(Doc().paperLength, c.length) << what;
            EXPECT_EQ(Doc().orientation, orientation) << what;
            EXPECT_EQ(ApplicationPrinter().paperWidth, c.width) << what << ": the printer has the same paper";
            EXPECT_EQ(ApplicationPrinter().paperLength, c.length) << what;
        }
    }
}

TEST_F(ViewPageSetup, CancelLeavesTheDocumentAndGivesThePrinterItsPaper)
{
    CVelmaroView* view = OpenLaidOut();
    // Printer and document are made to disagree, as the check below would otherwise pass even if
    // nothing were handed over.
    ApplicationPrinter().paperSize = 1;
    ApplicationPrinter().orientation = PrinterSettings::kLandscape;
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().leftMargin, 200);
    EXPECT_EQ(ApplicationPrinter().paperSize, PaperCode::kA4);
    EXPECT_EQ(ApplicationPrinter().orientation, PrinterSettings::kPortrait);
}

TEST_F(ViewPageSetup, PageEditingModeCountsThePagesAgainAndShowsTheSectionsFirstPage)
{
    CVelmaroView* view = OpenLaidOut();
    // With both later sections starting a page, the third section's first page is page 3.
    for (int i = 1; i < 3; ++i)
        Doc().GetSection(i).startOnNewPage = 1;
    view->TogglePageMode();
    view->GoToSection(2, 1, 0);
    // Moves the caret off the first measure, so that its return to measure 0 after the dialog can
    // be seen.
    view->GoToBar(3);
    const int top = view->PageLayout().Geometry().page.top;
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    dialogs->pageSetup.answers = {Answer([](PageSetupValues& v) { v.margins.setTop(6000); })};
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    EXPECT_EQ(view->PageCount, 3);
    EXPECT_EQ(view->CurrentPage, 3);
    EXPECT_EQ(view->EditCaret.Measure, 0);
    // Logical y grows upwards, so a top edge further down the page is a smaller number and the
    // difference is old minus new. The margin goes from 200 to 600 tenths, and the page top moves
    // by 400 tenths, give or take two units for rounding.
    EXPECT_NEAR(top - view->PageLayout().Geometry().page.top, PageUnits::FromTenthsOfMillimetre(400), 2)
        << "the pages laid out below the new top margin";
}

// Page editing mode shows the new paper at once, at the proportions the preview and the printer
// give it: an inch across the page as long as an inch down it, and the sheet's edge the shape of
// the paper.
TEST_F(ViewPageSetup, PageEditingModeDrawsTheNewPaperAtItsOwnProportionsAtOnce)
{
    const struct {
        const char* paper;
        quint16 code;
        int orientation;
    } papers[] = {{"A4 landscape", PaperCode::kA4, 1}, {"A6 portrait", 70, 0}, {"A3 landscape", 8, 1}};
    // One view serves all three papers, so each paper has to replace a page already laid out for
    // another.
    CVelmaroView* view = OpenLaidOut();
    Doc().GetSection(0).title = QStringLiteral("Fantasia");
    Doc().GetSection(0).composer = QStringLiteral("Anonyme");
    view->TogglePageMode();
    for (const auto& paper : papers) {
        view->OnCmdMsg(ID_FILE_PAGE_SETUP);
        dialogs->pageSetup.answers = {Answer([&paper](PageSetupValues& v) {
            v.paperCode = paper.code;
            v.orientation = paper.orientation;
        })};
        view->OnCmdMsg(ID_FILE_PAGE_SETUP);
        RecordingDeviceContext dc(DeviceInfo::Of(*view->viewport()));
        // Sets the mapping from logical units to pixels. The LPtoDP calls below depend on it, and
        // so does the drawing.
        view->OnPrepareDC(dc);
        const QPoint origin = dc.LPtoDP(QPoint(0, 0));
        const int across = dc.LPtoDP(QPoint(PageUnits::kUnitsPerInch, 0)).x() - origin.x();
        // Down the page is negative in logical units but positive in pixels. Subtracting the
        // origin leaves the length of the inch, wherever the page is scrolled to.
        const int down = dc.LPtoDP(QPoint(0, -PageUnits::kUnitsPerInch)).y() - origin.y();
        ASSERT_GT(across, 0) << paper.paper;
        EXPECT_NEAR(double(down) / across, 1.0, 0.02) << paper.paper;
        view->OnDraw(dc);
        const QSize sheet = view->PrinterContext().Device().physicalPixels;
        bool edged = false;
        for (const DcCall& call : dc.CallsOf(DcOp::Rectangle)) {
            // The sheet's edge is drawn as a hollow rectangle; filled ones are something else and
            // are passed over.
            if (!call.brush.hollow)
                continue;
            edged = true;
            // On the screen, where a stretched page would show.
            const QPoint topLeft = dc.LPtoDP(QPoint(call.args[0], call.args[1]));
            const QPoint bottomRight = dc.LPtoDP(QPoint(call.args[2], call.args[3]));
            const double width = std::abs(bottomRight.x() - topLeft.x());
            const double height = std::abs(bottomRight.y() - topLeft.y());
            EXPECT_NEAR(height / width, double(sheet.height()) / sheet.width(), 0.02) << paper.paper;
        }
        // Without this the loop would pass unnoticed if no edge were drawn at all.
        EXPECT_TRUE(edged) << paper.paper;
        // The headings' boxes keep the printed page's proportions: no text drawn squat or tall.
        PageLineTable table;
        // The same page recorded through the view's print drawing, as the measure for the boxes
        // shown on the screen.
        const auto printed = RecordPage(*view, view->CurrentPage, table);
        const auto boxes = [](const RecordingDeviceContext& drawn) {
            std::vector<QRect> found;
            for (const DcCall& call : drawn.CallsOf(DcOp::DrawTextRange))
                found.push_back(QRect(QPoint(call.args[0], call.args[1]), QPoint(call.args[2], call.args[3])).normalized());
            // Normalized, because with y growing upwards a box's top is the larger number and its
            // height would come out negative.
            return found;
        };
        const std::vector<QRect> shown = boxes(dc);
        // Compared in logical units: the screen must lay the headings out exactly as the printed
        // page does. The loop below then checks that the mapping to pixels does not stretch them.
        ASSERT_EQ(shown, boxes(*printed)) << paper.paper;
        ASSERT_FALSE(shown.empty()) << paper.paper;
        for (const QRect& box : shown) {
            const QRect onScreen = QRect(dc.LPtoDP(box.topLeft()), dc.LPtoDP(box.bottomRight())).normalized();
            EXPECT_NEAR(double(onScreen.height()) / onScreen.width(), double(box.height()) / box.width(), 0.02)
                << paper.paper;
        }
    }
}

// A subtitle and a composer that wrap on smaller paper: page editing mode, shown before on A4,
// gives each heading and the first system the room of their new lines at once.
TEST_F(ViewPageSetup, PageEditingModeGivesHeadingsTheRoomOfTheirLinesOnTheNewPaper)
{
    constexpr quint16 kA5 = 11;
    constexpr quint16 kA6 = 70;
    CVelmaroView* view = OpenLaidOut();
    CPiece& section = Doc().GetSection(0);
    section.title = QStringLiteral("Recercar quarto");
    section.subtitle = QStringLiteral("Intabolatura de lauto: recercari, canzon francese, padoane e saltarelli");
    section.composer = QStringLiteral("Giovanni Maria da Crema");
    // Switched on while the paper is still A4, so that the headings have been laid out at the
    // wider measure before the paper shrinks.
    view->TogglePageMode();
    for (const quint16 paper : {kA5, kA6}) {
        view->OnCmdMsg(ID_FILE_PAGE_SETUP);
        dialogs->pageSetup.answers = {Answer([paper](PageSetupValues& v) {
            v.paperCode = paper;
            v.orientation = 0;
        })};
        view->OnCmdMsg(ID_FILE_PAGE_SETUP);
        // The headings stand on the first page; on another page the search below would have
        // nothing to find.
        ASSERT_EQ(view->CurrentPage, 1);
        RecordingDeviceContext dc(DeviceInfo::Of(*view->viewport()));
        view->OnPrepareDC(dc);
        view->OnDraw(dc);
        // The whole list decides the result; only its first eight entries go into the message.
        const QStringList faults = page_faults::WordsOverAnything(dc);
        EXPECT_TRUE(faults.isEmpty()) << (paper == kA5 ? "A5" : "A6") << ":\n  "
                                      << faults.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
    }
}

// The user turns the page in the Page Setup dialog itself: page editing mode repaints the window
// with the page lying across at once, its paper as wide against its height as the sheet.
TEST_F(ViewPageSetup, TurningThePageInTheDialogRepaintsThePageAcrossAtOnce)
{
    CVelmaroView* view = OpenLaidOut();
    view->TogglePageMode();
    // Lets the upright page be painted first, so that the dialog has an existing picture to
    // replace.
    QApplication::processEvents();
    using Reply = DialogScript<PageSetupValues>::Reply;
    // The reply is a function here: it runs the real dialog on the values offered and returns what
    // the user's clicks made of them, with an empty result standing for Cancel.
    dialogs->pageSetup.answers = {Reply(Reply::Make([](const PageSetupValues& shown) -> std::optional<PageSetupValues> {
        CMyPageSetupDialog dialog(shown);
        // Registered before exec, which does not return until the dialog is closed. The clicks
        // have to come from inside its event loop.
        WhenModal<CMyPageSetupDialog>([](CMyPageSetupDialog& d) {
            auto* landscape = d.findChild<QRadioButton*>(QString::number(CMyPageSetupDialog::IDC_LANDSCAPE));
            ASSERT_NE(landscape, nullptr);
            QTest::mouseClick(landscape, Qt::LeftButton);
            QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Values();
    }))};
    view->OnCmdMsg(ID_FILE_PAGE_SETUP);
    ASSERT_EQ(Doc().orientation, 1);

    // The window as painted: the paper is what is not the grey around it.
    const QImage painted = view->viewport()->grab().toImage();
    // The top left corner is taken as the colour around the page, which holds as long as the page
    // leaves that corner free.
    const QRgb surround = painted.pixel(0, 0);
    // Starts empty and grows by each pixel of another colour into the rectangle that encloses them
    // all.
    QRect paper;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (painted.pixel(x, y) != surround)
                paper |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(paper.isEmpty());
    // A4 lying across is 210 high and 297 wide, about 0.71. An upright page would give about 1.41.
    EXPECT_NEAR(double(paper.height()) / paper.width(), 210.0 / 297.0, 0.02);
}

} // namespace

