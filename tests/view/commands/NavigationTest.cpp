// Going to a measure or a section, the start and the end of the document, pages and printed lines,
// the wheel, the edit window's colours and the context menu.
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/document/ProfileSections.h"
#include "pages/PageFixtures.h"
#include "pages/engine/PageEngine.h"
#include "platform/services/Profile.h"
#include "view/ViewProfile.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Opens documents with a given number of measures per section, so that a test can choose how many
// pages and lines it gets. OpenPages goes through OpenBook and then switches to page mode. Tests
// with short, plain documents use MakeDocument and OpenWindow instead.
struct Navigation : EditingFixture {
    // A document of real music: sections of tablature bars of eight eighths each.
    CVelmaroView* OpenBook(std::initializer_list<int> bars, bool newPages = false)
    {
        auto doc = page_test::MakeDocument();
        for (int count : bars)
            page_test::AddSection(*doc, u"T", count, 8, QStringLiteral("{\\rtf1 Fantasia\\par}"));
        // Starts at 1 because the first section begins a page in any case. The flag is part of the
        // loop condition, so without newPages no section is touched.
        for (int i = 1; newPages && i <= doc->GetLastSectionIndex(); ++i)
            doc->GetSection(i).startOnNewPage = 1;
        // The document has to be in place before the window opens, since OpenWindow shows
        // whichever document the fixture holds, and the page break flags must be set by then.
        UseDocument(std::move(doc));
        return OpenWindow();
    }
    CVelmaroView* OpenPages(std::initializer_list<int> bars, bool newPages = false)
    {
        CVelmaroView* view = OpenBook(bars, newPages);
        view->TogglePageMode();
        return view;
    }
};

// Out-of-range requests are clamped, not refused: in five measures -1 goes to 0 and 99 goes to 4.
// The section's own current bar has to follow the caret, as the two are stored separately.
TEST_F(Navigation, GoToBarKeepsTheMeasureInsideTheSection)
{
    MakeDocument(1, 5);
    CVelmaroView* view = OpenWindow();
    for (const auto& [asked, expected] : {std::pair{-1, 0}, {2, 2}, {4, 4}, {99, 4}}) {
        view->GoToBar(asked);
        EXPECT_EQ(view->EditCaret.Measure, expected) << asked;
        EXPECT_EQ(view->EditCaret.Column, 0);
        EXPECT_EQ(view->CurrentSection->GetCurrentBarIndex(), expected);
    }
}

TEST_F(Navigation, GoToBarInPageModeShowsTheMeasuresLaterPage)
{
    // 150 measures fill several pages, so measure 140 cannot be on the first one, and going there
    // has to turn the page as well as move the caret.
    CVelmaroView* view = OpenPages({150});
    ASSERT_EQ(view->CurrentPage, 1);
    view->GoToBar(140);
    EXPECT_GT(view->CurrentPage, 1);
    EXPECT_EQ(view->CurrentPage, view->PageLayout().PageOfMeasure(0, 140));
    ASSERT_TRUE(view->CurrentPageLine);
    EXPECT_TRUE(view->CurrentPageLine->Contains(140));
    EXPECT_EQ(view->EditCaret.Measure, 140);
    EXPECT_EQ(view->EditCaret.Column, 0);
    // The scroll position is the view's own number, kept beside that of the scroll bar, and must
    // stay inside the bar's range after the jump.
    EXPECT_GE(view->ScrollY, view->verticalScrollBar()->minimum());
    EXPECT_LE(view->ScrollY, view->verticalScrollBar()->maximum());
}

// The index is the typed number minus 1 minus the section's offset, then clamped. With offset 4,
// typing 12 gives 12 - 1 - 4 = 7; with offset -2, typing 5 gives 5 - 1 + 2 = 6. Typing 0 gives -1
// and ends at 0; typing 400 ends at 19, the last of twenty measures.
TEST_F(Navigation, GoToMeasureTakesTheNumberAsTheSectionShowsIt)
{
    MakeDocument(1, 20);
    CVelmaroView* view = OpenWindow();
    struct Case {
        int offset;
        int typed;
        int measure;
    };
    for (const Case c : {Case{0, 12, 11}, Case{0, 1, 0}, Case{4, 12, 7}, Case{-2, 5, 6}, Case{0, 0, 0}, Case{0, 400, 19}}) {
        view->CurrentSection->barNumberingOffset = c.offset;
        dialogs->goToMeasure.answers.push_back(c.typed);
        ASSERT_TRUE(Run(view, ID_VIEW_GO_TO_MEASURE));
        EXPECT_EQ(view->EditCaret.Measure, c.measure) << c.offset << " " << c.typed;
    }
    // A known starting place for the cancelled dialog: no answer is queued, the command still
    // reports itself handled, and the caret must not move.
    view->GoToBar(3);
    ASSERT_TRUE(Run(view, ID_VIEW_GO_TO_MEASURE)) << "Cancel";
    EXPECT_EQ(view->EditCaret.Measure, 3);
}

