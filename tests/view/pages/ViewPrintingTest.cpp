// Printing from the edit view: File > Print and print direct into PDF files, the ways a job ends
// early, the print preparation's state around a job, and the pages as the print loop draws them.
#include "view/ViewFixture.h"

#include "dialogs/base/CommandIds.h"
#include "pages/PageFixtures.h"
#include "pages/engine/PageEngine.h"
#include "pages/engine/PrintMetrics.h"
#include "pages/printing/CMyPrintInfo.h"
#include "pages/printing/RecordingPrintTarget.h"
#include "platform/services/CommandTarget.h"
#include "platform/services/PrinterSettings.h"
#include "render/layout/LyricsFont.h"
#include "render/layout/PageUnits.h"
#include "render/layout/PrinterInformationContext.h"
#include "support/PdfPages.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// Prints from the view in two ways: through its commands, with scripted dialogs and real PDF
// files, and through its print loop onto a target that records each page's drawing calls. A job
// first goes through OnPreparePrinting, which counts the pages and picks the starting page.
// OnBeginPrinting then makes the print fonts and swaps the view's spacing and line pitches for
// printing values, and OnEndPrinting gives the editing values back. Many tests compare those
// values before and after, because a job that leaves the printing values behind would spoil the
// edit window.
struct ViewPrinting : ViewFixture {
    // Deleted with its contents when the test ends, so the PDF files of one test are never found
    // by another.
    QTemporaryDir folder;
    PrinterSettings savedPrinter = ApplicationPrinter();

    // Jobs work with the process-wide printer settings; they are put back so that tests do not
    // depend on their order.
    ~ViewPrinting() override { ApplicationPrinter() = savedPrinter; }

    QString File(const QString& name) const { return folder.filePath(name); }

    // Asks the view for a command's state as a menu would. The expectation separates a command
    // that the view does not handle from one that it handles and disables.
    static CommandUpdate Update(CVelmaroView& view, int id)
    {
        CommandUpdate update(id);
        EXPECT_TRUE(view.OnUpdateCmdUI(update));
        return update;
    }

    // Three titled sections of a lute, each on a page of its own, with page numbers.
    CVelmaroView* OpenThreePages()
    {
        auto doc = page_test::MakeDocument();
        for (int i = 0; i < 3; ++i)
            page_test::AddSection(*doc, u"T", 4, 4, QStringLiteral("Piece %1").arg(i + 1)).startOnNewPage = i > 0;
        doc->firstPageNumber = 1;
        // The sign is replaced by the page's number and has no words around it, so the number is a
        // text of its own that NumbersOn can pick out.
        doc->pageNumberString = QStringLiteral("#");
        doc->SetCurrentSection(0);
        // Cleared after the sections are built, so that a modified document later on is the work
        // of printing.
        doc->SetModifiedFlag(false);
        UseDocument(std::move(doc));
        return OpenWindow();
    }

    // The view's editing values, which a job must give back.
    static std::array<int, 3> EditingValues(const CVelmaroView& view)
    {
        // Returned as copies, so a value taken before a job can be compared with the view
        // afterwards.
        return {view.ViewSpacingUnit.Unit, view.TabLinePitch, view.StaffLinePitch};
    }

    // The numbers among the texts of a printed page.
    static QStringList NumbersOn(const RecordingDeviceContext& page)
    {
        QStringList numbers;
        for (const DrawnText& text : page.Texts()) {
            bool isNumber = false;
            // The whole text has to read as an integer: "3" counts, "Piece 3" does not.
            text.text.toInt(&isNumber);
            if (isNumber)
                numbers << text.text;
        }
        return numbers;
    }

    // Pages from..to of the view's document printed on a recording target.
    static std::unique_ptr<RecordingPrintTarget> PrintRecorded(CVelmaroView& view, int from, int to)
    {
        // Takes the device of the view's printer context, so the pages are recorded at the
        // resolution they were laid out for.
        auto target = std::make_unique<RecordingPrintTarget>(view.PrinterContext().Device());
        CMyPrintInfo job(PrinterForDocument(*view.Document));
        // Has to come before the page range is set, since it determines PageCount.
        view.OnPreparePrinting(job);
        job.maxPage = view.PageCount;
        job.fromPage = from;
        job.toPage = to;
        EXPECT_EQ(view.PrintPages(job, *target), PrintResult::Printed);
        return target;
    }
};

