/*
 * Drives the options sheet as a user would and checks what it asks of its view and what values it
 * gives back. A test prepares the document and the view first, because the sheet reads them when
 * it is built, and then passes RunSheet a function that edits, clicks and finally closes the modal
 * dialog. What the sheet did is read from the recording view, which logs applied values, moves,
 * redraws and preview notices without writing any options into the document. Sheets built without
 * a document and view are covered too; their result is read from Options() alone.
 */
#include "SectionOptionsTesting.h"
#include "dialogs/TuningTesting.h"

#include "dialogs/base/DataExchange.h"
#include "dialogs/controls/HeadingEdit.h"
#include "dialogs/section-options/COptsPage1.h"
#include "dialogs/section-options/COptsPage2.h"
#include "dialogs/section-options/COptsPage3.h"
#include "dialogs/section-options/COptsPage4.h"
#include "dialogs/section-options/COptsPage5.h"
#include "dialogs/section-options/COptsPage6.h"
#include "dialogs/section-options/SectionOptionsPage.h"
#include "dialogs/tunings/BuiltInTunings.h"
#include "model/document/ProfileSections.h"
#include "platform/strings/RtfPlainText.h"

#include <QDialogButtonBox>

namespace {

// The Instrument page as its own issue will add it: a page that counts its loads.
class InstrumentStandIn : public SectionOptionsPage {
public:
    // The title given to the base class is what the sheet shows as the tab text.
    explicit InstrumentStandIn(CVelmaroDoc* doc) : SectionOptionsPage(QStringLiteral("Instrument"), doc) {}
    // Keeps the indices in call order with repeats, so a test sees a load that is missing, doubled
    // or out of order.
    void LoadSection(int sectionIndex) override { loaded.push_back(sectionIndex); }
    std::vector<int> loaded;

protected:
    // There are no controls to exchange, so this page can neither refuse an entry nor hold back an
    // Apply or a move.
    void DoDataExchange(DataExchange&) override {}
};

// Gives the suite its name. The fixture is built anew for each test, so each starts with three
// sections, the view on section 0 and empty records.
class SectionOptionsSheet : public SectionOptionsTest {};

// The button box holds three buttons although the section buttons exist as well: those are placed
// beside the box and are not part of it, so they have to be reached through their accessors.
TEST_F(SectionOptionsSheet, FiveTabsInOrderWithOkCancelApplyAndTheSectionButtons)
{
    const auto sheet = Sheet();
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Section Options"));
    EXPECT_EQ(TabTitles(*sheet), (QStringList{QStringLiteral("Section"), QStringLiteral("Styles"),
                                              QStringLiteral("Note Spacing"), QStringLiteral("Staves"),
                                              QStringLiteral("Bar Numbers")}));
    EXPECT_EQ(sheet->findChild<QDialogButtonBox*>()->buttons().size(), 3) << "OK, Cancel and Apply; no Help";
    EXPECT_FALSE(sheet->ApplyNowButton()->isEnabled());
    ASSERT_NE(sheet->PreviousButton(), nullptr);
    EXPECT_EQ(sheet->PreviousButton()->text(), QStringLiteral("<"));
    EXPECT_EQ(sheet->NextButton()->text(), QStringLiteral(">"));
    EXPECT_EQ(sheet->RearrangeButton(), nullptr) << "only in preview mode";
}

// Uses preview mode because Rearrange exists there only, and shows the sheet without running it,
// since the layout has to be done before positions mean anything.
TEST_F(SectionOptionsSheet, TheSectionButtonsStandLeftOfOkOnItsRow)
{
    const auto sheet = Sheet(CDialogOpts::Mode::Preview);
    sheet->show();
    // Positions are mapped to the sheet because the buttons may have different parents, and
    // geometry() is relative to the parent.
    const auto area = [&](QWidget* w) { return QRect(w->mapTo(sheet.get(), QPoint(0, 0)), w->size()); };
    const QRect ok = area(sheet->OkButton());
    const QRect rearrange = area(sheet->RearrangeButton());
    const QRect next = area(sheet->NextButton());
    const QRect previous = area(sheet->PreviousButton());
    EXPECT_EQ(sheet->RearrangeButton()->text(), QStringLiteral("Rearrange"));
    for (const QRect& r : {rearrange, next, previous}) {
        EXPECT_EQ(r.top(), ok.top());
        EXPECT_EQ(r.height(), ok.height());
        EXPECT_GE(r.left(), 0);
    }
    // Both widths are cut to whole pixels: an OK button 75 wide gives int(97.5) = 97 for Rearrange
    // and 75 / 3 = 25 for each arrow.
    EXPECT_EQ(rearrange.width(), int(1.3 * ok.width()));
    EXPECT_EQ(next.width(), ok.width() / 3);
    EXPECT_EQ(previous.width(), ok.width() / 3);
    // QRect::right() is the last pixel inside, left + width - 1, hence the extra 1. An arrow at 41
    // and 25 wide has right() 65, so Rearrange at 72 leaves a gap of 6.
    const int gap = rearrange.left() - next.right() - 1;
    EXPECT_GT(gap, 0);
    EXPECT_EQ(next.left() - previous.right() - 1, gap);
    EXPECT_LE(rearrange.right(), ok.left());
}

// A round trip: values loaded from a section, shown on the pages and collected again must compare
// equal, both in what Apply sends and in what the sheet holds after OK.
TEST_F(SectionOptionsSheet, OkWithoutEditsGivesBackTheSectionsValues)
{
    Furnish(1);
    view.section = 1;
    // This has to follow Furnish, which leaves staff 0 selected. A selection other than the first
    // shows that the selected staff survives the trip too.
    doc.GetSection(1).SelectStaff(1);
    const SectionOptions before = SectionOptions::FromSection(doc, 1);
    // These two make sure the snapshot holds the furnished settings; with default values the
    // comparisons below could pass although a field was lost.
    EXPECT_EQ(before.styles.tabStyle, 5);
    EXPECT_EQ(before.staves.selectedStaff, 1);
    const auto sheet = Sheet();
    EXPECT_EQ(sheet->Options(), before);
    const int result = RunSheet(*sheet, [&](CDialogOpts& s) {
        // Leaving and entering the pages makes each one show its values and give them up again,
        // which is where rounding or a wrongly mapped choice would alter them.
        VisitEveryPage(s);
        // Ticking a box and clearing it again enables Apply: what Apply hands on is the section's.
        QCheckBox& box = Ctl<QCheckBox>(*s.BarNumbersPage(), COptsPage5::IDC_IN_A_BOX);
        box.click();
        box.click();
        s.ApplyNowButton()->click();
        s.OkButton()->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(Said().isEmpty());
    // The headings too, plain as they were.
    EXPECT_EQ(sheet->Options(), before);
    // One entry, from the Apply button: the OK that follows has nothing left to send to the view.
    ASSERT_EQ(view.applied.size(), 1u);
    EXPECT_EQ(view.applied[0], before);
    EXPECT_EQ(view.appliedTo, std::vector<int>{1});
}

// After an Apply the edits can no longer be taken back by closing, which is why Cancel changes its
// text. The changed flag and the Apply button part ways here: the button is disabled while the
// flag stays set.
TEST_F(SectionOptionsSheet, ApplyHandsTheValuesToTheViewAndTurnsCancelIntoClose)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.Tabs()->setCurrentWidget(s.BarNumbersPage());
        Retype(Ctl<QLineEdit>(*s.BarNumbersPage(), COptsPage5::IDC_BASE), QStringLiteral("10"));
        EXPECT_TRUE(s.SectionOptionsChanged());
        ASSERT_TRUE(s.ApplyNowButton()->isEnabled());
        s.ApplyNowButton()->click();
        EXPECT_FALSE(s.ApplyNowButton()->isEnabled());
        EXPECT_EQ(s.CancelButton()->text(), QStringLiteral("Close"));
        EXPECT_TRUE(s.SectionOptionsChanged()) << "Apply leaves the flag to the next move";
        s.CancelButton()->click();
    });
    // Still one entry after Close, so closing the sheet neither repeats the Apply nor sends
    // anything to undo it.
    ASSERT_EQ(view.applied.size(), 1u);
    EXPECT_EQ(view.applied[0].barNumbers.base, 10);
}

