// Applying the Section Options through the view: the sections that take the values, the note
// values converted when the rhythmic relation changes (after OK, never after Cancel, never out of
// the signs' range), the spacing that always leaves a unit, and the pages laid out again.
#include "view/EditingFixture.h"

#include "dialogs/base/CommandIds.h"
#include "dialogs/section-options/ApplyOptionsEvents.h"
#include "dialogs/section-options/COptsPage6.h"
#include "dialogs/section-options/SectionOptions.h"
#include "model/bars/BarLayout.h"
#include "model/tablature/TabFormat.h"
#include "pages/PageFixtures.h"
#include "pages/engine/PageEngine.h"
#include "platform/services/Profile.h"
#include "platform/strings/StringTable.h"

#include <QTest>

#include <iterator>

namespace {
using namespace format_test;

// Gives the tests a section's present options to edit and a short way to write and read the
// tablature signs of its first bar.
struct ApplySectionOptions : ViewFixture {
    // Starts from what the section holds now, so a test changes just the fields it names and
    // applies the rest unaltered.
    SectionOptions Values(int section) const { return SectionOptions::FromSection(session->Doc(), section); }

    // Tablature signs of the first bar of a section's first staff.
    std::vector<int> Signs(int section)
    {
        const CBar& bar = Doc().GetSection(section).BarAt(0, 0, 0);
        std::vector<int> signs;
        // GetLastColumn is an index and not a count, hence the <=.
        for (int k = 0; k <= bar.GetLastColumn(); ++k)
            signs.push_back(bar.GetColumn(k)->RhythmSign());
        return signs;
    }
    // Builds one column per value, with the sign and nothing else given, so Signs() reads back the
    // same list.
    void SetSigns(int section, const std::vector<int>& values)
    {
        std::vector<TabColumn> columns;
        for (int value : values)
            columns.push_back({value});
        SetTabColumns(Doc().GetSection(section).BarAt(0, 0, 0), columns);
    }
};

// Each row has a section of its own, set up before the window opens, so no row sees the signs or
// the relation another has left behind.
TEST_F(ApplySectionOptions, ARelationThatNeedsTheValuesConvertedAsksFirst)
{
    struct Case {
        std::vector<int> signs;
        int before, after;
        MessageAnswer answer;
        // Number of the string the message must show, or 0 when no message may appear.
        int question;
        std::vector<int> expectedSigns;
        int expectedRelation;
        const char* why;
    };
    // A sign's number falls by one when its value doubles: going from relation 0 to 1 turns {7, 3}
    // into {6, 2}, and going back turns {0, 3} into {1, 4}. {7, 0} fits neither way, as 0 would
    // become -1 and 7 would become 8, so signs and relation both stay. {5, 3} has no 7 and takes
    // the new relation without a question.
    const Case cases[] = {
        {{7, 3}, 0, 1, MessageAnswer::Ok, 37653, {6, 2}, 1, "OK doubles every value"},
        {{7, 3}, 0, 1, MessageAnswer::Cancel, 37653, {7, 3}, 0, "Cancel keeps the values and the relation"},
        {{0, 3}, 1, 0, MessageAnswer::Ok, 37654, {1, 4}, 0, "OK halves every value"},
        {{0, 3}, 1, 0, MessageAnswer::Cancel, 37654, {0, 3}, 1, "Cancel keeps the values and the relation"},
        {{5, 3}, 0, 1, MessageAnswer::Ok, 0, {5, 3}, 1, "nothing to convert: the relation changes alone"},
        {{7, 0}, 0, 1, MessageAnswer::Ok, 37655, {7, 0}, 0, "no value is taken out of the signs' range"},
        {{7, 0}, 1, 0, MessageAnswer::Ok, 37655, {7, 0}, 1, "nor halved beyond the shortest sign"},
    };
    MakeDocument(int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SetSigns(int(i), cases[i].signs);
        Doc().GetSection(int(i)).rhythmicRelation = cases[i].before;
    }
    CVelmaroView* view = OpenWindow();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const int section = int(i);
        // The options go into the caret's section, so the caret has to move there first.
        view->GoToSection(section, 0, 1);
        messages->messages.clear();
        // The row without a question leaves its answer unused; that does no harm, since the rows
        // after it queue Ok too.
        messages->QueueAnswer(c.answer);
        // Taken before applying, to tell one undo step from none or several.
        const int undoIndex = view->UndoRing.Index;
        SectionOptions values = Values(section);
        values.styles.rhythmicRelation = c.after;
        view->ApplySectionOptions(values);

        // Has to be an ASSERT, because messages[0] is read next.
        ASSERT_EQ(messages->messages.size(), c.question ? 1u : 0u) << c.why;
        if (c.question) {
            EXPECT_EQ(messages->messages[0].text, LoadString(c.question)) << c.why;
            // The refusal offers nothing to decide and has an OK button alone; the two questions
            // can be cancelled.
            EXPECT_EQ(messages->messages[0].buttons,
                      c.question == 37655 ? MessageButtons::Ok : MessageButtons::OkCancel) << c.why;
        }
        EXPECT_EQ(Signs(section), c.expectedSigns) << c.why;
        EXPECT_EQ(Doc().GetSection(section).rhythmicRelation, c.expectedRelation) << c.why;
        // The relation counts as a change even where the signs stay, as in the {5, 3} row.
        const bool changed = c.expectedSigns != c.signs || c.expectedRelation != c.before;
        // The index runs round a ring, so the next position comes from UndoRing::Next and not from
        // adding 1.
        EXPECT_EQ(view->UndoRing.Index, changed ? UndoRing::Next(undoIndex) : undoIndex)
            << c.why << ": converted values are rebeamed, one undo step with the relation";
        if (changed) {
            // A single Undo must bring back signs and relation together, which shows that they
            // were saved as one step.
            ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_UNDO));
            EXPECT_EQ(Signs(section), c.signs) << c.why << ": Undo brings the values back";
            EXPECT_EQ(Doc().GetSection(section).rhythmicRelation, c.before) << c.why << ": and the relation";
        }
    }
}