TEST_F(ViewPrinting, FilePrintPrintsTheChosenPagesAndCopiesIntoThePdfFile)
{
    CVelmaroView* view = OpenThreePages();
    // Taken before the job, while the editing values are in force.
    const auto before = EditingValues(*view);
    const QString pdf = File(QStringLiteral("pieces.pdf"));
    PrintChoice choice;
    choice.fromPage = 2;
    choice.toPage = 3;
    choice.copies = 2;
    // Uncollated, each page is repeated before the next one begins: 2, 2, 3, 3. Collated copies
    // would run 2, 3, 2, 3.
    choice.collate = false;
    choice.file = pdf;
    dialogs->print.answers = {choice};

    view->OnCmdMsg(ID_FILE_PRINT);
    ASSERT_EQ(dialogs->print.asked.size(), 1u);
    EXPECT_EQ(dialogs->print.asked[0], std::make_pair(1, 3)) << "the dialog offers every page";
    EXPECT_EQ(dialogs->progressPages, (std::vector<int>{2, 2, 3, 3}));
    // Two pages in two copies make four pages in the one file.
    EXPECT_EQ(PdfPageCount(pdf), 4);
    ASSERT_EQ(dialogs->printing.size(), 1u);
    // The progress dialog shows the bare file name without its folder.
    EXPECT_EQ(dialogs->printing[0].port, QStringLiteral("to pieces.pdf"));
    EXPECT_EQ(view->Printing, 0);
    EXPECT_FALSE(view->PrintFontsInForce());
    EXPECT_EQ(EditingValues(*view), before);
    EXPECT_TRUE(dialogs->printToFile.asked.empty()) << "the dialog named the file";
}

TEST_F(ViewPrinting, AJobThatEndsBeforeItsPagesLeavesTheViewAsItWas)
{
    struct Case {
        const char* fault;
        bool dialogAccepted;
        QString file;
        // The "Print to File" dialog's answer when the print dialog named no file; none: Cancel.
        std::optional<QString> printToFile;
        bool told;
    };
    // The folder is never created, so the file cannot be opened and the job fails at its start.
    const QString missingFolder = File(QStringLiteral("missing/out.pdf"));
    // Only the failed start gives a message. A cancelled dialog was the user's own choice and ends
    // silently.
    const Case cases[] = {
        {"the print dialog cancelled", false, QString(), std::nullopt, false},
        {"the Print to File dialog cancelled", true, QString(), std::nullopt, false},
        {"a job the printer cannot start", true, missingFolder, std::nullopt, true},
    };
    for (const Case& c : cases) {
        CVelmaroView* view = OpenThreePages();
        const auto before = EditingValues(*view);
        // Messages and scripts last through all rows, so each row clears what the one before it
        // left.
        messages->messages.clear();
        dialogs->print.answers.clear();
        dialogs->progressPages.clear();
        // A row without acceptance leaves the answers empty, which the scripted dialog takes as
        // Cancel.
        if (c.dialogAccepted) {
            PrintChoice choice;
            choice.file = c.file;
            dialogs->print.answers = {choice};
        }
        dialogs->printToFile.answers.clear();
        if (c.printToFile)
            dialogs->printToFile.answers.push_back(*c.printToFile);
        view->OnCmdMsg(ID_FILE_PRINT);
        EXPECT_EQ(view->Printing, 0) << c.fault;
        EXPECT_FALSE(view->PrintFontsInForce()) << c.fault;
        EXPECT_EQ(EditingValues(*view), before) << c.fault;
        EXPECT_FALSE(QFileInfo::exists(missingFolder)) << c.fault;
        // Asserted, because the next check reads the first message.
        ASSERT_EQ(messages->messages.size(), c.told ? 1u : 0u) << c.fault;
        if (c.told) {
            EXPECT_EQ(messages->messages[0].text, QStringLiteral("Could not start print job."));
        }
    }
}