TEST_F(Navigation, GoToSectionIsForDocumentsOfSeveralSections)
{
    MakeDocument(1, 2);
    CVelmaroView* view = OpenWindow();
    EXPECT_FALSE(Enabled(view, ID_VIEW_GO_TO_SECTION));

    MakeDocument(3, 2);
    view = OpenWindow();
    // Section indexes are zero-based here, so 2 is the third and last section. The caret and the
    // tab row must both end on it.
    dialogs->goToSection.answers.push_back(2);
    ASSERT_TRUE(Run(view, ID_VIEW_GO_TO_SECTION));
    EXPECT_EQ(view->EditCaret.Section, 2);
    EXPECT_EQ(shell->TabsOf(*view).current, 2);

    // Both flags are set, because it is animated playback that takes these commands away. The
    // document has three sections, so their number cannot be the reason for the refusal.
    view->Playing = 1;
    view->AnimatePlayback = 1;
    EXPECT_FALSE(Enabled(view, ID_VIEW_GO_TO_SECTION));
    EXPECT_FALSE(Enabled(view, ID_VIEW_GO_TO_MEASURE));
    view->Playing = 0;
}

TEST_F(Navigation, TheDialogCommandsWaitForTheirDialogs)
{
    MakeDocument(2, 2);
    CVelmaroView* view = OpenWindow();
    // Install hands back the dialogs that were in place, and the unique_ptr keeps them alive while
    // none are installed. They have to be put back before a command is expected to be available
    // again.
    std::unique_ptr<ViewDialogs> scripted = ViewDialogs::Install(nullptr);
    // The document has two sections so that even the section command would be enabled if its
    // dialog were there; the missing dialogs are the only cause left.
    for (int id : {ID_VIEW_GO_TO_MEASURE, ID_VIEW_GO_TO_SECTION, ID_OPTIONS_WINDOW_COLOURS})
        EXPECT_FALSE(Enabled(view, id)) << id;
    ViewDialogs::Install(std::move(scripted));
    EXPECT_TRUE(Enabled(view, ID_VIEW_GO_TO_SECTION));
}

TEST_F(Navigation, EditWindowColoursWritesTheProfileTheShadeAndTheTabColour)
{
    MakeDocument(1, 2);
    CVelmaroView* view = OpenWindow();
    // Starting from the stored colours and changing two of them leaves the others at their present
    // values when the whole set is written back.
    DisplayColours chosen = DisplayColours::Load(Profile::Instance());
    chosen.selection = QColor(100, 200, 50);
    chosen.background = QColor(250, 240, 200);
    dialogs->editWindowColours.answers.push_back(chosen);

    ASSERT_TRUE(Run(view, ID_OPTIONS_WINDOW_COLOURS));
    ASSERT_TRUE(shell->colours);
    // The shade is seven tenths of the selection colour in each channel: 100, 200 and 50 become
    // 70, 140 and 35. It is derived when the colours are applied, as the test sets only the
    // selection itself.
    EXPECT_EQ(shell->colours->selectionShade, QColor(70, 140, 35));
    EXPECT_EQ(shell->colours->background, QColor(250, 240, 200));
    const Profile& profile = Profile::Instance();
    // Colours are stored as text, three decimal channels with blanks between them. Reading them
    // back depends on this form and on the exact key.
    EXPECT_EQ(profile.GetString(ProfileSection::kDefaults, QStringLiteral("SelectionColour"), {}),
              QStringLiteral("100 200 50"));
    EXPECT_EQ(profile.GetString(ProfileSection::kDefaults, QStringLiteral("BackgroudColour"), {}),
              QStringLiteral("250 240 200"));
    EXPECT_EQ(shell->activeTabColours[view], QColor(250, 240, 200));

    // Closed without a change, the colours are written all the same.
    ASSERT_TRUE(Run(view, ID_OPTIONS_WINDOW_COLOURS));
    EXPECT_EQ(shell->colours->selection, QColor(100, 200, 50));
}