// Two pages of the sheet carry the flag for all sections, Styles and Spacing, and each flag covers
// its own page only. The caret sits in the middle section, so a section before it and one after it
// are both checked.
TEST_F(ApplySectionOptions, ApplyToAllSectionsKeepsTheSectionPageAndTheCaretInTheCaretsSection)
{
    MakeDocument(3, 4);
    CVelmaroView* view = OpenWindow();
    view->GoToSection(1, 0, 1);
    view->GoToBar(2);
    SectionOptions values = Values(1);
    values.styles.applyToAllSections = 1;
    values.styles.tabStyle = 3;
    values.spacing.applyToAllSections = 1;
    values.spacing.horizontalStep = 500;
    values.barNumbers.base = 5;
    values.section.blankPagesAfter = 2;
    values.section.title = QStringLiteral("{\\rtf1 Galliard\\par}");
    view->ApplySectionOptions(values);

    for (int i = 0; i < 3; ++i) {
        const CPiece& section = Doc().GetSection(i);
        const bool caret = i == 1;
        EXPECT_EQ(section.tabStyle, 3) << "section " << i;
        EXPECT_EQ(section.minimumSpacing, 500) << "section " << i;
        // Comparing the match with caret checks both sides at once: the new value must be in
        // section 1 and must not be in sections 0 and 2.
        EXPECT_EQ(section.barNumberingBase == 5, caret) << "section " << i << ": the Bar Numbers page applies to one";
        EXPECT_EQ(section.blankPagesAfter == 2, caret) << "section " << i << ": the Section page is the caret's";
        EXPECT_EQ(section.title == values.section.title, caret) << "section " << i << ": so are the headings";
    }
    EXPECT_EQ(view->EditCaret.Section, 1);
    EXPECT_EQ(view->EditCaret.Measure, 2);
    EXPECT_EQ(view->CurrentSection, &Doc().GetSection(1));
    // The tab shows the title as plain text, taken from the rich text just stored.
    EXPECT_EQ(view->SectionTabTooltip(1), QStringLiteral("Galliard"));
    EXPECT_TRUE(Doc().IsModified());
}