TEST_F(ViewPrinting, PrintToFileAsksForTheFileTheDialogDidNotName)
{
    CVelmaroView* view = OpenThreePages();
    const QString pdf = File(QStringLiteral("Output.pdf"));
    // A default choice names no file, which is what brings up the second dialog. It also narrows
    // nothing down, so all three pages are printed once.
    dialogs->print.answers = {PrintChoice()};
    dialogs->printToFile.answers = {pdf};
    view->OnCmdMsg(ID_FILE_PRINT);
    EXPECT_EQ(dialogs->printToFile.asked.size(), 1u);
    EXPECT_EQ(PdfPageCount(pdf), 3);
}

// A job to a file offers the document's PDF beside it the first time, and afterwards the file
// chosen last, in the print dialog and in the Print to File dialog alike; an untitled document
// offers nothing until it was printed to a file.
TEST_F(ViewPrinting, PrintingToAFileOffersTheFileChosenLast)
{
    CVelmaroView* view = OpenThreePages();
    const QString chosen = File(QStringLiteral("chosen.pdf"));
    dialogs->print.answers = {PrintChoice()};
    dialogs->printToFile.answers = {chosen};
    view->OnCmdMsg(ID_FILE_PRINT);
    EXPECT_EQ(dialogs->printFilesOffered, std::vector<QString>{QString()}) << "untitled and never printed";
    EXPECT_EQ(dialogs->printToFile.asked, std::vector<QString>{QString()});

    // From here on the document has a name, from which a first offer can be made.
    Doc().SetPathName(File(QStringLiteral("Suite.qv3")));
    // The job above stored chosen.pdf here. Left in place, it would be offered instead of
    // Suite.pdf.
    Doc().lastPrintFile.clear();
    const QString elsewhere = File(QStringLiteral("elsewhere.pdf"));
    PrintChoice choice;
    choice.file = elsewhere;
    dialogs->printFilesOffered.clear();
    // The first job names another file than the one offered. The two default choices after it show
    // that this file is now the one offered.
    dialogs->print.answers = {choice, PrintChoice(), PrintChoice()};
    for (int job = 0; job < 3; ++job)
        view->OnCmdMsg(ID_FILE_PRINT);
    EXPECT_EQ(dialogs->printFilesOffered, (std::vector<QString>{File(QStringLiteral("Suite.pdf")), elsewhere, elsewhere}));
    // Three jobs of three pages leave three pages and not nine: each job replaces the file.
    EXPECT_EQ(PdfPageCount(elsewhere), 3);
    EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("Suite.pdf"))));
    // The one question counted here is that of the untitled document above, as this list was not
    // cleared.
    EXPECT_EQ(dialogs->printToFile.asked.size(), 1u) << "the dialog's file needs no other question";
}

TEST_F(ViewPrinting, CancelInThePrintingDialogLeavesNoFile)
{
    CVelmaroView* view = OpenThreePages();
    const QString pdf = File(QStringLiteral("cancelled.pdf"));
    PrintChoice choice;
    choice.file = pdf;
    dialogs->print.answers = {choice};
    // Cancels once two of the three pages have been reported, so the job is stopped midway with
    // pages already drawn.
    dialogs->cancelAfterPages = 2;
    view->OnCmdMsg(ID_FILE_PRINT);
    EXPECT_EQ(dialogs->progressPages, (std::vector<int>{1, 2}));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // Cancelling is not a failure, so nothing is reported.
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_EQ(view->Printing, 0);
}

TEST_F(ViewPrinting, PrintDirectOnTheVirtualPrinterWritesThePdfBesideTheDocument)
{
    CVelmaroView* view = OpenThreePages();
    // The name has several dots: only the last suffix is exchanged, so Suite.in.g.qv3 becomes
    // Suite.in.g.pdf and not Suite.pdf.
    Doc().SetPathName(File(QStringLiteral("Suite.in.g.qv3")));
    EXPECT_TRUE(view->OnFilePrintDirect());
    EXPECT_TRUE(dialogs->print.asked.empty());
    EXPECT_EQ(PdfPageCount(File(QStringLiteral("Suite.in.g.pdf"))), 3);
    ASSERT_EQ(dialogs->printing.size(), 1u);
    EXPECT_EQ(dialogs->printing[0].document, QStringLiteral("Suite.in.g"));
}