TEST_F(Navigation, TheContextMenuStaysShutDuringDragsEmbeddedAndInDisplacementMode)
{
    MakeDocument(1, 2);
    CVelmaroView* view = OpenWindow();
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    const Case refusals[] = {
        {"column drag", [view](bool on) { view->MouseDrag.ColumnDragActive = on; }},
        {"bar-line drag", [view](bool on) { view->MouseDrag.BarLineDragActive = on; }},
        {"displacement mode", [view](bool on) { view->DisplacementMode = on; }},
        {"embedded", [this](bool on) { session->SetEmbedded(on); }},
    };
    for (const Case& c : refusals) {
        // Each state is switched on alone and off again before the next, so every refusal has a
        // single cause. The call after the loop, at the same point, then shows that nothing else
        // was keeping the menu shut.
        c.set(true);
        view->OnContextMenu(QPoint(10, 10));
        EXPECT_TRUE(shell->contextMenus.empty()) << c.name;
        c.set(false);
    }
    view->OnContextMenu(QPoint(10, 10));
    EXPECT_EQ(shell->contextMenus.size(), 1u);
}

TEST_F(Navigation, CtrlHomeAndCtrlEndInScrollMode)
{
    CVelmaroView* view = OpenBook({3, 4, 5});
    // Starts in the middle section and away from its first measure, so that both commands have to
    // change section as well as measure.
    view->GoToSection(1, 0, 1);
    PutCaret(view, 0, 2, 0);

    ASSERT_TRUE(view->OnCmdMsg(ID_GO_TO_END));
    EXPECT_EQ(view->EditCaret.Section, 2);
    EXPECT_EQ(view->EditCaret.Measure, 4);
    // The end is the last column of the last measure, while the start is column 0 of measure 0 on
    // the first staff. CurrentBar must already be the new bar here, or its last column would
    // belong to another one.
    EXPECT_EQ(view->EditCaret.Column, view->CurrentBar->GetLastColumn());
    EXPECT_EQ(view->CurrentPageLine->LastMeasure, 4) << "the line ends with the last measure";
    EXPECT_EQ(shell->TabsOf(*view).current, 2);
    EXPECT_EQ(Doc().GetCurrentSectionIndex(), 2);

    ASSERT_TRUE(view->OnCmdMsg(ID_GO_TO_START));
    EXPECT_EQ(view->EditCaret.Section, 0);
    EXPECT_EQ(view->EditCaret.Measure, 0);
    EXPECT_EQ(view->EditCaret.Column, 0);
    EXPECT_EQ(view->EditCaret.Staff, 0);
    EXPECT_EQ(view->CurrentPageLine->FirstMeasure, 0);
    EXPECT_EQ(shell->TabsOf(*view).current, 0);
}

TEST_F(Navigation, CtrlEndInPageModeShowsTheLastPage)
{
    // A short first section and a long second one put the last measure, index 149, on a page well
    // after the first. Going to the end must change section and page together.
    CVelmaroView* view = OpenPages({2, 150});
    ASSERT_TRUE(view->OnCmdMsg(ID_GO_TO_END));
    EXPECT_EQ(view->EditCaret.Section, 1);
    EXPECT_EQ(view->EditCaret.Measure, 149);
    EXPECT_EQ(view->CurrentPage, view->PageCount);
    EXPECT_EQ(view->PageSignature[2], 1);
    EXPECT_EQ(shell->TabsOf(*view).current, 1);

    ASSERT_TRUE(view->OnCmdMsg(ID_GO_TO_START));
    EXPECT_EQ(view->CurrentPage, 1);
    EXPECT_EQ(view->EditCaret.Section, 0);
}