// Each case types a value just or well outside a field's range and expects the same refusal from
// Apply and from OK: one message, the same tab in front, the focus in the field and the sheet
// still open.
TEST_F(SectionOptionsSheet, EveryRangeFieldRefusesWithTheFrameworksMessageOnTheField)
{
    Furnish(0); // a second staff gives the first a gap field
    doc.GetSection(0).barsPerSystem = 0; // which leaves the step to be typed
    // The tab is an index in the order of the tab titles, and the id is looked up on the page that
    // tab shows, so the two must belong together. Where both ends of a range are listed, as with 5
    // and 1300 for 10 to 1200, the message must be the same.
    const struct {
        int tab;
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {0, COptsPage1::IDC_BLANK_PAGES_BEFORE, "8", "Enter an integer between 0 and 7."},
        {0, COptsPage1::IDC_BLANK_PAGES_AFTER, "8", "Enter an integer between 0 and 7."},
        {2, COptsPage3::IDC_FACTOR_QUARTER, "2.5", "Enter a number between 0 and 2."},
        {2, COptsPage3::IDC_HORIZONTAL_STEP, "5", "Enter an integer between 10 and 1200."},
        {2, COptsPage3::IDC_HORIZONTAL_STEP, "1300", "Enter an integer between 10 and 1200."},
        {2, COptsPage3::IDC_BARS_PER_SYSTEM, "33", "Enter an integer between 0 and 32."},
        {3, COptsPage4::IDC_FIRST_INDENT, "5.5", "Enter a number between 0 and 5."},
        {3, COptsPage4::IDC_GAP, "10.5", "Enter a number between 0 and 10."},
        {3, COptsPage4::IDC_ENDINGS_HEIGHT, "0", "Enter an integer between 1 and 20."},
        {3, COptsPage4::IDC_ENDINGS_HEIGHT, "21", "Enter an integer between 1 and 20."},
        {4, COptsPage5::IDC_BASE, "256", "Enter an integer between 0 and 255."},
    };
    for (const auto& c : cases) {
        // A new sheet for each case, so that an entry refused earlier cannot produce the message
        // expected here. The document can be shared, because a refused Apply changes nothing.
        const auto sheet = Sheet();
        RunSheet(*sheet, [&](CDialogOpts& s) {
            s.Tabs()->setCurrentIndex(c.tab);
            QLineEdit& field = Ctl<QLineEdit>(*s.ActivePage(), c.id);
            Retype(field, QString::fromUtf8(c.typed));
            s.ApplyNowButton()->click();
            // Exactly one message is expected here and again after OK, so Said() has to return
            // what came since the previous call, not the whole run.
            EXPECT_EQ(Said(), QStringList{QString::fromUtf8(c.message)}) << c.id << " " << c.typed;
            EXPECT_EQ(s.Tabs()->currentIndex(), c.tab);
            EXPECT_EQ(s.focusWidget(), &field) << c.id;
            s.OkButton()->click();
            EXPECT_EQ(Said(), QStringList{QString::fromUtf8(c.message)}) << "OK too";
            EXPECT_TRUE(s.isVisible());
            // The field still holds the refused entry, so without this Cancel the modal run would
            // not end.
            s.CancelButton()->click();
        });
        EXPECT_TRUE(view.applied.empty()) << c.id;
    }
}