// The alignment belongs to the document and not to a section, so undoing it has to reach beyond
// the section's own data.
TEST_F(ApplySectionOptions, ANewTitleAlignmentIsOneUndoStepThatMarksTheDocument)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    const int before = Doc().titleAlignment;
    SectionOptions values = Values(0);
    // Always another of the three values: 0 gives 1, 1 gives 2, and 2 goes round to 0.
    values.section.titleAlignment = (before + 1) % 3;
    // The dialog is scripted: the command below gets these values back as if the user had
    // confirmed them.
    dialogs->sectionOptions.answers = {values};
    // Cleared first, so that the mark seen after the command is the command's own and Undo has an
    // unmodified state to return to.
    Doc().SetModifiedFlag(false);
    ASSERT_TRUE(view->OnCmdMsg(ID_OPTIONS_SECTION));
    EXPECT_EQ(Doc().titleAlignment, values.section.titleAlignment);
    EXPECT_TRUE(Doc().IsModified());
    view->RestoreUndoState();
    EXPECT_EQ(Doc().titleAlignment, before) << "Undo";
    EXPECT_FALSE(Doc().IsModified()) << "Undo";
    view->OnEditRedo();
    EXPECT_EQ(Doc().titleAlignment, values.section.titleAlignment) << "Redo";
}

// The counterpart of the test above: with neither flag set, section 1 keeps the style and page
// start it was made with.
TEST_F(ApplySectionOptions, WithoutApplyToAllOnlyTheCaretsSectionChanges)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    SectionOptions values = Values(0);
    values.styles.tabStyle = 3;
    values.section.startOnNewPage = 1;
    view->ApplySectionOptions(values);
    EXPECT_EQ(Doc().GetSection(0).tabStyle, 3);
    EXPECT_EQ(Doc().GetSection(0).startOnNewPage, 1);
    EXPECT_EQ(Doc().GetSection(1).tabStyle, 1);
    EXPECT_EQ(Doc().GetSection(1).startOnNewPage, 0);
}

// Feeds in a step of 0, a bar count of -3 and 9 blank pages. Each is brought to the nearest end of
// its range, not refused, and the remaining options are still applied.
TEST_F(ApplySectionOptions, SpacingAndPageCountsStayInTheirRanges)
{
    MakeDocument(1);
    CVelmaroView* view = OpenWindow();
    // Set by hand so that the cleared flag at the end shows the spacing change at work.
    Doc().GetSection(0).layoutValid = 1;
    SectionOptions values = Values(0);
    values.spacing.horizontalStep = 0;
    values.spacing.barsPerSystem = -3;
    values.section.blankPagesBefore = 9;
    view->ApplySectionOptions(values);
    const CPiece& section = Doc().GetSection(0);
    EXPECT_EQ(section.minimumSpacing, CPiece::kMinMinimumSpacing) << "a step of 0 is never stored";
    // The step is also kept in the profile as a default, and there too it must be the corrected
    // value. The fallback of 0 makes a missing entry fail.
    EXPECT_EQ(Profile::Instance().GetInt(QStringLiteral("Defaults"), QStringLiteral("DefHStep"), 0),
              CPiece::kMinMinimumSpacing);
    // Base and unit must both stay at 1 or more, or the view would have no width to space notes
    // by.
    EXPECT_GE(view->ViewSpacingUnit.Base, 1);
    EXPECT_GE(view->ViewSpacingUnit.Unit, 1);
    EXPECT_EQ(section.barsPerSystem, 0);
    EXPECT_EQ(section.blankPagesBefore, PageEngine::kMaxBlankPages);
    EXPECT_EQ(section.layoutValid, 0) << "a new spacing breaks the systems anew";
}

// The widest step allowed puts fewer bars on a system, so sixty bars need more pages. The values
// travel by event here, which also covers the way the sheet sends them.
TEST_F(ApplySectionOptions, AWiderSpacingLaysThePagesOutAgainInPageMode)
{
    auto doc = page_test::MakeDocument();
    page_test::AddSection(*doc, u"T", 60, 6);
    UseDocument(std::move(doc));
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    view->GoToBar(10);
    const int pages = view->PageCount;
    SectionOptions values = Values(0);
    values.spacing.horizontalStep = CPiece::kMaxMinimumSpacing;
    ApplySectionOptionsEvent message(values);
    QCoreApplication::sendEvent(view, &message);
    EXPECT_GT(view->PageCount, pages);
    // Asked of the new layout, because bar 10 may have moved to a later page.
    EXPECT_EQ(view->CurrentPage, view->PageLayout().PageOfMeasure(0, 10));
    EXPECT_TRUE(view->CurrentPageLine->Contains(10)) << "the caret stays on its measure";
}