TEST_F(Navigation, PageKeysTurnPagesAndStopAtTheEnds)
{
    CVelmaroView* view = OpenPages({150});
    ASSERT_GT(view->PageCount, 2);
    ASSERT_EQ(view->CurrentPage, 1);
    view->OnCmdMsg(ID_PREVIOUS_PAGE);
    EXPECT_EQ(view->CurrentPage, 1) << "nothing before the first page";

    view->OnCmdMsg(ID_NEXT_PAGE);
    EXPECT_EQ(view->CurrentPage, 2);
    EXPECT_EQ(view->CurrentPageLineIndex, 0);
    // Turning a page takes the caret along to the first measure of the new page's first line;
    // otherwise editing would go on in a line that is not shown.
    EXPECT_EQ(view->EditCaret.Measure, view->PageLineTable.Lines[0].FirstMeasure);
    EXPECT_EQ(view->PageSignature[0], view->PageLineTable.LineCount);

    // More presses than there are pages, so the last page is passed from wherever the loop starts.
    // The surplus must be dropped and not saved up: a single step back afterwards has to show the
    // page before the last.
    for (int i = 0; i < view->PageCount + 2; ++i)
        view->OnCmdMsg(ID_NEXT_PAGE);
    EXPECT_EQ(view->CurrentPage, view->PageCount) << "nothing after the last page";

    view->OnCmdMsg(ID_PREVIOUS_PAGE);
    EXPECT_EQ(view->CurrentPage, view->PageCount - 1);
}

TEST_F(Navigation, PageKeysDoNothingInScrollModeOrWhilePlayingAnimated)
{
    CVelmaroView* view = OpenPages({150});
    view->Playing = 1;
    view->AnimatePlayback = 1;
    view->OnCmdMsg(ID_NEXT_PAGE);
    view->OnCmdMsg(ID_NEXT_PRINTED_LINE);
    EXPECT_EQ(view->CurrentPage, 1);
    EXPECT_EQ(view->CurrentPageLineIndex, 0);
    // Playback is ended before the mode changes, so that scroll mode is the only reason left for
    // the page key to do nothing.
    view->Playing = 0;
    view->TogglePageMode();
    const int page = view->CurrentPage;
    view->OnCmdMsg(ID_NEXT_PAGE);
    EXPECT_EQ(view->CurrentPage, page);
}

TEST_F(Navigation, PrintedLineKeysCrossPagesAndSections)
{
    // The second section starts on its own page, so stepping down from the first section crosses a
    // page and a section boundary in one move.
    CVelmaroView* view = OpenPages({150, 4}, true);
    ASSERT_GT(view->PageLineTable.LineCount, 1);
    view->OnCmdMsg(ID_PREVIOUS_PRINTED_LINE);
    EXPECT_EQ(view->CurrentPage, 1) << "nothing above the first line of the first music page";
    EXPECT_EQ(view->CurrentPageLineIndex, 0);

    view->OnCmdMsg(ID_NEXT_PRINTED_LINE);
    EXPECT_EQ(view->CurrentPageLineIndex, 1);
    EXPECT_EQ(view->EditCaret.Line, 2);
    EXPECT_EQ(view->EditCaret.Measure, view->CurrentPageLine->FirstMeasure);

    // From the page's last line to the first line of the next page.
    const int lines = view->PageLineTable.LineCount;
    // Stops with the caret on the page's last line. The bound was read beforehand because the line
    // table is filled anew for each page and may then hold another number of lines.
    for (int i = view->CurrentPageLineIndex; i < lines - 1; ++i)
        view->OnCmdMsg(ID_NEXT_PRINTED_LINE);
    ASSERT_EQ(view->CurrentPageLineIndex, lines - 1);
    view->OnCmdMsg(ID_NEXT_PRINTED_LINE);
    EXPECT_EQ(view->CurrentPage, 2);
    EXPECT_EQ(view->CurrentPageLineIndex, 0);
    EXPECT_EQ(view->EditCaret.Line, 2);

    // Going up from the first line of a page leads to the last line of the page before, not its
    // first, so the two keys undo each other.
    view->OnCmdMsg(ID_PREVIOUS_PRINTED_LINE);
    EXPECT_EQ(view->CurrentPage, 1);
    EXPECT_EQ(view->CurrentPageLineIndex, lines - 1);

    // Into the second section, which starts on a page of its own.
    view->OnCmdMsg(ID_GO_TO_END);
    view->GoToSection(0, 0, 1);
    view->GoToBar(149);
    // Begins at the last measure of the first section, where one or a few steps should be enough.
    // The limit of ten keeps a key that does nothing from looping for ever; the expectation below
    // then fails.
    for (int i = 0; i < 10 && view->EditCaret.Section == 0; ++i)
        view->OnCmdMsg(ID_NEXT_PRINTED_LINE);
    EXPECT_EQ(view->EditCaret.Section, 1);
    EXPECT_EQ(Doc().GetCurrentSectionIndex(), 1);
    EXPECT_EQ(shell->TabsOf(*view).current, 1);
    // The second section has just four measures, and the test relies on their fitting one printed
    // line: only then is its first line also the last of the document, with nowhere further to go.
    const int page = view->CurrentPage;
    const int line = view->CurrentPageLineIndex;
    view->OnCmdMsg(ID_NEXT_PRINTED_LINE);
    EXPECT_EQ(view->CurrentPage, page) << "nothing after the last line of the last page";
    EXPECT_EQ(view->CurrentPageLineIndex, line);
}