// Cancel clicked with the mouse, and the window's own close button, close the sheet without a
// look at what the fields hold: no message, nothing applied, whichever field had the entry.
TEST_F(SectionOptionsSheet, CancelAndTheCloseButtonCloseWithoutLookingAtTheFields)
{
    Furnish(0); // a second staff gives the first a gap field
    doc.GetSection(0).barsPerSystem = 0; // which leaves the step to be typed
    const struct {
        int tab;
        int id;
    } fields[] = {
        {0, COptsPage1::IDC_BLANK_PAGES_BEFORE}, {2, COptsPage3::IDC_FACTOR_QUARTER}, {2, COptsPage3::IDC_FACTOR_4},
        {2, COptsPage3::IDC_HORIZONTAL_STEP},     {2, COptsPage3::IDC_BARS_PER_SYSTEM}, {3, COptsPage4::IDC_FIRST_INDENT},
        {3, COptsPage4::IDC_GAP},                 {3, COptsPage4::IDC_ENDINGS_HEIGHT}, {4, COptsPage5::IDC_BASE},
    };
    // Two ways of closing times nine fields makes 18 runs, each with its own sheet.
    for (const bool cancelButton : {true, false}) {
        for (const auto& f : fields) {
            const auto sheet = Sheet();
            const int result = RunSheet(*sheet, [&](CDialogOpts& s) {
                s.Tabs()->setCurrentIndex(f.tab);
                QLineEdit& field = Ctl<QLineEdit>(*s.ActivePage(), f.id);
                // The field gets the focus by a real click, so that closing the sheet is a case of
                // leaving a field in the middle of an entry.
                QTest::mouseClick(&field, Qt::LeftButton);
                // 99999 is far beyond even the widest range checked above, which ends at 1200, so
                // a look at the field would bring up a message.
                Retype(field, QStringLiteral("99999"));
                // QTest::mouseClick goes through press and release and can take the focus from the
                // field, which is what would start its check. The click() used in other tests
                // triggers the button without moving the focus and would miss that.
                if (cancelButton)
                    QTest::mouseClick(s.CancelButton(), Qt::LeftButton);
                else
                    s.close();
            });
            EXPECT_EQ(result, QDialog::Rejected) << f.id << (cancelButton ? " Cancel" : " close button");
            EXPECT_EQ(Said(), QStringList()) << f.id << (cancelButton ? " Cancel" : " close button");
            EXPECT_TRUE(view.applied.empty()) << f.id;
        }
    }
}

