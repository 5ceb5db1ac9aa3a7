// The view's display options and Printer Setup: their check marks, what they keep in the profile,
// and what they change of the document.
#include "view/ViewFixture.h"

#include "dialogs/base/CommandIds.h"
#include "model/bars/NoteFlags.h"
#include "model/sections/StaffAttributes.h"
#include "pages/engine/PageEngine.h"
#include "pages/printing/PageSetup.h"
#include "platform/services/PrinterSettings.h"
#include "platform/services/Profile.h"

#include <QScrollBar>

namespace {

const QString kDefaults = QStringLiteral("Defaults");

struct DisplayOptions : ViewFixture {
    // Asks the view for a command's state without running the command. The expectation inside also
    // fails when the view does not answer for the id at all, so a wrong id is not mistaken for a
    // greyed one. Checked() is optional and may be dereferenced only for commands that set a check
    // mark.
    CommandUpdate Update(CVelmaroView& view, int id)
    {
        CommandUpdate update(id);
        EXPECT_TRUE(view.OnUpdateCmdUI(update));
        return update;
    }
    // The fallback of -1 keeps a missing entry apart from an option stored as 0.
    int Stored(const char* entry) const { return Profile::Instance().GetInt(kDefaults, QString::fromLatin1(entry), -1); }
};

TEST_F(DisplayOptions, ColouredTablatureSignsOnTablatureStavesOnly)
{
    MakeDocument(1, 2);
    CVelmaroView* view = OpenWindow();
    EXPECT_TRUE(Update(*view, ID_EDIT_COLORED_TAB_SIGNS).IsEnabled());
    EXPECT_FALSE(*Update(*view, ID_EDIT_COLORED_TAB_SIGNS).Checked());
    view->OnCmdMsg(ID_EDIT_COLORED_TAB_SIGNS);
    EXPECT_EQ(view->ColoredSignsFlag, NoteFlags::TabColour) << "typed characters carry the colour bit";
    EXPECT_TRUE(*Update(*view, ID_EDIT_COLORED_TAB_SIGNS).Checked());

    Doc().GetSection(0).AddStaff(StaffAttributes::StaffNotation);
    // The staff under the caret decides, so moving the caret to the new staff at index 1 is enough
    // to grey the command.
    view->EditCaret.Staff = 1;
    EXPECT_FALSE(Update(*view, ID_EDIT_COLORED_TAB_SIGNS).IsEnabled()) << "greyed on a staff-notation staff";
    // Back on the tablature staff, only the lock is left as a reason for greying.
    view->EditCaret.Staff = 0;
    Doc().locked = 1;
    EXPECT_FALSE(Update(*view, ID_EDIT_COLORED_TAB_SIGNS).IsEnabled()) << "and in a locked document";
    // The command is sent past its greyed state. Had it run, it would have toggled the flag off,
    // so the unchanged colour bit shows that the handler checks the state itself.
    view->OnCmdMsg(ID_EDIT_COLORED_TAB_SIGNS);
    EXPECT_EQ(view->ColoredSignsFlag, NoteFlags::TabColour) << "a greyed command does nothing, called all the same";
}

TEST_F(DisplayOptions, AutoVerifyIsKeptInTheProfile)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    // The document is locked to show that this option belongs to the user's profile and does not
    // depend on whether the document can be edited.
    Doc().locked = 1;
    EXPECT_TRUE(Update(*view, ID_EDIT_AUTO_VERIFY).IsEnabled()) << "always enabled";
    view->OnCmdMsg(ID_EDIT_AUTO_VERIFY);
    EXPECT_EQ(view->AutoVerify, 1);
    EXPECT_EQ(Stored("AutoVerify"), 1);
    EXPECT_TRUE(*Update(*view, ID_EDIT_AUTO_VERIFY).Checked());
    // The second call toggles the option off by writing 0; the entry is not removed, or Stored
    // would return -1.
    view->OnCmdMsg(ID_EDIT_AUTO_VERIFY);
    EXPECT_EQ(Stored("AutoVerify"), 0);
}