TEST_F(ViewPrinting, AnUnknownPrintToPrinterIsReportedAndNothingPrints)
{
    CVelmaroView* view = OpenThreePages();
    Doc().SetPathName(File(QStringLiteral("Suite.qv3")));
    const PrinterSettings before = ApplicationPrinter();
    // The second name is 300 characters long and must still appear whole in the message.
    for (const QString& name : {QStringLiteral("No such printer"), QString(300, u'p')}) {
        messages->messages.clear();
        EXPECT_FALSE(view->OnFilePrintDirect(name));
        ASSERT_EQ(messages->messages.size(), 1u);
        EXPECT_TRUE(messages->messages[0].text.contains(name));
        // The name is refused before it reaches the settings, so later jobs still go to the
        // printer used before.
        EXPECT_EQ(ApplicationPrinter().deviceName, before.deviceName);
        EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("Suite.pdf"))));
    }
}

TEST_F(ViewPrinting, PrintAndPageSetupWaitForAnimatedPlaybackAndTheTextEditor)
{
    CVelmaroView* view = OpenThreePages();
    // Checked as enabled first, so that the disabled states below are known to come from the flags
    // set there.
    for (const int id : {ID_FILE_PRINT, ID_FILE_PAGE_SETUP})
        EXPECT_TRUE(Update(*view, id).IsEnabled()) << id;
    view->Playing = 1;
    view->AnimatePlayback = 1;
    for (const int id : {ID_FILE_PRINT, ID_FILE_PAGE_SETUP})
        EXPECT_FALSE(Update(*view, id).IsEnabled()) << id;
    view->AnimatePlayback = 0;
    view->TextEditorOpen = 1;
    for (const int id : {ID_FILE_PRINT, ID_FILE_PAGE_SETUP})
        EXPECT_FALSE(Update(*view, id).IsEnabled()) << id;
}

// ---- The state of printing ----

TEST_F(ViewPrinting, SavePrintStateSwitchesToThePrintingValuesAndBack)
{
    CVelmaroView* view = OpenThreePages();
    view->OnPreparePrinting();
    // Taken after the pages are laid out for the screen, as these are the values to which the
    // state must return.
    const auto editing = EditingValues(*view);
    // Measure 2 is selected before the preparation and measure 0 after it. Finding 2 at the end
    // shows that the selection was remembered during the preparation and not when the fonts were
    // made.
    Doc().GetSection(1).SelectBar(2);
    PrintInfo info;
    view->OnPreparePrinting(info);
    Doc().GetSection(1).SelectBar(0);

    view->OnBeginPrinting(info);
    ASSERT_TRUE(view->PrintFontsInForce());
    EXPECT_EQ(view->ViewSpacingUnit.Unit, view->PageLayout().PrintSpacingUnit(0));
    EXPECT_EQ(view->TabLinePitch, view->PageLayout().PrintTabPitch());
    // The lute-tablature font's pitch is its ascent, not 0.7 of its size.
    const Font lute(FontDescription(Doc().tablatureFont, PageUnits::FontHeight(12)));
    // Negative, because the lines of a staff follow each other downwards and logical y grows
    // upwards.
    EXPECT_EQ(view->TabLinePitch, -lute.Metrics().ascent);
    // By the 0.7 rule a 12 point font would give 0.7 * 12 / 72 * 1000 = 116.67, cut to 116, and so
    // a pitch of -116.
    EXPECT_NE(view->TabLinePitch, -int(0.7 * 12 / 72 * 1000));

    // The argument 0 asks for the way back to the editing values.
    view->SavePrintState(0);
    EXPECT_EQ(EditingValues(*view), editing);
    EXPECT_EQ(Doc().GetSection(1).GetCurrentBarIndex(), 2) << "the measure of before the preparation";
}

TEST_F(ViewPrinting, ThePreparationStartsAtThePageOfTheCaretsSection)
{
    CVelmaroView* view = OpenThreePages();
    ASSERT_TRUE(view->GoToSection(2, 0, 0));
    CMyPrintInfo job(PrinterForDocument(Doc()));
    ASSERT_TRUE(view->OnPreparePrinting(job));
    EXPECT_EQ(view->PageCount, 3);
    // The list is indexed by section from 0 but holds page numbers from 1, so entry 2 is page 3.
    EXPECT_EQ(job.currentPage, view->SectionFirstPage[2]);
    EXPECT_EQ(job.currentPage, 3);
}