// Two pages hold edits, a valid offset on one and a step of 5 on the other. Apply must be all or
// nothing: the valid edit may not go out while another page refuses.
TEST_F(SectionOptionsSheet, ApplyStopsAtTheFirstRefusedPageAndSendsNothing)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.Tabs()->setCurrentWidget(s.BarNumbersPage());
        Retype(Ctl<QLineEdit>(*s.BarNumbersPage(), COptsPage5::IDC_OFFSET), QStringLiteral("4"));
        s.Tabs()->setCurrentWidget(s.SpacingPage());
        Retype(Ctl<QLineEdit>(*s.SpacingPage(), COptsPage3::IDC_HORIZONTAL_STEP), QStringLiteral("5"));
        s.Tabs()->setCurrentWidget(s.SectionPage());
        EXPECT_EQ(Said().size(), 1) << "leaving the page refused the step";
        Retype(Ctl<QLineEdit>(*s.SpacingPage(), COptsPage3::IDC_HORIZONTAL_STEP), QStringLiteral("5"));
        // Pressed after switching to the Section page, so the sheet has to bring the page with the
        // refused field to the front itself.
        s.ApplyNowButton()->click();
        EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter an integer between 10 and 1200.")});
        EXPECT_EQ(s.ActivePage(), s.SpacingPage());
        EXPECT_TRUE(s.ApplyNowButton()->isEnabled()) << "nothing was applied";
        EXPECT_EQ(s.CancelButton()->text(), QStringLiteral("Cancel"));
        s.CancelButton()->click();
    });
    // The offset of 4 was acceptable and still did not reach the view.
    EXPECT_TRUE(view.applied.empty());
}

// Walks sections 0, 1, 2 and back to 1. The arrows are enabled by whether there is a section to
// reach on that side, and this is worked out again after each move.
TEST_F(SectionOptionsSheet, TheSectionButtonsFollowTheReachableSections)
{
    const auto sheet = Sheet();
    EXPECT_FALSE(sheet->PreviousButton()->isEnabled());
    EXPECT_TRUE(sheet->NextButton()->isEnabled());
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.NextButton()->click();
        EXPECT_EQ(view.section, 1);
        EXPECT_TRUE(s.PreviousButton()->isEnabled());
        s.NextButton()->click();
        EXPECT_EQ(view.section, 2);
        EXPECT_FALSE(s.NextButton()->isEnabled());
        // A disabled button ignores click(), so this fourth press, the third on Next, adds neither
        // a move nor a redraw: the counts below stay at three.
        s.NextButton()->click();
        EXPECT_EQ(view.section, 2);
        s.PreviousButton()->click();
        EXPECT_EQ(view.section, 1);
        EXPECT_EQ(view.redraws, 3);
        s.CancelButton()->click();
    });
    // The second value is true for each move: in editing mode the view is asked to render the page
    // it goes to.
    EXPECT_EQ((view.moves), (std::vector<RecordingSectionView::Move>{{1, true}, {2, true}, {1, true}}));
    EXPECT_EQ(view.section, 1) << "the view stays on the section reached after Cancel";
    EXPECT_TRUE(view.applied.empty()) << "a move without edits applies nothing";
}

