/*
 * Drives the tabbed options sheet through its own widgets and checks where the values end up: in
 * the sheet's record, in the view that receives applied options, and in the profile's font
 * defaults. Tests set up the document first, then build a sheet from it, because the tabs and the
 * record are both taken from the document at that moment. RunSheet shows the sheet and runs a
 * callback that types, switches tabs and clicks buttons while it is open. Checks after RunSheet
 * see the state that closing left behind, and Said() gives the messages the user would have read.
 */
#include "dialogs/PageOptionsTesting.h"

#include "dialogs/page-layout/CPrintOptPage1.h"
#include "dialogs/page-layout/CPrintOptPage3.h"
#include "dialogs/page-layout/CPrintOptPage4.h"
#include "dialogs/page-layout/CPrintOptPage5.h"
#include "dialogs/page-layout/FontChooser.h"
#include "model/document/ProfileSections.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// doc and view come from the base fixture and outlive a single sheet, so a test can build several
// sheets on one document and still read view after a sheet has closed.
class PageLayoutSheetTest : public PageOptionsTest {
protected:
    // The sheet as the F6 command opens it: the record filled from the document.
    std::unique_ptr<CDialogPrintOpt> Sheet()
    {
        // The set of tabs depends on how many sections doc has by now, so sections must be added
        // or deleted before this call.
        auto sheet = std::make_unique<CDialogPrintOpt>(doc, view);
        // The record is filled once here. A later change to doc does not belong to what the sheet
        // edits, so tests set their values before calling Sheet().
        sheet->Options() = PageLayoutOptions::FromDocument(doc);
        return sheet;
    }

    // Gives the titles in tab order, so one comparison checks both which pages exist and how they
    // are arranged.
    static QStringList TabTitles(const CDialogPrintOpt& sheet)
    {
        QStringList titles;
        for (int i = 0; i < sheet.Tabs()->count(); ++i)
            titles << sheet.Tabs()->tabText(i);
        return titles;
    }
};

TEST_F(PageLayoutSheetTest, OneSectionShowsThreePagesTwoShowFour)
{
    // The fixture's document starts with two sections, which is enough for the Print Selection tab
    // to appear.
    const auto two = Sheet();
    EXPECT_EQ(two->windowTitle(), QStringLiteral("Page & Layout Options"));
    EXPECT_EQ(TabTitles(*two), (QStringList{QStringLiteral("Layout"), QStringLiteral("Notes"), QStringLiteral("Fonts"),
                                            QStringLiteral("Print Selection")}));
    const QList<QAbstractButton*> buttons = two->findChild<QDialogButtonBox*>()->buttons();
    EXPECT_EQ(buttons.size(), 3) << "OK, Cancel and Apply; no Help";
    // This has to be an ASSERT, because the next line dereferences the button.
    ASSERT_NE(two->ApplyNowButton(), nullptr);
    EXPECT_FALSE(two->ApplyNowButton()->isEnabled());

    // Section indexes start at 0, so this removes the second of the two. If it failed, the rest
    // would check a document with two sections.
    ASSERT_TRUE(doc.DeleteSection(1));
    const auto one = Sheet();
    EXPECT_EQ(TabTitles(*one), (QStringList{QStringLiteral("Layout"), QStringLiteral("Notes"), QStringLiteral("Fonts")}));
    // The accessor gives null when the page was not created, so code that uses it must allow for a
    // document with one section.
    EXPECT_EQ(one->PrintSelectionPage(), nullptr);
}

