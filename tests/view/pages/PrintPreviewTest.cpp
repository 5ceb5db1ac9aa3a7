// File > Print Preview from the edit view: the start and the end in scroll and page editing mode,
// a preview that cannot be shown, the preview's pages as the printer gets them, measure
// displacement on them, the option sheets, page setup and print from the preview.
#include "view/ViewFixture.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/page-layout/PageOptionsReceiver.h"
#include "pages/PageFixtures.h"
#include "pages/content/DocumentPageContent.h"
#include "pages/engine/PageEngine.h"
#include "pages/preview/CVelmaroPreview.h"
#include "pages/preview/PreviewCommandIds.h"
#include "pages/printing/CMyPrintInfo.h"
#include "pages/printing/RecordingPrintTarget.h"
#include "pages/score-texts/CMyEdit3.h"
#include "platform/services/PrinterSettings.h"
#include "render/layout/PrinterInformationContext.h"
#include "view/pages/ViewPreviewHost.h"

#include <QTemporaryDir>

namespace {

// Keeps a copy of the shared printer settings from the start of each test, so that a test may
// change them freely; the destructor writes the copy back before the next test begins.
struct PrintPreview : ViewFixture {
    QTemporaryDir folder;
    PrinterSettings savedPrinter = ApplicationPrinter();

    ~PrintPreview() override { ApplicationPrinter() = savedPrinter; }

    // Sections of tablature bars of eight eighths each, titled, each starting on a new page.
    CVelmaroView* OpenBook(std::initializer_list<int> bars)
    {
        auto doc = page_test::MakeDocument();
        for (int count : bars)
            page_test::AddSection(*doc, u"T", count, 8, QStringLiteral("{\\rtf1 Fantasia\\par}")).startOnNewPage = 1;
        doc->SetCurrentSection(0);
        // Building the book may itself count as a change, so the flag is cleared here. A later
        // check of IsModified() then speaks only of what the test did.
        doc->SetModifiedFlag(false);
        // The document is handed over here and the local pointer is empty afterwards; tests reach
        // the document through Doc().
        UseDocument(std::move(doc));
        return OpenWindow();
    }

    // Sends the menu command as the frame would, then gives the preview a fixed size and lets
    // pending events run, so that it is on screen before a test draws it. Returns null when the
    // view has no preview afterwards, so callers check the result before using it.
    static CVelmaroPreview* Start(CVelmaroView& view)
    {
        view.OnCmdMsg(ID_FILE_PRINT_PREVIEW);
        if (CVelmaroPreview* preview = view.Preview()) {
            preview->resize(800, 600);
            preview->show();
            QCoreApplication::processEvents();
            return preview;
        }
        return nullptr;
    }

    // Ends the preview through its own Close command. The function must return void because
    // ASSERT_TRUE returns from it on failure; such a failure ends only this function, and the
    // calling test runs on.
    static void Close(CVelmaroView& view)
    {
        ASSERT_TRUE(view.Preview());
        view.Preview()->Execute(ID_PREVIEW_CLOSE);
        QCoreApplication::processEvents();
    }

    // The spacing unit and the two line pitches as one value, so that a test can take them before
    // the preview and compare them all with a single == after it.
    static std::array<int, 3> EditingValues(const CVelmaroView& view)
    {
        return {view.ViewSpacingUnit.Unit, view.TabLinePitch, view.StaffLinePitch};
    }