TEST_F(SectionOptionsSheet, OneSectionDisablesBothButtonsAndEveryApplyToAllSections)
{
    // The last section goes first. Deleting section 1 before it would shift section 2 down to
    // index 1, and the index 2 would no longer exist.
    ASSERT_TRUE(doc.DeleteSection(2));
    ASSERT_TRUE(doc.DeleteSection(1));
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        VisitEveryPage(s);
        EXPECT_FALSE(s.PreviousButton()->isEnabled());
        EXPECT_FALSE(s.NextButton()->isEnabled());
        EXPECT_FALSE(Ctl<QCheckBox>(*s.StylesPage(), COptsPage2::IDC_APPLY_TO_ALL).isEnabled());
        EXPECT_FALSE(Ctl<QCheckBox>(*s.SpacingPage(), COptsPage3::IDC_APPLY_TO_ALL).isEnabled());
        EXPECT_FALSE(Ctl<QCheckBox>(*s.BarNumbersPage(), COptsPage5::IDC_APPLY_TO_ALL).isEnabled());
        s.CancelButton()->click();
    });
}

// The same keys have three meanings: with Shift nothing moves, with Ctrl the sheet changes pages,
// and alone they change sections. They are sent to the focused control, so the sheet has to catch
// them before the control does.
TEST_F(SectionOptionsSheet, PageKeysMoveSectionsOnlyWithoutCtrlOrShift)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.Tabs()->setCurrentWidget(s.SpacingPage());
        QLineEdit& step = Ctl<QLineEdit>(*s.SpacingPage(), COptsPage3::IDC_HORIZONTAL_STEP);
        step.setFocus();
        PressKey(step, Qt::Key_PageDown, Qt::ShiftModifier);
        EXPECT_EQ(view.section, 0);
        PressKey(step, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(view.section, 0);
        EXPECT_EQ(s.ActivePage(), s.StavesPage()) << "Ctrl+Page Down shows the next page";
        QComboBox& staff = Ctl<QComboBox>(*s.StavesPage(), COptsPage4::IDC_STAFF);
        staff.setFocus();
        PressKey(staff, Qt::Key_PageDown, Qt::NoModifier);
        EXPECT_EQ(view.section, 1) << "also from a list, which would use the key itself";
        PressKey(staff, Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(s.ActivePage(), s.SpacingPage());
        // The page change has moved the focus, so the key goes to whatever control holds it now;
        // the staff list is on a page no longer shown.
        PressKey(*s.focusWidget(), Qt::Key_PageUp, Qt::NoModifier);
        EXPECT_EQ(view.section, 0);
        s.CancelButton()->click();
    });
}

// The order matters: the view applies options to its current section, so the sheet must send the
// edits before it asks for the move. Otherwise the values of section 0 would end up in section 1.
TEST_F(SectionOptionsSheet, AMoveAppliesPendingEditsFirst)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.Tabs()->setCurrentWidget(s.BarNumbersPage());
        QLineEdit& base = Ctl<QLineEdit>(*s.BarNumbersPage(), COptsPage5::IDC_BASE);
        Retype(base, QStringLiteral("10"));
        PressKey(base, Qt::Key_PageDown, Qt::NoModifier);
        ASSERT_EQ(view.applied.size(), 1u);
        EXPECT_EQ(view.applied[0].barNumbers.base, 10);
        // The view notes its section at the time of the call, so a 0 here proves that the values
        // came before the move.
        EXPECT_EQ(view.appliedTo, std::vector<int>{0}) << "applied to the section left";
        EXPECT_EQ(view.section, 1);
        EXPECT_FALSE(s.SectionOptionsChanged());
        // The reference taken before the move is still good, because a move loads new values into
        // the existing controls and does not rebuild the pages.
        EXPECT_EQ(base.text(), QStringLiteral("0")) << "the pages show the section reached";
        s.NextButton()->click();
        EXPECT_EQ(view.applied.size(), 1u) << "nothing waited to be applied";
        s.CancelButton()->click();
    });
}

// The counterpart of the test before: when the edits cannot be applied, the move is given up
// before the view hears of it, and flag, text and focus are left for the user to correct.
TEST_F(SectionOptionsSheet, AMoveWithARefusedEntryStaysWithTheEdits)
{
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.Tabs()->setCurrentWidget(s.BarNumbersPage());
        QLineEdit& base = Ctl<QLineEdit>(*s.BarNumbersPage(), COptsPage5::IDC_BASE);
        Retype(base, QStringLiteral("256"));
        s.NextButton()->click();
        EXPECT_EQ(Said(), QStringList{QStringLiteral("Enter an integer between 0 and 255.")});
        EXPECT_EQ(view.section, 0);
        // The view records requests it refuses as well, so an empty list means it was never asked
        // to move.
        EXPECT_TRUE(view.moves.empty());
        EXPECT_TRUE(view.applied.empty());
        EXPECT_EQ(base.text(), QStringLiteral("256")) << "the edit is still there";
        EXPECT_EQ(s.focusWidget(), &base);
        EXPECT_TRUE(s.SectionOptionsChanged());
        s.CancelButton()->click();
    });
}