TEST_F(ViewPrinting, TheEndOfPrintingGivesBackTheValuesBeforeTheFontsGo)
{
    CVelmaroView* view = OpenThreePages();
    const auto editing = EditingValues(*view);
    PrintInfo info;
    view->OnPreparePrinting(info);
    view->OnBeginPrinting(info);
    // Makes sure that the values did change. Otherwise finding them equal at the end would prove
    // nothing.
    EXPECT_NE(EditingValues(*view), editing);
    view->OnEndPrinting(info);
    EXPECT_EQ(EditingValues(*view), editing);
    EXPECT_FALSE(view->PrintFontsInForce());
}

TEST_F(ViewPrinting, APrintJobOfTheShownPreviewMakesNoFonts)
{
    CVelmaroView* view = OpenThreePages();
    // Stands in for an open preview: only the flag is set, and it is cleared again at the end of
    // the test.
    view->PreviewActive = 1;
    PrintInfo printer;
    view->OnBeginPrinting(printer);
    EXPECT_FALSE(view->PrintFontsInForce()) << "the preview's fonts and values stay in use";
    PrintInfo preview;
    // This flag marks the pass as the preview's own, which does make fonts even while the preview
    // is active.
    preview.preview = true;
    view->OnBeginPrinting(preview);
    ASSERT_TRUE(view->PrintFontsInForce());
    const PrintFonts& fonts = *view->PrintFontsInForce();
    EXPECT_EQ(fonts.tablature.Description().height, -PageUnits::PointsToUnits(12));
    EXPECT_EQ(fonts.title.Description().height, -PageUnits::PointsToUnits(24));
    EXPECT_EQ(fonts.tablatureSizeStaff.Description().height, -PageUnits::PointsToUnits(12));
    view->PreviewActive = 0;
}

// A bar wider than the page prints its section at a smaller spacing, or a single tablature staff
// unjustified; the section's own settings stay as the user left them and the document unmodified.
TEST_F(ViewPrinting, ABarWiderThanThePagePrintsSmallerAndStoresNothingNew)
{
    CVelmaroView* view = OpenThreePages();
    CPiece& wide = Doc().GetSection(1);
    page_test::FillBar(wide, 0, 55);
    const int step = wide.minimumSpacing;
    // The unit that the section's own spacing step gives at the document's note spacing, as the
    // reference for both the shrunk and the restored case.
    const int own = PrintSpacingUnit(Doc().noteSpacing, step);
    PrintInfo info;
    view->OnPreparePrinting(info);
    EXPECT_LT(view->PageLayout().PrintSpacingUnit(1), own);
    EXPECT_EQ(wide.minimumSpacing, step);
    EXPECT_EQ(wide.justifiedBars, 1);
    EXPECT_FALSE(Doc().IsModified());

    // The same fit again lays nothing out again; a bar that fits again gives the section its own
    // spacing back.
    view->OnPreparePrinting(info);
    // Sections count from 0 to 2, so 3 is one past the last: no section was found that needed a
    // new layout.
    EXPECT_EQ(view->PageLayout().LastRepagination().firstSection, 3) << "nothing laid out again";
    page_test::FillBar(wide, 0, 4);
    view->OnPreparePrinting(info);
    EXPECT_EQ(view->PageLayout().PrintSpacingUnit(1), own);

    CPiece& tablature = Doc().GetSection(2);
    // At 400 even the smallest spacing cannot fit the bar on the page. Shrinking would gain
    // nothing, so the section prints at its own spacing and gives up justification for the print
    // alone.
    page_test::FillBar(tablature, 0, 400);
    view->OnPreparePrinting(info);
    EXPECT_EQ(view->PageLayout().PrintSpacingUnit(2), own) << "too wide even shrunk: unjustified instead";
    EXPECT_EQ(tablature.justifiedBars, 1);
    EXPECT_EQ(tablature.minimumSpacing, step);
    EXPECT_FALSE(Doc().IsModified());
}

// ---- The printed pages ----