TEST_F(PageLayoutSheetTest, OkWithoutEditsGivesBackTheRecordAndWritesTheFontDefaults)
{
    doc.notationFontSize = 10;
    doc.gapBetweenSystems = 37;
    doc.footnoteText = QStringLiteral("Footnote");
    doc.firstPageNumber = 3;
    doc.titleFont.SetFaceName(QStringLiteral("Liberation Serif"));
    doc.titleFont.size = 20;
    doc.tablatureFont.weight = 700;
    doc.notationBold = 1;
    const auto sheet = Sheet();
    // A copy, not a reference: OK works on the sheet's own record, and comparing that record with
    // itself would prove nothing.
    const PageLayoutOptions before = sheet->Options();
    const int result = RunSheet(*sheet, [](CDialogPrintOpt& s) {
        // Visiting each tab makes every page take its values in and hand them back. A page that
        // rounded or dropped a value on the way would make the record differ from the copy.
        for (int tab = 0; tab < s.Tabs()->count(); ++tab)
            s.Tabs()->setCurrentIndex(tab);
        s.OkButton()->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(sheet->Options(), before);
    EXPECT_TRUE(Said().isEmpty());

    const Profile& profile = Profile::Instance();
    // The fallback text marks an entry that was not written, so the loop below can tell a missing
    // entry from one that holds an empty value.
    const auto value = [&](const char* entry) {
        return profile.GetString(ProfileSection::kDefaults, QString::fromLatin1(entry), QStringLiteral("(none)"));
    };
    EXPECT_EQ(value("TitleFontName"), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(value("TitleFontPH"), QStringLiteral("20"));
    EXPECT_EQ(value("TabFontWeight"), QStringLiteral("700"));
    // The notation size and bold flag are separate numbers in the document, yet they are stored
    // under the NoteFont entries: 10 becomes "10" and 1 becomes "1".
    EXPECT_EQ(value("NoteFontPH"), QStringLiteral("10"));
    EXPECT_EQ(value("NoteFontBold"), QStringLiteral("1"));
    EXPECT_EQ(value("ComposerFontPH"), QString::number(doc.composerFont.size)) << "the notes font";
    // These entries are checked for presence only, since the test gives most of their fonts no
    // value of its own.
    for (const char* entry : {"TabFontName", "TabFontPH", "SubTitleFontName", "SubTitleFontPH", "BarFontName", "BarFontPH",
                              "LyricsFontName", "LyricsFontPH", "ComposerFontName", "StaffFontName", "StaffFontPH"})
        EXPECT_NE(value(entry), QStringLiteral("(none)")) << entry;

    // Reads the defaults back through a second document. This covers the whole circle from OK to
    // the profile to a new document, so a misspelt entry name on either side would show.
    CVelmaroDoc fresh;
    ASSERT_TRUE(fresh.OnNewDocument());
    EXPECT_EQ(fresh.titleFont.faceName, QStringLiteral("Liberation Serif")) << "new documents take the defaults";
    EXPECT_EQ(fresh.notationFontSize, 10);
    EXPECT_EQ(fresh.notationBold, 1);
    EXPECT_EQ(fresh.tablatureFont.weight, 700);
}

TEST_F(PageLayoutSheetTest, CancelKeepsTheRecordAndWritesNoFontDefaults)
{
    const auto sheet = Sheet();
    const PageLayoutOptions before = sheet->Options();
    const int result = RunSheet(*sheet, [](CDialogPrintOpt& s) {
        // Without an edit the record would equal its copy whatever Cancel did, so something must
        // be typed for Cancel to throw away.
        Retype(Ctl<QLineEdit>(*s.LayoutPage(), CPrintOptPage1::IDC_NOTE_SPACING), QStringLiteral("150"));
        s.CancelButton()->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(sheet->Options(), before);
    // OK writes this entry, as the test above shows, so its absence tells the two ways of closing
    // apart. It also needs a profile that starts the test without the entry.
    EXPECT_FALSE(Profile::Instance().Contains(ProfileSection::kDefaults, QStringLiteral("TitleFontName")));
    EXPECT_TRUE(view.applied.empty());
}

TEST_F(PageLayoutSheetTest, ApplyHandsTheRecordToTheViewAndTurnsCancelIntoClose)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogPrintOpt& s) {
        Retype(Ctl<QLineEdit>(*s.LayoutPage(), CPrintOptPage1::IDC_NOTE_SPACING), QStringLiteral("150"));
        ASSERT_TRUE(s.ApplyNowButton()->isEnabled());
        s.ApplyNowButton()->click();
        // back() needs at least one element, hence the ASSERT. Inside the callback it leaves only
        // the callback; the test body goes on after RunSheet.
        ASSERT_EQ(view.applied.size(), 1u);
        EXPECT_EQ(view.applied.back().noteSpacing, 150);
        EXPECT_EQ(s.Options().noteSpacing, 150);
        // Apply goes back to disabled once nothing is pending, so a second click cannot send the
        // same record again.
        EXPECT_FALSE(s.ApplyNowButton()->isEnabled());
        // Once a record has been applied the button can no longer undo it, and its caption changes
        // to say so.
        EXPECT_EQ(s.CancelButton()->text(), QStringLiteral("Close"));
        EXPECT_TRUE(s.isVisible());
        s.CancelButton()->click();
    });
    EXPECT_EQ(sheet->Options().noteSpacing, 150) << "Close keeps what Apply applied";
}

TEST_F(PageLayoutSheetTest, ApplyWithABadNotesEntrySendsNothingAndKeepsTheRecord)
{
    const auto sheet = Sheet();
    const PageLayoutOptions before = sheet->Options();
    RunSheet(*sheet, [&](CDialogPrintOpt& s) {
        // This entry is valid and its page is left without complaint. The 150 must still not reach
        // the record, because Apply takes all pages or none.
        Retype(Ctl<QLineEdit>(*s.LayoutPage(), CPrintOptPage1::IDC_NOTE_SPACING), QStringLiteral("150"));
        s.Tabs()->setCurrentWidget(s.NotesPage());
        Retype(Ctl<QLineEdit>(*s.NotesPage(), CPrintOptPage5::IDC_NOTES_FONT_SIZE), QStringLiteral("19"));
        EXPECT_TRUE(Said().isEmpty()) << "no message while typing";
        s.ApplyNowButton()->click();
        EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter an integer between 6 and 18.")});
        EXPECT_TRUE(view.applied.empty());
        // The whole record is compared, so the valid 150 from the Layout page would show here if
        // Apply had stored the pages one by one.
        EXPECT_EQ(s.Options(), before);
        EXPECT_EQ(s.CancelButton()->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(s.ActivePage(), s.NotesPage());
        s.CancelButton()->click();
    });
}

TEST_F(PageLayoutSheetTest, RefusedEntriesKeepTheSheetOpenOnTheirPage)
{
    using L = CPrintOptPage1;
    using N = CPrintOptPage5;
    using F = CPrintOptPage3;
    doc.firstPageNumber = 1; // the gap to the footnotes takes entries
    // With the tablature size at 8, the 6 point rule would allow 2 to 14. The general least size
    // of 6 raises the lower end, which gives the 6 to 14 in the last message.
    doc.tablatureFont.size = 8;
    doc.notationFontSize = 8;
    // Refused numbers lie just outside their range, such as 17 for 0 to 16 or 30.5 for 0 to 30.
    // Empty text and letters get a message without a range, as there is no number to compare.
    const struct {
        int tab; // 0 Layout, 1 Notes, 2 Fonts
        int id;
        const char* typed;
        const char* message; // empty: accepted
    } cases[] = {
        {0, L::IDC_GAP_BETWEEN_SYSTEMS, "10.5", "Enter a number between 0 and 10."},
        {0, L::IDC_NOTE_SPACING, "0", "Enter an integer between 1 and 200."},
        {0, L::IDC_GAP_TITLE_TO_SUBTITLE, "201", "Enter an integer between 0 and 200."},
        {0, L::IDC_SYSTEMS_PER_PAGE, "17", "Enter an integer between 0 and 16."},
        {0, L::IDC_SYSTEMS_PER_PAGE, "", "Enter an integer."},
        {0, L::IDC_SYSTEMS_PER_PAGE, "abc", "Enter an integer."},
        {1, N::IDC_NOTES_FONT_SIZE, "5", "Enter an integer between 6 and 18."},
        {1, N::IDC_NOTES_FONT_SIZE, "19", "Enter an integer between 6 and 18."},
        {1, N::IDC_PAGE_NUMBER_SIZE, "19", "Enter an integer between 6 and 18."},
        {1, N::IDC_GAP_TEXT_TO_FOOTNOTES, "30.5", "Enter a number between 0 and 30."},
        {1, N::IDC_FIRST_PAGE_NUMBER, "0", ""},
        {1, N::IDC_FIRST_PAGE_NUMBER, "123456", ""},
        {2, F::IDC_NOTATION_SIZE, "17", "Enter an integer between 6 and 16."},
        {2, F::IDC_NOTATION_SIZE, "5", "Enter an integer between 6 and 16."},
        {2, F::IDC_NOTATION_SIZE, "abc", "Enter an integer."},
        // Refused rather than stored as another size.
        {2, F::IDC_NOTATION_SIZE, "15",
         "The notation size keeps within 6 points of the tablature size (8 points): enter an integer between 6 and 14."},
    };
    for (const auto& c : cases) {
        // A new sheet for each case keeps a refused entry from blocking the next one.
        const auto sheet = Sheet();
        const int result = RunSheet(*sheet, [&](CDialogPrintOpt& s) {
            // ActivePage() follows the current tab, so the tab must be chosen before the field is
            // looked up.
            s.Tabs()->setCurrentIndex(c.tab);
            QLineEdit& field = Ctl<QLineEdit>(*s.ActivePage(), c.id);
            Retype(field, QString::fromUtf8(c.typed));
            EXPECT_EQ(field.text(), QString::fromUtf8(c.typed)) << "every key shows as typed";
            // Goes to some other tab: Notes when on Layout, otherwise Layout. Trying to leave the
            // page is what brings the first message, before OK is pressed.
            s.Tabs()->setCurrentIndex(c.tab == 0 ? 1 : 0);
            s.OkButton()->click();
            // An empty message means the entry was accepted. OK has then closed the sheet, and the
            // checks below expect it to be open.
            if (*c.message == 0)
                return;
            EXPECT_EQ(s.Tabs()->currentIndex(), c.tab) << c.id;
            // Compares addresses, so it must be this very field that has the focus and not merely
            // one on the same page.
            EXPECT_EQ(s.focusWidget(), &field) << c.id;
            EXPECT_TRUE(s.isVisible());
            s.CancelButton()->click();
        });
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty()) {
            EXPECT_EQ(result, QDialog::Accepted) << c.typed;
            EXPECT_TRUE(Said().isEmpty());
        } else {
            // The result comes from the Cancel click in the callback; the refused OK did not end
            // the sheet.
            EXPECT_EQ(result, QDialog::Rejected);
            // Leaving the page shows the message once; OK then stays on it and shows it again.
            EXPECT_EQ(Said(), (QStringList{message, message})) << c.id << " " << c.typed;
        }
        // Both accepted numbers must be stored as typed: 0 is kept as a real value, and 123456 is
        // neither cut nor clamped.
        if (c.id == N::IDC_FIRST_PAGE_NUMBER) {
            EXPECT_EQ(sheet->Options().firstPageNumber, QString::fromUtf8(c.typed).toInt());
        }
    }
}

TEST_F(PageLayoutSheetTest, TheNotationSizeIsClampedAgainstTheTablatureSizeStoredWithIt)
{
    // At 8 points the tablature size allows a notation size of 14 at most. The 16 typed below
    // becomes valid only once the tablature size is 14, where 14 + 6 = 20 lies above the general
    // limit of 16.
    doc.tablatureFont.size = 8;
    doc.notationFontSize = 8;
    const auto sheet = Sheet();
    // Collects the notation size after Apply and again after OK, so a size that only came right on
    // the second pass would show as two different numbers.
    std::vector<int> stored;
    RunSheet(*sheet, [&](CDialogPrintOpt& s) {
        s.Tabs()->setCurrentWidget(s.FontsPage());
        // The answer must be arranged before the click that opens the chooser, because the chooser
        // is modal and has to be closed from within.
        WhenModal<FontChooser>([](FontChooser& chooser) {
            Retype(*chooser.SizeEdit(), QStringLiteral("14"));
            chooser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        s.FontsPage()->Button(CPrintOptPage3::kTablature)->click();
        Retype(Ctl<QLineEdit>(*s.FontsPage(), CPrintOptPage3::IDC_NOTATION_SIZE), QStringLiteral("16"));
        // Tablature and notation sizes arrive in the same Apply. Checking the new 16 against the
        // old 8 would give 14 instead.
        s.ApplyNowButton()->click();
        stored.push_back(s.Options().notationFontSize);
        s.OkButton()->click();
    });
    stored.push_back(sheet->Options().notationFontSize);
    EXPECT_EQ(sheet->Options().tablatureFont.size, 14);
    EXPECT_EQ(stored, (std::vector<int>{16, 16})) << "the first Apply already counts the new tablature size";
}

TEST_F(PageLayoutSheetTest, TheParitySetInTheSheetStaysAfterCancel)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [](CDialogPrintOpt& s) {
        // The check box reaches the view directly and not through the record, so Cancel has
        // nothing to take back.
        Ctl<QCheckBox>(*s.LayoutPage(), CPrintOptPage1::IDC_PRINT_EVEN_ONLY).click();
        s.CancelButton()->click();
    });
    EXPECT_EQ(view.parity, PageOptionsReceiver::kEvenPagesOnly);
}

TEST_F(PageLayoutSheetTest, ApplyIsEnabledByTheControlsOfEveryShownPageAndClearedByApply)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogPrintOpt& s) {
        s.Tabs()->setCurrentWidget(s.PrintSelectionPage());
        // Row 1 is the second section. The first stays printed, which matters because the page
        // refuses a move that would leave no section printed.
        SelectRows(*s.PrintSelectionPage()->Printed(), {1});
        s.PrintSelectionPage()->StopPrintingButton()->click();
        // The move happens through a button and lists, not a text field, and must still count as a
        // change that Apply can send.
        EXPECT_TRUE(s.ApplyNowButton()->isEnabled());
        s.ApplyNowButton()->click();
        EXPECT_FALSE(s.ApplyNowButton()->isEnabled());
        EXPECT_EQ(view.applied.size(), 1u);
        s.OkButton()->click();
    });
}

} // namespace