// The sheet may not assume that a move it asked for took place. It has to go by the section the
// view reports afterwards, both for the pages and for the arrows.
TEST_F(SectionOptionsSheet, AViewThatRefusesTheMoveKeepsThePagesOnItsSection)
{
    // Makes section 0 differ from section 1, so that pages loaded from the wrong section would
    // fail the comparison below.
    Furnish(0);
    view.refusing = true;
    const auto sheet = Sheet();
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.NextButton()->click();
        EXPECT_EQ(view.section, 0);
        EXPECT_EQ(s.Options(), SectionOptions::FromSection(doc, 0));
        EXPECT_FALSE(s.PreviousButton()->isEnabled());
        s.CancelButton()->click();
    });
}

// With 0, 2 and 4 left out, sections 1 and 3 are the ones that print. Starting on 2, the sheet
// steps back to 1 before the user does anything; Next then passes over 2 to 3, where the walk ends
// because 4 does not print.
TEST_F(SectionOptionsSheet, PreviewModeWalksThePrintedSectionsFromTheNearestOneBefore)
{
    MakeSections(doc, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                       QStringLiteral("e")});
    view.inPreview = true;
    for (const int skipped : {0, 2, 4})
        doc.GetSection(skipped).printThisSection = 0;
    view.section = 2;
    const auto sheet = Sheet(CDialogOpts::Mode::Preview);
    RunSheet(*sheet, [&](CDialogOpts& s) {
        EXPECT_EQ(view.section, 1) << "the nearest printed section before";
        EXPECT_EQ(s.SectionPage()->HeadingBox(COptsPage1::kTitle)->toPlainText(), QStringLiteral("b"));
        EXPECT_FALSE(s.PreviousButton()->isEnabled()) << "nothing before prints";
        s.NextButton()->click();
        EXPECT_EQ(view.section, 3);
        EXPECT_FALSE(s.NextButton()->isEnabled());
        s.RearrangeButton()->click();
        s.CancelButton()->click();
    });
    // The move made at opening asks for no rendering, the one made by the user does.
    EXPECT_EQ(view.moves, (std::vector<RecordingSectionView::Move>{{1, false}, {3, true}}));
    // One entry for two moves: the step made at opening is not announced, and false says that Next
    // had no edits to apply.
    EXPECT_EQ(view.sectionChanges, std::vector<bool>{false});
    // Rearrange passes on the section shown when it is pressed, 3, not the one the sheet opened
    // on.
    EXPECT_EQ(view.rearranged, std::vector<int>{3});
    EXPECT_EQ(view.redraws, 0) << "the preview redraws itself";

    // The moves are cleared so that the second sheet's can be compared alone. The section is set
    // before that sheet is built; nothing prints before 0, so the search turns forward and finds
    // 1.
    view.moves.clear();
    view.section = 0;
    const auto after = Sheet(CDialogOpts::Mode::Preview);
    RunSheet(*after, [&](CDialogOpts& s) { s.CancelButton()->click(); });
    EXPECT_EQ(view.moves, (std::vector<RecordingSectionView::Move>{{1, false}})) << "else the first printed after";
}

// Here the notice carries true, because Next applied the ticked box before moving; the preview
// thereby learns that the section left has changed and not just that another is shown.
TEST_F(SectionOptionsSheet, PreviewModeReportsEditsAppliedOnTheWay)
{
    view.inPreview = true;
    const auto sheet = Sheet(CDialogOpts::Mode::Preview);
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.Tabs()->setCurrentWidget(s.BarNumbersPage());
        Ctl<QCheckBox>(*s.BarNumbersPage(), COptsPage5::IDC_IN_A_BOX).click();
        s.NextButton()->click();
        s.CancelButton()->click();
    });
    EXPECT_EQ(view.applied.size(), 1u);
    EXPECT_EQ(view.sectionChanges, std::vector<bool>{true});
}