TEST_F(Navigation, TheWheelAddsUpToWholeNotches)
{
    CVelmaroView* view = OpenPages({150});
    // Room for two steps of 30 is needed, or the end of the scroll range would cut the second step
    // short and the sums below would not hold.
    ASSERT_GT(view->verticalScrollBar()->maximum(), 60);
    view->OnMouseWheel(-120);
    EXPECT_EQ(view->ScrollY, 30) << "one notch towards the user";
    // Finely graded wheels send parts of a notch: 8 * -15 = -120. The parts have to be added up,
    // since each by itself is less than a step.
    for (int i = 0; i < 8; ++i)
        view->OnMouseWheel(-15);
    EXPECT_EQ(view->ScrollY, 60) << "eight eighths of a notch make one step";
    view->OnMouseWheel(120);
    EXPECT_EQ(view->ScrollY, 30);
}

TEST_F(Navigation, TheWheelKeepsTheCaretOnALineInTheWindow)
{
    CVelmaroView* view = OpenPages({150});
    // Scrolls to the very end of the page; the limit of 200 turns a wheel that does not move into
    // a failed expectation and not an endless loop. No key is pressed, so the caret can have
    // changed line only because of the wheel.
    for (int i = 0; i < 200 && view->ScrollY < view->verticalScrollBar()->maximum(); ++i)
        view->OnMouseWheel(-120);
    EXPECT_GT(view->CurrentPageLineIndex, 0) << "the caret's line left the window at the top";
    EXPECT_EQ(view->EditCaret.Measure, view->CurrentPageLine->FirstMeasure);
}

// The background: what each fill covers and its brush.
struct Fill {
    QRegion area;
    QBrush brush;
};