TEST_F(ViewPrinting, ThePrintedPagesCarryTheirSystemsInBlack)
{
    CVelmaroView* view = OpenThreePages();
    const auto printed = PrintRecorded(*view, 1, 3);
    ASSERT_EQ(printed->pages.size(), 3u);
    for (const auto& page : printed->pages) {
        // The six lines of each piece's lute staff, from the system's start to its last bar line.
        std::map<std::pair<int, int>, int> staffLines;
        for (const DrawnLine& line : page->Lines()) {
            // Counts horizontal lines by their two ends, in either drawing direction. The pair
            // from std::minmax refers to temporaries, so it has to become the map's key within
            // this statement; kept in an auto variable it would dangle.
            if (line.from.y() == line.to.y() && line.from.x() != line.to.x())
                ++staffLines[std::minmax(line.from.x(), line.to.x())];
            EXPECT_EQ(line.pen.color, kBlack);
        }
        int longest = 0;
        for (const auto& [ends, count] : staffLines)
            longest = std::max(longest, count);
        // At least six and not exactly six, since other horizontal lines may share the same two
        // ends.
        EXPECT_GE(longest, 6);
        // Its chords: the fret letters of the tablature.
        const std::vector<DrawnText> texts = page->Texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [](const DrawnText& t) { return t.font.faceName == QStringLiteral("Velmaro Lumastrel"); }));
    }
}

TEST_F(ViewPrinting, APagePrintsAlikeWhateverWasPrintedBefore)
{
    CVelmaroView* view = OpenThreePages();
    const auto all = PrintRecorded(*view, 1, 3);
    // Page 3 as the only page of its job, to be compared with page 3 after two others. Fonts, pens
    // or positions carried over from earlier pages would make the two differ.
    const auto last = PrintRecorded(*view, 3, 3);
    ASSERT_EQ(all->pages.size(), 3u);
    ASSERT_EQ(last->pages.size(), 1u);
    const std::vector<DrawnText> alone = last->pages[0]->Texts();
    const std::vector<DrawnText> after = all->pages[2]->Texts();
    // Both lists are read by one index below, so unequal lengths have to stop the test here.
    ASSERT_EQ(alone.size(), after.size());
    for (size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(alone[i].text, after[i].text);
        EXPECT_EQ(alone[i].at, after[i].at);
    }
    // The number comes from the page's place in the document and not from its place in the job,
    // where it is the first.
    EXPECT_EQ(NumbersOn(*last->pages[0]), QStringList{QStringLiteral("3")});
}

TEST_F(ViewPrinting, TheLastPageAfterAClosingTableOfContentsHasOnePageNumber)
{
    CVelmaroView* view = OpenThreePages();
    Doc().toc.generate = 1;
    Doc().toc.atEnd = 1;
    view->OnPreparePrinting();
    const int last = view->PageCount;
    ASSERT_EQ(last, 4) << "the table after the three pieces";
    const auto printed = PrintRecorded(*view, last, last);
    ASSERT_EQ(printed->pages.size(), 1u);
    // Counts only the text "4", because a table of contents can hold page numbers of its own.
    EXPECT_EQ(NumbersOn(*printed->pages[0]).count(QStringLiteral("4")), 1);
}

TEST_F(ViewPrinting, EvenPagesOfSwitchedMarginsPrintFurtherRight)
{
    CVelmaroView* view = OpenThreePages();
    Doc().leftMargin = 200;
    Doc().rightMargin = 300;
    Doc().mirroredMargins = 1;
    // The same title on both pages gives boxes of the same width, so their left edges differ only
    // by the shift of the page.
    Doc().GetSection(1).title = Doc().GetSection(0).title;
    const auto printed = PrintRecorded(*view, 1, 2);
    ASSERT_EQ(printed->pages.size(), 2u);
    // The left edge of the first text box drawn on a page, or -1 if the page has none.
    const auto titleBox = [](const RecordingDeviceContext& page) {
        const std::vector<DcCall> ranges = page.CallsOf(DcOp::DrawTextRange);
        return ranges.empty() ? -1 : ranges.front().args[0];
    };
    // The second page has the 300 margin on its left where the first has 200, which puts it 100
    // tenths, or 10 mm, further right.
    EXPECT_EQ(titleBox(*printed->pages[1]) - titleBox(*printed->pages[0]),
                view->PageLayout().Geometry().bindingOffset);
}

} // namespace