// Covers the three cases of adding the page: a bound sheet takes it, one whose view plays animated
// leaves it out, and an unbound sheet, having no view to ask, takes it.
TEST_F(SectionOptionsSheet, TheInstrumentPageIsTheSixthUnlessTheViewPlaysAnimated)
{
    {
        const auto sheet = Sheet();
        auto* instrument = new InstrumentStandIn(&doc);
        sheet->AddInstrumentPage(instrument);
        EXPECT_EQ(sheet->Tabs()->count(), 6);
        EXPECT_EQ(sheet->Tabs()->tabText(5), QStringLiteral("Instrument"));
        RunSheet(*sheet, [&](CDialogOpts& s) {
            s.NextButton()->click();
            s.CancelButton()->click();
        });
        // The 0 comes from the section the sheet was opened on, the 1 from the press of Next. The
        // check stays inside the block because the page lives no longer than its sheet.
        EXPECT_EQ(instrument->loaded, (std::vector<int>{0, 1})) << "loaded with the others at every move";
    }
    view.playsAnimated = true;
    const auto playing = Sheet();
    playing->AddInstrumentPage(new InstrumentStandIn(&doc));
    EXPECT_EQ(playing->Tabs()->count(), 5);

    CDialogOpts unbound;
    unbound.AddInstrumentPage(new InstrumentStandIn(nullptr));
    EXPECT_EQ(unbound.Tabs()->count(), 6);
}

// Adding the page is what puts instrument values into the options. From then on they load, mark
// the sheet as changed and go out with Apply like those of the other pages.
TEST_F(SectionOptionsSheet, TheInstrumentPageFollowsTheSectionsAndItsTuningsGoWithTheValues)
{
    Furnish(1);
    const StaffTuning guitar = Tuning({64, 59, 55, 50, 45, 40});
    // Set on section 1 before the sheet is built, so that after the move the tuning shown can be
    // told from that of section 0.
    doc.GetSection(1).Staff(0).tuning = guitar;
    const auto sheet = Sheet();
    sheet->AddInstrumentPage(new COptsPage6(doc));
    ASSERT_TRUE(sheet->Options().instrument.has_value());
    EXPECT_EQ(*sheet->Options().instrument, InstrumentPageValues::FromSection(doc.GetSection(0)));
    const StaffTuning archlute = BuiltInTunings::Rows()[BuiltInTunings::kArchlute].tuning;
    RunSheet(*sheet, [&](CDialogOpts& s) {
        s.NextButton()->click();
        const InstrumentPageValues shown = *s.Options().instrument;
        EXPECT_EQ(shown.tunings.size(), 2u) << "a copy for each staff of the section moved to";
        EXPECT_EQ(shown.tunings[0], guitar);
        // The added page is the last in the list, which is what makes this cast valid; a page
        // appended after it would break it.
        auto& page = static_cast<COptsPage6&>(*s.Pages().back());
        s.Tabs()->setCurrentWidget(&page);
        ClickRow(*page.TuningList(), BuiltInTunings::kArchlute);
        EXPECT_TRUE(s.SectionOptionsChanged()) << "a tuning chosen waits to be applied";
        ASSERT_TRUE(s.ApplyNowButton()->isEnabled());
        s.ApplyNowButton()->click();
        s.CancelButton()->click();
    });
    ASSERT_EQ(view.applied.size(), 1u);
    ASSERT_TRUE(view.applied[0].instrument.has_value());
    EXPECT_EQ(view.applied[0].instrument->tunings[0], archlute);
    // The staff that was not touched goes out with its own tuning: choosing one for staff 0 must
    // not spread to the others.
    EXPECT_EQ(view.applied[0].instrument->tunings[1], doc.GetSection(1).GetStaffTuning(1));
    // The chosen tuning exists in the applied values alone, since the recording view does not
    // write them back.
    EXPECT_EQ(doc.GetSection(1).Staff(0).tuning, guitar) << "the sheet changes nothing itself";
}