TEST_F(DisplayOptions, PageOptionsAreGreyedInScrollMode)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    // The window opens in scroll mode. Here value_or accepts both a check mark that was never set
    // and one set to false, as a greyed command may leave it unset.
    for (const int id : {ID_OPTIONS_FULL_PAGE_VIEW, ID_OPTIONS_FULL_WIDTH_VIEW, ID_EDIT_DEFAULT_MEASURE_LAYOUT,
                         ID_EDIT_MEASURE_DISPLACEMENT}) {
        const CommandUpdate update = Update(*view, id);
        EXPECT_FALSE(update.IsEnabled()) << id;
        EXPECT_FALSE(update.Checked().value_or(false)) << id;
    }
    EXPECT_TRUE(Update(*view, ID_OPTIONS_PAGE_EDITING_MODE).IsEnabled());
    // Embedding alone makes the difference, as the same command was enabled just before.
    session->SetEmbedded(true);
    EXPECT_FALSE(Update(*view, ID_OPTIONS_PAGE_EDITING_MODE).IsEnabled()) << "not for an embedded document";
    session->SetEmbedded(false);
}

TEST_F(DisplayOptions, PageViewsAndTheDefaultLayoutInPageMode)
{
    MakeDocument(2, 30);
    // The added staves make the system far taller than the 300 pixel window, so the full width
    // view has something to scroll while the full page view must shrink it to fit.
    for (int staff = 0; staff < 12; ++staff)
        Doc().GetSection(0).AddStaff(StaffAttributes::StaffNotation);
    CVelmaroView* view = OpenWindow(700, 300);
    // Page mode has to come first: in scroll mode the commands below are greyed.
    view->TogglePageMode();
    ASSERT_EQ(view->PageMode, 1);
    EXPECT_TRUE(Update(*view, ID_EDIT_MEASURE_DISPLACEMENT).IsEnabled());
    view->OnCmdMsg(ID_EDIT_MEASURE_DISPLACEMENT);
    EXPECT_EQ(view->DisplacementMode, 1);

    view->OnCmdMsg(ID_OPTIONS_FULL_PAGE_VIEW);
    EXPECT_EQ(view->ViewFullPage, 1);
    EXPECT_EQ(Stored("ViewFullPage"), 1);
    EXPECT_TRUE(*Update(*view, ID_OPTIONS_FULL_PAGE_VIEW).Checked());
    EXPECT_FALSE(*Update(*view, ID_OPTIONS_FULL_WIDTH_VIEW).Checked());
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << "the whole page in the window";

    // The caret stands on the last staff, far below the window: the page scrolls down to it, and
    // no further than the scroll bar goes.
    view->EditCaret.Staff = Doc().GetSection(0).GetLastStaffIndex();
    // Full page and full width share one flag: ViewFullPage is 1 for the page and 0 for the width,
    // so choosing one view unchecks the other.
    view->OnCmdMsg(ID_OPTIONS_FULL_WIDTH_VIEW);
    EXPECT_EQ(view->ViewFullPage, 0);
    EXPECT_EQ(Stored("ViewFullPage"), 0);
    EXPECT_LE(view->ScrollY, view->verticalScrollBar()->maximum());

    // Clearing the flag lets the last check credit the change to the default layout command alone.
    Doc().SetModifiedFlag(false);
    // Starting a layout from the second section leaves firstSection at 1, so the 0 found after the
    // command can only come from a fresh layout of the whole document.
    view->InvalidateLayout(1);
    ASSERT_EQ(view->PageLayout().LastRepagination().firstSection, 1);
    view->OnCmdMsg(ID_EDIT_DEFAULT_MEASURE_LAYOUT);
    EXPECT_EQ(view->PageLayout().LastRepagination().firstSection, 0) << "every section is laid out afresh";
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(DisplayOptions, ACancelledPaperDialogKeepsThePaperThatWas)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    shell->paperBack = 2;
    // The answers are used in order: the empty one stands for Cancel, the next chooses paper 3.
    dialogs->paperBackground.answers = {std::nullopt, PaperBackgroundValues{3}};
    view->OnCmdMsg(ID_OPTIONS_PAPER_BACKGROUND);
    EXPECT_EQ(shell->paperBack, 2);
    // Cancel writes the profile too. The field was set directly and the entry starts out missing,
    // so the 2 read here was stored by the cancelled command.
    EXPECT_EQ(Profile::Instance().GetInt(kDefaults, QStringLiteral("PaperBack"), -1), 2);
    view->OnCmdMsg(ID_OPTIONS_PAPER_BACKGROUND);
    EXPECT_EQ(shell->paperBack, 3);
    EXPECT_EQ(Profile::Instance().GetInt(kDefaults, QStringLiteral("PaperBack"), -1), 3);
    ASSERT_EQ(dialogs->paperBackground.asked.size(), 2u);
    EXPECT_EQ(dialogs->paperBackground.asked[0].paperBack, 2) << "the dialog starts from the paper shown";
}