// A bar's layout follows its staff's type, so changing the type has to convert each bar of that
// staff, and the tablature staff above must not be touched.
TEST_F(ApplySectionOptions, TheStavesPageConvertsTheBarsOfAStaffThatBecomesAContinuoStaff)
{
    MakeDocument(1, 3);
    // Staff 1 is added as staff notation; staff 0 is the tablature MakeDocument has put there.
    Doc().GetSection(0).AddStaff(StaffAttributes::StaffNotation);
    Doc().GetSection(0).layoutValid = 1;
    CVelmaroView* view = OpenWindow();
    SectionOptions values = Values(0);
    // The type that gives a staff bars of two rhythms, as the layouts checked below show.
    values.staves.staves[1].type = 0x10;
    view->ApplySectionOptions(values);
    const CPiece& section = Doc().GetSection(0);
    for (int bar = 0; bar < 3; ++bar)
        EXPECT_EQ(section.BarAt(1, 0, bar).GetLayout(), BarLayout::StaffTwoRhythms) << "bar " << bar;
    EXPECT_EQ(section.BarAt(0, 0, 0).GetLayout(), BarLayout::Tablature);
    EXPECT_EQ(section.layoutValid, 0);

    // The same values are applied once more with only the type put back, so the conversion is
    // checked in the other direction.
    values.staves.staves[1].type = 0;
    view->ApplySectionOptions(values);
    EXPECT_EQ(section.BarAt(1, 0, 0).GetLayout(), BarLayout::Staff) << "and back";
}

// The tuning is changed in one pitch, enough to tell it from the default, and applied with the
// caret in section 1. Section 0 must keep the default tuning.
TEST_F(ApplySectionOptions, TheInstrumentPageGoesIntoTheCaretsSection)
{
    MakeDocument(2);
    CVelmaroView* view = OpenWindow();
    view->GoToSection(1, 0, 1);
    StaffTuning lute = StaffTuning::Default();
    lute.pitch[0] = 69;
    SectionOptions values = Values(1);
    values.instrument = InstrumentPageValues{{lute}, 0, 0};
    view->ApplySectionOptions(values);
    EXPECT_EQ(Doc().GetSection(1).Staff(0).tuning, lute);
    EXPECT_EQ(Doc().GetSection(0).Staff(0).tuning, StaffTuning::Default());
    EXPECT_TRUE(Doc().IsModified());
}

// The second argument of GoToSection chooses whether the page is laid out. With false the caret's
// section changes but the page number stays behind, and RenderOnSectionSwitch is left at 1.
TEST_F(ApplySectionOptions, TheSheetMovesTheViewWithoutLayingOutThePageWhenAsked)
{
    MakeDocument(2);
    // Each section after the first opens a new page, so reaching section 1 means a change from
    // page 1 to page 2.
    for (int i = 1; i <= Doc().GetLastSectionIndex(); ++i)
        Doc().GetSection(i).startOnNewPage = 1;
    CVelmaroView* view = OpenWindow();
    view->TogglePageMode();
    SectionOptionsReceiver& receiver = *view;
    receiver.GoToSection(1, false);
    EXPECT_EQ(receiver.CurrentSectionIndex(), 1);
    EXPECT_EQ(view->CurrentPage, 1) << "its page is not laid out";
    EXPECT_EQ(view->RenderOnSectionSwitch, 1);
    // Back to section 0 first, so that the next call is a real change of section, this time with
    // the page laid out.
    receiver.GoToSection(0, true);
    receiver.GoToSection(1, true);
    EXPECT_EQ(view->CurrentPage, 2);
    EXPECT_FALSE(receiver.PlaysAnimated());
}