// Without a document and view there is nothing to apply to or move through, so edits do not raise
// the changed flag and Page Up does nothing. The values are collected at OK and read from
// Options().
TEST_F(SectionOptionsSheet, UnboundItOffersNoNavigationAndNeverApply)
{
    CDialogOpts sheet;
    sheet.SetOptions(SectionOptions::ForNewDocument());
    EXPECT_EQ(sheet.PreviousButton(), nullptr);
    EXPECT_EQ(sheet.NextButton(), nullptr);
    EXPECT_EQ(sheet.RearrangeButton(), nullptr);
    // Looks the buttons up by id as well, so that one that was created but not handed out by its
    // accessor would be found.
    for (const int id : {CDialogOpts::IDC_PREVIOUS_SECTION, CDialogOpts::IDC_NEXT_SECTION, CDialogOpts::IDC_REARRANGE})
        EXPECT_EQ(FindControl<QPushButton>(sheet, id), nullptr) << id;
    RunSheet(sheet, [&](CDialogOpts& s) {
        HeadingEdit& title = *s.SectionPage()->HeadingBox(COptsPage1::kTitle);
        title.setFocus();
        QTest::keyClicks(&title, QStringLiteral("Toccata"));
        Ctl<QCheckBox>(*s.SectionPage(), COptsPage1::IDC_HIDE_PAGE_NUMBER).click();
        s.Tabs()->setCurrentWidget(s.BarNumbersPage());
        Retype(Ctl<QLineEdit>(*s.BarNumbersPage(), COptsPage5::IDC_BASE), QStringLiteral("10"));
        EXPECT_FALSE(s.ApplyNowButton()->isEnabled());
        EXPECT_FALSE(s.SectionOptionsChanged());
        PressKey(*s.focusWidget(), Qt::Key_PageUp, Qt::NoModifier);
        EXPECT_EQ(s.ActivePage(), s.BarNumbersPage());
        s.OkButton()->click();
    });
    // The heading is kept with its formatting, so it is reduced to plain text before it is
    // compared with what was typed.
    EXPECT_EQ(HeadingPlainText(sheet.Options().section.title), QStringLiteral("Toccata"));
    EXPECT_EQ(sheet.Options().section.hidePageNumber, 1);
    EXPECT_EQ(sheet.Options().barNumbers.base, 10);
}

// Follows a default step of 500 from the profile into the sheet, through an edit to 450, into the
// new section and back to the profile as the next default.
TEST_F(SectionOptionsSheet, ANewDocumentsFirstSectionIsBuiltFromTheUnboundSheet)
{
    // Must be written before ForNewDocument() is called, which takes the starting values from the
    // profile.
    Profile::Instance().WriteInt(ProfileSection::kDefaults, QStringLiteral("DefHStep"), 500);
    {
        // A cancelled sheet comes first: the second one must still start from 500.
        CDialogOpts cancelled;
        cancelled.SetOptions(SectionOptions::ForNewDocument());
        EXPECT_EQ(RunSheet(cancelled, [](CDialogOpts& s) { s.CancelButton()->click(); }), QDialog::Rejected);
    }
    CDialogOpts sheet;
    sheet.SetOptions(SectionOptions::ForNewDocument());
    const int result = RunSheet(sheet, [&](CDialogOpts& s) {
        s.Tabs()->setCurrentWidget(s.SpacingPage());
        EXPECT_EQ(Ctl<QLineEdit>(*s.SpacingPage(), COptsPage3::IDC_HORIZONTAL_STEP).text(), QStringLiteral("500"));
        Retype(Ctl<QLineEdit>(*s.SpacingPage(), COptsPage3::IDC_HORIZONTAL_STEP), QStringLiteral("450"));
        s.Tabs()->setCurrentWidget(s.StylesPage());
        Pick(Ctl<QComboBox>(*s.StylesPage(), COptsPage2::IDC_TAB_FORMAT), 3);
        s.OkButton()->click();
    });
    ASSERT_EQ(result, QDialog::Accepted);
    CVelmaroDoc fresh;
    ASSERT_TRUE(fresh.OnNewDocument());
    // The caller carries the values over: the unbound sheet knows no document, so this is the step
    // that brings 450 and format 3 into the section.
    sheet.Options().ToNewSection(fresh, fresh.GetSection(0));
    EXPECT_EQ(fresh.GetSection(0).minimumSpacing, 450);
    EXPECT_EQ(fresh.GetSection(0).tabFormat, 3);
    // The fallback of 0 differs from the expected value, so an entry missing from the profile
    // fails the check.
    EXPECT_EQ(Profile::Instance().GetInt(ProfileSection::kDefaults, QStringLiteral("DefHStep"), 0), 450);
    EXPECT_EQ(Profile::Instance().GetInt(ProfileSection::kDefaults, QStringLiteral("TabFormat"), 0), 3)
        << "the Styles page keeps its defaults at OK";
}

} // namespace