    std::vector<int> LayoutValid()
    {
        std::vector<int> valid;
        for (int i = 0; i <= Doc().GetLastSectionIndex(); ++i)
            valid.push_back(Doc().GetSection(i).layoutValid);
        return valid;
    }
};

TEST_F(PrintPreview, StartAndEndLeaveTheViewAsItWasInEitherMode)
{
    // Each round builds its own document and window and closes the window at the end, so nothing
    // carries over from scroll mode to page mode. The messages that print pageMode tell which
    // round failed.
    for (const int pageMode : {0, 1}) {
        auto doc = page_test::MakeDocument();
        for (int i = 0; i < 3; ++i)
            page_test::AddSection(*doc, u"TM", 6, 4, QStringLiteral("Piece")).startOnNewPage = 1;
        // Staff notation at another size than the tablature.
        doc->notationFontSize = doc->tablatureFont.size + 3;
        UseDocument(std::move(doc));
        CVelmaroView* view = OpenWindow();
        if (pageMode)
            view->TogglePageMode();
        // Sections count from 0 and pages from 1. The caret goes to the middle one of three
        // sections, each starting a new page and short enough for one, so the preview has to open
        // on page 2 and not on page 1.
        view->GoToSection(1, 0, 1);
        view->GoToBar(3);
        dialogs->boxes.offered = true;
        view->OnMeasureAttributesBox();
        // The box is held through another interface, so a cross cast finds the widget whose
        // visibility is checked; the cast gives null if the box was not opened.
        auto* box = dynamic_cast<QWidget*>(view->MeasureBox);
        ASSERT_TRUE(box);
        // Taken after the mode switch and the caret moves, right before the preview starts, so
        // that any difference found later comes from the preview alone.
        const auto before = EditingValues(*view);

        CVelmaroPreview* preview = Start(*view);
        ASSERT_TRUE(preview) << pageMode;
        EXPECT_EQ(view->PreviewActive, 1);
        EXPECT_EQ(shell->previewShown, preview);
        EXPECT_FALSE(box->isVisible()) << "the boxes hide while the preview shows";
        // The print fonts serve as a sign of the preview's state: the pointer is set while the
        // preview runs and null again once it has closed.
        EXPECT_TRUE(view->PrintFontsInForce());
        EXPECT_EQ(preview->CurrentPage(), 2) << "the caret's section's first page";
        // grab() paints the widget at once, without waiting for the event loop. The page number in
        // the status line is checked only after this painting.
        preview->grab();
        EXPECT_EQ(shell->statusMessage, QStringLiteral("Page 2"));

        Close(*view);
        EXPECT_EQ(view->PreviewActive, 0) << pageMode;
        EXPECT_EQ(view->Preview(), nullptr);
        EXPECT_EQ(shell->previewShown, nullptr);
        EXPECT_EQ(shell->pagePaneShown, pageMode != 0) << "the mode's status panes";
        EXPECT_FALSE(view->PrintFontsInForce());
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(view->EditCaret.Section, 1);
        EXPECT_EQ(view->EditCaret.Measure, 3);
        EXPECT_EQ(EditingValues(*view), before) << "the edit view's spacing and pitches, staff notation's too";
        // Two checks that belong together: painting was held back at least once during the round,
        // and every hold was released, for a shell left suspended would no longer show the edit
        // view.
        EXPECT_GE(shell->paintingSuspensions, 1);
        EXPECT_FALSE(shell->paintingSuspended);
        EXPECT_EQ(shell->TabsOf(*view).current, 1) << "the middle section's tab";
        view->close();
    }
}

// The shell turns the preview down after the command has begun, so all that was set up by then has
// to be taken back: no preview object, no active flag, no print fonts, and the measure box visible
// again.
TEST_F(PrintPreview, APreviewThatCannotBeShownSaysSoAndChangesNothing)
{
    CVelmaroView* view = OpenBook({4, 4});
    dialogs->boxes.offered = true;
    view->OnMeasureAttributesBox();
    auto* box = dynamic_cast<QWidget*>(view->MeasureBox);
    shell->refusePreview = true;
    view->OnCmdMsg(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(view->Preview(), nullptr);
    EXPECT_EQ(view->PreviewActive, 0);
    EXPECT_FALSE(view->PrintFontsInForce());
    // An ASSERT and not an EXPECT, because back() on an empty list in the next check would be
    // undefined.
    ASSERT_FALSE(messages->messages.empty());
    EXPECT_EQ(messages->messages.back().text, QStringLiteral("Command failed."));
    EXPECT_TRUE(box->isVisible());
    CommandUpdate update(ID_FILE_PRINT_PREVIEW);
    view->OnUpdateCmdUI(update);
    EXPECT_TRUE(update.IsEnabled()) << "it can be tried again";
}

// The text is typed into the window and never stored by the test itself. Starting the preview has
// to move it into the staff's name and empty the list of overlay windows, or the pages would be
// drawn with the old name.
TEST_F(PrintPreview, ANameTypedIntoAStaffWindowReachesTheStaff)
{
    CVelmaroView* view = OpenBook({4});
    auto* window = new CMyEdit3(Qt::white, nullptr);
    view->PlaceOverlayWindow(0, 0, window);
    window->setPlainText(QStringLiteral("Lute"));
    ASSERT_TRUE(Start(*view));
    EXPECT_EQ(Doc().GetSection(0).Staff(0).name, QStringLiteral("Lute"));
    EXPECT_TRUE(view->OverlayWindows.IsEmpty());
    Close(*view);
}

// Prints page 2 into a recording target, then draws the same page from the preview into a
// recording context, and compares the two lists of texts with their positions.
TEST_F(PrintPreview, APreviewPageIsThePrintedPage)
{
    CVelmaroView* view = OpenBook({6, 6, 6});
    RecordingPrintTarget target(view->PrinterContext().Device());
    {
        CMyPrintInfo job(PrinterForDocument(Doc()));
        view->OnPreparePrinting(job);
        job.maxPage = view->PageCount;
        // With both ends of the range at 2 the job gives exactly one page, so pages[0] of the
        // target is page 2 of the document and not its first.
        job.fromPage = job.toPage = 2;
        ASSERT_EQ(view->PrintPages(job, target), PrintResult::Printed);
        ASSERT_EQ(target.pages.size(), 1u);
    }
    CVelmaroPreview* preview = Start(*view);
    ASSERT_TRUE(preview);
    preview->SetCurrentPage(2);
    RecordingDeviceContext dc(DeviceInfo{});
    ASSERT_TRUE(preview->DrawPage(dc, 0));
    // Reduces a recorded page to its texts and their places, in drawing order. Fonts and lines are
    // left out of the comparison.
    const auto texts = [](const RecordingDeviceContext& page) {
        std::vector<std::pair<QString, QPoint>> all;
        for (const DrawnText& text : page.Texts())
            all.emplace_back(text.text, text.at);
        return all;
    };
    // Guards the comparison below it: two empty pages would also be equal.
    EXPECT_FALSE(dc.Texts().empty());
    EXPECT_EQ(texts(dc), texts(*target.pages[0])) << "the same glyphs at the same page units";
    EXPECT_GT(preview->PageTable(0).LineCount, 0) << "the slot's table holds the page's lines";
    Close(*view);
}

TEST_F(PrintPreview, ASectionMadeShorterBringsItsNewLastPage)
{
    CVelmaroView* view = OpenBook({4, 80});
    CVelmaroPreview* preview = Start(*view);
    ASSERT_TRUE(preview);
    const int pages = preview->PageCount();
    // One page for the short section and at least two for the 80 bars. The current page is then
    // set to the last one, which has to vanish when the section shrinks.
    ASSERT_GE(pages, 3);
    preview->SetCurrentPage(pages);
    CPiece& section = Doc().GetSection(1);
    // Deletes from the end until bar index 3 is the last, which leaves four bars. Both sections
    // then fit on a page each, so the count falls to 2 and the current page has to follow it down.
    while (section.GetLastBarIndex() > 3)
        section.DeleteBar(section.GetLastBarIndex());
    // The section's line breaks are marked as out of date and a new pagination is asked for. The
    // work itself is done when the preview next paints, so the checks have to come after the grab.
    view->InvalidateLayout(1);
    view->RepaginationRequest = 1;
    preview->grab();
    EXPECT_EQ(preview->PageCount(), 2);
    EXPECT_EQ(preview->CurrentPage(), 2);
    Close(*view);
}

TEST_F(PrintPreview, DisplacementMovesMeasuresInEveryStaffAndLayer)
{
    struct Case {
        bool left;
        bool leftHalf;
        int line;   // of the page; -1 the last
        std::vector<std::pair<int, int>> breaks;   // bar, flag afterwards
        const char* what;
    };
    auto doc = page_test::MakeDocument();
    CPiece& music = page_test::AddSection(*doc, u"TM", 40, 8, QStringLiteral("Piece"));
    // AddLayer works on the selected staff, so staff 1 gets a second layer while staff 0 keeps
    // one. The first staff is selected again before the view opens.
    music.SelectStaff(1);
    ASSERT_TRUE(music.AddLayer());
    music.SelectStaff(0);
    UseDocument(std::move(doc));
    CVelmaroView* view = OpenWindow();
    CVelmaroPreview* preview = Start(*view);
    ASSERT_TRUE(preview);
    preview->grab();
    // A copy, so the line and measure numbers stay those of the first layout while the clicks
    // below change the breaks.
    const PageLineTable table = preview->PageTable(0);
    ASSERT_GE(table.LineCount, 3);
    const PageLine second = table.Lines[1];
    const int mid = (table.DrawingRect.left + table.DrawingRect.right) / 2;
    // A point 100 units to either side of the page's middle, since the half decides which end of
    // the line moves. Y falls going down the page, so subtracting 10 puts the point just below the
    // staff's top line.
    const auto inLine = [&](int line, bool leftHalf) {
        return QPoint(leftHalf ? mid - 100 : mid + 100, table.Lines[size_t(line)].StaffTopY[0] - 10);
    };
    ViewPreviewHost host(*view);
    CPiece& section = Doc().GetSection(0);
    const auto flag = [&](int staff, int layer, int bar) { return section.BarAt(staff, layer, bar).systemBreak; };

    // Right button, right half of the second line: its last measure goes down to the next line.
    EXPECT_TRUE(host.DisplaceMeasure(table, false, false, inLine(1, false)));
    for (int staff = 0; staff < 2; ++staff) {
        for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer) {
            EXPECT_EQ(flag(staff, layer, second.LastMeasure), 1) << staff << "/" << layer;
            EXPECT_EQ(flag(staff, layer, second.LastMeasure + 1), 0);
        }
    }
    EXPECT_EQ(section.lastFixedBreak, CPiece().lastFixedBreak) << "without Shift no recompute limit";
    EXPECT_EQ(view->RepaginationRequest, 1) << "the preview lays its pages out before it draws";
    EXPECT_TRUE(Doc().IsModified());
    // Left button, left half, with Shift: the line's first measure goes up; the limit follows.
    EXPECT_TRUE(host.DisplaceMeasure(table, true, true, inLine(1, true)));
    // The break moves on by one measure: for a line that began at measure 4, the flag on 4 is
    // cleared and the flag on 5 is set. Staff 1, layer 1 is read because it is the layer added
    // above, the easiest to miss.
    EXPECT_EQ(flag(1, 1, second.FirstMeasure), 0);
    EXPECT_EQ(flag(1, 1, second.FirstMeasure + 1), 1);
    EXPECT_EQ(section.lastFixedBreak, second.FirstMeasure + 1);
    // Nothing: the first line moved up, a click above the first line.
    EXPECT_FALSE(host.DisplaceMeasure(table, true, false, inLine(0, true)));
    EXPECT_FALSE(host.DisplaceMeasure(table, true, false, QPoint(mid, table.Lines[0].StaffTopY[0] + 500)));
    Close(*view);
}

TEST_F(PrintPreview, ADisplacedBarThatNoLongerFitsGoesToTheNextPage)
{
    // A section that just fills its first page, whatever the systems per page allow.
    const auto book = [](int bars) {
        auto doc = page_test::MakeDocument();
        doc->systemsPerPage = 16;
        page_test::AddSection(*doc, u"T", bars, 8, QStringLiteral("Piece"));
        return doc;
    };
    // Finds how many bars fill a page by laying out 80 and drawing page 1. Measures count from 0,
    // so if the last one on that page is 39, then 40 bars fill it.
    int filling = 0;
    {
        auto doc = book(80);
        DocumentPageContent content(*doc);
        PageEngine engine(*doc, content);
        engine.Repaginate();
        PageLineTable table;
        page_test::DrawPage(engine, 1, table);
        filling = table.Lines[size_t(table.LineCount - 1)].LastMeasure + 1;
    }
    UseDocument(book(filling));
    CVelmaroView* view = OpenWindow();
    CVelmaroPreview* preview = Start(*view);
    ASSERT_TRUE(preview);
    preview->grab();
    const PageLineTable table = preview->PageTable(0);
    ASSERT_EQ(preview->PageCount(), 1);
    const PageLine& last = table.Lines[size_t(table.LineCount - 1)];
    ASSERT_EQ(last.LastMeasure, filling - 1);
    // The last line needs two measures or more, otherwise moving its last one away would leave no
    // line behind.
    ASSERT_LT(last.FirstMeasure, last.LastMeasure);

    // Right button, right half of the last line: the last bar starts a line of its own.
    ViewPreviewHost host(*view);
    const int mid = (table.DrawingRect.left + table.DrawingRect.right) / 2;
    EXPECT_TRUE(host.DisplaceMeasure(table, false, false, QPoint(mid + 100, last.StaffTopY[0] - 10)));
    preview->ShowCurrentPage();
    preview->grab();
    EXPECT_EQ(preview->PageCount(), 2) << "the new line goes to a page of its own";
    const PageLineTable first = preview->PageTable(0);
    // The first page keeps all its lines and only its last line is one bar shorter, ending at
    // filling - 2; bar filling - 1 is then alone on page 2.
    EXPECT_EQ(first.LineCount, table.LineCount);
    EXPECT_EQ(first.Lines[size_t(first.LineCount - 1)].LastMeasure, filling - 2);
    // Heights are negative going down, so a staff lies within the page when its bottom is not less
    // than the rectangle's: -8900 fits above -9000.
    for (int i = 0; i < first.LineCount; ++i)
        EXPECT_GE(first.Lines[size_t(i)].StaffBottomY[0], first.DrawingRect.bottom) << "line " << i;
    preview->SetCurrentPage(2);
    preview->grab();
    const PageLineTable second = preview->PageTable(0);
    ASSERT_EQ(second.LineCount, 1);
    EXPECT_EQ(second.Lines[0].FirstMeasure, filling - 1);
    Close(*view);
}

TEST_F(PrintPreview, DisplacementAtTheSectionsLastBarAndOnAOneBarSection)
{
    auto doc = page_test::MakeDocument();
    page_test::AddSection(*doc, u"TT", 3, 8, QStringLiteral("Piece"));
    page_test::AddSection(*doc, u"T", 1, 8, QStringLiteral("One")).startOnNewPage = 1;
    UseDocument(std::move(doc));
    CVelmaroView* view = OpenWindow();
    ViewPreviewHost host(*view);
    // The table is written by hand and no preview is started, so each case has exactly the line it
    // needs. The rectangle is 6000 wide with its middle at 3000: a click at 5000 is in the right
    // half, one at 1000 in the left.
    PageLineTable table;
    table.LineCount = 1;
    table.DrawingRect = {0, 0, 6000, -9000};
    PageLine& line = table.Line(0);
    line.Section = 0;
    line.FirstMeasure = 0;
    line.LastMeasure = 2;
    line.StaffTopY[0] = -1000;
    // Right button, right half of a line ending with the last bar: that bar starts a line, in
    // every staff.
    EXPECT_TRUE(host.DisplaceMeasure(table, false, false, {5000, -1100}));
    EXPECT_EQ(Doc().GetSection(0).BarAt(0, 0, 2).systemBreak, 1);
    EXPECT_EQ(Doc().GetSection(0).BarAt(1, 0, 2).systemBreak, 1);
    // The last bar alone on its line: the left button on its left half takes it back up.
    line.FirstMeasure = 2;
    EXPECT_TRUE(host.DisplaceMeasure(table, true, false, {1000, -1100}));
    EXPECT_EQ(Doc().GetSection(0).BarAt(1, 0, 2).systemBreak, 0);
    // A line of one measure inside the section and the first on its page: nothing.
    line.FirstMeasure = line.LastMeasure = 1;
    EXPECT_FALSE(host.DisplaceMeasure(table, true, false, {1000, -1100}));
    // A section of one bar takes no clicks.
    line.Section = 1;
    line.FirstMeasure = line.LastMeasure = 0;
    EXPECT_FALSE(host.DisplaceMeasure(table, false, false, {5000, -1100}));
}

TEST_F(PrintPreview, SectionOptionsOpenOnTheShownPagesPrintedSection)
{
    CVelmaroView* view = OpenBook({4, 4, 4, 4});
    Doc().GetSection(2).printThisSection = 0;
    CVelmaroPreview* preview = Start(*view);
    ASSERT_TRUE(preview);
    // Four sections, of which section 2 is not printed, so pages 1, 2 and 3 belong to sections 0,
    // 1 and 3.
    ASSERT_EQ(preview->PageCount(), 3);
    // The left-out section keeps its first page of the layout before the preview.
    view->SectionFirstPage[2] = 2;
    ViewPreviewHost host(*view);
    EXPECT_EQ(host.SectionOfPage(2), 1) << "the section left out is passed over";
    EXPECT_EQ(host.SectionOfPage(3), 3);
    preview->SetCurrentPage(3);
    preview->Execute(ID_PREVIEW_SECTION_OPTIONS);
    ASSERT_EQ(dialogs->previewSectionOptionsSections.size(), 1u);
    EXPECT_EQ(dialogs->previewSectionOptionsSections[0], 3);
    EXPECT_EQ(view->EditCaret.Section, 3);
    Close(*view);
}

TEST_F(PrintPreview, PageLayoutChangesRebuildFontsOrTheWholeLayout)
{
    CVelmaroView* view = OpenBook({12});
    CVelmaroPreview* preview = Start(*view);
    ASSERT_TRUE(preview);
    preview->grab();
    // A break the user set, which stands while the layout is valid.
    CPiece& section = Doc().GetSection(0);
    // Set by hand after the layout, this break serves as a marker: it survives as long as the
    // lines are kept and is gone once they are broken afresh.
    section.BarAt(0, 0, 1).systemBreak = 1;
    const int titleHeight = view->PrintFontsInForce()->title.Description().height;
    dialogs->pageLayout.answers = {DialogScript<PageLayoutOptions>::Reply::Make([](const PageLayoutOptions& shown) {
        PageLayoutOptions changed = shown;
        changed.titleFont.size += 6;
        changed.titleFont.height -= 80;
        return std::optional<PageLayoutOptions>(changed);
    })};
    preview->Execute(ID_PREVIEW_PAGE_LAYOUT);
    ASSERT_TRUE(view->PrintFontsInForce());
    EXPECT_NE(view->PrintFontsInForce()->title.Description().height, titleHeight) << "the print fonts made again";
    preview->grab();
    EXPECT_EQ(section.BarAt(0, 0, 1).systemBreak, 1) << "fonts alone keep the line breaks";

    dialogs->pageLayout.answers = {DialogScript<PageLayoutOptions>::Reply::Make([](const PageLayoutOptions& shown) {
        PageLayoutOptions changed = shown;
        // Picks a value that is sure to differ from the one shown: 100 becomes 80, and anything
        // else becomes 100. An unchanged spacing would give no reason to break the lines again.
        changed.noteSpacing = shown.noteSpacing == 100 ? 80 : 100;
        return std::optional<PageLayoutOptions>(changed);
    })};
    preview->Execute(ID_PREVIEW_PAGE_LAYOUT);
    preview->grab();
    EXPECT_EQ(section.BarAt(0, 0, 1).systemBreak, 0) << "a new spacing breaks every section's lines again";
    EXPECT_TRUE(view->PrintFontsInForce());
    Close(*view);
}

TEST_F(PrintPreview, PageSetupFromThePreview)
{
    CVelmaroView* view = OpenBook({4, 4, 4});
    CVelmaroPreview* preview = Start(*view);
    ASSERT_TRUE(preview);
    preview->SetCurrentPage(3);
    preview->grab();
    dialogs->pageSetup.answers = {DialogScript<PageSetupValues>::Reply::Make([](const PageSetupValues& shown) {
        PageSetupValues changed = shown;
        changed.margins.setLeft(shown.margins.left() + 500);
        return std::optional<PageSetupValues>(changed);
    })};
    // Read after the grab above, which fills the slot's table, and before the command, which
    // changes it.
    const int left = preview->PageTable(0).DrawingRect.left;
    preview->Execute(ID_PREVIEW_PAGE_SETUP);
    preview->grab();
    EXPECT_GT(preview->PageTable(0).DrawingRect.left, left) << "a margin alone re-paginates";
    EXPECT_EQ(Doc().orientation, 0);

    preview->grab();
    dialogs->pageSetup.answers = {DialogScript<PageSetupValues>::Reply::Make([](const PageSetupValues& shown) {
        PageSetupValues changed = shown;
        changed.orientation = 1;
        return std::optional<PageSetupValues>(changed);
    })};
    preview->Execute(ID_PREVIEW_PAGE_SETUP);
    EXPECT_EQ(Doc().orientation, 1);
    EXPECT_TRUE(Doc().IsModified());
    // There is no grab between the command and these checks: a change of orientation has to be
    // laid out within the command itself, so the page size can be read right away.
    EXPECT_EQ(view->RepaginationRequest, 0) << "set up again at once";
    EXPECT_TRUE(view->PrintFontsInForce());
    EXPECT_GT(view->PageWidth, view->PageHeight) << "the pages laid out on landscape paper";
    EXPECT_EQ(preview->CurrentPage(), 3);
    Close(*view);
}

TEST_F(PrintPreview, PrintFromThePreviewKeepsThePreview)
{
    CVelmaroView* view = OpenBook({4, 4, 4});
    CVelmaroPreview* preview = Start(*view);
    ASSERT_TRUE(preview);
    preview->SetCurrentPage(3);
    PrintChoice choice;
    choice.file = folder.filePath(QStringLiteral("preview.pdf"));
    dialogs->selectionChosen = true;
    dialogs->print.answers = {choice};
    EXPECT_TRUE(preview->Execute(ID_PREVIEW_PRINT));
    // The chosen Selection stands for the page on view, so only page 3 of the three is reported as
    // printed.
    EXPECT_EQ(dialogs->progressPages, (std::vector<int>{3})) << "Selection prints the page shown";
    EXPECT_EQ(view->Printing, 0);
    EXPECT_TRUE(view->PrintFontsInForce()) << "the preview's fonts are there again";
    preview->grab();
    EXPECT_EQ(preview->CurrentPage(), 3);

    // With even pages only, page 3 prints nothing.
    view->SetPrintParity(PageOptionsReceiver::kEvenPagesOnly);
    // Emptied so that the 3 from the first print cannot be taken for a page of the second.
    dialogs->progressPages.clear();
    dialogs->print.answers = {choice};
    preview->Execute(ID_PREVIEW_PRINT);
    EXPECT_TRUE(dialogs->progressPages.empty());

    // Cancel: out of printing mode, the preview draws on.
    dialogs->print.answers.clear();
    preview->Execute(ID_PREVIEW_PRINT);
    EXPECT_EQ(view->Printing, 0);
    EXPECT_TRUE(view->PrintFontsInForce());
    RecordingDeviceContext dc(DeviceInfo{});
    EXPECT_TRUE(preview->DrawPage(dc, 0));
    EXPECT_FALSE(dc.Texts().empty());
    Close(*view);
}

TEST_F(PrintPreview, AnEmptyDocumentPreviewsAndCloses)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    CVelmaroPreview* preview = Start(*view);
    ASSERT_TRUE(preview);
    preview->grab();
    // Both no page and a single page are accepted; what matters is that starting, painting and
    // closing work without any music.
    EXPECT_LE(preview->PageCount(), 1);
    Close(*view);
    EXPECT_EQ(view->PreviewActive, 0);
}

} // namespace