TEST_F(DisplayOptions, PrinterSetupTakesThePaperChosenInTheDialog)
{
    PrinterSettings& printer = ApplicationPrinter();
    // The printer is held by reference and shared with the application, so its settings are copied
    // before the test changes them and put back on the last line.
    const PrinterSettings saved = printer;
    printer = PrinterSettings::VirtualDefault();
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    Doc().paperSize = PaperCode::kA4;
    Doc().orientation = 0;
    Doc().SetModifiedFlag(false);

    // No answer is queued yet, which the test dialog treats as Cancel.
    view->OnCmdMsg(ID_FILE_PRINT_SETUP);
    EXPECT_FALSE(Doc().IsModified()) << "Cancel keeps the paper";
    PrinterSettings letter = printer;
    letter.paperSize = 1;
    dialogs->printerSetup.answers = {letter};
    view->OnCmdMsg(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(printer.paperSize, 1) << "the application's printer";
    EXPECT_EQ(Doc().paperSize, 1);
    EXPECT_TRUE(Doc().IsModified());
    // The cancelled dialog counts as asked as well, so the second request stands at index 1; it
    // still starts from A4 because Cancel changed nothing.
    ASSERT_EQ(dialogs->printerSetup.asked.size(), 2u);
    EXPECT_EQ(dialogs->printerSetup.asked[1].paperSize, PaperCode::kA4);
    printer = saved;
}

TEST_F(DisplayOptions, CommandsWhoseDialogIsMissingAreDisabled)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    // These commands are first seen enabled with the dialogs in place, so the greying below is due
    // to their removal alone.
    for (const int id : {ID_OPTIONS_PAPER_BACKGROUND, ID_FILE_PRINT_SETUP, ID_EDIT_INSERT_FILE})
        EXPECT_TRUE(Update(*view, id).IsEnabled()) << id;
    // Install hands back the previous dialogs, which this pointer owns until they are installed
    // again at the end.
    std::unique_ptr<ViewDialogs> installed = ViewDialogs::Install(nullptr);
    for (const int id : {ID_OPTIONS_PAPER_BACKGROUND, ID_FILE_PRINT_SETUP, ID_EDIT_INSERT_FILE})
        EXPECT_FALSE(Update(*view, id).IsEnabled()) << id;
    // Sent although it is disabled: with dialogs present even Cancel stores the paper, so the
    // missing entry shows that the command stopped before that.
    view->OnCmdMsg(ID_OPTIONS_PAPER_BACKGROUND);
    EXPECT_EQ(Profile::Instance().GetInt(kDefaults, QStringLiteral("PaperBack"), -1), -1) << "nothing happens";
    ViewDialogs::Install(std::move(installed));
}

TEST_F(DisplayOptions, PrinterSetupTakesANewPaperIntoTheDocument)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    PrinterSettings before;
    before.paperSize = PaperCode::kA4;
    Doc().paperSize = PaperCode::kA4;
    Doc().orientation = 0;
    Doc().SetModifiedFlag(false);
    // The mark is set by hand to watch the layout: it stays 1 while the paper counts as unchanged
    // and drops to 0 once a new paper is taken. Watching the second section shows that the reset
    // reaches beyond the first.
    Doc().GetSection(1).layoutValid = 1;

    PrinterSettings same = before;
    same.paperWidth = before.paperWidth + 1;  // a printer that reports a tenth of a millimetre more
    view->ApplyPrinterSetup(before, same);
    EXPECT_FALSE(Doc().IsModified()) << "the same paper within 0.1 mm";
    EXPECT_EQ(Doc().GetSection(1).layoutValid, 1);

    PrinterSettings letter = before;
    letter.paperSize = 1;
    view->ApplyPrinterSetup(before, letter);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().paperSize, 1);
    EXPECT_EQ(Doc().GetSection(1).layoutValid, 0);

    Doc().SetModifiedFlag(false);
    // Copied from the letter settings, so that only the orientation differs and must by itself
    // modify the document.
    PrinterSettings landscape = letter;
    landscape.orientation = PrinterSettings::kLandscape;
    view->ApplyPrinterSetup(letter, landscape);
    EXPECT_EQ(Doc().orientation, 1);
    EXPECT_TRUE(Doc().IsModified());
    // Turning the paper swaps its width and height and leaves the measures themselves alone.
    EXPECT_EQ(PaperHundredths(landscape), PaperHundredths(letter).transposed());
}

} // namespace