TEST_F(Navigation, TheBackgroundIsThePaperTheSurroundOrTheWindowsOwn)
{
    const QBrush grey(QColor(0x80, 0x80, 0x80));
    const QBrush cream(QColor(250, 240, 200));
    const QBrush texture(QColor(10, 20, 30), Qt::Dense4Pattern);
    shell->paperTextures[2] = texture;
    DisplayColours colours = DisplayColours::Load(Profile::Instance());
    colours.background = cream.color();
    shell->colours = colours;

    CVelmaroView* view = OpenBook({8});
    const QRect window = view->viewport()->rect();
    // Asks the view again on every call, so a change to the shell or the view made between two
    // checks shows in the next result.
    const auto fills = [&] {
        std::vector<Fill> result;
        for (const BackgroundFill& fill : view->BackgroundFills(window))
            result.push_back({fill.area, fill.brush});
        return result;
    };
    // For the states that give exactly one fill. A failed ASSERT in here leaves only the lambda
    // and the test runs on, so the description is what tells which state failed.
    const auto one = [&](const QRegion& area, const QBrush& brush, const char* what) {
        const std::vector<Fill> got = fills();
        ASSERT_EQ(got.size(), 1u) << what;
        EXPECT_EQ(got[0].area, area) << what;
        EXPECT_EQ(got[0].brush, brush) << what;
    };
    one(QRegion(window), cream, "scroll mode: the background colour");
    // Black is replaced at the time of drawing and the stored colour stays black. The paper
    // texture set next takes the place of the colour altogether, so the black left there does not
    // matter.
    shell->colours->background = Qt::black;
    one(QRegion(window), QBrush(Qt::white), "a black background is white");
    shell->paperBack = 2;
    one(QRegion(window), texture, "the paper texture");
    // Texture and colour are put back before page mode, where the page is expected in cream.
    shell->paperBack = 0;
    shell->colours->background = cream.color();

    view->TogglePageMode();
    const int inset = view->ScreenStep / 5;
    // CaretRect leaves out its right and bottom edges, while a QRect made from two points includes
    // both corners, hence the -1. A right edge of 100 means that 99 is the last pixel column
    // covered.
    const QRect caret(QPoint(view->CaretRect.left, view->CaretRect.top),
                      QPoint(view->CaretRect.right - 1, view->CaretRect.bottom - 1));
    // The paper reaches one inset beyond the caret rectangle on all four sides and is cut off at
    // the window, because fills are asked for within the window only.
    const QRect page = caret.adjusted(-inset, -inset, inset, inset) & window;
    {
        const std::vector<Fill> got = fills();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].brush, grey) << "the surround";
        // The surround leaves out the page instead of being painted under it, so no pixel is
        // filled twice and the paper does not flash grey first.
        EXPECT_EQ(got[0].area, QRegion(window).subtracted(page));
        EXPECT_EQ(got[1].brush, cream) << "the page";
        EXPECT_EQ(got[1].area, QRegion(page));
    }
    // With this flag the fill is the bare caret rectangle, without the inset and without the
    // surround. It is cleared again because the flag would also decide the following checks.
    view->LimitEraseToCaretRect = 1;
    one(QRegion(caret & window), cream, "the caret rectangle only");
    view->LimitEraseToCaretRect = 0;

    const int unit = view->ViewSpacingUnit.Unit;
    // A spacing unit of 0 stands for a page without a layout, which has no paper to show: the
    // whole window becomes surround. The real unit is restored before the next state is tried.
    view->ViewSpacingUnit.Unit = 0;
    one(QRegion(window), grey, "not laid out");
    view->ViewSpacingUnit.Unit = unit;

    session->SetEmbedded(true);
    EXPECT_TRUE(fills().empty()) << "an embedded document";
    // Embedding is switched off again before the bare view is tried, so that its empty result
    // cannot come from the embedded state.
    session->SetEmbedded(false);
    CVelmaroView bare(Doc());
    EXPECT_TRUE(bare.BackgroundFills(window).empty()) << "no document";
}

TEST_F(Navigation, TheWheelChangesTheStaffInScrollMode)
{
    auto piece = edit_fixtures::MakeSection(u"TT", 2, QStringLiteral("Duo"));
    CVelmaroView* view = Open(edit_fixtures::LaidOutDocument(std::move(piece)));
    ASSERT_EQ(view->EditCaret.Staff, 0);
    // In scroll mode the wheel moves the caret by staves, one for a full notch. The two halves of
    // 60 on the way back must add up to 120 before the staff changes, the same adding up as in
    // page mode.
    view->OnMouseWheel(-120);
    EXPECT_EQ(view->EditCaret.Staff, 1) << "towards the user: the next staff";
    view->OnMouseWheel(60);
    EXPECT_EQ(view->EditCaret.Staff, 1) << "half a notch";
    view->OnMouseWheel(60);
    EXPECT_EQ(view->EditCaret.Staff, 0);
}

TEST_F(Navigation, ShiftInsertAddsABlankColumnAfterTheCaret)
{
    CVelmaroView* view = Open(edit_fixtures::LaidOutDocument(edit_fixtures::MakeSection(u"T", 2, QStringLiteral("S"))));
    const int last = view->CurrentBar->GetLastColumn();
    // On the last column, inserting after the caret means appending, so the column count and the
    // caret both go up by exactly one.
    PutCaret(view, 0, 0, last);
    const int before = SnapshotCount(view);
    ASSERT_TRUE(view->OnCmdMsg(ID_INSERT_COLUMN));
    EXPECT_EQ(view->CurrentBar->GetLastColumn(), last + 1);
    EXPECT_EQ(view->EditCaret.Column, last + 1) << "the caret on the column appended";
    EXPECT_EQ(SnapshotCount(view), before + 1);
    EXPECT_TRUE(Doc().IsModified());

    Doc().locked = 1;
    // The command still counts as handled in a locked document. The refusal shows only in the
    // unchanged bar and in the missing snapshot, which would otherwise leave an undo step without
    // effect.
    ASSERT_TRUE(view->OnCmdMsg(ID_INSERT_COLUMN));
    EXPECT_EQ(view->CurrentBar->GetLastColumn(), last + 1) << "a locked document stays as it is";
    EXPECT_EQ(SnapshotCount(view), before + 1) << "and takes no snapshot";
}

} // namespace