// A right-hand mark stands under the lowest note of its run, which a change of the tablature format
// turns round: the marks of every section the change reaches move inside the change's own undo
// step. Moving the caret afterwards, onto a measure the window had not shown, leaves every stored
// byte alone; Undo gives the French sections back (after the Undo of a chord pushed meanwhile) and
// Redo the Italian ones.
TEST_F(ApplySectionOptions, AFormatChangeMovesTheRightHandMarksInItsOwnStep)
{
    using namespace edit_fixtures;
    // French: course 3 is the lowest line of the run of courses 1 to 3.
    constexpr int kCourse1 = BarColumn::Tab::kFirstCourse;
    // Courses are numbered on from the first, so the third is two further.
    constexpr int kCourse3 = kCourse1 + 2;
    // The single flag bit followed through the test; the other flags of a note are left out of the
    // comparisons.
    constexpr quint32 kMark = 0x2;
    std::vector<std::unique_ptr<CPiece>> pieces;
    // Two sections with the same music, so that a change applied to all can be checked beyond the
    // caret's section.
    for (const QString& title : {QStringLiteral("Fantasia"), QStringLiteral("Pavan")}) {
        auto piece = MakeSection(u"T", 3, title);
        piece->tabFormat = TabFormat::French;
        for (int measure = 0; measure < 3; ++measure)
            SetTab(piece->BarAt(0, 0, measure), {"3acc...", "3a....."});
        CBar& chord = piece->BarAt(0, 0, 0);
        // Added to the flags the note already has. Only the chord that opens measure 0 is marked.
        chord.SetNoteFlags(0, kCourse3, chord.GetNoteFlags(0, kCourse3) | kMark);
        pieces.push_back(std::move(piece));
    }
    UseDocument(LaidOutDocument(std::move(pieces)));
    CVelmaroView* view = OpenWindow(1000, 400);
    EditingFixture::PutCaret(view, 0, 1, 0);
    // With the caret in measure 1 and the line starting there too, the marked chord in measure 0
    // is out of the window when the format changes. Its mark has to move without being drawn.
    view->CurrentPageLine->FirstMeasure = 1;
    // Paints at once and then lets queued events through, so that anything painting might write
    // into the music is there before the bytes are compared.
    const auto paint = [view] {
        view->viewport()->repaint();
        QCoreApplication::processEvents();
    };
    // The stored bytes of both sections in one string, so a change in either shows.
    const auto music = [this] { return Bytes(Doc().GetSection(0)) + Bytes(Doc().GetSection(1)); };
    paint();
    // Taken after the first paint, as the state the last Undo must reach.
    const QByteArray french = music();

    SectionOptions values = Values(0);
    values.styles.tabFormat = TabFormat::Italian;
    values.styles.applyToAllSections = true;
    view->ApplySectionOptions(values);
    paint();
    for (int i = 0; i < 2; ++i) {
        const CBar& chord = Doc().GetSection(i).BarAt(0, 0, 0);
        EXPECT_EQ(chord.GetNoteFlags(0, kCourse1) & kMark, kMark) << "under course 1, the lowest line in Italian";
        // The mark has moved and not been copied: course 3 must have lost the bit that course 1
        // now has.
        EXPECT_EQ(chord.GetNoteFlags(0, kCourse3) & kMark, 0u);
    }
    const QByteArray italian = music();

    // The first steps to the left take the caret from the start of measure 1 into measure 0, which
    // the window had not shown. A mark moved only on being drawn would alter the bytes here,
    // outside the undo step.
    for (const int key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyClick(view, Qt::Key(key));
        paint();
        EXPECT_TRUE(music() == italian) << "after key " << key << " at measure " << view->EditCaret.Measure;
    }
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_DISPLACE_CHORD_RIGHT));
    // Makes sure the push changed the music. If it had not, the first Undo might take back the
    // format change and the comparisons below would mean something else.
    ASSERT_FALSE(music() == italian) << "a chord pushed";
    ASSERT_TRUE(EditingFixture::Run(view, ID_EDIT_UNDO));
    EXPECT_TRUE(music() == italian) << "Undo of the push";
    // The second Undo takes back the format change, marks included, in both sections. If the marks
    // had a step of their own, this one would stop short of the French bytes.
    ASSERT_TRUE(EditingFixture::Run(view, ID_EDIT_UNDO));
    EXPECT_TRUE(music() == french) << "Undo";
    // One Redo brings back the format change alone, so the result is the Italian state before the
    // chord was pushed.
    ASSERT_TRUE(EditingFixture::Run(view, ID_EDIT_REDO));
    EXPECT_TRUE(music() == italian) << "Redo";
}

} // namespace