namespace {

// A marking is held by each bar of a measure separately, in every staff and layer. The helpers
// write and read whole measures, and the second staff has two layers so that a command reaching
// only the first layer is noticed.
struct MidiTempo : EditingFixture {
    // Two staves, the second of two layers, six measures.
    CVelmaroView* OpenConsort()
    {
        auto piece = edit_fixtures::MakeSection(u"TM", 6, QStringLiteral("Consort"));
        piece->SelectStaff(1);
        EXPECT_TRUE(piece->AddLayer());
        // AddLayer works on the selected staff, so the second staff was selected for it; the first
        // is selected again before the document is opened.
        piece->SelectStaff(0);
        return Open(edit_fixtures::LaidOutDocument(std::move(piece)));
    }
    // Calls `visit` with measure `measure` of every staff and layer.
    static void ForEachBar(CPiece& section, int measure, const std::function<void(CBar&)>& visit)
    {
        for (int staff = 0; staff < section.GetStaffCount(); ++staff) {
            // lastLayer is an index, so the loop includes it, while the staff count is a number of
            // staves and is left out.
            for (int layer = 0; layer <= section.Staff(staff).lastLayer; ++layer)
                visit(section.BarAt(staff, layer, measure));
        }
    }
    static void Mark(CPiece& section, int measure, int tempo, int beat)
    {
        ForEachBar(section, measure, [&](CBar& bar) {
            bar.tempo = tempo;
            bar.beatCode = beat;
        });
    }
    // Tempo and beat code of a measure, the same on every staff and layer.
    static std::pair<int, int> Marking(CPiece& section, int measure)
    {
        const CBar& first = section.BarAt(0, 0, measure);
        ForEachBar(section, measure, [&](CBar& bar) {
            EXPECT_EQ(bar.tempo, first.tempo) << measure;
            EXPECT_EQ(bar.beatCode, first.beatCode) << measure;
        });
        return {first.tempo, first.beatCode};
    }
};

TEST_F(MidiTempo, AMarkingGoesToEveryStaffAndLayerOfTheMeasure)
{
    CVelmaroView* view = OpenConsort();
    CPiece& section = *view->CurrentSection;
    // A tempo of 0 means that none is stored. This clears any marking in the first measure, and
    // the dialog then has to fall back to 120 instead of showing 0.
    Mark(section, 0, 0, 4);
    PutCaret(view, 0, 2, 0);
    dialogs->midiTempo.answers.push_back(MidiTempoValues{90, 2});
    ASSERT_TRUE(view->OnCmdMsg(ID_MIDI_TEMPO));
    ASSERT_EQ(dialogs->midiTempo.asked.size(), 1u);
    EXPECT_EQ(dialogs->midiTempo.asked[0].tempo, 120) << "no tempo in force: the one the piece plays at";
    EXPECT_EQ(dialogs->midiTempo.asked[0].beatCode, 4) << "the quarter note";
    EXPECT_EQ(Marking(section, 2), std::pair(90, 2));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(MidiTempo, RepeatingTheTempoInForceStoresNoneAndClearsLaterRepeats)
{
    CVelmaroView* view = OpenConsort();
    CPiece& section = *view->CurrentSection;
    // 100 is in force from measure 0. Entering 100 in measure 2 replaces its 60, so nothing
    // changes there any more and the tempo is stored as 0; the 100s in measures 3 and 5 have
    // become repeats and are cleared too. Measure 4 has no marking and does not end the search.
    Mark(section, 0, 100, 4);
    Mark(section, 2, 60, 4);
    Mark(section, 3, 100, 4);
    Mark(section, 5, 100, 4);
    PutCaret(view, 0, 2, 0);
    dialogs->midiTempo.answers.push_back(MidiTempoValues{100, 4});
    ASSERT_TRUE(view->OnCmdMsg(ID_MIDI_TEMPO));
    EXPECT_EQ(dialogs->midiTempo.asked[0].tempo, 60) << "the measure's own marking is shown";
    EXPECT_EQ(Marking(section, 2), std::pair(0, 4)) << "the marking in force is not repeated";
    EXPECT_EQ(Marking(section, 3), std::pair(0, 0));
    EXPECT_EQ(Marking(section, 5), std::pair(0, 0));
    EXPECT_EQ(Marking(section, 0), std::pair(100, 4));
}

TEST_F(MidiTempo, LaterMarkingsStayFromTheFirstDifferentOne)
{
    CVelmaroView* view = OpenConsort();
    CPiece& section = *view->CurrentSection;
    // The new 80 in measure 1 makes the 80 in measure 2 a repeat, which is cleared. Clearing ends
    // at the 70 in measure 3; the 80 in measure 4 must stay, because it changes the tempo back
    // from 70.
    Mark(section, 2, 80, 4);
    Mark(section, 3, 70, 4);
    Mark(section, 4, 80, 4);
    PutCaret(view, 0, 1, 0);
    dialogs->midiTempo.answers.push_back(MidiTempoValues{80, 4});
    ASSERT_TRUE(view->OnCmdMsg(ID_MIDI_TEMPO));
    EXPECT_EQ(Marking(section, 1), std::pair(80, 4));
    EXPECT_EQ(Marking(section, 2), std::pair(0, 0));
    EXPECT_EQ(Marking(section, 3), std::pair(70, 4));
    EXPECT_EQ(Marking(section, 4), std::pair(80, 4));
}

// The piece's tempo stands in the first staff only, as files may hold it. With the caret on the
// second staff, in the marked measure or after it, the dialog shows that tempo, and OK as it shows
// stores nothing, makes no step and leaves the document unmodified.
TEST_F(MidiTempo, TheTempoInForceIsShownAndOkAsShownStoresNothing)
{
    for (const int measure : {0, 2}) {
        SCOPED_TRACE(measure);
        CVelmaroView* view = OpenConsort();
        CPiece& section = *view->CurrentSection;
        Mark(section, 0, 0, 4);
        // Written after Mark, which would otherwise overwrite it, and to one bar only. A lookup
        // limited to the caret's own staff would miss it, as the caret is on the second staff.
        section.BarAt(0, 0, 0).tempo = 96;
        section.BarAt(0, 0, 0).beatCode = 3;
        PutCaret(view, 1, measure, 0);
        // Reset after the preparations, so that the flag read at the end tells only what the
        // command did.
        Doc().SetModifiedFlag(false);
        const QByteArray before = Bytes(Doc());
        const int steps = SnapshotCount(view);
        using Reply = DialogScript<MidiTempoValues>::Reply;
        // Answers with whatever the dialog was given, as when OK is pressed untouched. Assigning
        // the list, instead of adding to it, leaves exactly one reply for each pass.
        dialogs->midiTempo.answers = {Reply(Reply::Make([](const MidiTempoValues& shown) { return std::optional(shown); }))};
        ASSERT_TRUE(view->OnCmdMsg(ID_MIDI_TEMPO));
        ASSERT_EQ(dialogs->midiTempo.asked.size(), 1u);
        EXPECT_EQ(dialogs->midiTempo.asked[0].tempo, 96);
        EXPECT_EQ(dialogs->midiTempo.asked[0].beatCode, 3);
        EXPECT_EQ(Bytes(Doc()), before);
        EXPECT_EQ(SnapshotCount(view), steps);
        EXPECT_FALSE(Doc().IsModified());
        // The script outlives the pass, and the next one again expects a single question.
        dialogs->midiTempo.asked.clear();
    }
}

TEST_F(MidiTempo, CancelAndPlaybackChangeNothing)
{
    CVelmaroView* view = OpenConsort();
    CPiece& section = *view->CurrentSection;
    PutCaret(view, 0, 1, 0);
    const QByteArray before = Bytes(section);
    // With no answer queued the dialog opens and is cancelled; this is the one question counted
    // further down.
    ASSERT_TRUE(view->OnCmdMsg(ID_MIDI_TEMPO));
    EXPECT_EQ(Bytes(section), before);
    EXPECT_FALSE(Doc().IsModified());

    view->Playing = 1;
    // Playback without animation is enough to block this command, unlike the page and go-to
    // commands, which are refused during animated playback. The queued 90 must stay unused and the
    // section's bytes the same.
    view->AnimatePlayback = 0;
    dialogs->midiTempo.answers.push_back(MidiTempoValues{90, 4});
    ASSERT_TRUE(view->OnCmdMsg(ID_MIDI_TEMPO));
    EXPECT_EQ(dialogs->midiTempo.asked.size(), 1u) << "no dialog while playing";
    view->Playing = 0;
    EXPECT_EQ(Bytes(section), before);
}

} // namespace
